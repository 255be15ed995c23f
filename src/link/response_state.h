#pragma once

#include <QByteArray>
#include <QString>

// The response state of a connection: the shared one that requesters, dialogs and the
// dispatcher read and write, or the own one of an incident sent on a connection of its own.
struct Antwortzustand {
    QString Antwort_Text;       // keyword of the last ANTWORT0/ANTWORT1
    bool Warte_Senden = false;  // a request is being sent
    QByteArray Empfangs_Puffer; // answer bytes collected until the end marker
    bool DB_Empfang = false;    // a database answer is arriving
    QString Archiv_Zeile;       // archive line of the incident sent on this connection
};
