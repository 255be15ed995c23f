#pragma once

#include "entry/record_access.h"

#include <QStringList>

// The fixed lists of the choice fields. The order is part of the wire format: the incident
// request carries positions, counted from 0.
enum class Auswahlliste { Keine, Geschlecht, Kategorie, Prio, Nation, Transportart, Ein_Leerer };

const QStringList& Listen_Eintraege(Auswahlliste liste);

// Which choice field gets which list and whether the request carries its position or its text.
struct Auswahlfeld {
    Feldgruppe gruppe;
    int nr;
    Auswahlliste liste;
    bool per_position;
};

const QList<Auswahlfeld>& Auswahlfelder();

// The entry for a field, or nullptr when the field is no choice field.
const Auswahlfeld* Auswahlfeld_Von(Feldgruppe gruppe, int nr);
