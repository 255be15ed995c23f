/*
 * Tests the master-data lookups against a small fixture database. For a field group and field
 * number, Nachschlage_Zeilen returns the grid rows for a typed text. Zeile_Uebernehmen then writes
 * one chosen row into a Test_Maske, and its protokoll of entries such as "T7=37120" is compared in
 * order with the expected list. The shared Test_Anwendung t is opened once in initTestCase with
 * its search index built and awaited, so every slot that uses t queries indexed tables. Slots that
 * need a different database, or none, build their own Test_Anwendung.
 */
#include "fixture.h"
#include "masterdata/database.h"
#include "masterdata/dispatch_suggestion.h"
#include "masterdata/lookup.h"
#include "masterdata/takeover.h"
#include "support/temp_app.h"

#include <QElapsedTimer>
#include <QtTest>

namespace {

// Joins each row's columns with '|' so a whole result compares as one QStringList and a failure
// prints readable rows; for example {"1", "", "37073"} becomes "1||37073", with an empty column
// showing as two bars side by side.
QStringList Als_Text(const QList<QStringList>& zeilen) {
    QStringList texte;
    for (const QStringList& zeile : zeilen)
        texte << zeile.join(QLatin1Char('|'));
    return texte;
}

// Expected street rows in Als_Text form, in the column order the street lookup returns them;
// several data rows below reuse them.
const QString Strasse_1 =
    "1||37073|Göttingen|Innenstadt|Weender Straße||51.5|9.9|LK Göttingen|LS Göttingen";
const QString Strasse_2 = "2||37115|Duderstadt||Hauptstraße||51.51|10.25|LK Göttingen|LS Göttingen";
const QString Strasse_3 =
    "3||37120|Bovenden|Lenglern|Hauptstraße||51.58|9.92|LK Göttingen|LS Göttingen";
// The object row that a street search lists after the matching streets, as the "streets then
// objects" row shows.
const QString Schule_Als_Objektzeile =
    "2|Grundschule Bovenden|37120|Bovenden||Hauptstraße|5|51.587|9.926||";
// One expected row shared by the lookups by synonym, by district#name and by alarm ID.
const QString Klinikum =
    "1|Universitätsmedizin|37075|Göttingen|Weende|Robert-Koch-Straße|40|51.55|9.94|A-ID:KH01||";

} // namespace

// Slots share t, so initTestCase must have filled and indexed its database before any lookup runs;
// slots that change the database work on their own Test_Anwendung instead.
class TestLookup : public QObject {
    Q_OBJECT

    Test_Anwendung t;

    // The result comes back through an out parameter because QVERIFY returns from the function it
    // is in, which only compiles in a void function. A failed check ends this helper early, and
    // the caller's later comparison then fails as well.
    void Fuellen(Feldgruppe gruppe, int feld, const QString& text, QList<QStringList>& zeilen) {
        const Nachschlagefeld* f = Nachschlagefeld_Zu(gruppe, feld);
        QVERIFY(f);
        // An empty optional means the text was not searched at all, for example when it is too
        // short; here a search is required.
        const auto ergebnis = Nachschlage_Zeilen(t.app.Stammdaten_DB, *f, text);
        QVERIFY(ergebnis.has_value());
        zeilen = *ergebnis;
    }

private slots:
    // Creates the fixture database at the application's master path, opens it, and waits for the
    // index build, so the slots below compare rows that came through the index.
    void initTestCase() {
        Datenbank_Anlegen(t.app.ordner.Stammdaten_Pfad(), Fixture_Sql);
        Stammdaten_Oeffnen(t.app);
        QVERIFY(t.app.Stammdaten_DB);
        QVERIFY(t.app.Stammdaten_DB->Suchindex_Abwarten());
        QVERIFY(t.app.Stammdaten_DB->Indiziert("tab_straszen"));
    }

