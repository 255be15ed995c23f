/*
 * Computes the entry form's part rectangles in twips. Design_Lagen gives the design positions, and
 * Groesse_Anpassen derives the parts that follow the window from the client area through a fixed
 * list of linear relations. Modus_Wechseln picks the client size for a switch between narrow and
 * wide. The relations run top to bottom, so a later one reads what an earlier one wrote:
 * Colorful1's height copies the height of Colorful3 that was just set.
 */
#include "entry/entry_layout.h"

#include <QList>

namespace {

enum class Mass { Links, Oben, Breite, Hoehe };

using T = Formteil;

// faktor * (the measure of a part / teiler), the division an integer division.
struct Term {
    Formteil teil;
    Mass mass;
    int faktor = 1;
    int teiler = 1;
};

// ziel.mass := the sum of the terms + konstante.
struct Beziehung {
    Formteil ziel;
    Mass mass;
    QList<Term> terme;
    int konstante = 0;
};

// Example for the width of Colorful3: with a client width of 18105 and a left edge of 8520, the
// width is 18105 - 8520 - 120 = 9465.
QList<Beziehung> Beziehungen_Bauen() {
    QList<Beziehung> b{
        {T::Colorful3,
         Mass::Breite,
         {{T::Client, Mass::Breite}, {T::Colorful3, Mass::Links, -1}},
         -120},
        {T::Colorful3,
         Mass::Hoehe,
         {{T::Client, Mass::Hoehe}, {T::Colorful3, Mass::Oben, -1}},
         -120},
        {T::Colorful1, Mass::Hoehe, {{T::Colorful3, Mass::Hoehe}}},
        {T::Coolbar1, Mass::Breite, {{T::Client, Mass::Breite}}},
        {T::Picture1,
         Mass::Links,
         {{T::Client, Mass::Breite}, {T::Picture1, Mass::Breite, -1}},
         -120},
    };
    // Every header strip takes Colorful3's width minus twice the left edge of strip 1. For
    // example, 9465 - 2 * 240 gives 8985.
    for (Formteil leiste : {T::Colorful21_1, T::Colorful21_2, T::Colorful21_3})
        b.append({leiste,
                  Mass::Breite,
                  {{T::Colorful3, Mass::Breite}, {T::Colorful21_1, Mass::Links, -2}}});
    b.append({T::Frame_sichtungen,
              Mass::Breite,
              {{T::Colorful3, Mass::Breite}, {T::Frame_sichtungen, Mass::Links, -1}},
              -30});
    const std::array<std::pair<Formteil, Formteil>, 3> mitten{{{T::sevLabel1_1, T::Colorful21_1},
                                                               {T::sevLabel1_2, T::Colorful21_2},
                                                               {T::sevLabel1_3, T::Colorful21_3}}};
    // A caption's left edge is half the strip width minus half its own width, each halved
    // separately. For example, a strip of 8985 and a caption of 1000 give 4492 - 500 = 3992.
    for (const auto& [label, leiste] : mitten)
        b.append(
            {label, Mass::Links, {{leiste, Mass::Breite, 1, 2}, {label, Mass::Breite, -1, 2}}});
    return b;
}

int Lesen(const QRect& r, Mass mass) {
    switch (mass) {
    case Mass::Links:
        return r.x();
    case Mass::Oben:
        return r.y();
    case Mass::Breite:
        return r.width();
    case Mass::Hoehe:
        return r.height();
    }
    return 0;
}

void Schreiben(QRect& r, Mass mass, int wert) {
    switch (mass) {
    case Mass::Links:
        r.moveLeft(wert);
        break;
    case Mass::Oben:
        r.moveTop(wert);
        break;
    case Mass::Breite:
        r.setWidth(wert);
        break;
    case Mass::Hoehe:
        r.setHeight(wert);
        break;
    }
}

bool Ist_Groesse(Mass mass) {
    return mass == Mass::Breite || mass == Mass::Hoehe;
}

} // namespace

Formlagen Design_Lagen() {
    Formlagen l;
    Lage(l, T::Client) = {0, 0, 18105, 11220};
    Lage(l, T::Coolbar1) = {0, 0, 18105, 885};
    Lage(l, T::Picture1) = {14040, 0, 3990, 855};
    Lage(l, T::Colorful1) = {120, 960, 8205, 10095};
    Lage(l, T::Colorful3) = {8520, 960, 9495, 10095};
    Lage(l, T::Colorful21_1) = {240, 120, 9015, 615};
    Lage(l, T::Colorful21_2) = {0, 0, 9015, 615};
    Lage(l, T::Colorful21_3) = {0, 2880, 9015, 615};
    Lage(l, T::Frame_sichtungen) = {240, 4920, 9135, 4960};
    for (Formteil label : {T::sevLabel1_1, T::sevLabel1_2, T::sevLabel1_3})
        Lage(l, label) = {0, 0, 0, 0};
    return l;
}

void Groesse_Anpassen(Formlagen& lagen) {
    // The relations are built on the first call only and then reused.
    static const QList<Beziehung> beziehungen = Beziehungen_Bauen();
    for (const Beziehung& b : beziehungen) {
        int wert = b.konstante;
        for (const Term& t : b.terme)
            wert += t.faktor * (Lesen(Lage(lagen, t.teil), t.mass) / t.teiler);
        // A negative width or height is not written, and the part keeps its previous value;
        // negative positions are written.
        if (Ist_Groesse(b.mass) && wert < 0)
            continue;
        Schreiben(Lage(lagen, b.ziel), b.mass, wert);
    }
}

Moduswechsel Modus_Wechseln(bool schmal, Qt::WindowStates zustand, int hoehe) {
    // Widening a maximised or full-screen window changes nothing. Otherwise the width comes from
    // the mode's window width. A narrowed maximised window is restored and gets the design client
    // height of 11220; any other window keeps its current height.
    const bool bildschirmfuellend = zustand & (Qt::WindowMaximized | Qt::WindowFullScreen);
    if (!schmal && bildschirmfuellend)
        return {};
    const int breite = Clientbreite(schmal ? Fensterbreite_Schmal : Fensterbreite_Breit);
    return {bildschirmfuellend,
            QSize(breite, bildschirmfuellend ? Lage(Design_Lagen(), T::Client).height() : hoehe)};
}
