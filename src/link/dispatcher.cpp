/*
 * Turns each complete server answer into its effect. Antwort_Auswerten reads the keyword before
 * the first tab, reports it to Eingang, and runs the first rule in the fixed table that has that
 * keyword. Ausfuehren performs the rule's action on the response state, the open window or the
 * socket, then shows the rule's message with answer field 1 and the archive path filled in. The
 * Datenbank_ methods and Antwort_Zu_Gross are called while a master database arrives in parts and
 * when an answer is given up; they pass the bytes on to Ablage when one is attached.
 */
#include "link/dispatcher.h"

#include "frame/ansi_text.h"
#include "frame/application.h"
#include "frame/number_value.h"
#include "frame/template_text.h"
#include "link/archive.h"
#include "link/protocol.h"

#include <QDir>
#include <QLocale>

namespace {

using namespace Qt::StringLiterals;
using Aktion = Antwortverteiler::Aktion;
using Regel = Antwortverteiler::Regel;

QList<Regel> Tabelle_Bauen() {
    using namespace Protokoll;
    // Each rule holds a keyword, an action, a message template, the message symbol and the caption
    // that Status_Setzen shows; an empty message means nothing is shown.
    QList<Regel> t{
        {ANTWORT1, Aktion::Antwort_Text_Setzen, {}, Symbol::Keins, {}},
        {ANTWORT0, Aktion::Antwort_Text_Setzen, {}, Symbol::Keins, {}},
        {ANTWORT2,
         Aktion::Keine,
         u"Keine Berechtigung: Die Datenbank darf nur in ZORNA erzeugt und dann manuell hier in "
         u"das Installationsverzeichnis kopiert werden."_s,
         Symbol::Ausruf,
         {}},
        {ANTWORT3, Aktion::Keine, u"Login oder Passwort falsch"_s, Symbol::Ausruf, {}},
    };
    for (int n = 1; n <= 10; ++n)
        t.append({HIER_MOBIL_DB_ + QString::number(n),
                  Aktion::Status_Setzen,
                  {},
                  Symbol::Keins,
                  QString::number(n) + u" / 10"_s});
    t += QList<Regel>{
        {HIER_MOBIL_DATENBANK, Aktion::Datenbank_Speichern, {}, Symbol::Keins, {}},
        {HIER_KEIN_MOBIL_DB,
         Aktion::Socket_Schliessen,
         u"Datenbank konnte von ZORNA nicht erzeugt werden."_s,
         Symbol::Keins,
         {}},
        {HIER_KEIN_MOBIL_LOGIN_FALSCH,
         Aktion::Socket_Schliessen,
         u"Login oder Passwort falsch"_s,
         Symbol::Keins,
         {}},
        {ANTWORT_ERZEUGT,
         Aktion::Archivieren,
         u"Einsatz erzeugt, LNr=%1\r\nArchiviert in Datei:\r\n%2"_s,
         Symbol::Information,
         {}},
        {ANTWORT_BEENDET, Aktion::Keine, u"Einsatz wurde abgeschlossen"_s, Symbol::Information, {}},
        {ANTWORT_ZUGEFUEGT,
         Aktion::Keine,
         u"Rückmeldung wurde zugefügt:\r\n%1"_s,
         Symbol::Information,
         {}},
        {STATUS_IST_HIER,
         Aktion::Einsatzmittel_Status_Setzen,
         u"Aktueller Status ist: %1"_s,
         Symbol::Keins,
         {}},
        {STATUS_GEAENDERT,
         Aktion::Einsatzmittel_Status_Setzen,
         u"Status wurde geändert auf: %1"_s,
         Symbol::Keins,
         {}},
        {VERBLEIB_GEAENDERT,
         Aktion::Keine,
         u"Verbleib wurde geändert auf: %1"_s,
         Symbol::Keins,
         {}},
        {VERBLEIB_NICHT_GEAENDERT,
         Aktion::Keine,
         u"Verbleib nicht geändert. Grund: Kein Patient vorhanden!"_s,
         Symbol::Keins,
         {}},
    };
    return t;
}

// The file's bytes the answer carries: everything after the second tab, shared with the answer, not
// copied.
QByteArray Dateiinhalt(const QByteArray& antwort) {
    // Example: "K\t2048\tXYZ" gives XYZ, and an answer with fewer than two tabs gives nothing. The
    // result points into antwort and is only valid while antwort lives.
    const qsizetype erster = antwort.indexOf('\t');
    const qsizetype zweiter = erster < 0 ? -1 : antwort.indexOf('\t', erster + 1);
    if (zweiter < 0)
        return {};
    return QByteArray::fromRawData(antwort.constData() + zweiter + 1, antwort.size() - zweiter - 1);
}

// Field 1 of the database answer, read without splitting the file's bytes.
qint64 Groessenfeld(const QByteArray& antwort) {
    const qsizetype erster = antwort.indexOf('\t');
    if (erster < 0)
        return 0;
    // Only the first 32 bytes after the tab are looked at, so "K\t2048\t..." gives 2048; a field
    // that Ganzzahl_Im_Bereich yields no value for gives 0.
    const QByteArray feld = antwort.mid(erster + 1, 32);
    const qsizetype ende = feld.indexOf('\t');
    const QString text = Ansi_Text(ende < 0 ? feld : feld.first(ende));
    return Ganzzahl_Im_Bereich(text, 0, std::numeric_limits<qint64>::max()).value_or(0);
}

// Said instead of the created incident's message when its record could not be archived: the
// incident is missing from the follow-up list.
const QString Nicht_Archiviert =
    u"Einsatz erzeugt, LNr=%1\r\nACHTUNG: Er konnte nicht archiviert werden in Datei:\r\n%2"
    u"\r\nIm Fenster „Ändern“ erscheint er daher nicht."_s;

// The keyword: the text up to the first tab. No keyword is longer than this, so a longer
// first field is not converted at all.
constexpr qsizetype Laengster_Schluessel = 64;

} // namespace

