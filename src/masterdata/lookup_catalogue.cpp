/*
 * Holds the constant tables that drive the autocomplete: which field searches which master table
 * and columns, how each lookup kind lays out the grid, what a take-over writes into which fields,
 * and which field follows a lookup field. Every lookup below goes through Finden, a linear search
 * that returns the first matching entry or null, so callers must check for null. The tables are
 * const globals with static storage, so pointers into them stay valid for the whole run.
 */
#include "masterdata/lookup_catalogue.h"

#include <algorithm>

namespace {

const QStringList Strasse = {"strasze", "synonyme"};
const QStringList Nur_Strasse = {"strasze"};
const QStringList Ort = {"ort"};
const QStringList Objekt = {"Name", "synonyme", "alarm_id"};

// Every suchart named here has an entry in Arten, which matters because the controller uses
// Suchart_Zu's result without a null check. A text shorter than mindestlaenge hides the grid;
// field 25's 0 means even an empty text is looked up.
const QList<Nachschlagefeld> Felder = {
    {Einsatzfelder, 4, "tab_straszen", Strasse, 12, 3},
    {Einsatzfelder, 31, "tab_straszen", Strasse, 12, 3},
    {Einsatzfelder, 6, "tab_straszen", Nur_Strasse, 7, 3},
    {Einsatzfelder, 8, "tab_orte", Ort, 2, 2},
    {Einsatzfelder, 34, "tab_orte", Ort, 2, 2},
    {Einsatzfelder, 9, "tab_objekte", Objekt, 3, 2},
    {Einsatzfelder, 29, "tab_objekte", Objekt, 3, 2},
    {Einsatzfelder, 10, "tab_dispo_stichworte", {"Stichwort"}, 4, 1},
    {Einsatzfelder, 11, "tab_dispo_meldebilder", {"Meldebild"}, 5, 1},
    {Einsatzfelder, 25, "tab_straszen_ago", {"Str_Nr", "Ort1", "Ort2"}, 9, 0},
    {Patientenfelder, 7, "tab_straszen", Nur_Strasse, 1, 3},
    {Patientenfelder, 6, "tab_orte", Ort, 2, 2},
    {Patientenfelder, 22, "dispo_fahrzeuge", {"Rufname"}, 20, 1},
    {Patientenfelder, 27, "tab_Arztnamen", {"Name"}, 21, 1},
};

// Shared by kinds 3 and 12, so changing a width here changes both grids.
const QList<QPair<int, int>> Breiten_Objekt = {{2, 3000}, {3, 1000},  {4, 3000},
                                               {5, 1800}, {6, 2500},  {7, 1000},
                                               {8, 2000}, {11, 1000}, {12, 500}};
// Shared by kinds 5 and 7, which differ only in id_verbergen and their row templates.
const QList<QPair<int, int>> Breiten_Meldebild = {{2, 6000}, {3, 0}, {4, 0},
                                                  {5, 0},    {6, 0}, {7, 0}};

// A row template may list result columns out of order: kind 1 puts result column 4 in its fourth
// cell and column 3 in its fifth. Only kinds 1, 3 and 12 fill rautenspalte, so only their fields
// accept the place#street form.
const QList<Suchart> Arten = {
    {1,
     {{2, 700}, {3, 1800}, {4, 1800}, {5, 4000}, {6, 1000}, {7, 1000}, {8, 1000}, {9, 2000}},
     true,
     {"%0", "%1", "%2", "%4", "%3", "%5", "%6", "%8", "%9"},
     "Strasze",
     false,
     5},
    {2,
     {{2, 1000}, {3, 4000}, {4, 2000}, {5, 0}, {6, 0}, {7, 0}},
     true,
     {"%0", "%1", "%2"},
     {},
     false,
     3},
    {3,
     Breiten_Objekt,
     true,
     {"%0", "%1", "%2", "%3", "%4", "%5", "%6", "%7", "%8", "A-ID:%11", "", ""},
     "Name",
     false,
     2},
    {4,
     {{2, 6000}, {3, 1000}, {4, 1000}, {5, 0}, {6, 0}, {7, 0}},
     true,
     {"%0", "%1", "%4", "%5"},
     {},
     false,
     2},
    {5, Breiten_Meldebild, true, {"%2", "%1"}, {}, false, 2},
    {7, Breiten_Meldebild, false, {"%0", "%3"}, {}, false, 2},
    {9,
     {{2, 2000}, {3, 2000}, {4, 500}, {5, 500}, {6, 1000}, {7, 1000}, {8, 1000}, {9, 1000}},
     true,
     {"%0", "%1", "%2", "%3", "%4", "%5", "%6", "%7", "%8"},
     {},
     false,
     5},
    {12,
     Breiten_Objekt,
     true,
     {"%0", "", "%1", "%2", "%4", "%3", "", "%5", "%6", "%8", "%9"},
     "Strasze",
     true,
     6},
    {20, {{2, 3000}, {3, 1000}}, false, {"%0", "%1", ""}, {}, false, 2},
    {21, {{2, 3000}, {3, 3000}}, true, {"%0", "%1", "%2, %3"}, {}, false, 2},
};

using A = Schritt_Art;

// Keyed by the index Nachfolger yields, not by the lookup field itself: Enter in incident field 4
// finds successor 5, whose steps write grid column 2 into field 9, column 3 into field 7 and so
// on. The successors 13, patient 2 and patient 25 have no entry here, so Uebernahme_Zu returns
// null for them.
const QList<Uebernahme> Uebernahmen = {
    {Einsatzfelder,
     5,
     {{A::Text, 9, "%2"},
      {A::Text, 7, "%3"},
      {A::Text, 8, "%4"},
      {A::Text, 19, "%5"},
      {A::Text, 4, "%6"},
      {A::Text, 5, "%7"},
      {A::Nation_Standard, 42, {}},
      {A::Text, 50, "%10"},
      {A::Text, 51, "%11"},
      {A::Text, 20, "%8"},
      {A::Text, 21, "%9"},
      {A::Text, 17, "%1"}}},
    {Einsatzfelder,
     6,
     {{A::Text, 9, "%2"},
      {A::Text, 7, "%3"},
      {A::Text, 8, "%4"},
      {A::Text, 19, "%5"},
      {A::Text, 4, "%6"},
      {A::Text, 5, "%7"},
      {A::Text, 20, "%8"},
      {A::Text, 21, "%9"},
      {A::Text, 17, "%1"},
      {A::Nation, 42, "%12"}}},
    {Einsatzfelder, 15, {{A::Text, 10, "%2"}, {A::Auswahl, 16, "%3"}, {A::Haken, 15, "%4"}}},
    {Einsatzfelder, 16, {{A::Text, 11, "%2"}, {A::Dispo_Vorschlag, 0, {}}}},
    {Einsatzfelder, 19, {{A::Text, 6, "%2"}}},
    {Einsatzfelder,
     26,
     {{A::Text, 6, "ZW %2 / %3"},
      {A::Text, 24, "%4"},
      {A::Text, 25, "%5"},
      {A::Text, 26, "%6"},
      {A::Text, 27, "%7"},
      {A::Text, 20, "%8"},
      {A::Text, 21, "%9"}}},
    {Einsatzfelder,
     30,
     {{A::Text, 41, "%1"},
      {A::Text, 29, "%2"},
      {A::Text, 33, "%3"},
      {A::Text, 34, "%4"},
      {A::Text, 31, "%6"},
      {A::Text, 32, "%7"},
      {A::Text, 35, "%8"},
      {A::Text, 36, "%9"},
      {A::Nation, 43, "%12"}}},
    {Einsatzfelder,
     32,
     {{A::Text, 33, "%3"},
      {A::Text, 34, "%4"},
      {A::Text, 31, "%6"},
      {A::Text, 35, "%8"},
      {A::Text, 36, "%9"},
      {A::Nation_Standard, 43, {}}}},
    {Einsatzfelder,
     42,
     {{A::Text, 7, "%2"}, {A::Text, 8, "%3"}, {A::Text, 19, "%4"}, {A::Nation_Standard, 42, {}}}},
    {Einsatzfelder, 43, {{A::Text, 33, "%2"}, {A::Text, 34, "%3"}, {A::Nation_Standard, 43, {}}}},
    {Patientenfelder,
     8,
     {{A::Text, 5, "%2"}, {A::Text, 6, "%3"}, {A::Text, 7, "%5"}, {A::Text, 108, "%4"}}},
    {Patientenfelder, 27, {{A::Text, 22, "%2"}}},
    {Patientenfelder, 63, {{A::Text, 5, "%2"}, {A::Text, 6, "%3"}}},
    {Patientenfelder, 65, {{A::Text, 27, "%2"}}},
};

struct Nachfolger_Eintrag {
    Feldgruppe gruppe;
    int feld;
    int nachfolger;
};

// Several fields may share a successor (patient 24 and 71 both go to 25). The table is read once
// per call, not chained: incident field 9 yields 6 even though 6 itself maps to 19.
const QList<Nachfolger_Eintrag> Nachfolger_Tabelle = {
    {Einsatzfelder, 4, 5},     {Einsatzfelder, 12, 13},   {Einsatzfelder, 25, 26},
    {Einsatzfelder, 29, 30},   {Einsatzfelder, 31, 32},   {Einsatzfelder, 6, 19},
    {Einsatzfelder, 8, 42},    {Einsatzfelder, 9, 6},     {Einsatzfelder, 10, 15},
    {Einsatzfelder, 11, 16},   {Einsatzfelder, 34, 43},   {Patientenfelder, 1, 2},
    {Patientenfelder, 7, 8},   {Patientenfelder, 24, 25}, {Patientenfelder, 6, 63},
    {Patientenfelder, 22, 27}, {Patientenfelder, 27, 65}, {Patientenfelder, 71, 25},
};

// The return type is deduced from front(), so a const list yields a pointer to const, pointing
// into the list's own storage.
template <typename Liste, typename Passt>
auto Finden(const Liste& liste, Passt passt) -> decltype(&liste.front()) {
    const auto it = std::find_if(liste.begin(), liste.end(), passt);
    return it == liste.end() ? nullptr : &*it;
}

} // namespace

