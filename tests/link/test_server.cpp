/*
 * Accepts loopback connections for link tests, keeping only the bytes of the newest connection and
 * signalling each accept and each read.
 */
#include "test_server.h"

Testserver::Testserver() {
    connect(&m_Server, &QTcpServer::newConnection, this, &Testserver::Annehmen);
    // Listens on any free port on localhost; Port() reads it back.
    m_Server.listen(QHostAddress::LocalHost);
}

void Testserver::Annehmen() {
    // Every pending connection is taken; each one becomes the last and clears Empfangen.
    while (QTcpSocket* s = m_Server.nextPendingConnection()) {
        ++Verbindungen;
        m_Letzte = s;
        Empfangen.clear();
        emit Verkehr();
        if (Lesen) {
            connect(s, &QTcpSocket::readyRead, this, [this, s] {
                // Older sockets leave their bytes unread but still signal Verkehr.
                if (s == m_Letzte)
                    Empfangen += s->readAll();
                emit Verkehr();
            });
        } else {
            // A one-byte read buffer and a small receive buffer make a large send stall quickly.
            s->setReadBufferSize(1);
            s->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
        }
    }
}
