#pragma once

#include <QtGlobal>

// The theme's colour table, filled once by Farben_Setzen.
struct Farbpalette {
    quint32 Fenster = 0;        // window background, library labels, grid scroll bar
    quint32 Hell = 0;           // caption backgrounds, grid even rows, frames, check boxes
    quint32 Zeile_Ungerade = 0; // grid odd rows, column headers, scroll buttons
    quint32 Feldrand = 0;       // border of caption text fields
    quint32 Gitterlinien = 0;   // grid lines
    quint32 Knopf_Von = 0;      // button gradient
    quint32 Knopf_Bis = 0;
    quint32 Knopf_Rand = 0;
    quint32 Knopf_Gesperrt = 0; // disabled button gradient, both ends
    quint32 Knopf_Maus_Von = 0; // button gradient under the mouse
    quint32 Knopf_Maus_Bis = 0;
    quint32 Fokus = 0;       // entry field background while focused
    quint32 Fokus_Zweit = 0; // second focus colour
};

void Farben_Setzen(Farbpalette& p);
