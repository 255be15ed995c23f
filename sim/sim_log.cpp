/*
 * Turns requests and answers into one log line each and writes time-stamped lines. A request is
 * split at the field separator, its keyword is looked up with Sim_Zentrale::Art_Suchen, and each
 * field is described by its Feldart. Free texts, lists and non-numeric answer fields are replaced
 * by their size unless the log is verbose. Lesbar escapes control characters and cuts every shown
 * value.
 */
#include "sim_log.h"

#include "frame/ansi_text.h"
#include "frame/crypt_text.h"
#include "link/protocol.h"

#include <QTime>

using namespace Protokoll;

namespace {

constexpr int Hoechstlaenge = 300; // longer values are cut in the log, escapes counted
const QString Sterne = QStringLiteral("********");

// The text is cut before escaping, but escapes lengthen it, so the result is cut again below. For
// example, 300 tabs become 600 characters, which are cut to 300 and followed by "… (300 Zeichen)".
QString Lesbar(const QString& text) {
    QString aus;
    for (QChar c : text.left(Hoechstlaenge)) {
        if (c == u'\t')
            aus += QStringLiteral("\\t");
        else if (c == u'\r')
            aus += QStringLiteral("\\r");
        else if (c == u'\n')
            aus += QStringLiteral("\\n");
        else if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            aus += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            aus += c;
    }
    // The note gives the length of the original text, not of its escaped form.
    if (aus.size() > Hoechstlaenge || text.size() > Hoechstlaenge)
        return aus.left(Hoechstlaenge) + QStringLiteral("… (%1 Zeichen)").arg(text.size());
    return aus;
}

QString Wert(const QString& name, const QString& wert) {
    return QStringLiteral("%1=\"%2\"").arg(name, wert);
}

// The non-empty values of a scrambled list as "number:value".
QString Liste(const QString& verschluesselt) {
    // Each value is followed by a separator, so the split yields one empty piece after the last
    // value. For example, "a", "", "b" each followed by a separator split into four pieces, which
    // gives "(3 Werte) {0:a 2:b}".
    const QStringList werte = Text_Entschluesseln(verschluesselt).split(Listentrenner);
    QStringList belegt;
    for (int i = 0; i < werte.size(); ++i)
        if (!werte[i].isEmpty())
            belegt += QStringLiteral("%1:%2").arg(i).arg(Lesbar(werte[i]));
    return QStringLiteral("(%1 Werte) {%2}").arg(werte.size() - 1).arg(belegt.join(u' '));
}

// Patient data in place of its value when the log is not verbose.
QString Verborgen(const QString& name, const QString& mass) {
    return QStringLiteral("%1=(%2)").arg(name, mass);
}

QString Feld_Beschreiben(const Feld& feld, const QString& wert, bool ausfuehrlich) {
    const QString name = QString::fromLatin1(feld.name);
    switch (feld.art) {
    case Feldart::Passwort:
        return Wert(name, Sterne);
    case Feldart::Anmeldeblock:
        // Only the part before the first field separator, the login, is unscrambled into the log.
        return Wert(QStringLiteral("login"),
                    Lesbar(Text_Entschluesseln(wert).section(Feldtrenner, 0, 0))) +
               u' ' + Wert(QStringLiteral("passwort"), Sterne);
    case Feldart::Liste:
        if (!ausfuehrlich)
            return Verborgen(
                name,
                QStringLiteral("%1 Werte").arg(Text_Entschluesseln(wert).count(Listentrenner)));
        return name + u'=' + Liste(wert);
    case Feldart::Freitext:
        if (!ausfuehrlich)
            return Verborgen(name, QStringLiteral("%1 Zeichen").arg(wert.size()));
        break;
    case Feldart::Klar:
    case Feldart::Einsatz_Id:
    case Feldart::Login:
        break;
    }
    return Wert(name, Lesbar(wert));
}

// The fields of a request whose login passed, so that all of them are there.
QStringList Felder_Beschreiben(const Anfrage_Art& art, QStringList werte, bool ausfuehrlich) {
    const qsizetype anzahl = art.felder.size();
    // A free text last field keeps the tabs typed into it.
    if (art.felder.last().art == Feldart::Freitext && werte.size() > anzahl)
        werte = werte.first(anzahl - 1) << werte.mid(anzahl - 1).join(Feldtrenner);
    QStringList aus;
    for (qsizetype i = 0; i < anzahl; ++i)
        aus += Feld_Beschreiben(art.felder[i], werte.value(i), ausfuehrlich);
    const QStringList mehr = werte.mid(anzahl);
    if (!mehr.isEmpty())
        aus += ausfuehrlich ? QStringLiteral("+%1 weitere Felder \"%2\"")
                                  .arg(mehr.size())
                                  .arg(Lesbar(mehr.join(Feldtrenner)))
                            : QStringLiteral("+%1 weitere Felder").arg(mehr.size());
    return aus;
}

} // namespace

QString Anfrage_Beschreiben(const QString& text, bool angemeldet, bool ausfuehrlich) {
    const QStringList teile = text.split(Feldtrenner);
    // split always yields at least one piece, so teile[0] exists even for an empty text.
    const Anfrage_Art* art = Sim_Zentrale::Art_Suchen(teile[0]);
    if (!art)
        return QStringLiteral("?? %1 Zeichen in %2 Feldern").arg(text.size()).arg(teile.size());
    if (!angemeldet)
        return QStringLiteral("%1 (%2 von %3 Feldern, Werte verborgen: nicht angemeldet)")
            .arg(teile[0])
            .arg(teile.size() - 1)
            .arg(art->felder.size());
    return (QStringList{teile[0]} + Felder_Beschreiben(*art, teile.mid(1), ausfuehrlich))
        .join(u' ');
}

// Answer fields that are not numbers echo texts that may name a patient.
QString Antwort_Beschreiben(const Sim_Antwort& antwort, bool ausfuehrlich) {
    // A file answer shows only its keyword and the size field, never the file's content.
    QStringList teile = Ansi_Text(antwort.text).split(Feldtrenner);
    if (antwort.datei)
        return QStringLiteral("%1 groesse=\"%2\" (%3 Bytes Datei)")
            .arg(Lesbar(teile[0]), Lesbar(teile.value(1)))
            .arg(antwort.datei_bytes);
    for (qsizetype i = 1; i < teile.size(); ++i) {
        bool zahl = false;
        // Numeric fields are shown even when the log is not verbose, because a number cannot name
        // a patient.
        teile[i].toLongLong(&zahl);
        teile[i] = ausfuehrlich || zahl ? QStringLiteral("\"%1\"").arg(Lesbar(teile[i]))
                                        : QStringLiteral("(%1 Zeichen)").arg(teile[i].size());
    }
    teile[0] = Lesbar(teile[0]);
    return teile.join(u' ');
}

void Log_Ausgabe::Zeile(const QString& text) {
    // Qt::endl flushes, so each line appears at once.
    m_Aus << QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz")) << u' ' << text
          << Qt::endl;
}

void Log_Ausgabe::Zeile(int verbindung, const QString& text) {
    Zeile(QStringLiteral("#%1 %2").arg(verbindung).arg(text));
}
