/*
 * Replaces the group-box frame of the underlying style with a hand-drawn etched rectangle that the
 * caption interrupts, and draws no frame at all for a box without caption. Every other control
 * goes straight to the base style. Rahmen_Stil builds one instance on first call and parents it to
 * the application.
 */
#include "appearance/frame_style.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionGroupBox>
#include <qdrawutil.h>

namespace {

class Rahmenstil : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || !box)
            return QProxyStyle::drawComplexControl(control, option, painter, widget);
        QStyleOptionGroupBox ohne_rahmen = *box;
        // The base style still draws the caption and the contents, but never its own frame.
        ohne_rahmen.subControls &= ~SC_GroupBoxFrame;
        if ((box->subControls & SC_GroupBoxFrame) && !box->text.isEmpty())
            Rahmen_Zeichnen(*box, painter, widget);
        QProxyStyle::drawComplexControl(control, &ohne_rahmen, painter, widget);
    }

private:
    void Rahmen_Zeichnen(const QStyleOptionGroupBox& box, QPainter* painter,
                         const QWidget* widget) const {
        const QRect titel = subControlRect(CC_GroupBox, &box, SC_GroupBoxLabel, widget);
        const QRect rahmen = box.rect.adjusted(0, titel.center().y(), -1, -1);
        painter->save();
        // Clipping out the caption rectangle, widened by 2 pixels on each side, leaves the gap in
        // the line where the title sits.
        painter->setClipRegion(QRegion(box.rect).subtracted(titel.adjusted(-2, 0, 2, 0)));
        qDrawShadeRect(painter, rahmen, box.palette, true, 1, 0);
        painter->restore();
    }
};

} // namespace

QStyle* Rahmen_Stil() {
    // Owned by the application; a style holds no state of its own.
    static QStyle* const stil = [] {
        auto* s = new Rahmenstil;
        s->setParent(qApp);
        return s;
    }();
    return stil;
}
