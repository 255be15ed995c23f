#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpSocket>

// The one TCP client socket of the program, with the face of the classic Winsock control:
// numeric states, host and port as properties, text sent as Windows-1252 bytes.
class Winsock_Klein : public QObject {
    Q_OBJECT
public:
    // The state values of the classic control that the program meets.
    enum : int {
        Geschlossen = 0,
        Offen = 1,
        Lauscht = 2,
        Loest_Auf = 4,
        Verbindet = 6,
        Verbunden = 7,
        Schliesst = 8,
        Fehler = 9
    };

    explicit Winsock_Klein(QObject* parent = nullptr);

    // 0 closed, 7 connected; a connection the peer ended reads 8 and a failed one 9
    // until the next Close or Connect.
    int State() const;

    QString RemoteHost;
    quint16 RemotePort = 0;

    void Connect();
    void Close();
    // Sends the text as one byte per character; ignored unless connected.
    void SendData(const QString& text);
    // Everything received so far and not yet read.
    QByteArray GetData();

signals:
    void DataArrival(qint64 bytes);
    // All bytes handed to SendData have been written to the network.
    void SendComplete();
    // State() may have changed.
    void Zustand_Geaendert();

private:
    void Fehler_Melden(QAbstractSocket::SocketError fehler);

    QTcpSocket m_Socket;
    int m_Endzustand = Geschlossen; // what State() reads while the Qt socket is unconnected
};