const QList<Regel>& Antwortverteiler::Tabelle() {
    // Built once, on first use.
    static const QList<Regel> tabelle = Tabelle_Bauen();
    return tabelle;
}

Antwortverteiler::Antwortverteiler(Anwendung& app, std::function<void()> socket_schliessen)
    : Antwortverteiler(app, app.antwort, std::move(socket_schliessen)) {}

Antwortverteiler::Antwortverteiler(Anwendung& app, Antwortzustand& zustand,
                                   std::function<void()> socket_schliessen)
    : m_App(app), m_Zustand(zustand), m_Socket_Schliessen(std::move(socket_schliessen)) {}

void Antwortverteiler::Antwort_Auswerten(const QByteArray& antwort) {
    const qsizetype tab = antwort.indexOf('\t');
    const qsizetype laenge = tab < 0 ? antwort.size() : tab;
    // Such an answer is dropped without Eingang hearing of it.
    if (laenge > Laengster_Schluessel)
        return;
    const QString schluessel = Ansi_Text(antwort.first(laenge));
    // Eingang hears every keyword, known or not, together with field 1; for the database answer
    // field 1 is passed empty, so the file is not converted.
    if (Eingang)
        Eingang(schluessel, schluessel == Protokoll::HIER_MOBIL_DATENBANK
                                ? QString()
                                : Ansi_Text(antwort).section(u'\t', 1, 1));
    for (const Regel& regel : Tabelle()) {
        // An unknown keyword runs no rule.
        if (regel.schluessel == schluessel) {
            Ausfuehren(regel, antwort);
            return;
        }
    }
}

