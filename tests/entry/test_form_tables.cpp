// The real entry form against tables written down independently of the code's own catalogues:
// every field's caption, typing limit and design place, every choice list's entries and wire
// values, and every toolbar button and function key with its action.
#include "entry/caption_field.h"
#include "entry/entry_form.h"
#include "entry/incident_request.h"
#include "link/protocol.h"
#include "link/test_server.h"
#include "masterdata/autofill_grid.h"
#include "support/temp_app.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QToolBar>
#include <QtTest>

namespace {

// Short aliases for the two field groups, to keep the table rows narrow.
constexpr Feldgruppe E = Einsatzfelder;
constexpr Feldgruppe P = Patientenfelder;

constexpr int Frei = 0;           // no typing limit
constexpr int Nicht_Getippt = -1; // chosen from a list, ticked or read-only: never typed
// The height of most rows in the table, in twips.
constexpr int H = 285;

// One field as the tests expect to find it. name is the widget's object name, and max is a typing
// limit or one of Frei and Nicht_Getippt. behaelter is the object name of its parent, and lage is
// its place before Pixel_Rechteck turns it into pixels.
struct Feldzeile {
    QString name;
    QString beschriftung;
    int max;
    QString behaelter; // empty: a hidden field
    QRect lage;        // twips
};

const QString Ep = QStringLiteral("Colorful1");
const QString Pn = QStringLiteral("frame_patient_name");
const QString Si = QStringLiteral("Frame_sichtungen");

// Object names of incident fields, e.g. T1(12) is "sevText1(12)".
QString T1(int nr) {
    return QStringLiteral("sevText1(%1)").arg(nr);
}
QString Pt(int nr) {
    return QStringLiteral("sevPatient(%1)").arg(nr);
}

// 47 incident rows, 40 patient rows and txt_Prefix, 88 in all; rows are found by name, so their
// order does not matter.
QList<Feldzeile> Feldtabelle() {
    QList<Feldzeile> t{
        {T1(12), "Name", 50, Ep, {240, 1200, 7695, H}},
        {T1(13), "Telefon", 20, Ep, {240, 1560, 7695, H}},
        {T1(20), "Nord", 50, Ep, {3960, 2040, 1935, H}},
        {T1(21), "Ost", 50, Ep, {6000, 2040, 1935, H}},
        {T1(4), "Straße", 50, Ep, {240, 2400, 6615, H}},
        {T1(5), "", 10, Ep, {5520, 2400, 2415, H}},
        {T1(7), "Plz / Ort", 5, Ep, {240, 2760, 2415, H}},
        {T1(8), "", 50, Ep, {2760, 2760, 4335, H}},
        {T1(42), "", Nicht_Getippt, Ep, {7200, 2760, 735, H}},
        {T1(9), "Objekt", 50, Ep, {240, 3120, 7695, H}},
        {T1(6), "Zusatzinfo", 50, Ep, {240, 3480, 7695, H}},
        {T1(19), "Stadtteil", 50, Ep, {240, 3840, 7695, H}},
        {T1(24), "außerhalb.g.O.", 5, Ep, {240, 4200, 2415, H}},
        {T1(25), "Nr", 10, Ep, {2400, 4200, 1575, H}},
        {T1(26), "Abt.", 10, Ep, {4080, 4200, 1455, H}},
        {T1(27), "Station", 10, Ep, {5640, 4200, 1695, H}},
        {T1(50), "Kreis", 50, Ep, {240, 4560, 3735, H}},
        {T1(51), "Leitstelle", 50, Ep, {4080, 4560, 3855, H}},
        {T1(11), "Meldebild", 50, Ep, {240, 5400, 5895, H}},
        {T1(16), "Prio", Nicht_Getippt, Ep, {6240, 5400, 1695, H}},
        {T1(10), "Stichwort", 50, Ep, {240, 5760, 6975, H}},
        {T1(15), "SR", Nicht_Getippt, Ep, {7320, 5760, 555, H}},
        {T1(14), "Vermerk", Frei, Ep, {240, 6120, 7695, 1125}},
        {T1(29), "Zielobjekt / Abt", 50, Ep, {240, 7770, 5055, H}},
        {T1(30), "", 50, Ep, {5400, 7770, 2535, H}},
        {T1(31), "ZielStr / HNr", 50, Ep, {240, 8160, 6495, H}},
        {T1(32), "", 10, Ep, {6840, 8160, 1095, H}},
        {T1(44), "Str-Zusatz", 50, Ep, {240, 8550, 7695, H}},
        {T1(33), "Ziel-PLZ / Ort", 5, Ep, {240, 8925, 2295, H}},
        {T1(34), "", 50, Ep, {2640, 8925, 4335, H}},
        {T1(43), "", Nicht_Getippt, Ep, {7080, 8925, 855, H}},
        {T1(1), "Ziel-Arbeitsplatz", 50, Ep, {120, 9600, 3135, H}},
        {T1(0), "", Nicht_Getippt, {}, {}}, // 10, read-only
        {T1(17), "obj_id", Frei, {}, {}},
        {T1(18), "monat", Frei, {}, {}},
        {T1(22), "", 50, {}, {}},
        {T1(23), "objekt-ID", 50, {}, {}},
        {T1(28), "", Nicht_Getippt, {}, {}}, // 10, read-only
        {T1(35), "Nord:", 50, {}, {}},
        {T1(36), "Ost:", 50, {}, {}},
        {T1(37), "Stichwort B / R", 50, {}, {}},
        {T1(38), "", 50, {}, {}},
        {T1(39), "Melder", 30, {}, {}},
        {T1(40), "", 50, {}, {}},
        {T1(41), "zie-ID", 50, {}, {}},
        {T1(52), "Stichwort T / I", 50, {}, {}},
        {T1(53), "", 50, {}, {}},
        {Pt(1), "Nachn/Vorn", 30, Pn, {0, 0, 3855, H}},
        {Pt(0), "", 30, Pn, {4080, 0, 2295, H}},
        {Pt(2), "Geschl.", Nicht_Getippt, Pn, {0, 390, 1935, H}},
        {Pt(3), "", 10, Pn, {3480, 390, 1455, H}},
        {Pt(23), "", 3, Pn, {5880, 390, 495, H}},
        {Pt(4), "Telefon", 20, Pn, {0, 780, 6375, H}},
        {Pt(5), "Wohnort", 5, Pn, {0, 1170, 2295, H}},
        {Pt(6), "", 50, Pn, {2400, 1170, 3015, H}},
        {Pt(63), "", 5, Pn, {5520, 1170, 855, H}},
        {Pt(7), "Straße", 30, Pn, {0, 1560, 5415, H}},
        {Pt(8), "", 10, Pn, {5520, 1560, 855, H}},
        {Pt(101), "Str-Zusatz", 30, Pn, {0, 1920, 6375, H}},
        {Pt(108), "Stadtteil", 50, Pn, {0, 2310, 6375, H}},
        {Pt(9), "Bemerkung", Frei, Pn, {0, 2700, 6375, 510}},
        {Pt(71), "Krankenk.", 30, Pn, {0, 3240, 6375, H}},
        {Pt(25), "Vers.-Nr", 50, Pn, {0, 3630, 5415, H}},
        {Pt(21), "Karten-Nr", 30, Si, {120, 720, 3855, H}},
        {Pt(20), "Verbleib:", 30, Si, {120, 2400, 6135, H}},
        {Pt(17), "TPNummer", 20, Si, {0, 3600, 4215, H}},
        {Pt(18), "TP-Zeit", 16, Si, {0, 3960, 3495, H}},
        {Pt(10), "Transport-Art", Nicht_Getippt, Si, {4680, 3960, 4215, H}},
        {Pt(22), "Rufname", 30, Si, {0, 4320, 4215, H}},
        {Pt(27), "Arztname", 50, Si, {4680, 4320, 4215, H}},
        {Pt(24), "", Nicht_Getippt, {}, {}},
        {"txt_Prefix", "", 20, Si, {4680, 720, 975, H}},
    };
    // The triage rows, 240 apart: date with the row caption, time, officer, category.
    for (int zeile = 0; zeile < 4; ++zeile) {
        // Rows start at 1320 and step 240, and the field numbers step 4. Row 2 is at 1560 with
        // date 51, time 52, officer 53 and category 54.
        const int oben = 1320 + 240 * zeile;
        const int nr = 47 + 4 * zeile;
        t.append({Pt(nr),
                  QStringLiteral("%1. Sichtung").arg(zeile + 1),
                  10,
                  Si,
                  {120, oben, 2295, 240}});
        t.append({Pt(nr + 1), "", 5, Si, {2400, oben, 615, 240}});
        t.append({Pt(nr + 2), "", 30, Si, {3000, oben, 1575, 240}});
        // The category of each row is a choice, matching the Kategorie rows 50, 54, 58 and 62 of
        // the choice table.
        t.append({Pt(nr + 3), "", Nicht_Getippt, Si, {4560, oben, 1695, 240}});
    }
    return t;
}

// Characters every field takes: digits fit dates, times and the age as well as text.
QString Ziffern(int anzahl) {
    // E.g. Ziffern(5) is "11111".
    return QString(anzahl, u'1');
}

struct Auswahlzeile {
    Feldgruppe gruppe;
    int nr;
    QStringList liste;
    bool per_position; // the request carries the position, else the text
};

const QStringList Geschlecht{"", "m", "w", "K"};
const QStringList Kategorie{"", "I - Rot", "II - gelb", "III - grün", "IV - blau", "tot"};
const QStringList Prio{"", "1", "2", "3", "4", "5", "P1", "P2", "P3", "S1", "S2", "S3"};
// 39 entries, the empty one included, so "CY" is at 38.
const QStringList Nation{"",   "AT", "BE", "BA", "BG", "DK", "DE", "EE", "FI", "FR",
                         "GR", "IE", "IS", "IL", "IT", "HR", "LV", "LI", "LT", "LU",
                         "MT", "MK", "ME", "NL", "NO", "PL", "PT", "RO", "SE", "CH",
                         "RS", "SK", "SI", "ES", "CZ", "TN", "TR", "HU", "CY"};
// 31 entries; "Ärzteteam" appears at 15 and at 18.
const QStringList Transportart{"",
                               "liegend",
                               "sitzend",
                               "unter Aufsicht",
                               "Helikopter",
                               "isoliert",
                               "stehend",
                               "Bluttransport",
                               "Einschubtransport",
                               "Tragstuhl",
                               "gehfähig",
                               "Rollstuhl",
                               "Gerätetransport",
                               "Organtransport",
                               "Medikamententransport",
                               "Ärzteteam",
                               "Belassung",
                               "nicht verrechenbar",
                               "Ärzteteam",
                               "1x Sauerstoffset",
                               "2x Sauerstoffset oder mehr",
                               "hinuntertragen",
                               "hinauftragen",
                               "Weihnachtsfahrt",
                               "Organ",
                               "Organ + Ärzte",
                               "Transplant Team",
                               "Materialtransport",
                               "Tagestastenkontrolle",
                               "Blutkonserven",
                               "Blutproben"};

// The nation lists and the two 24 fields are sent as text. Patient 24 offers one empty entry,
// while incident 24 offers none, so for it only the value before any choice is checked.
const QList<Auswahlzeile> Auswahltabelle{
    {P, 2, Geschlecht, true},    {P, 50, Kategorie, true},    {P, 54, Kategorie, true},
    {P, 58, Kategorie, true},    {P, 62, Kategorie, true},    {E, 16, Prio, true},
    {P, 10, Transportart, true}, {P, 63, Nation, false},      {E, 42, Nation, false},
    {E, 43, Nation, false},      {P, 24, {QString()}, false}, {E, 24, {}, false},
};

// What the request carries for a field, read from the form as it is sent.
QString Gesendet(const Form1& form, Feldgruppe gruppe, int nr) {
    // Each call builds a whole list, and the empty second argument leaves patient 21 to its own
    // text.
    return gruppe == E ? Einsatz_Werte(form).at(nr) : Patient_Werte(form, QString()).at(nr);
}

// The form over fresh folders, shown, with its two dialog hooks counted.
struct Formtest {
    Formtest() {
        Form1_Anschluesse a;
        // The hooks only record their names in ablauf, so a test can tell which dialog an action
        // would open without one appearing.
        a.Folgedialog_Oeffnen = [this] { ablauf << "folgedialog"; };
        a.Einstellungsdialog_Oeffnen = [this] { ablauf << "einstellungen"; };
        form = std::make_unique<Form1>(t.app, a);
        form->show();
        // Key clicks need an active window, so the run stops here instead of failing later in odd
        // ways.
        if (!QTest::qWaitForWindowActive(form.get()))
            qFatal("entry form not active");
    }
    // Declared before form, so it is built first and outlives the form at destruction.
    Test_Anwendung t;
    std::unique_ptr<Form1> form;
    QStringList ablauf;
};

} // namespace

