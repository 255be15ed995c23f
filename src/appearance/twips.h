#pragma once

#include <QRect>
#include <QString>

// Designs place controls in twips: 1/1440 inch, 15 twips per logical pixel at 96 dpi.
constexpr int Twips_Je_Pixel = 15;

constexpr int Pixel(int twips) {
    return twips / Twips_Je_Pixel;
}
constexpr int Twips(int pixel) {
    return pixel * Twips_Je_Pixel;
}

inline QRect Pixel_Rechteck(int links, int oben, int breite, int hoehe) {
    return QRect(Pixel(links), Pixel(oben), Pixel(breite), Pixel(hoehe));
}
inline QRect Pixel_Rechteck(const QRect& twips) {
    return Pixel_Rechteck(twips.x(), twips.y(), twips.width(), twips.height());
}
inline QRect Twips_Rechteck(const QRect& pixel) {
    return QRect(Twips(pixel.x()), Twips(pixel.y()), Twips(pixel.width()), Twips(pixel.height()));
}

// Puts a control at its design place (twips, relative to its container), named when a name
// is given.
template <typename W> W* Platzieren(W* widget, const QRect& twips, const QString& name = {}) {
    widget->setGeometry(Pixel_Rechteck(twips));
    if (!name.isEmpty())
        widget->setObjectName(name);
    return widget;
}
