/*
 * Copies five incident-location or destination fields into the patient address, pair by pair,
 * through the mask's text accessors.
 */
#include "entry/address_copy.h"

#include <array>
#include <utility>

namespace {

// Pairs of incident field and patient field, in copying order.
using Kopien = std::array<std::pair<int, int>, 5>;
// Each pair is {field in Einsatzfelder, field in Patientenfelder}; {7, 5}, for example, copies
// incident field 7 into patient field 5.
constexpr Kopien Vom_Einsatzort{{{7, 5}, {8, 6}, {4, 7}, {5, 8}, {6, 101}}};
constexpr Kopien Vom_Zielort{{{33, 5}, {34, 6}, {31, 7}, {32, 8}, {44, 101}}};

} // namespace

void Adresse_Kopieren(Einsatzmaske& maske, Adressquelle quelle) {
    const Kopien& kopien = quelle == Adressquelle::Einsatzort ? Vom_Einsatzort : Vom_Zielort;
    for (const auto& [von, nach] : kopien)
        maske.Setze_Text(Patientenfelder, nach, maske.Text(Einsatzfelder, von));
}
