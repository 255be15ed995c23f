// The entry form's geometry: header strips and logos, the resize rule and the switch
// between the narrow mode (incident panel only) and the wide mode (both panels).
#include "appearance/framed_panel.h"
#include "appearance/library_label.h"
#include "appearance/pictures.h"
#include "entry/caption_field.h"
#include "entry/entry_form.h"
#include "entry/notice_strip.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QToolBar>
#include <algorithm>

namespace {

constexpr std::array<Formteil, 4> Leisten{Formteil::Anzahl, Formteil::Colorful21_1,
                                          Formteil::Colorful21_2, Formteil::Colorful21_3};
constexpr std::array<Formteil, 4> Leistentitel{Formteil::Anzahl, Formteil::sevLabel1_1,
                                               Formteil::sevLabel1_2, Formteil::sevLabel1_3};

constexpr int Streifenabstand = 8;          // pixels to the strip's neighbours
constexpr int Streifen_Mindestbreite = 160; // a narrower toolbar room is not used

QString Name(const char* feld, int n) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(feld)).arg(n);
}

// Scrolls with the mouse wheel and the scroll bars only: keys stay with the fields and the
// form, so Up and Down in a field never scroll the form as well.
class Rollbereich : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

protected:
    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
};

constexpr int Fokusrand = 8; // pixels kept around the focused field when it is scrolled into view

} // namespace

// Header strip Colorful21(n) with its caption sevLabel1(n), centred. Strips 1 to 3 follow the
// window size and take their place from the form's layout; strip 0 stays at lage.
Colorful2* Form1::Kopfleiste(QWidget* behaelter, int n, const QString& titel, const QRect& lage) {
    auto* leiste = new Colorful2(behaelter);
    leiste->setObjectName(Name("Colorful21", n));
    leiste->setGeometry(Pixel_Rechteck(n == 0 ? lage : Lage(m_Lagen, Leisten[n])));
    auto* label = new Bibliotheks_Label(titel, leiste);
    label->setObjectName(Name("sevLabel1", n));
    QFont schrift(QStringLiteral("Arial"), 12);
    schrift.setBold(true);
    label->setFont(schrift);
    label->adjustSize();
    label->move((leiste->width() - label->width()) / 2, (leiste->height() - label->height()) / 2);
    if (n > 0) {
        m_Teile[std::size_t(Leisten[n])] = leiste;
        m_Teile[std::size_t(Leistentitel[n])] = label;
    }
    return leiste;
}

// The large logo on the toolbar's right end (wide mode) and the small one in the incident
// panel's header strip (narrow mode).
void Form1::Logos_Aufbauen(QWidget* flaeche) {
    auto* gross = new Bildfeld(QStringLiteral("logo_breit"), {266, 57}, flaeche);
    gross->setObjectName(QStringLiteral("Picture1"));
    gross->raise();
    m_Teile[std::size_t(Formteil::Picture1)] = gross;

    m_Img_logo = new Bildfeld(QStringLiteral("logo_schmal"), {109, 28},
                              Colorful1->findChild<Colorful2*>(Name("Colorful21", 0)));
    m_Img_logo->setObjectName(QStringLiteral("Img_logo"));
    m_Img_logo->setGeometry(Pixel_Rechteck(120, 120, 1635, 420));
    m_Img_logo->hide();

    m_Streifen = new Hinweisstreifen(flaeche);
    connect(cmd_breit, &QPushButton::toggled, this, &Form1::Breite_Umschalten);
}

// The form lies on a scrolled area: on a screen smaller than the design it scrolls instead of
// being cut off. The area's inner surface is the client area of the resize rule.
QWidget* Form1::Rollbereich_Aufbauen() {
    m_Rollbereich = new Rollbereich(this);
    m_Rollbereich->setObjectName(QStringLiteral("Rollbereich"));
    m_Rollbereich->setFrameShape(QFrame::NoFrame);
    m_Rollbereich->setFocusPolicy(Qt::NoFocus);
    m_Rollbereich->setWidgetResizable(true);
    auto* flaeche = new QWidget;
    flaeche->setObjectName(QStringLiteral("Flaeche"));
    m_Rollbereich->setWidget(flaeche);
    setCentralWidget(m_Rollbereich);
    connect(qApp, &QApplication::focusChanged, this, &Form1::Fokus_Zeigen);
    Mindestgroesse_Setzen(false);
    resize(Pixel_Rechteck(Lage(m_Lagen, Formteil::Client)).size());
    return flaeche;
}

// The surface never gets smaller than what the mode shows: the design in wide mode, the
// incident panel's controls in narrow mode; a smaller window scrolls. The narrow width leaves
// room for a vertical scroll bar inside the narrow window.
void Form1::Mindestgroesse_Setzen(bool schmal) {
    const QSize design = Pixel_Rechteck(Lage(Design_Lagen(), Formteil::Client)).size();
    const int breite =
        schmal ? Colorful1->x() + Colorful1->childrenRect().right() + 1 : design.width();
    m_Rollbereich->widget()->setMinimumSize(breite, design.height());
}

