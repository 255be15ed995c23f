/*
 * Clears the entry form, then writes the prefill values when prefill is switched on. Gruppe_Leeren
 * empties the incident group and then the patient group. Only after both are cleared does
 * Felder_Leeren apply the Vorbelegungen table, so the clearing cannot wipe a prefilled value.
 */
#include "entry/mask_clearing.h"

#include "entry/field_catalogue.h"

namespace {

constexpr int Letztes_Einsatzfeld = 53;
constexpr int Letztes_Patientenfeld = 71;

void Gruppe_Leeren(Einsatzmaske& maske, Feldgruppe gruppe, int bis) {
    // The bound is inclusive: with bis 53 the loop touches 54 field numbers, 0 to 53. A number
    // without a definition (f null) is cleared as a text field.
    for (int nr = 0; nr <= bis; ++nr) {
        const Felddefinition* f = Felddefinition_Von(gruppe, nr);
        if (f && f->art == Feldart::Auswahl)
            maske.Setze_Auswahl(gruppe, nr, -1);
        else
            maske.Setze_Text(gruppe, nr, QString());
    }
}

} // namespace

const QList<Vorbelegung>& Vorbelegungen() {
    static const QList<Vorbelegung> tabelle{
        {0, Einsatzfelder, 7},  {1, Einsatzfelder, 8},   {2, Einsatzfelder, 19},
        {3, Einsatzfelder, 4},  {4, Einsatzfelder, 5},   {5, Einsatzfelder, 9},
        {6, Einsatzfelder, 11}, {7, Einsatzfelder, 10},  {8, Patientenfelder, 22},
        {9, Einsatzfelder, 50}, {10, Einsatzfelder, 51}, {11, Einsatzfelder, 1},
    };
    return tabelle;
}

void Felder_Leeren(Einsatzmaske& maske, const Einstellungen& einstellungen) {
    Gruppe_Leeren(maske, Einsatzfelder, Letztes_Einsatzfeld);
    Gruppe_Leeren(maske, Patientenfelder, Letztes_Patientenfeld);
    // Only the value 1 switches prefill on; any other value leaves the cleared form as it is.
    if (einstellungen.Vorbeleg_Aktiv != 1)
        return;
    // Each entry's wert indexes Vorbeleg_Werte. For example, {8, Patientenfelder, 22} writes
    // Vorbeleg_Werte[8] into patient field 22.
    for (const Vorbelegung& v : Vorbelegungen())
        maske.Setze_Text(v.gruppe, v.nr, einstellungen.Vorbeleg_Werte[v.wert]);
}
