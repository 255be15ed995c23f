/*
 * Drives one client connection: Lesen gathers bytes into m_Puffer and restarts the quiet timer,
 * whose expiry hands the request to Sim_Zentrale and queues the answer pieces in m_Ausgang.
 * Senden_Fortsetzen drains that queue, honouring each piece's pause through m_Wartet and streaming
 * file pieces through Datei_Senden, and Geschrieben resumes it whenever the socket reports bytes
 * written. While anything is queued, waiting or unsent, Lesen leaves incoming bytes in the socket,
 * and Geschrieben picks them up once sending is done. The idle timer restarts on every read and
 * every write.
 */
#include "connection.h"

#include "frame/ansi_text.h"

#include <cerrno>
#include <sys/socket.h>
#include <utility>

namespace {
constexpr int Ruhe_Vollstaendig_ms = 20;
constexpr int Ruhe_Unvollstaendig_ms = 200;
constexpr qsizetype Hoechste_Anfrage = 4 * 1024 * 1024; // no request of the client comes near
constexpr qint64 Lesepuffer = 64 * 1024;   // unread bytes past this stay with the kernel
constexpr qint64 Dateiblock = 64 * 1024;   // a file goes out in blocks of this size
constexpr qint64 Sendepuffer = 256 * 1024; // more of a file is read once less waits unsent
} // namespace

Sim_Verbindung::Sim_Verbindung(QTcpSocket* socket, int nummer, Sim_Zentrale& zentrale,
                               const Stoerungen& stoerungen, int leerlauf_ms, Log_Ausgabe& log,
                               QObject* parent)
    : QObject(parent), m_Socket(socket), m_Nummer(nummer), m_Zentrale(zentrale),
      m_Stoerungen(stoerungen), m_Log(log) {
    // As a child of this object, the socket is deleted together with the connection.
    m_Socket->setParent(this);
    m_Socket->setReadBufferSize(Lesepuffer);
    m_Ruhe.setSingleShot(true);
    m_Leerlauf.setSingleShot(true);
    // Idleness is counted from the moment of connecting, so a client that never sends anything is
    // closed as well.
    m_Leerlauf.start(leerlauf_ms);
    connect(m_Socket, &QTcpSocket::readyRead, this, &Sim_Verbindung::Lesen);
    connect(m_Socket, &QTcpSocket::bytesWritten, this, &Sim_Verbindung::Geschrieben);
    connect(m_Socket, &QTcpSocket::disconnected, this, &Sim_Verbindung::Getrennt);
    connect(&m_Ruhe, &QTimer::timeout, this, &Sim_Verbindung::Anfrage_Beenden);
    connect(&m_Leerlauf, &QTimer::timeout, this, &Sim_Verbindung::Leerlauf);
    m_Log.Zeile(m_Nummer, QStringLiteral("verbunden von %1:%2")
                              .arg(m_Socket->peerAddress().toString())
                              .arg(m_Socket->peerPort()));
}

void Sim_Verbindung::Lesen() {
    if (Sendet())
        return;
    m_Leerlauf.start();
    m_Puffer += m_Socket->readAll();
    // Example: a client that streams more than 4 MiB without a 20 ms gap passes the limit and is
    // aborted, its partial request dropped.
    if (m_Puffer.size() > Hoechste_Anfrage) {
        m_Log.Zeile(
            m_Nummer,
            QStringLiteral("!! Anfrage über %1 Bytes, Verbindung getrennt").arg(Hoechste_Anfrage));
        // The buffer is cleared and the quiet timer stopped before aborting, so Getrennt finds no
        // request left to carry out.
        m_Puffer.clear();
        m_Ruhe.stop();
        m_Socket->abort();
        return;
    }
    m_Ruhe.start(Sim_Zentrale::Felder_Vollstaendig(m_Puffer) ? Ruhe_Vollstaendig_ms
                                                             : Ruhe_Unvollstaendig_ms);
}

void Sim_Verbindung::Anfrage_Beenden() {
    if (m_Puffer.isEmpty())
        return;
    // std::exchange empties the buffer before processing, so bytes arriving afterwards begin a
    // fresh request.
    const QString text = Ansi_Text(std::exchange(m_Puffer, {}));
    const Sim_Ergebnis ergebnis = m_Zentrale.Verarbeiten(text);
    m_Log.Zeile(m_Nummer, QStringLiteral("<- ") +
                              Anfrage_Beschreiben(text, ergebnis.angemeldet, m_Log.Ausfuehrlich()));
    if (!ergebnis.hinweis.isEmpty())
        m_Log.Zeile(m_Nummer, QStringLiteral("!! ") + ergebnis.hinweis);
    if (ergebnis.antworten.isEmpty())
        m_Log.Zeile(m_Nummer, QStringLiteral("-> (keine Antwort)"));
    // With --never-answer the answers are still built and logged, marked as unsent, and
    // Sendestuecke then yields no pieces.
    const QString stoerung = m_Stoerungen.nie_antworten
                                 ? QStringLiteral(" (nicht gesendet: --never-answer)")
                                 : QString();
    for (const Sim_Antwort& a : ergebnis.antworten)
        m_Log.Zeile(m_Nummer, QStringLiteral("-> ") + Antwort_Beschreiben(a, m_Log.Ausfuehrlich()) +
                                  stoerung);
    m_Ausgang += Sendestuecke(ergebnis.antworten, m_Stoerungen);
    Senden_Fortsetzen();
}

