/*
 * Draws panels with two offset one-pixel frames. Each resize converts the pixel size to twips,
 * Rahmen_Anordnen derives both frame rectangles in twips, and paintEvent converts them back to
 * pixels and draws them in the kind's colours. Colorful and Colorful2 differ only in the Panel_Art
 * they pass.
 */
#include "appearance/framed_panel.h"

#include "appearance/twips.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// A frame of the given size; a negative size keeps the previous one.
QRect Rahmen(const QRect& vorher, int links, int breite, int hoehe) {
    if (breite < 0 || hoehe < 0)
        return vorher;
    // The offset frame starts at 15 twips, one pixel at 15 twips per pixel.
    return QRect(links, links, breite, hoehe);
}

} // namespace

const Panel_Art Art_Colorful{20, 25, QColor(0x808080), QColor(0xE0E0E0), QColor(0xFDFDFD)};
const Panel_Art Art_Colorful2{30, 40, QColor(0x808080), QColor(0xC0C0C0), QColor(0xEFEFEF)};

Rahmenpaar Rahmen_Anordnen(const Panel_Art& art, QSize twips, const Rahmenpaar& vorher) {
    const int w = twips.width();
    const int h = twips.height();
    // Example: Colorful at 300 by 150 pixels is 4500 by 2250 twips, giving a main frame of 4480 by
    // 2230 at 0,0 and an offset frame of 4475 by 2225 at 15,15.
    return {Rahmen(vorher.haupt, 0, w - art.haupt_abzug, h - art.haupt_abzug),
            Rahmen(vorher.versatz, 15, w - art.versatz_abzug, h - art.versatz_abzug)};
}

Rahmenpanel::Rahmenpanel(const Panel_Art& art, QWidget* parent) : QWidget(parent), m_Art(art) {
    setAutoFillBackground(true);
}

void Rahmenpanel::setBodyFarbe(int v) {
    if (v < -32768 || v > 32767)
        return;
    m_BodyFarbe = qint16(v);
    QPalette p = palette();
    p.setColor(QPalette::Window, m_Art.hintergrund);
    setPalette(p);
    update();
}

void Rahmenpanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_Rahmen = Rahmen_Anordnen(m_Art, size() * Twips_Je_Pixel, m_Rahmen);
    update();
}

void Rahmenpanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(m_Art.haupt_farbe);
    // The -1 keeps the right and bottom lines inside the panel, since drawRect with a one-pixel
    // pen reaches one pixel past width and height.
    painter.drawRect(Pixel_Rechteck(m_Rahmen.haupt).adjusted(0, 0, -1, -1));
    painter.setPen(m_Art.versatz_farbe);
    painter.drawRect(Pixel_Rechteck(m_Rahmen.versatz).adjusted(0, 0, -1, -1));
}

void Rahmenpanel::mouseReleaseEvent(QMouseEvent* event) {
    // Click fires only when the left button is released inside the panel, so dragging out before
    // release reports nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
    QWidget::mouseReleaseEvent(event);
}

Colorful::Colorful(QWidget* parent) : Rahmenpanel(Art_Colorful, parent) {}

Colorful2::Colorful2(QWidget* parent) : Rahmenpanel(Art_Colorful2, parent) {}
