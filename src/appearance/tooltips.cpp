/*
 * Sets the tooltip of each descendant found by object name; a name that matches no widget is
 * skipped.
 */
#include "appearance/tooltips.h"

#include <QWidget>

void Hinweise_Setzen(QWidget* fenster, const QList<Hinweis>& hinweise) {
    for (const Hinweis& h : hinweise)
        if (auto* w = fenster->findChild<QWidget*>(h.name))
            w->setToolTip(h.text);
}
