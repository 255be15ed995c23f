#pragma once

#include "appearance/palette.h"

#include <QString>
#include <QVariant>
#include <optional>

class QWidget;

// A change of some attributes of a font; the others stay as designed.
struct Schrift_Aenderung {
    QString name;
    int groesse = 0; // points; 0 keeps the size
    std::optional<bool> fett;
};
Q_DECLARE_METATYPE(Schrift_Aenderung)

// Gives every control of the window the theme's fonts and colours, by control kind. Settings
// are applied by property name: a control's own property when it has one, otherwise the
// setting is kept as a property and turned into the control's look.
void Design_Anwenden(QWidget* fenster, const Farbpalette& palette);
