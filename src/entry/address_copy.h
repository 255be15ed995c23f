#pragma once

#include "entry/record_access.h"

// The two address copies into the patient's home address.
enum class Adressquelle { Einsatzort, Zielort };

// Copies the incident location or the destination field by field; empty sources empty
// the targets.
void Adresse_Kopieren(Einsatzmaske& maske, Adressquelle quelle);
