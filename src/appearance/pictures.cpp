/*
 * Renders compiled-in SVG resources into transparent pixmaps of a requested pixel size. Icons take
 * two pixmaps, one at the picture's default size and one at double that.
 */
#include "appearance/pictures.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {

QString Pfad(const QString& name) {
    return QStringLiteral(":/bilder/%1.svg").arg(name);
}

} // namespace

QPixmap Bild(const QString& name, QSize groesse) {
    QSvgRenderer zeichner(Pfad(name));
    QPixmap bild(groesse);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    // Rendering without a target rectangle stretches the SVG over the whole pixmap, so its aspect
    // follows groesse.
    zeichner.render(&maler);
    return bild;
}

QIcon Bild_Symbol(const QString& name) {
    const QSize groesse = QSvgRenderer(Pfad(name)).defaultSize();
    QIcon symbol;
    symbol.addPixmap(Bild(name, groesse));
    symbol.addPixmap(Bild(name, groesse * 2));
    return symbol;
}

Bildfeld::Bildfeld(const QString& name, QSize groesse, QWidget* parent) : QLabel(parent) {
    setPixmap(Bild(name, groesse));
}
