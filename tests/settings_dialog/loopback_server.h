#pragma once

#include <QByteArray>
#include <QList>
#include <QTcpServer>
#include <functional>

// A ZORNA stand-in on 127.0.0.1 for dialog tests: records every request and answers the
// first piece of each with a preset answer (start marker, text, end marker), or stays silent
// when the answer is empty.
class Loopback_Server : public QObject {
    Q_OBJECT
public:
    Loopback_Server();

    quint16 Port() const { return m_Server.serverPort(); }

    QByteArray antwort;                // answer text without markers; empty: none
    qsizetype abbrechen_nach = -1;     // >= 0: close after this many bytes of the answer
    QList<QByteArray> anfragen;        // one entry per connection
    std::function<void()> bei_anfrage; // runs when a request's first piece arrives

private:
    QTcpServer m_Server;
};
