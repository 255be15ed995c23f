#pragma once

#include <QList>
#include <QString>

class QWidget;

// A control, by object name, and the tooltip that says what it does.
struct Hinweis {
    QString name;
    QString text;
};

// Gives each named control of the window its tooltip.
void Hinweise_Setzen(QWidget* fenster, const QList<Hinweis>& hinweise);