    // Every lookup field: the grid rows for a text, then what taking one row over writes.
    void lookup_and_takeover_data() {
        // gruppe is cast to Feldgruppe, zeile is the index of the row taken over, and geschrieben
        // is the exact protokoll that taking it over must produce.
        QTest::addColumn<int>("gruppe");
        QTest::addColumn<int>("feld");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<QStringList>("geschrieben");

        // What taking Strasse_1 over writes, shared by two rows. The order matters because
        // QCOMPARE compares the lists element by element.
        const QStringList strasse_1_ort = {
            "T9=",     "T7=37073", "T8=Göttingen",     "T19=Innenstadt",   "T4=Weender Straße",
            "T5=",     "A42=2",    "T50=LK Göttingen", "T51=LS Göttingen", "T20=51.5",
            "T21=9.9", "T17=1"};
        // "Landstr" appears nowhere in Strasse_1's text, so this row is found only through a
        // synonym in the fixture.
        QTest::newRow("street, synonym")
            << 1 << 4 << "Landstr" << QStringList{Strasse_1} << 0 << strasse_1_ort;
        // Three rows come back with the streets first. Choosing zeile 2 takes the object row over,
        // and its empty columns are still written, as "T19=", "T50=" and "T51=".
        QTest::newRow("street, streets then objects")
            << 1 << 4 << "haupt" << QStringList{Strasse_2, Strasse_3, Schule_Als_Objektzeile} << 2
            << QStringList{"T9=Grundschule Bovenden",
                           "T7=37120",
                           "T8=Bovenden",
                           "T19=",
                           "T4=Hauptstraße",
                           "T5=5",
                           "A42=2",
                           "T50=",
                           "T51=",
                           "T20=51.587",
                           "T21=9.926",
                           "T17=2"};
        // The text before '#' narrows the place and the text after it the street: Duderstadt's
        // Hauptstraße drops out, while the street and the school in Bovenden remain.
        QTest::newRow("street, place#street")
            << 1 << 4 << "Bovenden#Haupt" << QStringList{Strasse_3, Schule_Als_Objektzeile} << 0
            << QStringList{
                   "T9=",      "T7=37120", "T8=Bovenden",      "T19=Lenglern",     "T4=Hauptstraße",
                   "T5=",      "A42=2",    "T50=LK Göttingen", "T51=LS Göttingen", "T20=51.58",
                   "T21=9.92", "T17=3"};
        // The part before '#' matches the district Lenglern, and the empty part after it lets
        // every street of that district through.
        QTest::newRow("street, district# lists all its streets")
            << 1 << 4 << "Lenglern#" << QStringList{Strasse_3} << 0
            << QStringList{
                   "T9=",      "T7=37120", "T8=Bovenden",      "T19=Lenglern",     "T4=Hauptstraße",
                   "T5=",      "A42=2",    "T50=LK Göttingen", "T51=LS Göttingen", "T20=51.58",
                   "T21=9.92", "T17=3"};
        // If the third part were read, "Bovenden" would rule out Duderstadt; Strasse_2 is still
        // found, so the search uses only the first two parts.
        QTest::newRow("street, a#b#c ignores c")
            << 1 << 4 << "Duder#Haupt#Bovenden" << QStringList{Strasse_2} << 0
            << QStringList{"T9=",       "T7=37115",         "T8=Duderstadt",
                           "T19=",      "T4=Hauptstraße",   "T5=",
                           "A42=2",     "T50=LK Göttingen", "T51=LS Göttingen",
                           "T20=51.51", "T21=10.25",        "T17=2"};
        // The same street row taken over for field 31 writes another set of fields, with no
        // district or county entries.
        QTest::newRow("destination street")
            << 1 << 31 << "Weender" << QStringList{Strasse_1} << 0
            << QStringList{"T33=37073", "T34=Göttingen", "T31=Weender Straße",
                           "T35=51.5",  "T36=9.9",       "A43=2"};
        // Field 6 returns only the ID and the street name.
        QTest::newRow("additional info street")
            << 1 << 6 << "Weender" << QStringList{"1|Weender Straße"} << 0
            << QStringList{"T6=Weender Straße"};
        // The apostrophe does not end any statement: the text is matched as data and finds the row
        // that contains it.
        QTest::newRow("quote in the text is plain text")
            << 1 << 6 << "d'Ors" << QStringList{"4|Rue d'Orsay"} << 0
            << QStringList{"T6=Rue d'Orsay"};
        QTest::newRow("place") << 1 << 8 << "Duder" << QStringList{"1|37115|Duderstadt"} << 0
                               << QStringList{"T7=37115", "T8=Duderstadt", "T19=", "A42=2"};
        // "MüNDEN" still finds "Münden": ASCII letters are compared without regard to case, and
        // "ü" already has the same case on both sides.
        QTest::newRow("destination place, ASCII case ignored")
            << 1 << 34 << "MüNDEN" << QStringList{"2|34346|Hann. Münden"} << 0
            << QStringList{"T33=34346", "T34=Hann. Münden", "A43=2"};
        // Expected writes for taking Klinikum over, shared by the synonym row and the
        // district#name row.
        const QStringList klinikum_ort = {"T9=Universitätsmedizin",
                                          "T7=37075",
                                          "T8=Göttingen",
                                          "T19=Weende",
                                          "T4=Robert-Koch-Straße",
                                          "T5=40",
                                          "T20=51.55",
                                          "T21=9.94",
                                          "T17=1",
                                          "A42=-1"};
        // "klinik" is not part of the row's text, so the match comes through a synonym.
        QTest::newRow("object by synonym")
            << 1 << 9 << "klinik" << QStringList{Klinikum} << 0 << klinikum_ort;
        QTest::newRow("object, district#name")
            << 1 << 9 << "Weende#Uni" << QStringList{Klinikum} << 0 << klinikum_ort;
        // Typing "KH01" finds the row whose alarm-ID column holds "A-ID:KH01". Taking it over from
        // field 29 writes the row ID as T41 first.
        QTest::newRow("destination object by alarm ID")
            << 1 << 29 << "KH01" << QStringList{Klinikum} << 0
            << QStringList{"T41=1",
                           "T29=Universitätsmedizin",
                           "T33=37075",
                           "T34=Göttingen",
                           "T31=Robert-Koch-Straße",
                           "T32=40",
                           "T35=51.55",
                           "T36=9.94",
                           "A43=-1"};
        // The third and fourth columns of a keyword row go to A16 and H15: "2|KTP|3|0" gives A16=3
        // and H15=0.
        QTest::newRow("keyword") << 1 << 10 << "KTP" << QStringList{"2|KTP|3|0"} << 0
                                 << QStringList{"T10=KTP", "A16=3", "H15=0"};
        // On takeover the last column's 2 is written unchanged as H15=2. The dispatch suggestion
        // for the same keyword writes H15=0 instead (see dispatch_suggestion_data).
        QTest::newRow("keyword, special rights 2 kept")
            << 1 << 10 << "TH" << QStringList{"3|TH 1|1|2"} << 0
            << QStringList{"T10=TH 1", "A16=1", "H15=2"};
        // Taking over report picture 201 writes its text and then the same suggestion fields as
        // the "one suggestion" row of dispatch_suggestion_data.
        QTest::newRow("report picture with suggestion")
            << 1 << 11 << "Atem" << QStringList{"201|Atemnot"} << 0
            << QStringList{"T11=Atemnot", "T10=RD 2", "A16=2", "H15=1"};
        // The empty ID column gives Zeilen_ID 0, and ID 0 produces no suggestion, so only T11 is
        // written.
        QTest::newRow("report picture without ID")
            << 1 << 11 << "Lage" << QStringList{"|Unklare Lage"} << 0
            << QStringList{"T11=Unklare Lage"};
        // An empty text lists every road section. T6 is built from the second and third columns as
        // "ZW Au / Bach".
        QTest::newRow("road section, empty text lists all")
            << 1 << 25 << "" << QStringList{"1|Au|Bach|ja|A 7|AS 72|km 303|51.575|9.905"} << 0
            << QStringList{"T6=ZW Au / Bach", "T24=ja",     "T25=A 7",  "T26=AS 72",
                           "T27=km 303",      "T20=51.575", "T21=9.905"};
        // For group 2, zeile 1 picks the second row, and its district goes to P108.
        QTest::newRow("home street")
            << 2 << 7 << "Haupt"
            << QStringList{"2|37115|Duderstadt||Hauptstraße|51.51|10.25|LK Göttingen|LS Göttingen",
                           "3|37120|Bovenden|Lenglern|Hauptstraße|51.58|9.92|LK Göttingen|LS "
                           "Göttingen"}
            << 1 << QStringList{"P5=37120", "P6=Bovenden", "P7=Hauptstraße", "P108=Lenglern"};
        QTest::newRow("home street, district#street")
            << 2 << 7 << "Lenglern#str"
            << QStringList{"3|37120|Bovenden|Lenglern|Hauptstraße|51.58|9.92|LK Göttingen|LS "
                           "Göttingen"}
            << 0 << QStringList{"P5=37120", "P6=Bovenden", "P7=Hauptstraße", "P108=Lenglern"};
        QTest::newRow("home place") << 2 << 6 << "Duder" << QStringList{"1|37115|Duderstadt"} << 0
                                    << QStringList{"P5=37115", "P6=Duderstadt"};
        // A vehicle is found by part of its name, and the row ends in an empty column.
        QTest::newRow("vehicle") << 2 << 22 << "83-1" << QStringList{"1|Rettung Göttingen 1/83-1|"}
                                 << 0 << QStringList{"P22=Rettung Göttingen 1/83-1"};
        QTest::newRow("doctor") << 2 << 27 << "becker"
                                << QStringList{"1|Dr. Anna Becker|Anästhesie, Göttingen"} << 0
                                << QStringList{"P27=Dr. Anna Becker"};
    }
    // Compares the found rows first, then takes row zeile over.
    void lookup_and_takeover() {
        QFETCH(int, gruppe);
        QFETCH(int, feld);
        QFETCH(QString, text);
        QFETCH(QStringList, zeilen);
        QFETCH(int, zeile);
        QFETCH(QStringList, geschrieben);

        QList<QStringList> gefunden;
        Fuellen(Feldgruppe(gruppe), feld, text, gefunden);
        QCOMPARE(Als_Text(gefunden), zeilen);

        Test_Maske maske;
        // This line is reached only when the rows matched the expected list, so zeile is within
        // range.
        const QStringList& gewaehlt = gefunden[zeile];
        // Zeile_Uebernehmen gets the index that Nachfolger gives for the field, not the field
        // number itself. Zeilen_ID reads the row ID from the first column.
        Zeile_Uebernehmen(t.app, maske, Feldgruppe(gruppe), Nachfolger(Feldgruppe(gruppe), feld),
                          gewaehlt, Zeilen_ID(gewaehlt));
        QCOMPARE(maske.protokoll, geschrieben);
    }

