#pragma once

#include <QStringView>
#include <QtGlobal>
#include <array>

// For every target status 0 to 9 the current statuses, as single digits, from which a unit
// may change to it. No status may change to itself; 0, 5 and 9 cannot be reached.
inline constexpr std::array<QStringView, 10> Statuswechsel_Tabelle = {
    u"", u"2345678", u"1345678", u"125678", u"3", u"", u"1257890", u"1234568", u"1234567", u""};

// 1 when a unit in status aktuell may change to status ziel, 0 otherwise (also for a
// current or target status outside 0 to 9).
qint16 Statuswechsel_Erlaubt(qint16 aktuell, qint16 ziel);
