// The theme as each of the three windows shows it after loading.
#include "appearance/framed_panel.h"
#include "appearance/library_label.h"
#include "entry/caption_field.h"
#include "entry/entry_form.h"
#include "followup/followup_dialog.h"
#include "link/archive.h"
#include "link/connection.h"
#include "link/requests.h"
#include "settings_dialog/settings_form.h"
#include "support/temp_app.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>
#include <functional>

namespace {

// The numeric value indexes fenstername in one_control_of_each_kind_data, so the order must stay
// Form1, Form2, Form3.
enum class Fenster { Erfassung, Einstellungen, Aendern };

// The kind chooses which branch of Pruefen checks a control.
enum class Art {
    Feld,             // caption text field
    Knopf,            // gradient button
    Gitter,           // grid
    Rahmen,           // group box
    Panel,            // Colorful
    Leiste,           // Colorful2
    Haken,            // check box
    Option,           // option button
    Bibliothekslabel, // the library's label
    Label,            // the platform's label
    Textfeld,         // the platform's plain text field: keeps its designed font
    Bild              // a picture: left as it is
};

// The window background, also expected on Colorful2 bars and library labels.
const QColor Fensterfarbe(0xEFEFEF);
// The lighter body colour of panels, group boxes, option buttons, check boxes and field captions.
const QColor Hell(0xFDFDFD);

// One window of the program, loaded over fresh folders. The dialogs find the palette filled
// by the entry form's start-up.
struct Geladen {
    // The palette is filled before the window is built, since the dialogs take it from the
    // application as they are constructed.
    explicit Geladen(Fenster f) {
        Farben_Setzen(t.app.palette);
        switch (f) {
        case Fenster::Erfassung:
            fenster = std::make_unique<Form1>(t.app);
            break;
        case Fenster::Einstellungen:
            fenster = std::make_unique<Form2>(t.app, verbindung);
            break;
        case Fenster::Aendern:
            fenster = std::make_unique<Form3>(t.app, verbindung);
            break;
        }
        // The window is shown and must be exposed before any grab, so painted pixels reflect the
        // themed state; qFatal ends the whole run, not just the row.
        fenster->show();
        if (!QTest::qWaitForWindowExposed(fenster.get()))
            qFatal("window not exposed");
    }

    // A control by its name, a label by its text or a group box by its title.
    QWidget* Finden(const QString& name) const {
        // findChild searches all descendants by object name; after that a label's text or a group
        // box's title must match exactly, so "Stammdaten " keeps its trailing space, and the first
        // match wins.
        if (auto* w = fenster->findChild<QWidget*>(name))
            return w;
        for (QLabel* l : fenster->findChildren<QLabel*>())
            if (l->text() == name)
                return l;
        for (QGroupBox* g : fenster->findChildren<QGroupBox*>())
            if (g->title() == name)
                return g;
        return nullptr;
    }

