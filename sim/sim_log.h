#pragma once

#include <QByteArray>
#include <QString>
#include <QTextStream>

// One-line readable forms of requests and answers for the server's log: fields named,
// scrambled fields unscrambled, passwords as stars, control characters escaped.
QString Anfrage_Beschreiben(const QString& text);
QString Antwort_Beschreiben(const QByteArray& antwort);

// The log on standard output, one flushed line per event, stamped with the time and the
// number of the connection.
class Log_Ausgabe {
public:
    explicit Log_Ausgabe(FILE* ziel) : m_Aus(ziel) {}
    void Zeile(const QString& text);
    void Zeile(int verbindung, const QString& text);

private:
    QTextStream m_Aus;
};
