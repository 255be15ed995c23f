#include "link/winsock.h"

#include "frame/ansi_text.h"

namespace {

constexpr qint64 Lesepuffer_Bytes = 1 << 20;

} // namespace

Winsock_Klein::Winsock_Klein(QObject* parent) : QObject(parent) {
    // What the program has not read yet waits in the system's buffers, not in ours: a large
    // answer arriving faster than it is handled must not pile up in memory.
    m_Socket.setReadBufferSize(Lesepuffer_Bytes);
    connect(&m_Socket, &QTcpSocket::readyRead, this,
            [this] { emit DataArrival(m_Socket.bytesAvailable()); });
    connect(&m_Socket, &QTcpSocket::bytesWritten, this, [this] {
        if (m_Socket.bytesToWrite() == 0)
            emit SendComplete();
    });
    connect(&m_Socket, &QTcpSocket::stateChanged, this, &Winsock_Klein::Zustand_Geaendert);
    connect(&m_Socket, &QTcpSocket::errorOccurred, this, &Winsock_Klein::Fehler_Melden);
}

int Winsock_Klein::State() const {
    switch (m_Socket.state()) {
    case QAbstractSocket::UnconnectedState:
        return m_Endzustand;
    case QAbstractSocket::HostLookupState:
        return Loest_Auf;
    case QAbstractSocket::ConnectingState:
        return Verbindet;
    case QAbstractSocket::ConnectedState:
        return Verbunden;
    case QAbstractSocket::BoundState:
        return Offen;
    case QAbstractSocket::ListeningState:
        return Lauscht;
    case QAbstractSocket::ClosingState:
        return Schliesst;
    }
    return Fehler;
}

void Winsock_Klein::Connect() {
    if (m_Socket.state() != QAbstractSocket::UnconnectedState)
        m_Socket.abort();
    m_Endzustand = Geschlossen;
    m_Socket.connectToHost(RemoteHost, RemotePort);
}

// Closes at once, as the classic control does: bytes not yet sent are dropped.
void Winsock_Klein::Close() {
    m_Endzustand = Geschlossen;
    m_Socket.abort();
    emit Zustand_Geaendert();
}

void Winsock_Klein::SendData(const QString& text) {
    if (m_Socket.state() == QAbstractSocket::ConnectedState)
        m_Socket.write(Ansi_Bytes(text));
}

QByteArray Winsock_Klein::GetData() {
    return m_Socket.isReadable() ? m_Socket.readAll() : QByteArray();
}

// Like the classic control, a connection that ended by itself is not "closed" until the
// program closes it: the peer's end reads as closing, any other failure as error.
void Winsock_Klein::Fehler_Melden(QAbstractSocket::SocketError fehler) {
    m_Endzustand = fehler == QAbstractSocket::RemoteHostClosedError ? Schliesst : Fehler;
    emit Zustand_Geaendert();
}
