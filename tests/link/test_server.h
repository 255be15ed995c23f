#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

// A stand-in for ZORNA on loopback: accepts connections, keeps what the last one sent and
// writes whatever a test tells it to.
class Testserver : public QObject {
    Q_OBJECT
public:
    Testserver();

    quint16 Port() const { return m_Server.serverPort(); }
    // The connection accepted last, or nullptr.
    QTcpSocket* Gegenstelle() const { return m_Letzte; }

    // false: accepted connections are never read, so a large send cannot complete.
    bool Lesen = true;
    int Verbindungen = 0;
    QByteArray Empfangen; // bytes received on the last connection

signals:
    // A connection was accepted or bytes were received.
    void Verkehr();

private:
    void Annehmen();

    QTcpServer m_Server;
    QPointer<QTcpSocket> m_Letzte;
};
