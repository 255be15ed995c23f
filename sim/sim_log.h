#pragma once

#include "request_handler.h"

#include <QByteArray>
#include <QString>
#include <QTextStream>

// One-line readable forms of requests and answers for the server's log: fields named,
// scrambled fields unscrambled, passwords as stars, control characters escaped. A request
// whose login did not pass shows no values, as any of them may be a misplaced password.
// Lists and free texts, which name patients, show only when ausfuehrlich.
QString Anfrage_Beschreiben(const QString& text, bool angemeldet, bool ausfuehrlich);
QString Antwort_Beschreiben(const Sim_Antwort& antwort, bool ausfuehrlich);

// The log on standard output, one flushed line per event, stamped with the time and the
// number of the connection.
class Log_Ausgabe {
public:
    Log_Ausgabe(FILE* ziel, bool ausfuehrlich) : m_Aus(ziel), m_Ausfuehrlich(ausfuehrlich) {}
    void Zeile(const QString& text);
    void Zeile(int verbindung, const QString& text);
    // True when patient data may be logged.
    bool Ausfuehrlich() const { return m_Ausfuehrlich; }

private:
    QTextStream m_Aus;
    bool m_Ausfuehrlich;
};
