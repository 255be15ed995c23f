#pragma once

#include <QString>
#include <QStringList>

// The two field arrays of the entry form: sevText1 (incident) and sevPatient (patient).
enum Feldgruppe : int { Einsatzfelder = 1, Patientenfelder = 2 };

// The entry form's record, reached by array and number. A number that does not exist
// reads empty (-1 for a choice) and ignores writes.
class Einsatzmaske {
public:
    virtual ~Einsatzmaske() = default;

    virtual QString Text(Feldgruppe gruppe, int nr) const = 0;
    virtual void Setze_Text(Feldgruppe gruppe, int nr, const QString& text) = 0;

    // Choice fields: the chosen position from 0, -1 for no choice, and the list's entries.
    virtual int Auswahl(Feldgruppe gruppe, int nr) const = 0;
    virtual void Setze_Auswahl(Feldgruppe gruppe, int nr, int position) = 0;
    virtual QStringList Liste(Feldgruppe gruppe, int nr) const = 0;

    // The tick field: a state other than 0 ticks it.
    virtual void Setze_Haken(Feldgruppe gruppe, int nr, int zustand) = 0;
};
