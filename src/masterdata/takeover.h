#pragma once

#include "entry/record_access.h"

#include <QStringList>

class Anwendung;

// Writes the grid row (values of grid columns 1, 2, ...) into the fields that the
// take-over table names for (gruppe, index); an index without entry writes nothing.
// gewaehlte_id is the number in the row's ID column, used by the dispatch suggestion.
void Zeile_Uebernehmen(Anwendung& app, Einsatzmaske& maske, Feldgruppe gruppe, int index,
                       const QStringList& zeile, qint32 gewaehlte_id);

// The number in the ID column of a grid row; 0 when it is empty or not a number.
qint32 Zeilen_ID(const QStringList& zeile);
