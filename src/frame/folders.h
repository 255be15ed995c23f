#pragma once

#include <QString>

// The two folders: the program's own (master database) and the user's data folder
// (settings.dat, Log.dat, the draft of the entry form). Paths use "/" inside the program.
struct Ordner {
    QString Programm_Ordner;
    QString Daten_Ordner;
    QString Settings_Pfad() const { return Daten_Ordner + QStringLiteral("/settings.dat"); }
    QString Log_Pfad() const { return Daten_Ordner + QStringLiteral("/Log.dat"); }
    QString Entwurf_Pfad() const { return Daten_Ordner + QStringLiteral("/Entwurf.json"); }
    QString Stammdaten_Pfad() const { return Programm_Ordner + QStringLiteral("/Stammdaten.db3"); }
};

// The per-user local application-data folder + "/zorna_extern", created if missing;
// the program folder when that cannot be had. anwendungsdaten is the platform's
// folder, empty when the platform could not tell.
QString Daten_Ordner_Ermitteln(const QString& anwendungsdaten, const QString& programm_ordner);