void Sim_Verbindung::Senden_Fortsetzen() {
    // m_Wartet halts the loop while a piece waits out its pause; the timer's lambda clears it and
    // re-enters.
    while (!m_Ausgang.isEmpty() && !m_Wartet) {
        // Once the peer is gone, the queued pieces are dropped instead of being written.
        if (m_Socket->state() != QAbstractSocket::ConnectedState) {
            m_Ausgang.clear();
            return;
        }
        // The pause is zeroed as it is taken, so when the timer re-enters, the same piece goes out
        // without waiting again.
        if (const int pause = std::exchange(m_Ausgang.first().pause_ms, 0); pause > 0) {
            m_Wartet = true;
            // The connection is the timer's context object, so the lambda does not run once the
            // connection has been deleted.
            QTimer::singleShot(pause, this, [this] {
                m_Wartet = false;
                Senden_Fortsetzen();
            });
            return;
        }
        if (m_Ausgang.first().datei) {
            // A file piece stays at the head of the queue, with its remaining byte count, while
            // the socket is full; the next Geschrieben resumes it.
            if (!Datei_Senden(m_Ausgang.first()))
                return;
            m_Ausgang.removeFirst();
            continue;
        }
        const Sendestueck stueck = m_Ausgang.takeFirst();
        m_Socket->write(stueck.bytes);
        if (stueck.danach_schliessen) {
            m_Log.Zeile(m_Nummer, QStringLiteral("!! nach %1 Bytes mitten in der Antwort "
                                                 "geschlossen (--close-mid-answer)")
                                      .arg(stueck.bytes.size()));
            // Pieces after a closing piece are discarded; disconnectFromHost still lets the bytes
            // already written go out.
            m_Ausgang.clear();
            m_Socket->disconnectFromHost();
        }
    }
}

// True once the whole file has been handed to the socket; false while the socket still holds
// enough unsent bytes or when the file ended early and the connection was closed.
bool Sim_Verbindung::Datei_Senden(Sendestueck& stueck) {
    while (stueck.datei_bytes > 0) {
        // Example: with 300 KiB still unsent, no block is read; once fewer than 256 KiB wait, one
        // 64 KiB block is added, so less than 320 KiB ever wait in the socket.
        if (m_Socket->bytesToWrite() >= Sendepuffer)
            return false;
        const QByteArray block = stueck.datei->read(std::min(stueck.datei_bytes, Dateiblock));
        // An empty read means the file gave out before the size the answer announced; without the
        // abort, the client would wait for bytes that never come.
        if (block.isEmpty()) {
            m_Log.Zeile(m_Nummer, QStringLiteral("!! Stammdatenbank endet %1 Bytes vor der "
                                                 "angekündigten Größe, Verbindung getrennt")
                                      .arg(stueck.datei_bytes));
            m_Ausgang.clear();
            m_Socket->abort();
            return false;
        }
        m_Socket->write(block);
        stueck.datei_bytes -= block.size();
    }
    return true;
}

// Bytes have gone out: more of a file follows; once all is out, requests that waited meanwhile
// are read.
void Sim_Verbindung::Geschrieben() {
    m_Leerlauf.start();
    Senden_Fortsetzen();
    // Lesen only looks at bytes the socket already holds; without this call they would sit there
    // until new data raised readyRead again.
    if (!Sendet() && m_Socket->bytesAvailable() > 0)
        Lesen();
}

bool Sim_Verbindung::Sendet() const {
    // Bytes still in the socket's write buffer count too, so reading resumes only after the last
    // answer has left the socket.
    return m_Wartet || !m_Ausgang.isEmpty() || m_Socket->bytesToWrite() > 0;
}

void Sim_Verbindung::Leerlauf() {
    m_Log.Zeile(m_Nummer, QStringLiteral("!! %1 s ohne Verkehr, Verbindung getrennt")
                              .arg(m_Leerlauf.interval() / 1000.0));
    // Clearing the buffer and stopping the quiet timer first means Getrennt has no partial request
    // to carry out.
    m_Puffer.clear();
    m_Ruhe.stop();
    m_Socket->abort();
}

void Sim_Verbindung::Schliessen_Falls_Verlassen() {
    char byte;
    // MSG_PEEK looks at one byte without taking it and MSG_DONTWAIT keeps the call from blocking;
    // 0 means the peer closed, and an error other than no-data-yet or an interrupt means a reset.
    const auto n = recv(int(m_Socket->socketDescriptor()), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
        m_Socket->abort();
}

// A request the client ended by closing is still carried out; its answers go nowhere.
void Sim_Verbindung::Getrennt() {
    m_Ruhe.stop();
    m_Leerlauf.stop();
    // Beendet is emitted before the leftover request is processed.
    emit Beendet();
    Anfrage_Beenden();
    m_Log.Zeile(m_Nummer, QStringLiteral("getrennt"));
    // deleteLater waits for the event loop, so the signal that called this slot returns before the
    // object goes.
    deleteLater();
}