// The window never gets larger than the screen's free area, its frame included, and lies
// inside it.
void Form1::Groesse_Setzen(QSize groesse) {
    const QRect frei = screen()->availableGeometry();
    const QSize rahmen = frameGeometry().size() - size();
    resize(groesse.boundedTo(frei.size() - rahmen));
    if (!frei.contains(frameGeometry()))
        move(std::clamp(x(), frei.left(), frei.right() - frameGeometry().width() + 1),
             std::clamp(y(), frei.top(), frei.bottom() - frameGeometry().height() + 1));
}

// The screen is known once the window is shown.
void Form1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!isMaximized() && !isFullScreen())
        Groesse_Setzen(size());
}

// The field that gets the focus, by key or by click, is scrolled into view with its caption.
void Form1::Fokus_Zeigen(QWidget*, QWidget* neu) {
    QWidget* flaeche = m_Rollbereich->widget();
    if (!neu || !flaeche->isAncestorOf(neu))
        return;
    QWidget* ziel = neu;
    for (QWidget* w = neu; w != flaeche; w = w->parentWidget())
        if (qobject_cast<Beschriftetes_Feld*>(w))
            ziel = w;
    m_Rollbereich->ensureWidgetVisible(ziel, Fokusrand, Fokusrand);
}

void Form1::Anordnen() {
    if (!m_Streifen)
        return; // still being built
    const QSize flaeche = m_Rollbereich->widget()->size();
    Lage(m_Lagen, Formteil::Client) = QRect(0, 0, Twips(flaeche.width()), Twips(flaeche.height()));
    for (std::size_t n = 1; n < Leistentitel.size(); ++n)
        Lage(m_Lagen, Leistentitel[n]) = Twips_Rechteck(Teil(Leistentitel[n])->geometry());
    Groesse_Anpassen(m_Lagen);
    for (std::size_t i = 0; i < m_Teile.size(); ++i)
        if (m_Teile[i])
            m_Teile[i]->setGeometry(Pixel_Rechteck(m_Lagen[i]));
    Streifen_Platzieren();
}

// The strip takes the toolbar's room right of its buttons and left of the logo. Where that room
// is too small (narrow mode), it takes the incident header strip right of its caption. Either way
// it lies over no field, button or logo.
void Form1::Streifen_Platzieren() {
    QWidget* logo = Teil(Formteil::Picture1);
    const int links = Coolbar1->sizeHint().width() + Streifenabstand;
    const int rechts = (logo->isHidden() ? Coolbar1->width() : logo->x()) - Streifenabstand;
    QWidget* ziel = m_Rollbereich->widget();
    QRect lage(links, Streifenabstand / 2, rechts - links, Coolbar1->height() - Streifenabstand);
    if (lage.width() < Streifen_Mindestbreite) {
        ziel = Colorful1->findChild<Colorful2*>(Name("Colorful21", 0));
        const QWidget* titel = ziel->findChild<QWidget*>(Name("sevLabel1", 0));
        const int ab = titel->geometry().right() + 1 + Streifenabstand;
        lage = QRect(ab, Streifenabstand / 2, ziel->width() - ab - Streifenabstand,
                     ziel->height() - Streifenabstand);
    }
    if (m_Streifen->parentWidget() != ziel) {
        const bool gezeigt = !m_Streifen->isHidden();
        m_Streifen->setParent(ziel);
        m_Streifen->setVisible(gezeigt);
    }
    m_Streifen->setGeometry(lage);
    m_Streifen->raise();
}

// cmd_breit pressed: narrow mode, restoring a maximised window first; released: wide mode.
// The size comes from the design, not from the window's size of the moment.
void Form1::Breite_Umschalten(bool schmal) {
    const Moduswechsel wechsel = Modus_Wechseln(schmal, windowState(), Twips(height()));
    if (wechsel.wiederherstellen)
        showNormal();
    cmd_breit->setIcon(Bild_Symbol(schmal ? QStringLiteral("schmal") : QStringLiteral("breit")));
    Mindestgroesse_Setzen(schmal);
    if (wechsel.clientgroesse)
        Groesse_Setzen(Pixel_Rechteck(QRect(QPoint(), *wechsel.clientgroesse)).size());
    m_Img_logo->setVisible(schmal);
    Teil(Formteil::Picture1)->setVisible(!schmal);
    Streifen_Platzieren();
}

// The patient panel lies outside the narrow window: a jump into it switches to wide first.
void Form1::Patient_Zeigen(QWidget* fokus) {
    if (cmd_breit->isChecked() && Colorful3->isAncestorOf(fokus))
        cmd_breit->setChecked(false);
}