    // Declaration order matters: t must exist before verbindung takes t.app, and fenster, declared
    // last, is destroyed first, while the objects it was given still exist.
    Test_Anwendung t;
    Verbindung verbindung{t.app};
    std::unique_ptr<QWidget> fenster;
};

QColor Farbe(const QWidget* w, const char* name) {
    return w->property(name).value<QColor>();
}

// Paints the widget with its children and reads one pixel.
QColor Gemalt(QWidget* w, QPoint p) {
    return w->grab().toImage().pixelColor(p);
}

// A size of 0 or less skips the size check, and no fett value skips the weight check; a failed
// QCOMPARE returns from this helper only, but the failure is already recorded.
void Schrift_Pruefen(const QFont& f, int groesse, std::optional<bool> fett = std::nullopt) {
    QCOMPARE(f.family(), QStringLiteral("Arial"));
    if (groesse > 0)
        QCOMPARE(f.pointSize(), groesse);
    if (fett)
        QCOMPARE(f.bold(), *fett);
}

void Feld_Pruefen(QWidget* w) {
    auto* feld = qobject_cast<Beschriftetes_Feld*>(w);
    QVERIFY(feld);
    QCOMPARE(feld->BorderColor(), QColor(0x8E8E8E));
    QCOMPARE(feld->CaptionForeColor(), QColor(Qt::black));
    QCOMPARE(feld->CaptionBackColor(), Hell);
    Schrift_Pruefen(feld->CaptionFont(), 10);
    Schrift_Pruefen(feld->font(), 10, false);
    Schrift_Pruefen(feld->Eingabe()->font(), 10, false);
    // AutoRedraw is read as a dynamic property and must be true.
    QCOMPARE(feld->property("AutoRedraw"), QVariant(true));
}

void Knopf_Pruefen(QWidget* w) {
    QVERIFY(qobject_cast<QPushButton*>(w));
    Schrift_Pruefen(w->font(), 8);
    const QList<std::pair<const char*, QRgb>> farben{
        {"BackColorFrom", 0xF9F9F9},       {"BackColorTo", 0xD5D5D5},
        {"BorderColor", 0xC5C5C5},         {"BackColorDisabledFrom", 0xEBEBEB},
        {"BackColorDisabledTo", 0xEBEBEB}, {"HoverColorFrom", 0xEEEEEE},
        {"HoverColorTo", 0xB5B5B5}};
    for (const auto& [name, rgb] : farben) {
        QCOMPARE(Farbe(w, name), QColor(rgb));
        QVERIFY2(w->styleSheet().contains(QColor(rgb).name()), name);
    }
    // As painted: the border, and the gradient from light at the top to darker at the bottom.
    const QImage bild = w->grab().toImage();
    // Column 3 stays clear of the side border; the middle of row 0 must be the border colour.
    const auto grau = [&](int y) { return qGray(bild.pixel(3, y)); };
    QCOMPARE(bild.pixelColor(w->width() / 2, 0), QColor(0xC5C5C5));
    // Rows 1 and height − 2 must lie within 5 grey levels of the gradient ends 0xF9 (249) and 0xD5
    // (213).
    QVERIFY2(qAbs(grau(1) - 0xF9) <= 5, qPrintable(QString::number(grau(1), 16)));
    QVERIFY2(qAbs(grau(w->height() - 2) - 0xD5) <= 5,
             qPrintable(QString::number(grau(w->height() - 2), 16)));
}

void Gitter_Pruefen(QWidget* w) {
    auto* gitter = qobject_cast<QTableView*>(w);
    QVERIFY(gitter);
    QCOMPARE(Farbe(w, "ColumnHeaderForeColor"), QColor(Qt::blue));
    Schrift_Pruefen(gitter->font(), 9);
    Schrift_Pruefen(gitter->horizontalHeader()->font(), 10);
    QVERIFY(gitter->alternatingRowColors());
    // The style sheet must name all five colours, the window's #efefef among them.
    for (const char* farbe : {"#0000ff", "#fdfdfd", "#f1f1f1", "#a5a5a5", "#efefef"})
        QVERIFY2(gitter->styleSheet().contains(farbe), farbe);
}

// Background colours are checked where they are painted.
void Hintergrund_Pruefen(QWidget* w, QPoint p, const QColor& farbe) {
    QCOMPARE(Gemalt(w, p), farbe);
}

void Haken_Oder_Option_Pruefen(QWidget* w) {
    Schrift_Pruefen(w->font(), 8, false);
    // A pixel near the top-right corner, away from the indicator and caption on the left.
    Hintergrund_Pruefen(w, {w->width() - 2, 1}, Hell);
}

void Pruefen(Art art, QWidget* w) {
    switch (art) {
    case Art::Feld:
        return Feld_Pruefen(w);
    case Art::Knopf:
        return Knopf_Pruefen(w);
    case Art::Gitter:
        return Gitter_Pruefen(w);
    case Art::Rahmen:
        QVERIFY(qobject_cast<QGroupBox*>(w));
        // Each kind is sampled a few pixels inside its bottom-right or top-left corner, clear of
        // frame lines and captions.
        return Hintergrund_Pruefen(w, {w->width() - 4, w->height() - 4}, Hell);
    case Art::Panel:
        QVERIFY(qobject_cast<Colorful*>(w));
        return Hintergrund_Pruefen(w, {w->width() - 5, w->height() - 5}, Hell);
    case Art::Leiste:
        QVERIFY(qobject_cast<Colorful2*>(w));
        return Hintergrund_Pruefen(w, {3, 3}, Fensterfarbe);
    case Art::Haken:
        QVERIFY(qobject_cast<QCheckBox*>(w));
        return Haken_Oder_Option_Pruefen(w);
    case Art::Option:
        QVERIFY(qobject_cast<QRadioButton*>(w));
        return Haken_Oder_Option_Pruefen(w);
    case Art::Bibliothekslabel:
        QVERIFY(qobject_cast<Bibliotheks_Label*>(w));
        QCOMPARE(w->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(w->font().family(), QStringLiteral("Arial"));
        return Hintergrund_Pruefen(w, {1, 1}, Fensterfarbe);
    case Art::Label:
        // The plain label branch excludes the library label, which derives from QLabel.
        QVERIFY(qobject_cast<QLabel*>(w) && !qobject_cast<Bibliotheks_Label*>(w));
        QCOMPARE(w->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(w->font().family(), QStringLiteral("Arial"));
        return;
    case Art::Textfeld:
        QVERIFY(qobject_cast<QLineEdit*>(w));
        // No explicit font was set, so the field shows the application's font for its class.
        QVERIFY(!w->testAttribute(Qt::WA_SetFont));
        QCOMPARE(w->font(), QApplication::font(w));
        return;
    case Art::Bild:
        // A picture must keep its pixmap and have neither font nor palette set on it.
        QVERIFY(qobject_cast<QLabel*>(w) && !qobject_cast<QLabel*>(w)->pixmap().isNull());
        QVERIFY(!w->testAttribute(Qt::WA_SetFont));
        QVERIFY(!w->testAttribute(Qt::WA_SetPalette));
        return;
    }
}

} // namespace

class TestWindowTheme : public QObject {
    Q_OBJECT
private slots:
    void one_control_of_each_kind_data() {
        QTest::addColumn<Fenster>("fenster");
        QTest::addColumn<QString>("name");
        QTest::addColumn<Art>("art");
        const QList<std::tuple<Fenster, QString, Art>> zeilen{
            {Fenster::Erfassung, "sevText1(4)", Art::Feld},
            {Fenster::Erfassung, "sevPatient(62)", Art::Feld},
            {Fenster::Erfassung, "txt_Prefix", Art::Feld},
            {Fenster::Erfassung, "cmd_ort(0)", Art::Knopf},
            {Fenster::Erfassung, "grid_autofill", Art::Gitter},
            {Fenster::Erfassung, "Frame_sichtungen", Art::Rahmen},
            {Fenster::Erfassung, "Colorful1", Art::Panel},
            {Fenster::Erfassung, "Colorful21(1)", Art::Leiste},
            {Fenster::Erfassung, "Check_Sonst(1)", Art::Haken},
            {Fenster::Erfassung, "sevLabel1(0)", Art::Bibliothekslabel},
            {Fenster::Erfassung, "Geburtsdatum", Art::Label},
            {Fenster::Erfassung, "Picture1", Art::Bild},
            {Fenster::Erfassung, "Img_logo", Art::Bild},
            {Fenster::Einstellungen, "cmd_Test", Art::Knopf},
            {Fenster::Einstellungen, "Panel_Rechts", Art::Panel},
            {Fenster::Einstellungen, "Kopf_Links", Art::Leiste},
            {Fenster::Einstellungen, "Opt_EOrt(1)", Art::Option},
            {Fenster::Einstellungen, "Frame_Status", Art::Rahmen},
            {Fenster::Einstellungen, "Stammdaten ", Art::Bibliothekslabel},
            {Fenster::Einstellungen, "Label_Version", Art::Label},
            {Fenster::Einstellungen, "Text1(0)", Art::Textfeld},
            {Fenster::Einstellungen, "Text1(2)", Art::Textfeld},
            {Fenster::Aendern, "cmd_zurück", Art::Knopf},
            {Fenster::Aendern, "Grid_Daten", Art::Gitter},
            {Fenster::Aendern, "Neuer Status", Art::Rahmen},
            {Fenster::Aendern, "Check_alle", Art::Haken},
            {Fenster::Aendern, "opt_Status(0)", Art::Option},
            {Fenster::Aendern, "Opt_was(3)", Art::Option},
            {Fenster::Aendern, "Ueberschrift", Art::Bibliothekslabel},
            {Fenster::Aendern, "Einsatz auswählen:", Art::Label},
            {Fenster::Aendern, "Text1(1)", Art::Textfeld},
        };
        // Rows are named after the window and the control, e.g. "Form2 cmd_Test".
        const QStringList fenstername{"Form1", "Form2", "Form3"};
        for (const auto& [fenster, name, art] : zeilen)
            QTest::addRow("%s %s", qPrintable(fenstername[int(fenster)]), qPrintable(name))
                << fenster << name << art;
    }
    void one_control_of_each_kind() {
        QFETCH(Fenster, fenster);
        QFETCH(QString, name);
        QFETCH(Art, art);
        // Each row loads a fresh window, so no state carries over between rows.
        Geladen g(fenster);
        QWidget* w = g.Finden(name);
        QVERIFY2(w, qPrintable(name));
        Pruefen(art, w);
    }

    void window_background_data() {
        QTest::addColumn<Fenster>("fenster");
        QTest::newRow("Form1") << Fenster::Erfassung;
        QTest::newRow("Form2") << Fenster::Einstellungen;
        QTest::newRow("Form3") << Fenster::Aendern;
    }
    void window_background() {
        QFETCH(Fenster, fenster);
        Geladen g(fenster);
        QWidget* w = g.fenster.get();
        QCOMPARE(w->palette().color(QPalette::Window), Fensterfarbe);
        // Left of the panels, halfway down: on a screen smaller than the entry form, a scroll
        // bar takes the window's bottom edge.
        QCOMPARE(Gemalt(w, {2, w->height() / 2}), Fensterfarbe);
    }

    // The follow-up grid as painted: rows alternating #FDFDFD and #F1F1F1, #A5A5A5 lines
    // between the cells, blue column headings.
    void followup_grid_as_painted() {
        Test_Anwendung t;
        Farben_Setzen(t.app.palette);
        const QDateTime jetzt(QDate(2026, 12, 12), QTime(9, 30));
        // A fixed clock so the written rows and the dialog use the same time.
        t.app.Jetzt = [jetzt] { return jetzt; };
        // Writes two archive rows with empty field lists under different ids, so the grid has
        // exactly two rows.
        for (int id : {1, 2}) {
            t.app.antwort.Archiv_Zeile =
                Archiv_Zeile_Bauen(jetzt, QStringLiteral("anna"), QStringList(56), QStringList(109),
                                   QStringLiteral("000"));
            Archiv_Schreiben(t.app, 100 + id, id, t.app.antwort.Archiv_Zeile);
        }
        Verbindung verbindung(t.app);
        Form3 dialog(t.app, verbindung);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* gitter = dialog.findChild<QTableView*>(QStringLiteral("Grid_Daten"));
        QCOMPARE(gitter->model()->rowCount(), 2);
        const QImage bild = gitter->viewport()->grab().toImage();
        const QRect zelle0 = gitter->visualRect(gitter->model()->index(0, 4));
        const QRect zelle1 = gitter->visualRect(gitter->model()->index(1, 4));
        // In column 4, three pixels inside each cell's right edge show the row colour; one pixel
        // right of row 0's cell is the grid line.
        QCOMPARE(bild.pixelColor(zelle0.right() - 3, zelle0.center().y()), Hell);
        QCOMPARE(bild.pixelColor(zelle1.right() - 3, zelle1.center().y()), QColor(0xF1F1F1));
        QCOMPARE(bild.pixelColor(zelle0.right() + 1, zelle0.center().y()), QColor(0xA5A5A5));
        const QImage kopf = gitter->horizontalHeader()->grab().toImage();
        // Any clearly blue pixel counts, since smoothed heading text has few pixels of the exact
        // blue.
        bool blau = false;
        for (int y = 0; y < kopf.height(); ++y)
            for (int x = 0; x < kopf.width(); ++x) {
                const QColor c = kopf.pixelColor(x, y);
                blau |= c.blue() > 200 && c.red() < 60 && c.green() < 60;
            }
        QVERIFY(blau);
    }

    // Bold headings change only their font name; weight and size stay as designed.
    void bold_headings_keep_weight_and_size_data() {
        QTest::addColumn<Fenster>("fenster");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("groesse");
        QTest::newRow("follow-up heading") << Fenster::Aendern << "Einsatzdaten ändern" << 12;
        // This heading has no size set in the theme, so it keeps the application's default size.
        QTest::newRow("settings heading")
            << Fenster::Einstellungen << "ZORNA Server" << QApplication::font().pointSize();
        QTest::newRow("header caption") << Fenster::Erfassung << "Patient" << 12;
        QTest::newRow("settings header caption") << Fenster::Einstellungen << "Einstellungen" << 12;
    }
    void bold_headings_keep_weight_and_size() {
        QFETCH(Fenster, fenster);
        QFETCH(QString, name);
        QFETCH(int, groesse);
        Geladen g(fenster);
        QWidget* w = g.Finden(name);
        QVERIFY(w);
        // All four headings must be Arial, bold and at the size given in their row.
        Schrift_Pruefen(w->font(), groesse, true);
    }
};

QTEST_MAIN(TestWindowTheme)
#include "test_window_theme.moc"
