#include "link/connection.h"

#include "frame/application.h"

#include <QEventLoop>
#include <QScopedValueRollback>
#include <QTime>
#include <QTimer>

namespace {

// A wait of "more than n seconds" on a clock of whole seconds: it ends at the (n + 1)-th
// second boundary after the start, so it lasts between n and n + 1 seconds.
int Sekundengrenze(int n) {
    return (n + 1) * 1000 - QTime::currentTime().msec();
}

} // namespace

Verbindung::Verbindung(Anwendung& app, QObject* parent) : Verbindung(app, app.antwort, parent) {}

Verbindung::Verbindung(Anwendung& app, Antwortzustand& zustand, QObject* parent)
    : QObject(parent), m_App(app), m_Zustand(zustand),
      m_Verteiler(app, zustand, [this] { m_Socket.Close(); }), m_Empfaenger(zustand, m_Verteiler) {
    connect(&m_Socket, &Winsock_Klein::DataArrival, this, &Verbindung::Daten_Abholen);
    connect(&m_Socket, &Winsock_Klein::SendComplete, this,
            [this] { m_Zustand.Warte_Senden = false; });
    connect(&m_Socket, &Winsock_Klein::Zustand_Geaendert, this, &Verbindung::Ende_Pruefen);
}

Verbindung::Ergebnis Verbindung::Verbinden() {
    if (m_Wartet)
        return Ergebnis::Belegt;
    const QScopedValueRollback wartet(m_Wartet, true);
    const QScopedValueRollback verbindet(m_Verbindet, true);
    m_Abgebrochen = false;
    if (m_Socket.State() != Winsock_Klein::Geschlossen)
        m_Socket.Close();
    m_Socket.RemoteHost = m_App.einstellungen.Server_Host;
    Warten_Bis([this] { return m_Socket.State() == Winsock_Klein::Geschlossen; },
               Sekundengrenze(5));
    // Bytes a former connection left half-collected can never be completed by this one.
    m_Empfaenger.Zuruecksetzen();
    m_Socket.RemotePort = static_cast<quint16>(m_App.einstellungen.Server_Port);
    m_Socket.Connect();
    const bool verbunden =
        Warten_Bis([this] { return m_Abgebrochen || m_Socket.State() == Winsock_Klein::Verbunden; },
                   Sekundengrenze(2));
    if (m_Abgebrochen)
        return Ergebnis::Abgebrochen;
    return verbunden ? Ergebnis::Verbunden : Ergebnis::Keine_Verbindung;
}

// Closing the socket notifies a change of state, which ends the wait.
void Verbindung::Verbinden_Abbrechen() {
    if (!m_Verbindet)
        return;
    m_Abgebrochen = true;
    m_Socket.Close();
}

void Verbindung::Senden(const QString& anfrage) {
    if (m_Wartet || m_Socket.State() != Winsock_Klein::Verbunden || anfrage.isEmpty())
        return;
    const QScopedValueRollback wartet(m_Wartet, true);
    Antwortzustand& zustand = m_Zustand;
    zustand.Warte_Senden = true;
    m_Socket.SendData(anfrage);
    // A lost connection ends the wait too: no send-complete can follow it.
    const bool fertig = Warten_Bis(
        [&] { return !zustand.Warte_Senden || m_Socket.State() != Winsock_Klein::Verbunden; },
        Sende_Grenze_ms);
    if (!fertig)
        m_Socket.Close();
    zustand.Warte_Senden = false;
}

Verbindung::Ergebnis Verbindung::Anfrage(const QString& anfrage) {
    const Ergebnis ergebnis = Verbinden();
    if (ergebnis == Ergebnis::Verbunden)
        Senden(anfrage);
    return ergebnis;
}

void Verbindung::Schliessen() {
    if (m_Socket.State() != Winsock_Klein::Geschlossen)
        m_Socket.Close();
}

// A local event loop, so window events and answers are handled while waiting; it ends
// when the socket's notifications make ziel true or after ms.
bool Verbindung::Warten_Bis(const std::function<bool()>& ziel, int ms) {
    if (ziel())
        return true;
    QEventLoop schleife;
    QTimer uhr;
    uhr.setSingleShot(true);
    uhr.setTimerType(Qt::PreciseTimer);
    connect(&uhr, &QTimer::timeout, &schleife, &QEventLoop::quit);
    const auto pruefen = [&] {
        if (ziel())
            schleife.quit();
    };
    connect(&m_Socket, &Winsock_Klein::Zustand_Geaendert, &schleife, pruefen);
    connect(&m_Socket, &Winsock_Klein::SendComplete, &schleife, pruefen);
    uhr.start(ms);
    schleife.exec();
    return ziel();
}

// A connection that ended by itself: what it still delivered is taken first, then a database
// answer it left unfinished is broken off.
void Verbindung::Ende_Pruefen() {
    const int zustand = m_Socket.State();
    if (zustand != Winsock_Klein::Schliesst && zustand != Winsock_Klein::Fehler)
        return;
    Daten_Abholen();
    m_Empfaenger.Verbindung_Beendet();
}

// Reads until nothing is left: data that came in while a message box of the dispatcher was
// open raises no second notification.
void Verbindung::Daten_Abholen() {
    for (QByteArray daten = m_Socket.GetData(); !daten.isEmpty(); daten = m_Socket.GetData())
        m_Empfaenger.Daten_Empfangen(daten);
}
