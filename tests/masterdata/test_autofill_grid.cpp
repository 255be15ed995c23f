#include "fixture.h"
#include "masterdata/autofill_grid.h"
#include "masterdata/database.h"
#include "masterdata/lookup_controller.h"
#include "support/temp_app.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

namespace {

struct Feld {
    Feldgruppe gruppe;
    int nr;
};

// Entry fields in tab order: a small stand-in for the entry form.
const QList<Feld> Felder = {
    {Einsatzfelder, 12},  {Einsatzfelder, 13},   {Einsatzfelder, 4},    {Einsatzfelder, 5},
    {Einsatzfelder, 7},   {Einsatzfelder, 8},    {Einsatzfelder, 9},    {Einsatzfelder, 6},
    {Einsatzfelder, 19},  {Einsatzfelder, 11},   {Einsatzfelder, 10},   {Einsatzfelder, 29},
    {Einsatzfelder, 30},  {Einsatzfelder, 31},   {Einsatzfelder, 32},   {Patientenfelder, 7},
    {Patientenfelder, 8}, {Patientenfelder, 22}, {Patientenfelder, 27},
};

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
    // A key as the user presses it: press and release go to whichever field has the focus.
    void Taste(Qt::Key taste) {
        QTest::keyClick(form->windowHandle(), taste);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase() {
        Datenbank_Anlegen(t.app.ordner.Stammdaten_Pfad(), Fixture_Sql);
        Stammdaten_Oeffnen(t.app);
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
};

QTEST_MAIN(TestAutofillGrid)
#include "test_autofill_grid.moc"
