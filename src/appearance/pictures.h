#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// Our own pictures, compiled in under ":/bilder/<name>.svg", drawn at a size in pixels.
QPixmap Bild(const QString& name, QSize groesse);
// A picture as an icon, drawn at its own size and twice that.
QIcon Bild_Symbol(const QString& name);
