#include "appearance/library_button.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

void Bibliotheks_Knopf::paintEvent(QPaintEvent*) {
    QStylePainter maler(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    maler.drawControl(QStyle::CE_PushButton, option);
    const QRect innen = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    maler.drawItemText(innen, Qt::AlignCenter | Qt::TextShowMnemonic | Zeilenfluss(innen.width()),
                       option.palette, isEnabled(), text(), QPalette::ButtonText);
}

// The caption wraps only when it is wider than the room in whole pixels: the text layout
// measures in fractions of a pixel and would break a caption that overshoots its room by a
// sixteenth of a pixel.
int Bibliotheks_Knopf::Zeilenfluss(int breite) const {
    const qreal zeile = QFontMetricsF(font()).size(Qt::TextShowMnemonic, text()).width();
    return qRound(zeile) <= breite ? Qt::TextSingleLine : Qt::TextWordWrap;
}

void Bibliotheks_Knopf::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
        click();
    else
        QPushButton::keyPressEvent(event);
}
