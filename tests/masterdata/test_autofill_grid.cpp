#include "fixture.h"
#include "masterdata/autofill_grid.h"
#include "masterdata/database.h"
#include "masterdata/lookup.h"
#include "masterdata/lookup_controller.h"
#include "support/temp_app.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

struct Feld {
    Feldgruppe gruppe;
    int nr;
};

// Entry fields in tab order: a small stand-in for the entry form.
const QList<Feld> Felder = {
    {Einsatzfelder, 12},   {Einsatzfelder, 13},  {Einsatzfelder, 4},   {Einsatzfelder, 5},
    {Einsatzfelder, 7},    {Einsatzfelder, 8},   {Einsatzfelder, 9},   {Einsatzfelder, 6},
    {Einsatzfelder, 19},   {Einsatzfelder, 11},  {Einsatzfelder, 16},  {Einsatzfelder, 10},
    {Einsatzfelder, 15},   {Einsatzfelder, 29},  {Einsatzfelder, 30},  {Einsatzfelder, 31},
    {Einsatzfelder, 32},   {Patientenfelder, 7}, {Patientenfelder, 8}, {Patientenfelder, 22},
    {Patientenfelder, 27}, {Einsatzfelder, 34},
};

// The streets as a view whose rows never end: after the real ones come "Hauptallee 100",
// "Hauptallee 101", ..., each made slowly from a large random blob. A lookup finds its
// hundred rows when the text matches those, and scans far longer than any test when it does
// not ("Hauptq"), as the work bound of a statement counts steps, not time: a stand-in for a
// slow scan of a large table.
const char* const Endlose_Strassen = R"sql(
ALTER TABLE tab_straszen RENAME TO strassen_echt;
CREATE VIEW tab_straszen AS SELECT * FROM strassen_echt UNION ALL
  SELECT * FROM (WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM n)
  SELECT i, '37000', 'Endlosdorf', 'Hauptallee ' || i || substr(hex(randomblob(100000)), 1, 0),
    NULL, 0.0, 0.0, NULL, NULL, NULL FROM n);
)sql";

const QRect Panel(10, 20, 600, 500);
constexpr int Sichtungen_Links = 300;

// A window with line edits for some fields that behaves like the entry form: Enter moves
// to the next field, and the fields report focus and key releases to the controller.
class Testformular : public QWidget, public Einsatzmaske, public Maskenumgebung {
public:
    explicit Testformular(Anwendung& app) {
        resize(1200, 800);
        for (const Feld& f : Felder) {
            auto* edit = new QLineEdit(this);
            edit->setGeometry(10, 30 * int(m_Edits.size()), 200, 25);
            edit->installEventFilter(this);
            m_Edits.insert(Schluessel(f.gruppe, f.nr), edit);
            m_Felder.insert(edit, f);
        }
        knopf = new QPushButton(QStringLiteral("+ GebDat"), this);
        knopf->setGeometry(220, 10, 80, 25);
        grid = new Autofill_Grid(this);
        steuerung = new Nachschlage_Steuerung(app, *this, *this, *grid, this);
    }

    QLineEdit* Edit(Feldgruppe g, int nr) const { return m_Edits.value(Schluessel(g, nr)); }

    QString Text(Feldgruppe g, int nr) const override {
        const QLineEdit* edit = Edit(g, nr);
        return edit ? edit->text() : m_Weitere.value(Schluessel(g, nr));
    }
    void Setze_Text(Feldgruppe g, int nr, const QString& text) override {
        if (QLineEdit* edit = Edit(g, nr))
            edit->setText(text);
        else
            m_Weitere[Schluessel(g, nr)] = text;
    }
    int Auswahl(Feldgruppe g, int nr) const override {
        return auswahl.value(Schluessel(g, nr), -1);
    }
    void Setze_Auswahl(Feldgruppe g, int nr, int position) override {
        auswahl[Schluessel(g, nr)] = position;
    }
    QStringList Liste(Feldgruppe, int) const override { return {"A", "DE"}; }
    void Setze_Haken(Feldgruppe g, int nr, int zustand) override {
        haken[Schluessel(g, nr)] = zustand;
    }

