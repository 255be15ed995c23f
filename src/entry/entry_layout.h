#pragma once

#include <QRect>
#include <QSize>
#include <array>
#include <optional>

// The entry form's parts that follow the window size, and the rule that moves them. All
// values are twips; each part's rectangle is relative to its container.

enum class Formteil {
    Client, // the window's client area
    Coolbar1,
    Picture1,
    Colorful1,
    Colorful3,
    Colorful21_1,
    Colorful21_2,
    Colorful21_3,
    Frame_sichtungen,
    sevLabel1_1,
    sevLabel1_2,
    sevLabel1_3,
    Anzahl
};

using Formlagen = std::array<QRect, std::size_t(Formteil::Anzahl)>;

inline QRect& Lage(Formlagen& lagen, Formteil teil) {
    return lagen[std::size_t(teil)];
}
inline const QRect& Lage(const Formlagen& lagen, Formteil teil) {
    return lagen[std::size_t(teil)];
}

// The design: client 18105 x 11220, panels, strips and logo where the form was drawn. The
// captions' widths are not known here (0); the form fills them in from their text.
Formlagen Design_Lagen();

// The resize rule, run after every size change of the client area: the patient panel, the
// header strips, the triage frame and the logo follow; the captions are centred in their
// strips. A size that would come out negative is not applied; that part keeps its last size.
void Groesse_Anpassen(Formlagen& lagen);

// Outer window widths of the two modes and the frame they include.
inline constexpr int Fensterbreite_Breit = 18195;
inline constexpr int Fensterbreite_Schmal = 8490;
inline constexpr int Fensterrand = 90; // outer width minus client width of the design

constexpr int Clientbreite(int fensterbreite) {
    return fensterbreite - Fensterrand;
}

// What a click on cmd_breit does to the window when it switches to the narrow (schmal) or the
// wide mode. The width is the mode's design width. A normal window keeps its height. A
// maximised or full-screen one is restored for the narrow mode and takes the design height,
// as its height of the moment is the screen's (and under a window manager still reads so
// right after the restore was asked for); for the wide mode it stays as it is, since it shows
// both panels already.
struct Moduswechsel {
    bool wiederherstellen = false;
    std::optional<QSize> clientgroesse; // twips; none: the size stays
};
Moduswechsel Modus_Wechseln(bool schmal, Qt::WindowStates zustand, int hoehe);
