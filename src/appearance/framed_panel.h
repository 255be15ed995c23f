#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

// The look of one panel kind: the two etched frames and the fixed background.
struct Panel_Art {
    int haupt_abzug;   // main frame: inner size minus this (twips)
    int versatz_abzug; // offset frame at 15, 15: inner size minus this (twips)
    QColor haupt_farbe;
    QColor versatz_farbe;
    QColor hintergrund; // applied whenever BodyFarbe is written
};

extern const Panel_Art Art_Colorful;
extern const Panel_Art Art_Colorful2;

struct Rahmenpaar {
    QRect haupt;
    QRect versatz;
};

// The frames for an inner size in twips; a frame whose size would be negative keeps its
// previous rectangle.
Rahmenpaar Rahmen_Anordnen(const Panel_Art& art, QSize twips, const Rahmenpaar& vorher);

// A container panel with a flat background and two thin frames, a dark one and a lighter
// one offset by one pixel, which gives an etched edge.
class Rahmenpanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int BodyFarbe READ BodyFarbe WRITE setBodyFarbe)
public:
    Rahmenpanel(const Panel_Art& art, QWidget* parent);

    WId hwnd() { return winId(); }
    int BodyFarbe() const { return m_BodyFarbe; }
    // Stores v (16-bit; values outside are refused) and switches to the kind's background.
    void setBodyFarbe(int v);

    // Frame rectangles in twips, relative to the panel.
    QRect Hauptrahmen() const { return m_Rahmen.haupt; }
    QRect Versatzrahmen() const { return m_Rahmen.versatz; }

signals:
    void Click();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const Panel_Art& m_Art;
    qint16 m_BodyFarbe = 0;
    Rahmenpaar m_Rahmen;
};

// The large background panel of a window area.
class Colorful : public Rahmenpanel {
    Q_OBJECT
    Q_PROPERTY(QColor BackColor READ BackColor WRITE setBackColor)
public:
    explicit Colorful(QWidget* parent = nullptr);

    // Kept with the design but not used for drawing.
    QColor BackColor() const { return m_BackColor; }
    void setBackColor(const QColor& c) { m_BackColor = c; }

private:
    QColor m_BackColor = Qt::white;
};

// The narrow header bar at the top of an area.
class Colorful2 : public Rahmenpanel {
    Q_OBJECT
public:
    explicit Colorful2(QWidget* parent = nullptr);
};
