#pragma once

#include "entry/record_access.h"
#include "frame/settings.h"

#include <QDateTime>
#include <QStringList>
#include <array>

// The values of the incident request, read from the record in ascending number order.

// 56 values, numbers 0 to 55: choice fields sent by position as a number, the rest as text.
QStringList Einsatz_Werte(const Einsatzmaske& maske);
// 109 values, numbers 0 to 108; the card number carries the prefix in front.
QStringList Patient_Werte(const Einsatzmaske& maske, const QString& prefix);

// The states of the check boxes Check_Sonst(0..2) and Check_Dispo; 1 is ticked.
struct Merker {
    std::array<int, 3> sonst{};
    int dispo = 0;

    QString Sonst_Text() const; // the three states written together, e.g. "010"
};

struct Erfassung {
    QString anfrage;      // MOBILE_ERFASSUNG
    QString archiv_zeile; // what Log.dat receives once ZORNA confirms
    QString inhalt;       // the form's values as sent, see Erfassungsinhalt
};

// The form's values and ticks in plain text: equal for two sends of the same content.
QString Erfassungsinhalt(const Einsatzmaske& maske, const QString& prefix, const Merker& merker);

Erfassung Erfassung_Bauen(const Einsatzmaske& maske, const QString& prefix,
                          const Einstellungen& einstellungen, const Merker& merker,
                          const QDateTime& jetzt);
