#include "sim_log.h"

#include "frame/ansi_text.h"
#include "frame/crypt_text.h"
#include "link/protocol.h"
#include "request_handler.h"

#include <QTime>

using namespace Protokoll;

namespace {

constexpr int Hoechstlaenge = 300; // longer values are cut in the log, escapes counted
const QString Sterne = QStringLiteral("********");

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
    if (aus.size() > Hoechstlaenge || text.size() > Hoechstlaenge)
        return aus.left(Hoechstlaenge) + QStringLiteral("… (%1 Zeichen)").arg(text.size());
    return aus;
}

QString Wert(const QString& name, const QString& wert) {
    return QStringLiteral("%1=\"%2\"").arg(name, wert);
}

// The non-empty values of a scrambled list as "number:value".
QString Liste(const QString& verschluesselt) {
    const QStringList werte = Text_Entschluesseln(verschluesselt).split(Listentrenner);
    QStringList belegt;
    for (int i = 0; i < werte.size(); ++i)
        if (!werte[i].isEmpty())
            belegt += QStringLiteral("%1:%2").arg(i).arg(Lesbar(werte[i]));
    return QStringLiteral("(%1 Werte) {%2}").arg(werte.size() - 1).arg(belegt.join(u' '));
}

QString Feld_Beschreiben(const Feld& feld, const QString& wert) {
    const QString name = QString::fromLatin1(feld.name);
    switch (feld.art) {
    case Feldart::Passwort:
        return Wert(name, Sterne);
    case Feldart::Anmeldeblock:
        return Wert(QStringLiteral("login"),
                    Lesbar(Text_Entschluesseln(wert).section(Feldtrenner, 0, 0))) +
               u' ' + Wert(QStringLiteral("passwort"), Sterne);
    case Feldart::Liste:
        return name + u'=' + Liste(wert);
    case Feldart::Klar:
    case Feldart::Einsatz_Id:
    case Feldart::Login:
        break;
    }
    return Wert(name, Lesbar(wert));
}

} // namespace

QString Anfrage_Beschreiben(const QString& text) {
    const QStringList teile = text.split(Feldtrenner);
    const Anfrage_Art* art = Sim_Zentrale::Art_Suchen(teile[0]);
    if (!art)
        return QStringLiteral("?? \"%1\"").arg(Lesbar(text));
    QStringList aus{teile[0]};
    for (int i = 0; i < art->felder.size(); ++i)
        aus += i + 1 < teile.size()
                   ? Feld_Beschreiben(art->felder[i], teile[i + 1])
                   : QString::fromLatin1(art->felder[i].name) + QStringLiteral("=(fehlt)");
    const QStringList mehr = teile.mid(art->felder.size() + 1);
    if (!mehr.isEmpty())
        aus += QStringLiteral("+%1 weitere Felder \"%2\"")
                   .arg(mehr.size())
                   .arg(Lesbar(mehr.join(Feldtrenner)));
    return aus.join(u' ');
}

QString Antwort_Beschreiben(const QByteArray& antwort) {
    const QByteArray db = Ansi_Bytes(HIER_MOBIL_DATENBANK) + '\t';
    if (antwort.startsWith(db)) {
        const qsizetype zweiter_tab = antwort.indexOf('\t', db.size());
        const qsizetype datei = zweiter_tab < 0 ? 0 : antwort.size() - zweiter_tab - 1;
        return QStringLiteral("%1 groesse=\"%2\" (%3 Bytes Datei)")
            .arg(HIER_MOBIL_DATENBANK,
                 Lesbar(Ansi_Text(antwort.mid(db.size(), zweiter_tab - db.size()))))
            .arg(datei);
    }
    QStringList teile = Ansi_Text(antwort).split(Feldtrenner);
    for (qsizetype i = 1; i < teile.size(); ++i)
        teile[i] = QStringLiteral("\"%1\"").arg(Lesbar(teile[i]));
    teile[0] = Lesbar(teile[0]);
    return teile.join(u' ');
}

void Log_Ausgabe::Zeile(const QString& text) {
    m_Aus << QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz")) << u' ' << text
          << Qt::endl;
}

void Log_Ausgabe::Zeile(int verbindung, const QString& text) {
    Zeile(QStringLiteral("#%1 %2").arg(verbindung).arg(text));
}
