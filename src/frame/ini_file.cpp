#include "frame/ini_file.h"

#include "frame/ansi_text.h"
#include "frame/owner_only.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>

namespace {

// The file's lines and, beside each, the end it had: CR LF, LF or CR (none for the last).
struct Zeilen {
    QStringList zeilen;
    QStringList enden;
    QString ende = QStringLiteral("\r\n"); // for new lines: the file's first line end
};

Zeilen Datei_Zeilen(const QString& pfad) {
    QFile datei(pfad);
    Zeilen z;
    if (!datei.open(QIODevice::ReadOnly))
        return z;
    const QString text = Ansi_Text(datei.readAll());
    static const QRegularExpression zeilenende(QStringLiteral("\r\n|\n|\r"));
    qsizetype anfang = 0;
    for (const QRegularExpressionMatch& m : zeilenende.globalMatch(text)) {
        if (z.enden.isEmpty())
            z.ende = m.captured();
        z.zeilen << text.mid(anfang, m.capturedStart() - anfang);
        z.enden << m.captured();
        anfang = m.capturedEnd();
    }
    z.zeilen << text.mid(anfang);
    z.enden << QString();
    return z;
}

QByteArray Datei_Text(const Zeilen& z) {
    QString text;
    for (qsizetype i = 0; i < z.zeilen.size(); ++i)
        text += z.zeilen[i] + z.enden[i];
    return Ansi_Bytes(text);
}

// Inserts a line before line i (i > 0); it ends as the line before it did.
void Einfuegen(Zeilen& z, qsizetype i, const QString& zeile) {
    const QString davor = z.enden[i - 1];
    z.enden[i - 1] = davor.isEmpty() ? z.ende : davor;
    z.zeilen.insert(i, zeile);
    z.enden.insert(i, davor);
}

// Adds a line at the end of the file, ended like the file's other lines.
void Anhaengen(Zeilen& z, const QString& zeile) {
    if (!z.enden.isEmpty() && z.enden.last().isEmpty())
        z.enden.last() = z.ende;
    z.zeilen << zeile;
    z.enden << z.ende;
}

QString Abschnitt_Name(const QString& zeile) {
    const QString t = zeile.trimmed();
    if (!t.startsWith(u'['))
        return {};
    const qsizetype zu = t.indexOf(u']');
    return zu > 0 ? t.mid(1, zu - 1).trimmed() : QString();
}

bool Ist_Abschnitt(const QString& zeile) {
    return zeile.trimmed().startsWith(u'[');
}

// Key part of a KEY=value line, or empty for lines without "=".
QString Schluessel_Von(const QString& zeile) {
    const qsizetype gleich = zeile.indexOf(u'=');
    return gleich < 0 ? QString() : zeile.left(gleich).trimmed();
}

bool Gleich(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString Gestutzt(QStringView wert) {
    qsizetype a = 0, b = wert.size();
    while (a < b && (wert[a] == u' ' || wert[a] == u'\t'))
        ++a;
    while (b > a && (wert[b - 1] == u' ' || wert[b - 1] == u'\t'))
        --b;
    return wert.mid(a, b - a).toString();
}

struct Fundstelle {
    qsizetype schluessel = -1; // line of the key
    qsizetype einfuegen = -1;  // line after the section's last non-empty line
};

Fundstelle Suchen(const QStringList& zeilen, const QString& abschnitt, const QString& schluessel) {
    Fundstelle f;
    bool im_abschnitt = false;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        if (Ist_Abschnitt(zeilen[i])) {
            if (im_abschnitt)
                break;
            im_abschnitt = Gleich(Abschnitt_Name(zeilen[i]), abschnitt);
            if (im_abschnitt)
                f.einfuegen = i + 1;
        } else if (im_abschnitt && Gleich(Schluessel_Von(zeilen[i]), schluessel)) {
            f.schluessel = i;
            break;
        } else if (im_abschnitt && !zeilen[i].trimmed().isEmpty()) {
            f.einfuegen = i + 1;
        }
    }
    return f;
}

} // namespace

QString IniDatei::Lesen(const QString& abschnitt, const QString& schluessel,
                        int max_zeichen) const {
    bool im_abschnitt = false;
    for (const QString& zeile : Datei_Zeilen(m_Pfad).zeilen) {
        if (Ist_Abschnitt(zeile)) {
            im_abschnitt = Gleich(Abschnitt_Name(zeile), abschnitt);
            continue;
        }
        if (im_abschnitt && Gleich(Schluessel_Von(zeile), schluessel))
            return Gestutzt(QStringView(zeile).mid(zeile.indexOf(u'=') + 1)).left(max_zeichen);
    }
    return {};
}

bool IniDatei::Schreiben(const QString& abschnitt, const QString& schluessel,
                         const QString& wert) const {
    Zeilen z = Datei_Zeilen(m_Pfad);
    const QString neue_zeile = schluessel + u'=' + wert;
    const Fundstelle f = Suchen(z.zeilen, abschnitt, schluessel);
    if (f.schluessel >= 0) {
        z.zeilen[f.schluessel] = neue_zeile;
    } else if (f.einfuegen >= 0) {
        Einfuegen(z, f.einfuegen, neue_zeile);
    } else {
        if (!z.zeilen.isEmpty() && z.zeilen.last().isEmpty()) {
            z.zeilen.removeLast();
            z.enden.removeLast();
        }
        Anhaengen(z, u'[' + abschnitt + u']');
        Anhaengen(z, neue_zeile);
    }
    QSaveFile datei(m_Pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    datei.setPermissions(Nur_Eigentuemer);
    datei.write(Datei_Text(z));
    return datei.commit();
}
