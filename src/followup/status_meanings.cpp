/*
 * Gives the wording of a unit's status number from a fixed table, and filters Status_Optionen
 * through Statuswechsel_Erlaubt for the statuses a unit may move to.
 */
#include "followup/status_meanings.h"

#include "followup/followup_actions.h"
#include "followup/status_transitions.h"

#include <algorithm>
#include <array>

namespace {

struct Bedeutung {
    qint16 status;
    const char* text;
};

constexpr std::array<Bedeutung, 7> Bedeutungen{{
    {1, "einsatzbereit über Funk"},
    {2, "einsatzbereit auf Wache"},
    {3, "Einsatz übernommen"},
    {4, "am Einsatzort"},
    {6, "nicht einsatzbereit"},
    {7, "Patient aufgenommen"},
    {8, "am Transportziel"},
}};

} // namespace

// Linear search; 5, 9, 0 and every other number missing from the table give an empty string.
QString Status_Bedeutung(qint16 status) {
    for (const Bedeutung& b : Bedeutungen)
        if (b.status == status)
            return QString::fromUtf8(b.text);
    return {};
}

QList<qint16> Erlaubte_Ziele(qint16 aktuell) {
    QList<qint16> ziele;
    for (qint16 ziel : Status_Optionen)
        if (Statuswechsel_Erlaubt(aktuell, ziel) == 1)
            ziele << ziel;
    // Sorted, so the result is ascending whatever order Status_Optionen has.
    std::sort(ziele.begin(), ziele.end());
    return ziele;
}
