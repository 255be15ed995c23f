#include "entry/incident_sending.h"

#include "frame/application.h"
#include "link/connection.h"
#include "link/protocol.h"
#include "link/response_state.h"

#include <QTimer>

namespace {

using namespace Qt::StringLiterals;
using Art = Sendestand::Art;

QString Uhrzeit_Sekunden(const QDateTime& zeit) {
    return zeit.time().toString(u"HH:mm:ss"_s);
}

// Why ZORNA refused, as far as its answer tells; other answers are named by their keyword.
QString Ablehnungsgrund(const QString& schluessel) {
    if (schluessel == Protokoll::ANTWORT3 || schluessel == Protokoll::HIER_KEIN_MOBIL_LOGIN_FALSCH)
        return u"Login oder Passwort falsch"_s;
    if (schluessel == Protokoll::ANTWORT2)
        return u"keine Berechtigung"_s;
    return u"unerwartete Antwort „%1“"_s.arg(schluessel);
}

QString Unbestaetigt_Meldung(const QDateTime& gesendet) {
    return u"ZORNA hat den um %1 gesendeten Einsatz nicht bestätigt.\r\n\r\n"
           u"Der Einsatz kann in ZORNA angekommen sein oder auch nicht. Das Formular ist "
           u"unverändert.\r\n\r\n"
           u"Sie können ihn mit (F3) nochmals senden oder bei der Leitstelle nachfragen, ob er "
           u"angekommen ist."_s.arg(Uhrzeit_Sekunden(gesendet));
}

} // namespace

QString Sendestand_Text(const Sendestand& stand) {
    const QString zeit = Uhrzeit_Sekunden(stand.zeit);
    switch (stand.art) {
    case Art::Wartet:
        return u"Gesendet %1 – warte auf Bestätigung …"_s.arg(zeit);
    case Art::Bestaetigt:
        return u"Bestätigt %1 – LNr %2"_s.arg(zeit, stand.wert);
    case Art::Abgelehnt:
        return u"Nicht bestätigt %1 – %2"_s.arg(zeit, Ablehnungsgrund(stand.wert));
    case Art::Unbestaetigt:
        return u"Keine Bestätigung von ZORNA – gesendet %1"_s.arg(zeit);
    case Art::Keiner:
        break;
    }
    return {};
}

// One incident request with its own connection, response state and archive line.
class Einsatzversand::Sendung : public QObject {
public:
    enum class Phase { Wartet, Abgelaufen, Fertig };

    Sendung(Anwendung& app, QObject* parent) : QObject(parent), verbindung(app, zustand) {
        frist.setSingleShot(true);
    }
    // Closed here, while its members live: the socket's last notification finds it finished.
    ~Sendung() override {
        phase = Phase::Fertig;
        verbindung.Schliessen();
    }

    Antwortzustand zustand; // before verbindung, which uses it
    Verbindung verbindung;
    QTimer frist;
    Phase phase = Phase::Wartet;
    int nummer = 0;
    QDateTime gesendet;
    QString inhalt;
};

Einsatzversand::Einsatzversand(Anwendung& app, QObject* parent) : QObject(parent), m_App(app) {}

// The sends go first, while this object is whole: closing their connections notifies it.
Einsatzversand::~Einsatzversand() {
    qDeleteAll(findChildren<Sendung*>(Qt::FindDirectChildrenOnly));
}

QString Einsatzversand::Wartegrund() const {
    QString grund;
    for (const Sendung* s : m_Offen)
        if (s->phase == Sendung::Phase::Wartet)
            grund = u"Ein Einsatz wartet seit %1 auf die Bestätigung von ZORNA."_s.arg(
                Uhrzeit_Sekunden(s->gesendet));
    return grund;
}

bool Einsatzversand::Nochmals_Erlaubt(const QString& inhalt) {
    QString grund = Wartegrund();
    const auto bestaetigt = m_Bestaetigt.constFind(inhalt);
    if (grund.isEmpty() && bestaetigt != m_Bestaetigt.cend())
        grund = u"Dieser Einsatz ist bereits als LNr %1 bestätigt und seitdem unverändert."_s.arg(
            *bestaetigt);
    if (grund.isEmpty())
        return true;
    return m_App.meldungen.Fragen(
        grund + u"\r\nWird er jetzt gesendet, kann ZORNA ihn doppelt anlegen.\r\n\r\n"
                u"Trotzdem senden?"_s,
        Vorgabe::Nein);
}

