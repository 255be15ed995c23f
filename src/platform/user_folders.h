#pragma once

#include <QString>

// The per-user local application-data folder of the platform; empty when unknown.
QString Anwendungsdaten_Ordner();

// The folder of the program file.
QString Programm_Ordner_Ermitteln();
