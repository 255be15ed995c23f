/*
 * Fills every entry of the theme's colour table with a fixed 0xRRGGBB value, the form that
 * theme.cpp reads through QRgb.
 */
#include "appearance/palette.h"

void Farben_Setzen(Farbpalette& p) {
    p.Fenster = 0xEFEFEF;
    p.Hell = 0xFDFDFD;
    p.Zeile_Ungerade = 0xF1F1F1;
    p.Feldrand = 0x8E8E8E;
    p.Gitterlinien = 0xA5A5A5;
    p.Knopf_Von = 0xF9F9F9;
    p.Knopf_Bis = 0xD5D5D5;
    p.Knopf_Rand = 0xC5C5C5;
    p.Knopf_Gesperrt = 0xEBEBEB;
    p.Knopf_Maus_Von = 0xEEEEEE;
    p.Knopf_Maus_Bis = 0xB5B5B5;
    p.Fokus = 0xFFFFC0;
    p.Fokus_Zweit = 0xECF7FE;
}
