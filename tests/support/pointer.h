#pragma once

#include <QApplication>
#include <QWidget>

// The pointer shape the user sees over a widget: an application-wide pointer comes first.
inline Qt::CursorShape Zeiger_Ueber(const QWidget* w) {
    const QCursor* vorrang = QApplication::overrideCursor();
    return vorrang ? vorrang->shape() : w->cursor().shape();
}
