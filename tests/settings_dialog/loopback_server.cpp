/*
 * Listens on a loopback port the system picks and gives each accepted connection its own slot in
 * anfragen, in arrival order. Only a connection's first chunk of data runs bei_anfrage and sends
 * the answer, framed by the start byte and end marker. Later chunks are only appended.
 */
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
                if (antwort.isEmpty())
                    return;
                const QByteArray ganz =
                    '\x05' + antwort + "\x02\x02\x02\x03\x03\x03\x04\x04\x04\x04";
                if (abbrechen_nach < 0) {
                    s->write(ganz);
                    return;
                }
                // A cut larger than the framed answer still writes all of it, then closes.
                s->write(ganz.left(abbrechen_nach));
                s->disconnectFromHost();
            });
            connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        }
    });
}