class TestFormTables : public QObject {
    Q_OBJECT
private slots:
    // Caption, typing limit and design place of every field; hidden fields are never shown.
    void field_table() {
        Formtest f;
        const QList<Feldzeile> tabelle = Feldtabelle();
        // 47 + 40 fields plus txt_Prefix.
        QCOMPARE(tabelle.size(), 47 + 40 + 1);
        // No captioned field exists beyond the rows of the table.
        QCOMPARE(f.form->findChildren<Beschriftetes_Feld*>().size(), tabelle.size());
        for (const Feldzeile& z : tabelle) {
            auto* feld = f.form->findChild<Beschriftetes_Feld*>(z.name);
            QVERIFY2(feld, qPrintable(z.name));
            const QByteArray name = z.name.toUtf8();
            const char* wo = name.constData();
            QVERIFY2(feld->Beschriftung() == z.beschriftung, wo);
            // Hidden fields are only checked for being hidden; they have no container or place to
            // compare.
            if (z.behaelter.isEmpty()) {
                QVERIFY2(feld->isHidden(), wo);
            } else {
                QVERIFY2(feld->isVisible(), wo);
                QVERIFY2(feld->parentWidget()->objectName() == z.behaelter, wo);
                QVERIFY2(feld->geometry() == Pixel_Rechteck(z.lage), wo);
            }
            if (z.max == Nicht_Getippt)
                continue;
            // One character more than the limit (60 where there is none) is typed.
            const int tippen = z.max == Frei ? 60 : z.max + 1;
            feld->Setze_Text(QString()); // the triage times start with "00:00"
            QTest::keyClicks(feld->Eingabe(), Ziffern(tippen));
            QVERIFY2(feld->Text() == Ziffern(z.max == Frei ? tippen : z.max), wo);
        }
    }