void Antwortverteiler::Ausfuehren(const Regel& regel, const QByteArray& antwort) {
    // The database answer is never turned into text: it may be the whole file.
    const QStringList felder = regel.aktion == Aktion::Datenbank_Speichern
                                   ? QStringList()
                                   : Ansi_Text(antwort).split(u'\t');
    // Stays empty for the database answer.
    const QString feld1 = felder.value(1);
    // Only Archivieren can clear this, which picks the warning message below.
    bool archiviert = true;
    switch (regel.aktion) {
    case Aktion::Keine:
        break;
    case Aktion::Antwort_Text_Setzen:
        // The keyword itself is kept as the answer text.
        m_Zustand.Antwort_Text = regel.schluessel;
        break;
    case Aktion::Status_Setzen:
        if (m_Fenster)
            m_Fenster->Status_Setzen(regel.caption);
        break;
    case Aktion::Datenbank_Speichern:
        // The connection is closed first, before the file is stored and reported.
        m_Socket_Schliessen();
        // Bytes the answer still carries follow those that arrived before it.
        if (Ablage) {
            if (const QByteArray rest = Dateiinhalt(antwort); !rest.isEmpty())
                Ablage->Anhaengen(rest);
            // Storing runs even when the answer carries no bytes, so a file sent wholly in earlier
            // parts is still completed.
            Ablage->Schreiben(Groessenfeld(antwort));
        }
        break;
    case Aktion::Socket_Schliessen:
        m_Socket_Schliessen();
        break;
    case Aktion::Archivieren:
        // Field 1 goes in as lnr and field 2 as id.
        archiviert = Archiv_Schreiben(m_App, Ganzzahlwert(feld1), Ganzzahlwert(felder.value(2)),
                                      m_Zustand.Archiv_Zeile);
        // The line is cleared whether or not it was archived.
        m_Zustand.Archiv_Zeile.clear();
        break;
    case Aktion::Einsatzmittel_Status_Setzen:
        if (m_Fenster)
            m_Fenster->Einsatzmittel_Status_Setzen(feld1);
        break;
    }
    if (regel.meldung.isEmpty())
        return;
    // %1 is answer field 1 as it came, %2 the archive's path.
    const QString pfad = QDir::toNativeSeparators(m_App.ordner.Log_Pfad());
    // Any placeholder other than %1 takes the path.
    const auto einsetzen = [&](int n) { return n == 1 ? feld1 : pfad; };
    if (archiviert)
        m_App.meldungen.Zeigen(Vorlage_Fuellen(regel.meldung, einsetzen), regel.symbol);
    else
        m_App.meldungen.Zeigen(Vorlage_Fuellen(Nicht_Archiviert, einsetzen), Symbol::Ausruf);
}

void Antwortverteiler::Datenbank_Beginnen() {
    if (Ablage)
        Ablage->Beginnen();
}

void Antwortverteiler::Datenbank_Teil(QByteArrayView teil) {
    // Without Ablage the parts are dropped.
    if (Ablage)
        Ablage->Anhaengen(teil);
}

void Antwortverteiler::Datenbank_Abgebrochen(qint64 empfangen, qint64 groesse) {
    if (Ablage)
        Ablage->Verwerfen();
    m_Socket_Schliessen();
    if (m_Fenster)
        m_Fenster->Fortschritt_Wert(0);
    // With a negative groesse only the received count is named; 500 received of 2048 reads "Es
    // kamen 500 von 2048 Bytes an."
    const QString angekommen = groesse < 0
                                   ? u"Es kamen %1 Bytes an."_s.arg(empfangen)
                                   : u"Es kamen %1 von %2 Bytes an."_s.arg(empfangen).arg(groesse);
    m_App.meldungen.Zeigen(u"Die Übertragung der Stammdatenbank wurde abgebrochen. "_s +
                               angekommen +
                               u"\r\nDie bisherige Stammdatenbank bleibt in Gebrauch."_s,
                           Symbol::Ausruf);
}

void Antwortverteiler::Antwort_Zu_Gross(bool datenbank, qint64 grenze) {
    // Only a database answer has stored bytes to discard and a progress bar to reset.
    if (datenbank && Ablage)
        Ablage->Verwerfen();
    m_Socket_Schliessen();
    if (datenbank && m_Fenster)
        m_Fenster->Fortschritt_Wert(0);
    const QString menge =
        QLocale(QLocale::German).formattedDataSize(grenze, 0, QLocale::DataSizeIecFormat);
    const QString meldung =
        datenbank ? u"Die Übertragung der Stammdatenbank wurde abgebrochen: ZORNA sendet mehr als "
                    u"%1.\r\nDie bisherige Stammdatenbank bleibt in Gebrauch."_s.arg(menge)
                  : u"ZORNA hat eine Antwort von mehr als %1 gesendet. Sie wurde verworfen "
                    u"und die Verbindung getrennt."_s.arg(menge);
    // When Verworfen_Melden is set, it takes the text in place of meldungen.
    if (Verworfen_Melden)
        Verworfen_Melden(meldung);
    else
        m_App.meldungen.Zeigen(meldung, Symbol::Ausruf);
}