    void Fokus_Weiter() override { focusNextChild(); }
    void Fokus_Zurueck() override { focusPreviousChild(); }
    void Fokus_Setzen(Feldgruppe g, int nr) override { Edit(g, nr)->setFocus(); }
    QRect Einsatzpanel() const override { return Panel; }
    int Sichtungen_Links() const override { return ::Sichtungen_Links; }
    QSize Innengroesse() const override { return size(); }

    static int Schluessel(Feldgruppe g, int nr) { return g * 1000 + nr; }

    QPushButton* knopf;
    Autofill_Grid* grid;
    Nachschlage_Steuerung* steuerung;
    QMap<int, int> auswahl;
    QMap<int, int> haken;

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override {
        const auto it = m_Felder.constFind(qobject_cast<QLineEdit*>(objekt));
        if (it == m_Felder.constEnd())
            return false;
        if (event->type() == QEvent::FocusIn)
            steuerung->Feld_Fokus(it->gruppe, it->nr);
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return) {
            steuerung->Enter_Gedrueckt(it->gruppe, it->nr);
            focusNextChild();
            return true;
        }
        if (event->type() == QEvent::KeyRelease)
            steuerung->Taste_Losgelassen(it->gruppe, it->nr, static_cast<QKeyEvent*>(event)->key());
        return false;
    }

private:
    QMap<int, QLineEdit*> m_Edits;
    QMap<QLineEdit*, Feld> m_Felder;
    QMap<int, QString> m_Weitere;
};

} // namespace

class TestAutofillGrid : public QObject {
    Q_OBJECT

    Test_Anwendung t;
    std::unique_ptr<Testformular> form;

