#pragma once

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QString>

// Our own pictures, compiled in under ":/bilder/<name>.svg", drawn at a size in pixels.
QPixmap Bild(const QString& name, QSize groesse);
// A picture as an icon, drawn at its own size and twice that.
QIcon Bild_Symbol(const QString& name);

// A picture control (the logos): it shows one picture and takes no part in the theme.
class Bildfeld : public QLabel {
    Q_OBJECT
public:
    Bildfeld(const QString& name, QSize groesse, QWidget* parent);
};
