#pragma once

#include <QList>
#include <QString>

// What a unit's status number means (the FMS status of German rescue services); empty for a
// number the program gives no meaning.
QString Status_Bedeutung(qint16 status);

// The statuses of the options opt_Status to which a unit in status aktuell may change,
// ascending.
QList<qint16> Erlaubte_Ziele(qint16 aktuell);