bool Einsatzversand::Beenden_Erlaubt() {
    const QString grund = Wartegrund();
    return grund.isEmpty() ||
           m_App.meldungen.Fragen(
               grund + u"\r\nWird das Programm jetzt beendet, kommt die Bestätigung nicht mehr "
                       u"an und der Einsatz wird nicht archiviert.\r\n\r\nTrotzdem beenden?"_s,
               Vorgabe::Nein);
}

Einsatzversand::Ergebnis Einsatzversand::Senden(const std::function<Erfassung()>& bauen) {
    if (Beschaeftigt())
        return Ergebnis::Belegt;
    auto* s = new Sendung(m_App, this);
    m_Im_Senden = s;
    if (s->verbindung.Verbinden() != Verbindung::Ergebnis::Verbunden) {
        m_Im_Senden = nullptr;
        delete s;
        return Ergebnis::Keine_Verbindung;
    }
    const Erfassung erfassung = bauen();
    s->zustand.Archiv_Zeile = erfassung.archiv_zeile;
    s->inhalt = erfassung.inhalt;
    s->gesendet = m_App.Jetzt();
    s->nummer = ++m_Gesendet;
    m_Offen.append(s);
    s->verbindung.Verteiler().Eingang = [this, s](const QString& schluessel, const QString& feld1) {
        Antwort(s, schluessel, feld1);
    };
    connect(&s->verbindung.Socket(), &Winsock_Klein::Zustand_Geaendert, s, [this, s] {
        if (s->verbindung.Zustand() != Winsock_Klein::Verbunden)
            Verbindung_Beendet(s);
    });
    connect(&s->frist, &QTimer::timeout, s, [this, s] { Ohne_Bestaetigung(s); });
    s->frist.start(Frist_ms);
    Stand_Setzen(s, {Art::Wartet, s->gesendet, {}});
    // The answer may come while the request is still being handed over.
    s->verbindung.Senden(erfassung.anfrage);
    m_Im_Senden = nullptr;
    if (s->phase == Sendung::Phase::Fertig)
        s->deleteLater();
    return Ergebnis::Gesendet;
}

// Told before the dispatcher handles the answer, so the time limit cannot run out behind its
// message; the dispatcher archives the line of this very send.
void Einsatzversand::Antwort(Sendung* s, const QString& schluessel, const QString& feld1) {
    if (s->phase == Sendung::Phase::Fertig)
        return;
    const bool erzeugt = schluessel == Protokoll::ANTWORT_ERZEUGT;
    if (erzeugt)
        m_Bestaetigt.insert(s->inhalt, feld1);
    Stand_Setzen(s, {erzeugt ? Art::Bestaetigt : Art::Abgelehnt, m_App.Jetzt(),
                     erzeugt ? feld1 : schluessel});
    Abschliessen(s);
}

// The connection stays open for a late answer.
void Einsatzversand::Ohne_Bestaetigung(Sendung* s) {
    if (s->phase != Sendung::Phase::Wartet)
        return;
    s->phase = Sendung::Phase::Abgelaufen;
    Stand_Setzen(s, {Art::Unbestaetigt, s->gesendet, {}});
    // Shown from the event loop, not from inside this send, which may end meanwhile.
    QTimer::singleShot(0, this, [this, text = Unbestaetigt_Meldung(s->gesendet)] {
        m_App.meldungen.Zeigen(text, Symbol::Ausruf);
    });
}

void Einsatzversand::Verbindung_Beendet(Sendung* s) {
    if (s->phase == Sendung::Phase::Fertig)
        return;
    Ohne_Bestaetigung(s);
    Abschliessen(s);
}

// A send being handed over is deleted by Senden once that returns.
void Einsatzversand::Abschliessen(Sendung* s) {
    s->phase = Sendung::Phase::Fertig;
    s->frist.stop();
    m_Offen.removeOne(s);
    if (s != m_Im_Senden)
        s->deleteLater();
}

void Einsatzversand::Stand_Setzen(const Sendung* s, const Sendestand& stand) {
    if (s->nummer != m_Gesendet)
        return;
    m_Stand = stand;
    emit Stand_Geaendert();
}
