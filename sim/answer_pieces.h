#pragma once

#include "request_handler.h"
#include "sim_options.h"

// The keyword that replaces every answer's own when the server is told to answer unknown
// keywords.
inline const QByteArray Unbekanntes_Stichwort = QByteArrayLiteral("ZORNA_SIM_UNBEKANNT");

// How many bytes more than the file has an overstating size field announces.
inline constexpr qint64 Uebertriebene_Bytes = 1000;

// Bytes to write on the connection after a pause, or, when datei is set, the next
// datei_bytes bytes of that file; the connection is closed after the piece when
// danach_schliessen is set.
struct Sendestueck {
    QByteArray bytes;
    int pause_ms = 0;
    bool danach_schliessen = false;
    std::shared_ptr<QFile> datei = {};
    qint64 datei_bytes = 0;
};

// The answers framed by the start and end markers and cut into the pieces the fault modes ask
// for. A file that follows an answer's text stays a piece of its own unless a fault mode cuts
// that answer.
QList<Sendestueck> Sendestuecke(const QList<Sim_Antwort>& antworten, const Stoerungen& s);