    // Each choice field offers its list in the written order, and choosing each entry in turn
    // puts its position or its text into the request.
    void choice_lists_on_the_wire() {
        Formtest f;
        for (const Auswahlzeile& z : Auswahltabelle) {
            // A label such as "P(50)" for failure messages.
            const QString wo = QStringLiteral("%1(%2)").arg(z.gruppe == E ? "E" : "P").arg(z.nr);
            auto* box = qobject_cast<QComboBox*>(f.form->Feld(z.gruppe, z.nr)->Eingabe());
            QVERIFY2(box, qPrintable(wo));
            QStringList eintraege;
            for (int i = 0; i < box->count(); ++i)
                eintraege << box->itemText(i);
            QCOMPARE(eintraege, z.liste);
            // Before any choice, a field sent by position reads "-1" and one sent by text reads
            // empty.
            QCOMPARE(Gesendet(*f.form, z.gruppe, z.nr),
                     z.per_position ? QStringLiteral("-1") : QString());
            if (box->isVisible())
                box->setFocus();
            for (int position = 0; position < z.liste.size(); ++position) {
                // A shown box is driven by Down keys from its focused state, so the n-th press
                // must select position n - 1; a hidden box cannot take keys and is set directly.
                if (box->isVisible())
                    QTest::keyClick(box, Qt::Key_Down);
                else
                    box->setCurrentIndex(position);
                const QString erwartet =
                    z.per_position ? QString::number(position) : z.liste[position];
                QVERIFY2(Gesendet(*f.form, z.gruppe, z.nr) == erwartet,
                         qPrintable(wo + " position " + QString::number(position)));
            }
        }
    }

