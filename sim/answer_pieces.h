#pragma once

#include "request_handler.h"
#include "sim_options.h"

// The keyword that replaces every answer's own when the server is told to answer unknown
// keywords.
inline const QByteArray Unbekanntes_Stichwort = QByteArrayLiteral("ZORNA_SIM_UNBEKANNT");

// How many bytes more than the file has an overstating size field announces.
inline constexpr qint64 Uebertriebene_Bytes = 1000;

// Bytes to write on the connection after a pause; the connection is closed after the piece
// when danach_schliessen is set.
struct Sendestueck {
    QByteArray bytes;
    int pause_ms = 0;
    bool danach_schliessen = false;
};

// The answers framed by the start and end markers and cut into the pieces the fault modes ask
// for.
QList<Sendestueck> Sendestuecke(const QList<Sim_Antwort>& antworten, const Stoerungen& s);
