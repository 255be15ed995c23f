#include "frame/ini_file.h"

#include "frame/ansi_text.h"
#include "frame/owner_only.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>

namespace {

using namespace Qt::StringLiterals;

using Zeilen = Ini_Zeilen;

Zeilen Text_Zeilen(const QString& text) {
    Zeilen z;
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

// The line helpers look at views of the lines: the lines of a large file are walked once per
// key without a copy of any.
QStringView Abschnitt_Name(QStringView zeile) {
    const QStringView t = zeile.trimmed();
    if (!t.startsWith(u'['))
        return {};
    const qsizetype zu = t.indexOf(u']');
    return zu > 0 ? t.mid(1, zu - 1).trimmed() : QStringView();
}

// Renames the file to the first free name pfad.zu_gross, pfad.zu_gross.2, …; the new name, or
// empty when it could not be renamed.
QString Beiseite_Legen(const QString& pfad) {
    const QString stamm = pfad + u".zu_gross"_s;
    for (int n = 1; n < 1000; ++n) {
        const QString name = n == 1 ? stamm : stamm + u'.' + QString::number(n);
        if (QFileInfo::exists(name))
            continue;
        return QFile::rename(pfad, name) ? name : QString();
    }
    return {};
}

// The size bound as the user reads it: "1 MiB".
QString Grenze_Text() {
    return QLocale(QLocale::German)
        .formattedDataSize(IniDatei::Hoechste_Groesse, 0, QLocale::DataSizeIecFormat);
}

bool Ist_Abschnitt(QStringView zeile) {
    return zeile.trimmed().startsWith(u'[');
}

// Key part of a KEY=value line, or empty for lines without "=".
QStringView Schluessel_Von(QStringView zeile) {
    const qsizetype gleich = zeile.indexOf(u'=');
    return gleich < 0 ? QStringView() : zeile.left(gleich).trimmed();
}

bool Gleich(QStringView a, QStringView b) {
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
        } else if (im_abschnitt && !QStringView(zeilen[i]).trimmed().isEmpty()) {
            f.einfuegen = i + 1;
        }
    }
    return f;
}

} // namespace

IniDatei::IniDatei(QString pfad) : m_Pfad(std::move(pfad)) {
    QFile datei(m_Pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return;
    if (datei.size() > Hoechste_Groesse) {
        m_Zu_Gross = datei.size();
        return;
    }
    m_Zeilen = Text_Zeilen(Ansi_Text(datei.readAll()));
}

QString IniDatei::Lesen(const QString& abschnitt, const QString& schluessel,
                        int max_zeichen) const {
    bool im_abschnitt = false;
    for (const QString& zeile : m_Zeilen.zeilen) {
        if (Ist_Abschnitt(zeile)) {
            im_abschnitt = Gleich(Abschnitt_Name(zeile), abschnitt);
            continue;
        }
        if (im_abschnitt && Gleich(Schluessel_Von(zeile), schluessel))
            return Gestutzt(QStringView(zeile).mid(zeile.indexOf(u'=') + 1)).left(max_zeichen);
    }
    return {};
}

void IniDatei::Setzen(const QString& abschnitt, const QString& schluessel, const QString& wert) {
    Zeilen& z = m_Zeilen;
    // A line break would end the line inside the value and make its rest a line of its own.
    QString einzeilig = wert;
    einzeilig.replace(u'\r', u' ').replace(u'\n', u' ');
    const QString neue_zeile = schluessel + u'=' + einzeilig;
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
}

QString IniDatei::Speichern() const {
    QString text;
    if (m_Zu_Gross >= 0) {
        const QString beiseite = Beiseite_Legen(m_Pfad);
        if (beiseite.isEmpty())
            return u"Die Einstellungsdatei ist größer als %1 und konnte nicht beiseitegelegt "
                   u"werden; sie bleibt unverändert, die Einstellungen wurden nicht gespeichert:"
                   u"\r\n%2"_s.arg(Grenze_Text(), QDir::toNativeSeparators(m_Pfad));
        text = u"Die Einstellungsdatei war größer als %1 und wurde daher nicht gelesen. Sie ist "
               u"unverändert aufbewahrt als:\r\n%2\r\n\r\n"_s.arg(
                   Grenze_Text(), QDir::toNativeSeparators(beiseite));
    }
    QSaveFile datei(m_Pfad);
    const bool geschrieben = datei.open(QIODevice::WriteOnly) &&
                             datei.setPermissions(Nur_Eigentuemer) &&
                             datei.write(Datei_Text(m_Zeilen)) >= 0 && datei.commit();
    if (!geschrieben)
        return text + u"Die Einstellungen konnten nicht gespeichert werden:\r\n%1\r\n%2"_s.arg(
                          QDir::toNativeSeparators(m_Pfad), datei.errorString());
    if (text.isEmpty())
        return text;
    return text + u"Die neuen Einstellungen stehen in:\r\n"_s + QDir::toNativeSeparators(m_Pfad);
}
