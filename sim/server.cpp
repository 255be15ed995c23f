/*
 * Accepts TCP clients by calling accept4 on the listening socket of a QTcpServer whose own
 * accepting is paused, woken by a socket notifier on that socket. Each wake-up accepts at most a
 * fixed number of clients. A failure other than an empty queue switches the notifier off until a
 * single-shot timer turns it back on. Each accepted descriptor becomes a QTcpSocket that is either
 * closed at once when the limit is reached or wrapped in a Sim_Verbindung, which stays in m_Offen
 * until it emits Beendet. Starten must succeed before anything is accepted.
 */
#include "server.h"

#include "connection.h"

#include <cerrno>
#include <sys/socket.h>

namespace {
constexpr int Annahme_Pause_ms = 1000; // after an accept failed for want of descriptors
constexpr int Annahmen_Je_Runde = 64;  // then the event loop serves the open connections
} // namespace

Sim_Server::Sim_Server(Sim_Zentrale& zentrale, Stoerungen stoerungen, Grenzen grenzen,
                       Log_Ausgabe& log)
    : m_Zentrale(zentrale), m_Stoerungen(stoerungen), m_Grenzen(grenzen), m_Log(log) {
    m_Pause.setSingleShot(true);
    m_Pause.setInterval(Annahme_Pause_ms);
    // The timer's only job is to end the pause by turning the notifier back on.
    connect(&m_Pause, &QTimer::timeout, this, [this] { m_Annahme.setEnabled(true); });
    connect(&m_Annahme, &QSocketNotifier::activated, this, &Sim_Server::Annehmen);
}

bool Sim_Server::Starten(const QHostAddress& adresse, quint16 port) {
    m_Server.setListenBacklogSize(1024); // bursts of clients that connect and drop at once
    if (!m_Server.listen(adresse, port))
        return false;
    // With the server's own accepting paused, only Annehmen takes connections off the queue, so it
    // alone decides when to pause.
    m_Server.pauseAccepting();
    m_Annahme.setSocket(m_Server.socketDescriptor());
    m_Annahme.setEnabled(true);
    return true;
}

void Sim_Server::Annehmen() {
    for (int i = 0; i < Annahmen_Je_Runde; ++i) {
        const int deskriptor = accept4(int(m_Server.socketDescriptor()), nullptr, nullptr,
                                       SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (deskriptor >= 0) {
            Aufnehmen(deskriptor);
            continue;
        }
        // A client that dropped before it was accepted, or an interrupted call, is no failure of
        // the server, so the next pending client is tried.
        if (errno == EINTR || errno == ECONNABORTED)
            continue;
        // EAGAIN or EWOULDBLOCK means the queue is empty: the round ends and the notifier fires
        // again for the next client.
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            m_Log.Zeile(QStringLiteral("!! Annehmen fehlgeschlagen (%1), Pause %2 ms")
                            .arg(qt_error_string(errno))
                            .arg(Annahme_Pause_ms));
            m_Annahme.setEnabled(false);
            m_Pause.start();
        }
        return;
    }
}

bool Sim_Server::Platz_Frei() {
    // Connections are looked at only when the limit is reached, so a full server first frees the
    // places of clients that went away unnoticed.
    if (m_Offen.size() >= m_Grenzen.hoechste_verbindungen)
        for (Sim_Verbindung* v : QSet(m_Offen)) // closing one takes it out of m_Offen
            v->Schliessen_Falls_Verlassen();
    return m_Offen.size() < m_Grenzen.hoechste_verbindungen;
}

void Sim_Server::Aufnehmen(int deskriptor) {
    auto* socket = new QTcpSocket;
    socket->setSocketDescriptor(deskriptor);
    // Rejected connections also draw a number, so every log line names a connection no other one
    // shares.
    const int nummer = ++m_Zaehler;
    if (!Platz_Frei()) {
        m_Log.Zeile(nummer, QStringLiteral("!! schon %1 Verbindungen offen, neue von %2:%3 "
                                           "sofort geschlossen")
                                .arg(m_Offen.size())
                                .arg(socket->peerAddress().toString())
                                .arg(socket->peerPort()));
        socket->abort();
        delete socket;
        return;
    }
    // The server is the Qt parent of each connection and so owns it.
    auto* verbindung = new Sim_Verbindung(socket, nummer, m_Zentrale, m_Stoerungen,
                                          m_Grenzen.leerlauf_ms, m_Log, this);
    m_Offen.insert(verbindung);
    // Beendet frees the connection's place in the count that Platz_Frei checks.
    connect(verbindung, &Sim_Verbindung::Beendet, this,
            [this, verbindung] { m_Offen.remove(verbindung); });
}