    // Every toolbar button and every function key, with what it does: clearing, the two
    // dialogs, sending, closing, a jump into a section. Keys hide the drop-down grid; the
    // toolbar leaves it. They start in "Name", which leaves the grid to the form.
    void buttons_and_keys_data() {
        // A null string here selects a key press at the isNull check below; any other value names
        // the toolbar action.
        QTest::addColumn<QString>("werkzeug"); // toolbar key; unset: a key is pressed
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("start"); // the field focused before
        QTest::addColumn<QString>("wirkung");
        QTest::addColumn<QString>("fokus"); // the field focused afterwards
        QTest::addColumn<bool>("grid_weg");
        // Default-constructed, so null, unlike the literals in the toolbar rows.
        const QString kein;
        const QString name = T1(12);
        QTest::newRow("(F1) Leeren") << "neu" << 0 << name << "geleert" << name << false;
        QTest::newRow("(F2) ändern") << "aendern" << 0 << name << "folgedialog" << name << false;
        QTest::newRow("(F3) Senden") << "senden" << 0 << name << "gesendet" << name << false;
        QTest::newRow("Einstellungen")
            << "settings" << 0 << name << "einstellungen" << name << false;
        QTest::newRow("Hilfe") << "" << 0 << name << "" << name << false;
        QTest::newRow("Programmende") << "ende" << 0 << name << "geschlossen" << name << false;
        // Unlike their toolbar twins, the F1 to F3 keys also hide the grid.
        QTest::newRow("F1") << kein << int(Qt::Key_F1) << name << "geleert" << name << true;
        QTest::newRow("F2") << kein << int(Qt::Key_F2) << name << "folgedialog" << name << true;
        QTest::newRow("F3") << kein << int(Qt::Key_F3) << name << "gesendet" << name << true;
        // F4 does nothing visible and leaves the grid shown.
        QTest::newRow("F4") << kein << int(Qt::Key_F4) << name << "" << name << false;
        // F5 starts in Telefon and must move focus back to Name.
        QTest::newRow("F5") << kein << int(Qt::Key_F5) << T1(13) << "" << name << true;
        // F6 to F9 jump to Straße, Meldebild, the patient name and Zielobjekt.
        QTest::newRow("F6") << kein << int(Qt::Key_F6) << name << "" << T1(4) << true;
        QTest::newRow("F7") << kein << int(Qt::Key_F7) << name << "" << T1(11) << true;
        QTest::newRow("F8") << kein << int(Qt::Key_F8) << name << "" << Pt(1) << true;
        QTest::newRow("F9") << kein << int(Qt::Key_F9) << name << "" << T1(29) << true;
        QTest::newRow("Esc") << kein << int(Qt::Key_Escape) << name << "" << name << true;
    }
    void buttons_and_keys() {
        QFETCH(QString, werkzeug);
        QFETCH(int, taste);
        QFETCH(QString, start);
        QFETCH(QString, wirkung);
        QFETCH(QString, fokus);
        QFETCH(bool, grid_weg);
        Formtest f;
        Testserver server;
        // Points the form at a local test server, whose connection count proves that no other
        // action sends.
        f.t.app.einstellungen.Server_Host = QStringLiteral("127.0.0.1");
        f.t.app.einstellungen.Server_Port = qint16(server.Port());
        // Fields 4 and 11 are filled so that sending asks no question; field 4 being empty
        // afterwards also shows that clearing ran.
        f.form->Setze_Text(E, 4, "Markt"); // complete: sending asks nothing
        f.form->Setze_Text(E, 11, "Sturz");
        QWidget* anfang = f.form->findChild<Beschriftetes_Feld*>(start)->Eingabe();
        anfang->setFocus();
        // Shown before each action, so grid_weg tells whether that action hid it.
        f.form->Grid()->show();
        if (werkzeug.isNull()) {
            QTest::keyClick(anfang, Qt::Key(taste));
        } else {
            QAction* aktion = f.form->Werkzeug(werkzeug);
            QVERIFY(aktion);
            QTest::mouseClick(f.form->Werkzeugleiste()->widgetForAction(aktion), Qt::LeftButton);
        }
        QCOMPARE(f.form->Text(E, 4).isEmpty(), wirkung == "geleert");
        QCOMPARE(f.ablauf.contains("folgedialog"), wirkung == "folgedialog");
        QCOMPARE(f.ablauf.contains("einstellungen"), wirkung == "einstellungen");
        QCOMPARE(f.form->isVisible(), wirkung != "geschlossen");
        if (wirkung == "gesendet")
            QTRY_VERIFY(server.Empfangen.startsWith(Protokoll::MOBILE_ERFASSUNG.toLatin1() + '\t'));
        else
            QCOMPARE(server.Verbindungen, 0);
        // No action may leave a message behind, not even sending.
        QVERIFY(f.t.meldungen.eintraege.isEmpty());
        QCOMPARE(f.form->Grid()->isHidden(), grid_weg);
        // A closed form has no focused field to check.
        if (wirkung != "geschlossen")
            QCOMPARE(QApplication::focusWidget(),
                     f.form->findChild<Beschriftetes_Feld*>(fokus)->Eingabe());
    }
};

// The widget tests need a full application object, unlike the GUI-less record test.
QTEST_MAIN(TestFormTables)
#include "test_form_tables.moc"