    QLineEdit* Tippen(Feldgruppe g, int nr, const QString& text) {
        QLineEdit* edit = form->Edit(g, nr);
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, text);
        return edit;
    }
    // The master database with endless streets, opened without search index, in place of
    // the fixture's until the guard goes.
    struct Endlose_Stammdaten {
        Anwendung& app;
        std::shared_ptr<Datenbank> vorher = app.Stammdaten_DB;
        QTemporaryDir ordner;
        explicit Endlose_Stammdaten(Anwendung& a) : app(a) {
            const QString pfad = ordner.filePath("Stammdaten.db3");
            Datenbank_Anlegen(pfad, QString(Fixture_Sql) + Endlose_Strassen);
            app.Stammdaten_DB = std::make_shared<Datenbank>();
            app.Stammdaten_DB->Oeffnen(pfad);
        }
        ~Endlose_Stammdaten() { app.Stammdaten_DB = vorher; }
    };
    // The street field's rows for a text, found by the plain statements on this thread.
    QList<QStringList> Strassenzeilen(const QString& text) {
        return *Nachschlage_Zeilen(t.app.Stammdaten_DB, *Nachschlagefeld_Zu(Einsatzfelder, 4),
                                   text);
    }
    // A key as the user presses it: press and release go to whichever field has the focus.
    void Taste(Qt::Key taste) {
        QTest::keyClick(form->windowHandle(), taste);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase() {
        Datenbank_Anlegen(t.app.ordner.Stammdaten_Pfad(), Fixture_Sql);
        Stammdaten_Oeffnen(t.app);
        QVERIFY(t.app.Stammdaten_DB->Suchindex_Abwarten());
    }
    void init() {
        form = std::make_unique<Testformular>(t.app);
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup() { form.reset(); }

    void set_up_hidden_with_fifteen_columns() {
        Autofill_Grid* grid = form->grid;
        QVERIFY(grid->isHidden());
        QCOMPARE(grid->objectName(), QString("grid_autofill"));
        QCOMPARE(grid->columnCount(), 15);
        QVERIFY(grid->isColumnHidden(0));
        QCOMPARE(grid->horizontalHeaderItem(14)->text(), QString("S14"));
        QCOMPARE(grid->Breite(1), 300);
        QCOMPARE(grid->Breite(11), 2000);
        QCOMPARE(grid->Breite(12), 1000);
        QCOMPARE(grid->focusPolicy(), Qt::NoFocus);
    }

    // Haupt, Down twice, Enter: the third row is taken over and the focus is in the
    // house number.
    // Typing while every lookup scans: no keystroke waits for a scan, a newer text ends the
    // scan of the older one (else "Haupt" waits behind the endless "Hauptq"), and whenever the
    // grid shows rows they are those of the text in the field at that moment.
    void typing_never_waits_for_a_scan() {
        Endlose_Stammdaten stammdaten(t.app);
        QLineEdit* edit = form->Edit(Einsatzfelder, 4);
        Autofill_Grid* grid = form->grid;
        QList<QPair<QString, QList<QStringList>>> gezeigt;
        connect(grid, &Autofill_Grid::Zeile_Gewechselt, this, [&] {
            QList<QStringList> zeilen;
            for (int r = 0; r < grid->rowCount(); ++r)
                zeilen << grid->Zeile(r).mid(0, 6);
            gezeigt.append({edit->text(), zeilen});
        });
        int takte = 0;
        QTimer uhr;
        connect(&uhr, &QTimer::timeout, this, [&] { ++takte; });
        uhr.start(5);
        edit->setFocus();
        for (const QChar zeichen : QStringLiteral("Haupt")) {
            QTest::keyClicks(edit, zeichen);
            QCoreApplication::processEvents();
        }
        // The rows of "Haupt" are on their way when the next key comes.
        t.app.Stammdaten_DB->Hintergrund_Abwarten();
        QTest::keyClick(edit, Qt::Key_Q);
        QCOMPARE(edit->text(), QString("Hauptq"));
        const int bisher = takte;
        QTRY_VERIFY(takte >= bisher + 3);
        QVERIFY(grid->isHidden());

        QTest::keyClick(edit, Qt::Key_Backspace);
        QTRY_VERIFY(!grid->isHidden());
        QCOMPARE(grid->rowCount(), 101);
        QCOMPARE(grid->item(0, 5)->text(), QString("Hauptstraße"));
        QCOMPARE(grid->item(99, 5)->text(), QString("Hauptallee 197"));
        QVERIFY(!gezeigt.isEmpty());
        for (const auto& [text, zeilen] : std::as_const(gezeigt)) {
            QList<QStringList> erwartet;
            for (const QStringList& zeile : Strassenzeilen(text))
                erwartet << zeile.mid(0, 6);
            QVERIFY2(zeilen == erwartet, qPrintable("rows shown for " + text));
        }
    }

    // The form is cleared (as F1 does) while the scan for the field's text runs: its rows
    // are dropped when they come.
    void rows_of_a_text_set_aside_without_a_key_are_dropped() {
        Endlose_Stammdaten stammdaten(t.app);
        QLineEdit* edit = Tippen(Einsatzfelder, 4, "Haupt");
        QSignalSpy beendet(form->steuerung, &Nachschlage_Steuerung::Suche_Beendet);
        edit->clear();
        t.app.Stammdaten_DB->Hintergrund_Abwarten();
        QTRY_COMPARE(beendet.count(), 1);
        QVERIFY(form->grid->isHidden());
    }

    // A key that acts on the grid while the scan for the text in the field runs waits for
    // its rows; when they do not come in time it acts as without a grid and no rows of
    // another text are ever taken over.
    void keys_on_the_grid_while_a_scan_runs_data() {
        QTest::addColumn<bool>("geloescht");
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("strasse");
        QTest::addColumn<int>("fokus");
        QTest::addColumn<int>("zeile");
        QTest::newRow("Enter takes over the first row of the text")
            << true << int(Qt::Key_Return) << "Hauptstraße" << 5 << -1;
        QTest::newRow("Down moves to the second row of the text")
            << true << int(Qt::Key_Down) << "Haupt" << 4 << 1;
        QTest::newRow("Enter without rows in time moves on")
            << false << int(Qt::Key_Return) << "Hauptq" << 5 << -1;
    }
    void keys_on_the_grid_while_a_scan_runs() {
        QFETCH(bool, geloescht);
        QFETCH(int, taste);
        QFETCH(QString, strasse);
        QFETCH(int, fokus);
        QFETCH(int, zeile);
        Endlose_Stammdaten stammdaten(t.app);
        QLineEdit* edit = Tippen(Einsatzfelder, 4, "Hauptq");
        if (geloescht)
            QTest::keyClick(edit, Qt::Key_Backspace);
        QVERIFY(form->grid->isHidden());
        Taste(Qt::Key(taste));
        QCOMPARE(form->Text(Einsatzfelder, 4), strasse);
        QCOMPARE(QApplication::focusWidget(), form->Edit(Einsatzfelder, fokus));
        QCOMPARE(form->Text(Einsatzfelder, 8),
                 QString(strasse == "Hauptstraße" ? "Duderstadt" : ""));
        if (zeile >= 0)
            QCOMPARE(form->steuerung->Grid_Zeile(), zeile);
        QCOMPARE(form->grid->isHidden(), zeile < 0);
    }

    void keyboard_walk_takes_the_third_row_over() {
        Tippen(Einsatzfelder, 4, "Haupt");
        Autofill_Grid* grid = form->grid;
        QVERIFY(!grid->isHidden());
        QCOMPARE(grid->rowCount(), 3);
        QCOMPARE(form->steuerung->Grid_Zeile(), 0);
        QCOMPARE(form->steuerung->Gewaehlte_ID(), 2);
        Taste(Qt::Key_Down);
        QCOMPARE(form->steuerung->Gewaehlte_ID(), 3);
        Taste(Qt::Key_Down);
        QCOMPARE(form->steuerung->Grid_Zeile(), 2);
        Taste(Qt::Key_Down);
        QCOMPARE(form->steuerung->Grid_Zeile(), 2);
        QCOMPARE(QApplication::focusWidget(), form->Edit(Einsatzfelder, 4));
        Taste(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), form->Edit(Einsatzfelder, 5));
        QVERIFY(grid->isHidden());
        QCOMPARE(form->Text(Einsatzfelder, 9), QString("Grundschule Bovenden"));
        QCOMPARE(form->Text(Einsatzfelder, 4), QString("Hauptstraße"));
        QCOMPARE(form->Text(Einsatzfelder, 5), QString("5"));
        QCOMPARE(form->Text(Einsatzfelder, 17), QString("2"));
        QCOMPARE(form->auswahl.value(Testformular::Schluessel(Einsatzfelder, 42)), 1);
    }

    // Enter takes the row over under the lookup field's successor number, also where the
    // next control in the tab order is another one.
    void enter_takes_over_under_the_successor_data() {
        QTest::addColumn<int>("gruppe");
        QTest::addColumn<int>("feld");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("geschrieben");
        QTest::addColumn<QString>("wert");
        QTest::newRow("object, focus lands in Zusatzinfo")
            << 1 << 9 << "klinik" << 9 << "Universitätsmedizin";
        QTest::newRow("destination place, focus lands on a button")
            << 1 << 34 << "hann." << 34 << "Hann. Münden";
        QTest::newRow("doctor, successor 65 is no field")
            << 2 << 27 << "beck" << 27 << "Dr. Anna Becker";
        QTest::newRow("home street") << 2 << 7 << "Weender" << 7 << "Weender Straße";
    }
    void enter_takes_over_under_the_successor() {
        QFETCH(int, gruppe);
        QFETCH(int, feld);
        QFETCH(QString, text);
        QFETCH(int, geschrieben);
        QFETCH(QString, wert);
        QLineEdit* edit = Tippen(Feldgruppe(gruppe), feld, text);
        QVERIFY(!form->grid->isHidden());
        Taste(Qt::Key_Return);
        QVERIFY(form->grid->isHidden());
        QVERIFY(QApplication::focusWidget() != edit);
        QCOMPARE(form->Text(Feldgruppe(gruppe), geschrieben), wert);
    }

    void too_short_hides_and_escape_keeps_it_closed() {
        QLineEdit* edit = Tippen(Einsatzfelder, 4, "Ha");
        QVERIFY(form->grid->isHidden());
        QTest::keyClick(edit, Qt::Key_U);
        QVERIFY(!form->grid->isHidden());
        Taste(Qt::Key_Escape);
        QVERIFY(form->grid->isHidden());
        QCOMPARE(form->grid->rowCount(), 3);
        QCOMPARE(QApplication::focusWidget(), edit);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QVERIFY(form->grid->isHidden());
    }

    void focus_moves_without_grid_data() {
        QTest::addColumn<int>("gruppe");
        QTest::addColumn<int>("feld");
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("ziel_gruppe");
        QTest::addColumn<int>("ziel");
        QTest::newRow("Down moves on") << 1 << 13 << int(Qt::Key_Down) << 1 << 4;
        QTest::newRow("Up moves back") << 1 << 4 << int(Qt::Key_Up) << 1 << 13;
        QTest::newRow("patient Down") << 2 << 7 << int(Qt::Key_Down) << 2 << 8;
        QTest::newRow("Enter released in Zusatzinfo goes to Meldebild")
            << 1 << 9 << int(Qt::Key_Return) << 1 << 11;
        QTest::newRow("Enter in a patient field just moves on")
            << 2 << 8 << int(Qt::Key_Return) << 2 << 22;
    }
    void focus_moves_without_grid() {
        QFETCH(int, gruppe);
        QFETCH(int, feld);
        QFETCH(int, taste);
        QFETCH(int, ziel_gruppe);
        QFETCH(int, ziel);
        form->Edit(Feldgruppe(gruppe), feld)->setFocus();
        Taste(Qt::Key(taste));
        QCOMPARE(QApplication::focusWidget(), form->Edit(Feldgruppe(ziel_gruppe), ziel));
        QVERIFY(form->grid->isHidden());
    }

    void single_click_takes_the_row_over() {
        QLineEdit* edit = Tippen(Patientenfelder, 22, "83");
        Autofill_Grid* grid = form->grid;
        QVERIFY(!grid->isHidden());
        QCOMPARE(form->steuerung->Uebernahme_Index(), 27);
        const QRect zelle = grid->visualItemRect(grid->item(0, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, zelle.center());
        QVERIFY(grid->isHidden());
        QCOMPARE(edit->text(), QString("Rettung Göttingen 1/83-1"));
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(form->steuerung->Gewaehlte_ID(), 1);
    }

    // The release of an Enter that took a row over can land outside the entry fields (after
    // the destination place comes a button); a later click in the grid must still take over.
    void click_after_an_enter_released_outside_the_fields() {
        Tippen(Einsatzfelder, 34, "hann.");
        Taste(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), form->knopf);
        QLineEdit* edit = Tippen(Patientenfelder, 22, "83");
        Autofill_Grid* grid = form->grid;
        QVERIFY(!grid->isHidden());
        const QRect zelle = grid->visualItemRect(grid->item(0, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, zelle.center());
        QVERIFY(grid->isHidden());
        QCOMPARE(edit->text(), QString("Rettung Göttingen 1/83-1"));
    }

    void click_on_a_later_street_row() {
        Tippen(Einsatzfelder, 4, "Haupt");
        Autofill_Grid* grid = form->grid;
        const QRect zelle = grid->visualItemRect(grid->item(1, 2));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, zelle.center());
        QCOMPARE(form->Text(Einsatzfelder, 8), QString("Bovenden"));
        QCOMPARE(form->Text(Einsatzfelder, 19), QString("Lenglern"));
        QCOMPARE(form->steuerung->Grid_Zeile(), 1);
        QCOMPARE(form->steuerung->Gewaehlte_ID(), 3);
    }

    void report_picture_brings_its_dispatch_suggestion() {
        Tippen(Einsatzfelder, 11, "Atem");
        QCOMPARE(form->steuerung->Gewaehlte_ID(), 201);
        Taste(Qt::Key_Return);
        QCOMPARE(form->Text(Einsatzfelder, 11), QString("Atemnot"));
        QCOMPARE(form->Text(Einsatzfelder, 10), QString("RD 2"));
        QCOMPARE(form->auswahl.value(Testformular::Schluessel(Einsatzfelder, 16)), 2);
        QCOMPARE(form->haken.value(Testformular::Schluessel(Einsatzfelder, 15)), 1);
    }

    // A lookup sets only the widths its kind names.
    void widths_stay_as_the_last_lookup_left_them() {
        Tippen(Einsatzfelder, 10, "K");
        const QList<int> stichwort = {6000, 1000, 1000, 0, 0, 0};
        for (int s = 2; s <= 7; ++s)
            QCOMPARE(form->grid->Breite(s), stichwort[s - 2]);
        Tippen(Patientenfelder, 22, "8");
        const QList<int> fahrzeug = {3000, 1000, 1000, 0, 0, 0};
        for (int s = 2; s <= 7; ++s) {
            QCOMPARE(form->grid->Breite(s), fahrzeug[s - 2]);
            QCOMPARE(form->grid->isColumnHidden(s - 1), fahrzeug[s - 2] == 0);
        }
    }

    void function_keys_are_left_to_the_incident_form_data() {
        QTest::addColumn<int>("gruppe");
        QTest::addColumn<int>("feld");
        QTest::addColumn<bool>("offen");
        QTest::newRow("incident field") << 1 << 4 << false;
        QTest::newRow("patient field") << 2 << 7 << true;
    }
    void function_keys_are_left_to_the_incident_form() {
        QFETCH(int, gruppe);
        QFETCH(int, feld);
        QFETCH(bool, offen);
        QLineEdit* edit = form->Edit(Feldgruppe(gruppe), feld);
        edit->setText("Haupt");
        edit->setFocus();
        QTest::keyRelease(edit, Qt::Key_F7);
        QCOMPARE(!form->grid->isHidden(), offen);
    }

    void non_lookup_field_hides_the_grid_but_the_name_does_not() {
        Tippen(Einsatzfelder, 4, "Haupt");
        QTest::keyClick(form->Edit(Einsatzfelder, 12), Qt::Key_A);
        QVERIFY(!form->grid->isHidden());
        QTest::keyClick(form->Edit(Einsatzfelder, 13), Qt::Key_1);
        QVERIFY(form->grid->isHidden());
    }

    // Placement: left and top from the table, width and height from the window's inner
    // size less the grid's edges before the move.
    void placement_data() {
        QTest::addColumn<int>("gruppe");
        QTest::addColumn<int>("feld");
        QTest::addColumn<int>("oben");
        QTest::addColumn<int>("hoehe");
        const int rest = 800 - 70 - 4;
        QTest::newRow("street") << 1 << 4 << 7080 / 15 << rest;
        QTest::newRow("caller's phone") << 1 << 13 << 7080 / 15 << rest;
        QTest::newRow("destination street") << 1 << 31 << Panel.top() << 7695 / 15;
        QTest::newRow("destination object") << 1 << 29 << Panel.top() << 7695 / 15;
        QTest::newRow("destination place") << 1 << 34 << Panel.top() << 7695 / 15;
        QTest::newRow("vehicle") << 2 << 22 << Panel.top() << 7815 / 15;
        QTest::newRow("home street") << 2 << 7 << 5880 / 15 << rest;
    }
    void placement() {
        QFETCH(int, gruppe);
        QFETCH(int, feld);
        QFETCH(int, oben);
        QFETCH(int, hoehe);
        QLineEdit* edit = form->Edit(Feldgruppe(gruppe), feld);
        edit->setFocus();
        form->grid->setGeometry(50, 70, 10, 10);
        QTest::keyRelease(edit, Qt::Key_X);
        QCOMPARE(form->grid->geometry(), QRect(Panel.left(), oben, 1200 - 50 - 4, hoehe));
    }

    void patient_focus_sets_the_left_edge_data() {
        QTest::addColumn<int>("feld");
        QTest::addColumn<int>("links");
        QTest::newRow("vehicle") << 22 << 0;
        QTest::newRow("doctor") << 27 << Sichtungen_Links;
        QTest::newRow("home street") << 7 << Sichtungen_Links;
    }
    void patient_focus_sets_the_left_edge() {
        QFETCH(int, feld);
        QFETCH(int, links);
        form->grid->move(123, 45);
        form->Edit(Patientenfelder, feld)->setFocus();
        QCOMPARE(form->grid->pos(), QPoint(links, 45));
        QCOMPARE(form->steuerung->Aktive_Feldgruppe(), 2);
    }
};

QTEST_MAIN(TestAutofillGrid)
#include "test_autofill_grid.moc"
