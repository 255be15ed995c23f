#pragma once

#include "link/protocol.h"

#include <QHostAddress>
#include <QString>

// Faults the stand-in server can be told to commit, so that clients can be tested
// against them.
struct Stoerungen {
    bool nie_antworten = false;         // accept requests and never answer
    int stueck_bytes = 0;               // > 0: send every answer in pieces of this many bytes
    int stueck_pause_ms = 100;          // pause between two pieces
    bool mitten_schliessen = false;     // close the connection in the middle of an answer
    bool unbekanntes_stichwort = false; // answer with a keyword no client knows
    bool groesse_uebertreiben = false;  // the database answer announces more bytes than it has
};

// Limits that keep a client from taking the server down for the others.
struct Grenzen {
    int leerlauf_ms = 60000;        // a connection without traffic this long is closed
    int hoechste_verbindungen = 64; // further connections are closed at once
};

struct Sim_Optionen {
    QHostAddress adresse = QHostAddress(QHostAddress::LocalHost);
    quint16 port = Protokoll::Server_Port;
    QString daten_ordner;      // users file and state database
    QString stammdaten_datei;  // the master database served to MOBIL_GET_DB
    bool schnell = false;      // no pauses between the database build steps
    bool ausfuehrlich = false; // log patient data
    Stoerungen stoerungen;
    Grenzen grenzen;
};
