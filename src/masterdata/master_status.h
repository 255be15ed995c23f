#pragma once

#include <QDateTime>
#include <QString>

// The master database file as the user sees it: whether it is there, whether the lookups can
// use it, how large it is and when it arrived.
struct Stammdaten_Stand {
    bool vorhanden = false;
    bool brauchbar = false; // SQLite opens it and it holds a table the lookups search
    qint64 groesse = 0;     // bytes
    QDateTime geaendert;
};

Stammdaten_Stand Stammdaten_Stand_Lesen(const QString& pfad);

// One line for the settings dialog, e.g. "Stammdatenbank vom 12.12.2026 14:05, 3,4 MB".
QString Stand_Text(const Stammdaten_Stand& stand);

// The entry form's quiet notice while no usable master database is there.
inline const QString Keine_Stammdaten_Hinweis =
    QStringLiteral("Keine nutzbare Stammdatenbank – keine Vorschläge beim Tippen (siehe "
                   "Einstellungen)");
