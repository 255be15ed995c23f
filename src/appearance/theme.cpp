/*
 * Applies the theme by walking a window's child widgets. Each widget is matched against an ordered
 * list of control kinds with inherits(). The first match's settings are written as properties or
 * font changes, then its finishing step turns those properties into palette or style-sheet looks.
 * A matched control ends the walk below it unless its kind allows children, unmatched widgets are
 * always descended into, and child widgets that are windows are skipped.
 */
#include "appearance/theme.h"

#include "appearance/frame_style.h"
#include "appearance/framed_panel.h"
#include "appearance/library_label.h"

#include <QCheckBox>
#include <QColor>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <functional>

namespace {

// One setting: a property name and either a plain value or a Schrift_Aenderung for fonts.
struct Einstellung {
    const char* name;
    QVariant wert;
};

// One control kind: the class it is recognised by, its settings in order, and the step that
// turns the settings into the control's look.
struct Art {
    const char* klasse;
    QList<Einstellung> einstellungen;
    std::function<void(QWidget*)> abschluss; // none: the control's own properties do it
    bool mit_kindern = false; // whether the walk continues into the control's children
};

// QColor(QRgb) ignores the top byte and makes the colour opaque, so the table's 0xRRGGBB values
// come out fully opaque.
QColor Farbe(quint32 rgb) {
    return QColor(QRgb(rgb));
}
QVariant Wert(quint32 rgb) {
    return Farbe(rgb);
}
QVariant Schrift(const QString& name, int groesse = 0, std::optional<bool> fett = std::nullopt) {
    return QVariant::fromValue(Schrift_Aenderung{name, groesse, fett});
}
// Formats a colour property as #rrggbb for the style sheets; Arten sets every name that the two
// sheets read to a QColor before the finishing step runs.
QString Hex(const QWidget* w, const char* name) {
    return w->property(name).value<QColor>().name();
}

// Without the property nothing changes, so a kind that sets only ForeColor keeps its background
// palette.
void Farbe_Setzen(QWidget* w, QList<QPalette::ColorRole> rollen, const char* name) {
    const QVariant wert = w->property(name);
    if (!wert.isValid())
        return;
    QPalette p = w->palette();
    for (QPalette::ColorRole rolle : rollen)
        p.setColor(rolle, wert.value<QColor>());
    w->setPalette(p);
}

// The background fills with the control's background role, which is not the window role for
// every kind (buttons, check boxes and options paint on the button role).
void Hintergrund_Und_Text(QWidget* w) {
    // Filling is switched on only when BackColor was set, so widgets of the plain QLabel kind,
    // which get no BackColor, stay transparent.
    if (w->property("BackColor").isValid())
        w->setAutoFillBackground(true);
    Farbe_Setzen(w, {QPalette::Window, w->backgroundRole()}, "BackColor");
    Farbe_Setzen(w, {QPalette::WindowText}, "ForeColor");
}

// The platform's frame: its background in BackColor, drawn without the style's own fill. A
// frame without caption only groups controls on a panel of the same colour: it lets the panel,
// whose etched edge it may reach, show through.
void Rahmen_Aussehen(QWidget* w) {
    Hintergrund_Und_Text(w);
    w->setStyle(Rahmen_Stil());
    if (auto* rahmen = qobject_cast<QGroupBox*>(w); rahmen && rahmen->title().isEmpty())
        rahmen->setAutoFillBackground(false);
}

void Knopf_Aussehen(QWidget* w) {
    // The disabled gradient gets the same colour at both ends, giving a flat fill; pressed and
    // checked reuse the hover end colour (%5).
    w->setStyleSheet(
        QStringLiteral(
            "QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 "
            "%2); border: 1px solid %3; border-radius: 2px; padding: 1px 4px; }"
            "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %4, "
            "stop:1 %5); }"
            "QPushButton:disabled { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 "
            "%6, stop:1 %7); }"
            "QPushButton:pressed, QPushButton:checked { background: %5; }")
            .arg(Hex(w, "BackColorFrom"), Hex(w, "BackColorTo"), Hex(w, "BorderColor"),
                 Hex(w, "HoverColorFrom"), Hex(w, "HoverColorTo"), Hex(w, "BackColorDisabledFrom"),
                 Hex(w, "BackColorDisabledTo")));
}

void Gitter_Aussehen(QWidget* w) {
    auto* gitter = qobject_cast<QTableView*>(w);
    if (!gitter)
        return;
    gitter->setAlternatingRowColors(true);
    // ColumnHeaderFont was built by Setzen from the view's font at that moment, so it carries the
    // Arial family and the 10-point size.
    gitter->horizontalHeader()->setFont(w->property("ColumnHeaderFont").value<QFont>());
    gitter->setStyleSheet(
        QStringLiteral("QTableView { background-color: %1; alternate-background-color: %2; "
                       "gridline-color: %3; }"
                       "QHeaderView::section { color: %4; background-color: %5; }"
                       "QScrollBar { background: %6; }"
                       "QScrollBar::add-line, QScrollBar::sub-line { background: %7; }")
            .arg(Hex(w, "BackColorEven"), Hex(w, "BackColorOdd"), Hex(w, "GridColor"),
                 Hex(w, "ColumnHeaderForeColor"), Hex(w, "ColumnHeaderBackColor"),
                 Hex(w, "ScrollBarBackColor"), Hex(w, "ScrollBtnBackColor")));
    gitter->viewport()->update();
}

QList<Art> Arten(const Farbpalette& p) {
    const QVariant schwarz = QColor(Qt::black);
    // The first kind that matches wins, so subclasses stand before their bases: Bibliotheks_Label
    // and Bildfeld come before QLabel, and Bildfeld's empty entry keeps pictures out of the label
    // look. Settings run in list order. In QTableView, Arial is applied first, ColumnHeaderFont
    // then copies that font at 10 points, and the view's own font then drops to 9 points, giving
    // Arial 10 headers over Arial 9 cells.
    return {
        {"Beschriftetes_Feld",
         {{"BorderColor", Wert(p.Feldrand)},
          {"CaptionForeColor", schwarz},
          {"CaptionBackColor", Wert(p.Hell)},
          {"CaptionFont", Schrift("Arial", 10)},
          {"Font", Schrift("Arial", 10, false)},
          {"AutoRedraw", true}},
         nullptr},
        {"QPushButton",
         {{"Font", Schrift("Arial", 8)},
          {"BackColorFrom", Wert(p.Knopf_Von)},
          {"BackColorTo", Wert(p.Knopf_Bis)},
          {"BorderColor", Wert(p.Knopf_Rand)},
          {"BackColorDisabledFrom", Wert(p.Knopf_Gesperrt)},
          {"BackColorDisabledTo", Wert(p.Knopf_Gesperrt)},
          {"HoverColorFrom", Wert(p.Knopf_Maus_Von)},
          {"HoverColorTo", Wert(p.Knopf_Maus_Bis)}},
         Knopf_Aussehen},
        {"QTableView",
         {{"ColumnHeaderForeColor", QColor(Qt::blue)},
          {"Font", Schrift("Arial")},
          {"ColumnHeaderFont", Schrift("Arial", 10)},
          {"Font", Schrift({}, 9)},
          {"BackColor", Wert(p.Hell)},
          {"BackColorEven", Wert(p.Hell)},
          {"BackColorOdd", Wert(p.Zeile_Ungerade)},
          {"ColumnHeaderBackColor", Wert(p.Zeile_Ungerade)},
          {"ScrollBtnBackColor", Wert(p.Zeile_Ungerade)},
          {"GridColor", Wert(p.Gitterlinien)},
          {"ScrollBarBackColor", Wert(p.Fenster)},
          {"AutoRefreshVScroll", true}},
         Gitter_Aussehen},
        {"QGroupBox", {{"BackColor", Wert(p.Hell)}}, Rahmen_Aussehen, true},
        {"Colorful", {{"BodyFarbe", 0}}, nullptr, true},
        {"Colorful2", {{"BodyFarbe", 0}}, nullptr, true},
        {"QCheckBox",
         {{"Font", Schrift("Arial", 8, false)}, {"BackColor", Wert(p.Hell)}},
         Hintergrund_Und_Text},
        {"QRadioButton",
         {{"Font", Schrift("Arial", 8, false)}, {"BackColor", Wert(p.Hell)}},
         Hintergrund_Und_Text},
        {"Bibliotheks_Label",
         {{"ForeColor", schwarz}, {"Font", Schrift("Arial")}, {"BackColor", Wert(p.Fenster)}},
         Hintergrund_Und_Text},
        {"Bildfeld", {}, nullptr},
        {"QLabel", {{"ForeColor", schwarz}, {"Font", Schrift("Arial")}}, Hintergrund_Und_Text},
    };
}

// An empty name, a size of zero or an unset bold value keeps that attribute; Schrift({}, 9), for
// example, changes only the size.
QFont Geaendert(QFont schrift, const Schrift_Aenderung& a) {
    if (!a.name.isEmpty())
        schrift.setFamily(a.name);
    if (a.groesse > 0)
        schrift.setPointSize(a.groesse);
    if (a.fett)
        schrift.setBold(*a.fett);
    return schrift;
}

void Setzen(QWidget* w, const Einstellung& e) {
    // setProperty writes a declared Q_PROPERTY such as BodyFarbe or BackColor when the class has
    // one; otherwise it stores a dynamic property that the finishing step reads.
    if (e.wert.metaType() != QMetaType::fromType<Schrift_Aenderung>()) {
        w->setProperty(e.name, e.wert);
        return;
    }
    const auto aenderung = e.wert.value<Schrift_Aenderung>();
    // "Font" changes the widget's own font rather than a property.
    if (qstrcmp(e.name, "Font") == 0) {
        w->setFont(Geaendert(w->font(), aenderung));
        return;
    }
    // Other font settings build on the font the property already holds, or on the widget's current
    // font when it has none yet.
    const QVariant bisher = w->property(e.name);
    w->setProperty(e.name,
                   Geaendert(bisher.isValid() ? bisher.value<QFont>() : w->font(), aenderung));
}

// inherits() compares against meta-object class names, so subclasses of a listed class match too;
// the result points into arten and lives only as long as that list.
const Art* Art_Von(const QWidget* w, const QList<Art>& arten) {
    for (const Art& art : arten)
        if (w->inherits(art.klasse))
            return &art;
    return nullptr;
}

void Gestalten(QWidget* w, const QList<Art>& arten) {
    const Art* art = Art_Von(w, arten);
    if (art) {
        for (const Einstellung& e : art->einstellungen)
            Setzen(w, e);
        if (art->abschluss)
            art->abschluss(w);
    }
    // A matched kind without mit_kindern ends the walk here, so parts inside a Beschriftetes_Feld,
    // a button or a grid are never themed on their own.
    if (art && !art->mit_kindern)
        return;
    for (QObject* kind : w->children())
        if (auto* widget = qobject_cast<QWidget*>(kind); widget && !widget->isWindow())
            Gestalten(widget, arten);
}

} // namespace

// The window itself gets only the Fenster background and is never matched against a kind; only its
// children are themed.
void Design_Anwenden(QWidget* fenster, const Farbpalette& palette) {
    QPalette p = fenster->palette();
    p.setColor(QPalette::Window, Farbe(palette.Fenster));
    fenster->setPalette(p);
    fenster->setAutoFillBackground(true);
    // The kind list is rebuilt from the given palette on every call.
    const QList<Art> arten = Arten(palette);
    for (QObject* kind : fenster->children())
        if (auto* widget = qobject_cast<QWidget*>(kind); widget && !widget->isWindow())
            Gestalten(widget, arten);
}
