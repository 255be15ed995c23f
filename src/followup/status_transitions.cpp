#include "followup/status_transitions.h"

// Finds aktuell among the digits in row ziel; for example, 3 to 4 matches row "3" and gives 1.
qint16 Statuswechsel_Erlaubt(qint16 aktuell, qint16 ziel) {
    if (ziel < 0 || ziel >= qint16(Statuswechsel_Tabelle.size()))
        return 0;
    for (QChar c : Statuswechsel_Tabelle[ziel])
        if (c.digitValue() == aktuell)
            return 1;
    return 0;
}