// Eleven cells: result columns 0 to 8 in order, then two empty cells.
const QStringList Objekt_Zeile = {"%0", "%1", "%2", "%3", "%4", "%5", "%6", "%7", "%8", "", ""};
const QString Objekt_Tabelle = QStringLiteral("tab_objekte");

const Nachschlagefeld* Nachschlagefeld_Zu(Feldgruppe gruppe, int feld) {
    return Finden(Felder, [&](const auto& f) { return f.gruppe == gruppe && f.feld == feld; });
}

const Suchart* Suchart_Zu(int nummer) {
    return Finden(Arten, [&](const auto& a) { return a.nummer == nummer; });
}

const Uebernahme* Uebernahme_Zu(Feldgruppe gruppe, int index) {
    return Finden(Uebernahmen,
                  [&](const auto& u) { return u.gruppe == gruppe && u.index == index; });
}

int Nachfolger(Feldgruppe gruppe, int feld) {
    const auto* eintrag = Finden(
        Nachfolger_Tabelle, [&](const auto& n) { return n.gruppe == gruppe && n.feld == feld; });
    // A field without an entry is its own successor, e.g. Nachfolger(Einsatzfelder, 7) gives 7.
    return eintrag ? eintrag->nachfolger : feld;
}

// Returns the static list itself, which the master status check walks to see whether any searched
// table exists.
const QList<Nachschlagefeld>& Nachschlagefelder() {
    return Felder;
}
