#pragma once

#include <QPushButton>

// The push button of the control library: like the platform's button, but a caption that
// does not fit on one line wraps onto the next, and Enter presses the focused button as Space
// does, as the library's button does.
class Bibliotheks_Knopf : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The text flag for a caption in a room of this width: wrapped or on one line.
    int Zeilenfluss(int breite) const;
};