    // Every row here uses Einsatzfelder. The injection-like text would match every row if it were
    // spliced into a statement. "Haupt%Weender" needs both parts in one name, and no name has
    // both.
    void texts_that_find_nothing_data() {
        QTest::addColumn<int>("feld");
        QTest::addColumn<QString>("text");
        QTest::newRow("no match") << 4 << "Zzz";
        QTest::newRow("quote that would break the statement") << 4 << "x' OR 1=1 --";
        QTest::newRow("place without street") << 4 << "Bovenden#Weender";
        QTest::newRow("percent stays a wildcard but needs both parts") << 6 << "Haupt%Weender";
    }
    void texts_that_find_nothing() {
        QFETCH(int, feld);
        QFETCH(QString, text);
        QList<QStringList> zeilen;
        Fuellen(Einsatzfelder, feld, text, zeilen);
        // On failure, the message lists the rows that were found.
        QVERIFY2(zeilen.isEmpty(), qPrintable(Als_Text(zeilen).join('\n')));
    }

    void wildcards_keep_their_meaning_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("zeilen");
        // '%' matches any run of characters between the two parts.
        QTest::newRow("percent") << "Haupt%ße" << QStringList{"2|Hauptstraße", "3|Hauptstraße"};
        // '_' matches exactly one character, here the blank in "Weender Straße".
        QTest::newRow("underscore matches the blank")
            << "Weender_Stra" << QStringList{"1|Weender Straße"};
        // Every street name in the fixture is longer than three characters and all four are
        // listed, so the pattern need not cover the whole name.
        QTest::newRow("underscore alone")
            << "___"
            << QStringList{"1|Weender Straße", "2|Hauptstraße", "3|Hauptstraße", "4|Rue d'Orsay"};
    }
    void wildcards_keep_their_meaning() {
        QFETCH(QString, text);
        QFETCH(QStringList, zeilen);
        QList<QStringList> gefunden;
        Fuellen(Einsatzfelder, 6, text, gefunden);
        QCOMPARE(Als_Text(gefunden), zeilen);
    }

    // The shortest text each field searches: three characters for a street, two for a place, one
    // for a keyword, none for a road section. sucht says whether a search runs.
    void shorter_than_minimum_queries_nothing_data() {
        QTest::addColumn<int>("gruppe");
        QTest::addColumn<int>("feld");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("sucht");
        QTest::newRow("street, two characters") << 1 << 4 << "Ha" << false;
        QTest::newRow("street, three characters") << 1 << 4 << "Hau" << true;
        QTest::newRow("place, one character") << 1 << 8 << "D" << false;
        QTest::newRow("keyword, empty") << 1 << 10 << "" << false;
        QTest::newRow("keyword, one character") << 1 << 10 << "K" << true;
        QTest::newRow("road section, empty") << 1 << 25 << "" << true;
    }
    void shorter_than_minimum_queries_nothing() {
        QFETCH(int, gruppe);
        QFETCH(int, feld);
        QFETCH(QString, text);
        QFETCH(bool, sucht);
        const auto ergebnis = Nachschlage_Zeilen(
            t.app.Stammdaten_DB, *Nachschlagefeld_Zu(Feldgruppe(gruppe), feld), text);
        // Too short a text yields an empty optional. Once a search runs, the row also checks that
        // at least one row is found.
        QCOMPARE(ergebnis.has_value(), sucht);
        if (sucht)
            QVERIFY(!ergebnis->isEmpty());
    }

    // 13 and 5 are indices Zeile_Uebernehmen does not handle, so nothing is written whatever the
    // row holds.
    void takeover_under_unknown_index_writes_nothing() {
        Test_Maske maske;
        Zeile_Uebernehmen(t.app, maske, Einsatzfelder, 13, {"1", "a", "b"}, 1);
        Zeile_Uebernehmen(t.app, maske, Patientenfelder, 5, {"1", "a", "b"}, 1);
        QVERIFY(maske.protokoll.isEmpty());
    }

    // Zeilen_ID reads only the first column. "2.5" rounds half to even to 2, and a value beyond
    // int range, an empty text or a non-number each give 0.
    void row_id_data() {
        QTest::addColumn<QString>("spalte");
        QTest::addColumn<int>("id");
        QTest::newRow("number") << "201" << 201;
        QTest::newRow("fraction rounds half to even") << "2.5" << 2;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("not a number") << "abc" << 0;
        QTest::newRow("too big") << "99999999999" << 0;
    }
    void row_id() {
        QFETCH(QString, spalte);
        QFETCH(int, id);
        QCOMPARE(Zeilen_ID({spalte, "x"}), id);
    }

    // meldebild is put into field 11 beforehand. A suggestion is written only when there is a
    // suggestion row, a usable organisation and exactly one keyword for it, with a nonzero ID and
    // a non-empty report text. Organisation 270, given as a fraction text, still resolves.
    void dispatch_suggestion_data() {
        QTest::addColumn<QString>("meldebild");
        QTest::addColumn<int>("id");
        QTest::addColumn<QStringList>("geschrieben");
        const QStringList rd2 = {"T10=RD 2", "A16=2", "H15=1"};
        QTest::newRow("one suggestion") << "Atemnot" << 201 << rd2;
        QTest::newRow("first of several suggestions")
            << "Transport" << 217 << QStringList{"T10=KTP", "A16=3", "H15=0"};
        QTest::newRow("special rights 2 clears SR")
            << "x" << 260 << QStringList{"T10=TH 1", "A16=1", "H15=0"};
        QTest::newRow("organisation as fraction text") << "x" << 270 << rd2;
        QTest::newRow("no suggestion row") << "x" << 299 << QStringList{};
        QTest::newRow("organisation not a number") << "x" << 230 << QStringList{};
        QTest::newRow("organisation empty") << "x" << 280 << QStringList{};
        QTest::newRow("no keyword for organisation") << "x" << 240 << QStringList{};
        QTest::newRow("two keywords for organisation") << "x" << 250 << QStringList{};
        QTest::newRow("ID 0") << "Atemnot" << 0 << QStringList{};
        QTest::newRow("empty report picture") << "" << 201 << QStringList{};
    }
    void dispatch_suggestion() {
        QFETCH(QString, meldebild);
        QFETCH(int, id);
        QFETCH(QStringList, geschrieben);
        Test_Maske maske;
        maske.Setze_Text(Einsatzfelder, 11, meldebild);
        // Setze_Text is recorded in the protokoll too, so the list is cleared to compare only what
        // the suggestion writes.
        maske.protokoll.clear();
        Dispo_Vorschlag(t.app, maske, id);
        QCOMPARE(maske.protokoll, geschrieben);
    }

    // The suggestion uses the first suggestion row and must tell one keyword row from
    // several, so it reads two rows at most: tables that go on without end answer at once.
    void dispatch_suggestion_reads_few_rows_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("geschrieben");
        // A recursive CTE with no stop condition, so a view built on it yields rows without end
        // and reading it through would never finish.
        const QString endlos = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) ";
        // One finite suggestion row for ID 201 that names organisation 102, and one keyword row
        // for that organisation.
        const QString vorschlag =
            "CREATE TABLE dispo_vorschlaege (id, Bezeichnung, id_rechts, id_org);"
            "INSERT INTO dispo_vorschlaege VALUES (1, 'Atemnot', 201, 102);";
        const QString stichwort =
            "CREATE TABLE tab_dispo_stichworte (id, Stichwort, Bezeichnung, id_org, Prio, "
            "Sonderrechte); INSERT INTO tab_dispo_stichworte VALUES (1, 'RD 2', '', 102, 2, 1);";
        // Endless suggestion rows still give RD 2, because only the first suggestion row is used.
        QTest::newRow("suggestions without end")
            << "CREATE VIEW dispo_vorschlaege AS " + endlos +
                   "SELECT i AS id, 'Atemnot' AS Bezeichnung, 201 AS id_rechts, 102 AS id_org "
                   "FROM n;" +
                   stichwort
            << QStringList{"T10=RD 2", "A16=2", "H15=1"};
        // Endless keyword rows write nothing: the second row read already shows more than one
        // keyword.
        QTest::newRow("keywords without end")
            << vorschlag + "CREATE VIEW tab_dispo_stichworte AS " + endlos +
                   "SELECT i AS id, 'RD ' || i AS Stichwort, '' AS Bezeichnung, 102 AS id_org, "
                   "2 AS Prio, 1 AS Sonderrechte FROM n;"
            << QStringList{};
    }
    void dispatch_suggestion_reads_few_rows() {
        QFETCH(QString, sql);
        QFETCH(QStringList, geschrieben);
        // A separate application, so its endless views never reach t's database.
        Test_Anwendung endlos;
        Datenbank_Anlegen(endlos.app.ordner.Stammdaten_Pfad(), sql);
        Stammdaten_Oeffnen(endlos.app);
        Test_Maske maske;
        maske.Setze_Text(Einsatzfelder, 11, "Atemnot");
        maske.protokoll.clear();
        QElapsedTimer uhr;
        uhr.start();
        Dispo_Vorschlag(endlos.app, maske, 201);
        // One second is the bound within which reading at most two rows must finish; the message
        // reports the milliseconds taken.
        QVERIFY2(uhr.elapsed() < 1000, qPrintable(QString::number(uhr.elapsed())));
        QCOMPARE(maske.protokoll, geschrieben);
    }

    // No file lies at the master path, so opening leaves Stammdaten_DB null and reports nothing. A
    // lookup then returns an empty list rather than an empty optional, and the suggestion writes
    // nothing.
    void no_database_finds_nothing() {
        Test_Anwendung leer;
        Stammdaten_Oeffnen(leer.app);
        QVERIFY(!leer.app.Stammdaten_DB);
        QVERIFY(leer.meldungen.eintraege.isEmpty());
        const auto zeilen = Nachschlage_Zeilen(leer.app.Stammdaten_DB,
                                               *Nachschlagefeld_Zu(Einsatzfelder, 4), "Haupt");
        QVERIFY(zeilen && zeilen->isEmpty());
        Test_Maske maske;
        maske.Setze_Text(Einsatzfelder, 11, "Atemnot");
        maske.protokoll.clear();
        Dispo_Vorschlag(leer.app, maske, 201);
        QVERIFY(maske.protokoll.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestLookup)
#include "test_lookup.moc"
