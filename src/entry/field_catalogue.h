#pragma once

#include "appearance/twips.h"
#include "entry/record_access.h"

#include <QList>
#include <QRect>
#include <QString>
#include <optional>

// The catalogue of the entry form's fields: the record is these fields, addressed by array
// and number. Positions and sizes are twips relative to the field's container.

enum class Feldart { Text, Memo, Datum, Zeit, Auswahl, Haken };

enum Feldflag : int { Versteckt = 1, Nur_Lesen = 2, Kein_Tab = 4 };

// The container a field's position is relative to.
enum class Bereich { Einsatzpanel, Patient_Name, Sichtungen };

// The two drop-down styles of the choice fields: a long list that shows every entry at once,
// and a short one that scrolls.
enum class Listenstil { Lang, Kurz };

inline constexpr int Feldhoehe = 285;

struct Felddefinition {
    Feldgruppe gruppe;
    int nr;
    QString beschriftung;
    int max_laenge; // 0: no limit
    Feldart art;
    int flags;
    Bereich bereich;
    QRect lage;               // twips
    QString erlaubte_zeichen; // empty: any character
    QString anfangstext;
    int beschriftungsbreite = -1; // twips; -1: as wide as the caption text needs
    Listenstil listenstil = Listenstil::Lang;

    bool Hat(Feldflag flag) const { return (flags & flag) != 0; }
};

const QList<Felddefinition>& Feldkatalog();

// The definition of a field, or nullptr for a number that does not exist.
const Felddefinition* Felddefinition_Von(Feldgruppe gruppe, int nr);

// One stop of the Tab key: an entry field or one of the form's other controls.
enum class Tabziel {
    Feld,
    Check_Sonst_0,
    Check_Sonst_1,
    Check_Sonst_2,
    Knopf_Gebdat,
    Knopf_Plus5,
    Knopf_Minus5,
    Knopf_Wohnort_Einsatzort,
    Knopf_Wohnort_Zielort,
    Knopf_Breit,
    Check_Dispo
};

struct Tabschritt {
    Tabziel ziel;
    Feldgruppe gruppe = Einsatzfelder;
    int nr = -1;
};

const QList<Tabschritt>& Tabreihenfolge();

// The stop that follows a field in the tab order; none for a field outside the order.
std::optional<Tabschritt> Naechster_Tabschritt(Feldgruppe gruppe, int nr);

// Whether a field gets the focus back colour: every patient field up to 71 and the incident
// fields outside the excluded set.
bool Hat_Fokusfarbe(Feldgruppe gruppe, int nr);
