/*
 * Connects each choice field of the entry form to one of a few fixed lists of entries. The lists
 * are function-local statics, built on the first call and returned by reference, so the references
 * stay valid for the rest of the run. Auswahlfelder says which field gets which list and whether
 * its position or its text is carried. Auswahlfeld_Von searches that table for one field.
 */
#include "entry/choice_lists.h"

#include <algorithm>

const QStringList& Listen_Eintraege(Auswahlliste liste) {
    // Returned for Keine and for any value the switch below does not handle, so callers always get
    // a list, possibly empty.
    static const QStringList keine;
    // One empty entry, unlike keine: the field then offers a single blank choice instead of none
    // at all.
    static const QStringList ein_leerer{QString()};
    // Every real list starts with an empty entry, so position 0 is the blank choice and the first
    // real entry has position 1. Positions are carried for per-position fields, so inserting,
    // removing or reordering entries changes what a carried position means.
    static const QStringList geschlecht{"", "m", "w", "K"};
    static const QStringList kategorie{"",           "I - Rot",   "II - gelb",
                                       "III - grün", "IV - blau", "tot"};
    static const QStringList prio{"", "1", "2", "3", "4", "5", "P1", "P2", "P3", "S1", "S2", "S3"};
    static const QStringList nation{"",   "AT", "BE", "BA", "BG", "DK", "DE", "EE", "FI", "FR",
                                    "GR", "IE", "IS", "IL", "IT", "HR", "LV", "LI", "LT", "LU",
                                    "MT", "MK", "ME", "NL", "NO", "PL", "PT", "RO", "SE", "CH",
                                    "RS", "SK", "SI", "ES", "CZ", "TN", "TR", "HU", "CY"};
    // Used by a per-position field, so each entry's index is what gets carried, not the text.
    static const QStringList transportart{"",
                                          "liegend",
                                          "sitzend",
                                          "unter Aufsicht",
                                          "Helikopter",
                                          "isoliert",
                                          "stehend",
                                          "Bluttransport",
                                          "Einschubtransport",
                                          "Tragstuhl",
                                          "gehfähig",
                                          "Rollstuhl",
                                          "Gerätetransport",
                                          "Organtransport",
                                          "Medikamententransport",
                                          "Ärzteteam",
                                          "Belassung",
                                          "nicht verrechenbar",
                                          "Ärzteteam",
                                          "1x Sauerstoffset",
                                          "2x Sauerstoffset oder mehr",
                                          "hinuntertragen",
                                          "hinauftragen",
                                          "Weihnachtsfahrt",
                                          "Organ",
                                          "Organ + Ärzte",
                                          "Transplant Team",
                                          "Materialtransport",
                                          "Tagestastenkontrolle",
                                          "Blutkonserven",
                                          "Blutproben"};
    // No default case, so a compiler can warn when an enumerator has no case.
    switch (liste) {
    case Auswahlliste::Geschlecht:
        return geschlecht;
    case Auswahlliste::Kategorie:
        return kategorie;
    case Auswahlliste::Prio:
        return prio;
    case Auswahlliste::Nation:
        return nation;
    case Auswahlliste::Transportart:
        return transportart;
    case Auswahlliste::Ein_Leerer:
        return ein_leerer;
    case Auswahlliste::Keine:
        break;
    }
    return keine;
}

// Lookups take the first entry that matches, so each pair of group and number should appear once.
// Patient fields 50, 54, 58 and 62 share the Kategorie list. The Nation fields and the two last
// ones carry their text. Einsatzfelder 24 gets no entries at all.
const QList<Auswahlfeld>& Auswahlfelder() {
    static const QList<Auswahlfeld> felder{
        {Patientenfelder, 2, Auswahlliste::Geschlecht, true},
        {Patientenfelder, 50, Auswahlliste::Kategorie, true},
        {Patientenfelder, 54, Auswahlliste::Kategorie, true},
        {Patientenfelder, 58, Auswahlliste::Kategorie, true},
        {Patientenfelder, 62, Auswahlliste::Kategorie, true},
        {Einsatzfelder, 16, Auswahlliste::Prio, true},
        {Patientenfelder, 10, Auswahlliste::Transportart, true},
        {Patientenfelder, 63, Auswahlliste::Nation, false},
        {Einsatzfelder, 42, Auswahlliste::Nation, false},
        {Einsatzfelder, 43, Auswahlliste::Nation, false},
        {Patientenfelder, 24, Auswahlliste::Ein_Leerer, false},
        {Einsatzfelder, 24, Auswahlliste::Keine, false},
    };
    return felder;
}

// Linear search: for example Patientenfelder 54 finds the Kategorie entry with per_position true,
// while Einsatzfelder 2 finds nothing because only Patientenfelder 2 is listed.
const Auswahlfeld* Auswahlfeld_Von(Feldgruppe gruppe, int nr) {
    const auto& felder = Auswahlfelder();
    const auto it = std::find_if(felder.begin(), felder.end(), [&](const Auswahlfeld& f) {
        return f.gruppe == gruppe && f.nr == nr;
    });
    // Points into the static table, so the pointer stays valid for the whole run.
    return it == felder.end() ? nullptr : &*it;
}
