#pragma once

#include <QString>

// A master database of made-up but plausible rows in the column layout the lookups read,
// for the index tests (small) and the benchmark (a million streets). The same size and
// seed always give the same file. Every table holds a few "Zwetschgen" rows spread over
// its whole length, so a search for them must look at every row.
struct Synthetische_Groesse {
    int strassen;
    int objekte;
    int orte;
};

void Synthetische_Stammdaten(const QString& pfad, Synthetische_Groesse groesse, unsigned saat = 1);

// Texts for the benchmark: matching many rows, few rows and none.
inline const QString Viele_Treffer = QStringLiteral("straße");
inline const QString Wenige_Treffer = QStringLiteral("Zwetschgen");
inline const QString Keine_Treffer = QStringLiteral("Qxzyq");
