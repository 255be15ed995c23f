#pragma once

#include "entry/record_access.h"
#include "frame/settings.h"

#include <QList>

// Which prefill value goes into which field when the form is cleared.
struct Vorbelegung {
    int wert; // index into Vorbeleg_Werte
    Feldgruppe gruppe;
    int nr;
};

const QList<Vorbelegung>& Vorbelegungen();

// Empties incident fields 0 to 53 and patient fields 0 to 71 (choice fields lose their
// choice), then writes the prefill when it is switched on. The check boxes are the form's.
void Felder_Leeren(Einsatzmaske& maske, const Einstellungen& einstellungen);
