/*
 * Tests Design_Anwenden on a small window built by hand. Each test builds a fresh Fenster, whose
 * constructor fills the palette with Farben_Setzen, and then applies the theme to the whole tree.
 * Buttons get gradient colours as properties and in their style sheet. Grids get blue headings,
 * alternating rows and fixed fonts. Panels, labels and boxes get their backgrounds and text
 * colour. A bold label keeps its weight and size, and a plain text field keeps its own font.
 */
#include "appearance/framed_panel.h"
#include "appearance/library_label.h"
#include "appearance/theme.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

namespace {

// A small window with one control of each kind, nested the way the real windows nest them.
struct Fenster {
    // Every control has a parent inside fenster, so applying the theme to fenster reaches all of
    // them; the heading sits in a Colorful2 inside a Colorful.
    Fenster() {
        auto* panel = new Colorful(&fenster);
        auto* kopf = new Colorful2(panel);
        ueberschrift = new Bibliotheks_Label("Einsatzdaten", kopf);
        // Courier 14 bold lets bold_heading_keep_weight_and_size see that only the family changes.
        QFont fett("Courier", 14);
        fett.setBold(true);
        label = new QLabel("Einsatz auswählen:", panel);
        label->setFont(fett);
        knopf = new QPushButton("Ausführen", panel);
        rahmen = new QGroupBox("Neuer Status", panel);
        option = new QRadioButton("1", rahmen);
        haken = new QCheckBox("Alle anzeigen (sonst nur heute)", panel);
        gitter = new QTableWidget(2, 2, panel);
        text = new QLineEdit(panel);
        // Courier 12 lets plain_text_fields_keep_their_font see that the theme leaves this field's
        // font alone.
        text->setFont(QFont("Courier", 12));
        // Only the palette is filled here; each test then calls Design_Anwenden itself.
        Farben_Setzen(palette);
    }
    // fenster owns every control created in the constructor, so destroying it also deletes them;
    // the pointer members below only refer to them.
    QWidget fenster;
    Farbpalette palette;
    Bibliotheks_Label* ueberschrift;
    QLabel* label;
    QPushButton* knopf;
    QGroupBox* rahmen;
    QRadioButton* option;
    QCheckBox* haken;
    QTableWidget* gitter;
    QLineEdit* text;
};

// Reads a dynamic property as a colour; a missing property gives an invalid QColor, which then
// fails the comparison.
QColor Farbe(const QWidget* w, const char* name) {
    return w->property(name).value<QColor>();
}

} // namespace

class TestTheme : public QObject {
    Q_OBJECT
private slots:
    void buttons_take_the_gradient() {
        Fenster f;
        Design_Anwenden(&f.fenster, f.palette);
        // Each expected colour is checked twice: as a property and as its "#rrggbb" name in the
        // style sheet, e.g. 0xF9F9F9 as "#f9f9f9".
        const struct {
            const char* name;
            QRgb farbe;
        } erwartet[] = {{"BackColorFrom", 0xF9F9F9},       {"BackColorTo", 0xD5D5D5},
                        {"BorderColor", 0xC5C5C5},         {"BackColorDisabledFrom", 0xEBEBEB},
                        {"BackColorDisabledTo", 0xEBEBEB}, {"HoverColorFrom", 0xEEEEEE},
                        {"HoverColorTo", 0xB5B5B5}};
        for (const auto& e : erwartet) {
            QCOMPARE(Farbe(f.knopf, e.name), QColor(e.farbe));
            QVERIFY(f.knopf->styleSheet().contains(QColor(e.farbe).name()));
        }
        // Buttons also get Arial 8.
        QCOMPARE(f.knopf->font().family(), "Arial");
        QCOMPARE(f.knopf->font().pointSize(), 8);
    }

    void grid_takes_blue_headings_and_alternating_rows() {
        Fenster f;
        Design_Anwenden(&f.fenster, f.palette);
        QCOMPARE(Farbe(f.gitter, "ColumnHeaderForeColor"), QColor(Qt::blue));
        QCOMPARE(Farbe(f.gitter, "BackColorEven"), QColor(0xFDFDFD));
        QCOMPARE(Farbe(f.gitter, "BackColorOdd"), QColor(0xF1F1F1));
        QCOMPARE(Farbe(f.gitter, "GridColor"), QColor(0xA5A5A5));
        QVERIFY(f.gitter->alternatingRowColors());
        QCOMPARE(f.gitter->font().family(), "Arial");
        QCOMPARE(f.gitter->font().pointSize(), 9);
        // Column headings are 10 point while the cells are 9.
        QCOMPARE(f.gitter->horizontalHeader()->font().pointSize(), 10);
        // "#0000ff" is the name of the blue heading colour in the style sheet.
        QVERIFY(f.gitter->styleSheet().contains("#0000ff"));
    }

    void panels_labels_and_boxes() {
        Fenster f;
        Design_Anwenden(&f.fenster, f.palette);
        // The window and the library heading share #EFEFEF; only the library label fills its own
        // background, so the plain label shows its parent's.
        QCOMPARE(f.fenster.palette().color(QPalette::Window), QColor(0xEFEFEF));
        QCOMPARE(f.ueberschrift->palette().color(QPalette::Window), QColor(0xEFEFEF));
        QVERIFY(f.ueberschrift->autoFillBackground());
        QVERIFY(!f.label->autoFillBackground());
        QCOMPARE(f.label->palette().color(QPalette::WindowText), QColor(Qt::black));
        // The option, which sits in a group box, and the check box, which sits on the panel, both
        // get Arial 8 and the light #FDFDFD.
        for (QWidget* w : {static_cast<QWidget*>(f.option), static_cast<QWidget*>(f.haken)}) {
            QCOMPARE(w->font().family(), "Arial");
            QCOMPARE(w->font().pointSize(), 8);
            QCOMPARE(w->palette().color(QPalette::Window), QColor(0xFDFDFD));
        }
        QCOMPARE(f.rahmen->palette().color(QPalette::Window), QColor(0xFDFDFD));
    }

    // Only the font name changes; weight and size stay as designed.
    void bold_heading_keeps_weight_and_size() {
        Fenster f;
        Design_Anwenden(&f.fenster, f.palette);
        QCOMPARE(f.label->font().family(), "Arial");
        QVERIFY(f.label->font().bold());
        // The label was made Courier 14 bold, so only the family may differ.
        QCOMPARE(f.label->font().pointSize(), 14);
    }

    void plain_text_fields_keep_their_font() {
        Fenster f;
        Design_Anwenden(&f.fenster, f.palette);
        QCOMPARE(f.text->font().family(), "Courier");
        // Courier 12 is still there after the theme.
        QCOMPARE(f.text->font().pointSize(), 12);
    }
};

QTEST_MAIN(TestTheme)
#include "test_theme.moc"
