#pragma once

#include <QStringView>
#include <optional>

// The number at the start of a text: leading blanks skipped, reading stops at the
// first character that cannot continue it, 0 when there is none.
double Zahlenwert(QStringView text);

// Rounds to the nearest whole number, halves to the even neighbour.
double Runden_Gerade(double value);

// Number value rounded; empty when it does not fit into [min, max].
std::optional<qint64> Ganzzahl_Im_Bereich(QStringView text, qint64 min, qint64 max);

// Number value rounded to a 32-bit integer; 0 when it does not fit.
qint32 Ganzzahlwert(QStringView text);
