#pragma once

#include <QLabel>

// The label kind of the control library (header captions, status labels): besides the text
// colour and font it takes the window's background colour from the theme.
class Bibliotheks_Label : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
};
