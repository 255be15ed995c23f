#include "loopback_server.h"

#include <QTcpSocket>

Loopback_Server::Loopback_Server() {
    m_Server.listen(QHostAddress::LocalHost, 0);
    connect(&m_Server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* s = m_Server.nextPendingConnection()) {
            const qsizetype nr = anfragen.size();
            anfragen.append(QByteArray());
            connect(s, &QTcpSocket::readyRead, this, [this, s, nr] {
                const bool erstes_stueck = anfragen[nr].isEmpty();
                anfragen[nr] += s->readAll();
                if (!erstes_stueck)
                    return;
                if (bei_anfrage)
                    bei_anfrage();
                if (!antwort.isEmpty())
                    s->write('\x05' + antwort + "\x02\x02\x02\x03\x03\x03\x04\x04\x04\x04");
            });
            connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        }
    });
}
