/*
 * Tests the master database layer. Abfrage fills an Ergebnis_Tabelle with cell texts and returns
 * the row count, Nachschlage_Zeilen runs a lookup field's query, and Stammdaten_Oeffnen opens the
 * file in the app's folder into app.Stammdaten_DB. Each test makes its own Test_Anwendung, writes
 * a master file with Datenbank_Anlegen or as raw bytes, opens it, then checks both the results and
 * that t.meldungen stayed empty. The only state the tests share is the app's database pointer, and
 * resetting it is how a test drops its handle on the file.
 */
#include "fixture.h"
#include "masterdata/database.h"
#include "masterdata/lookup.h"
#include "support/temp_app.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

namespace {

// The SHA-1 of the whole file, or an empty array when the file cannot be opened.
QByteArray Pruefsumme(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(datei.readAll(), QCryptographicHash::Sha1);
}

// Truncates and writes raw bytes. A failed QVERIFY returns from this helper only, so the calling
// test goes on and its later checks run against whatever file is there.
void Datei_Schreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    datei.write(inhalt);
}

// Looks up the street field (incident group, field 4). value_or turns a failed lookup into an
// empty list, so callers cannot tell a failure from a lookup with no rows.
QList<QStringList> Strassen(Anwendung& app, const QString& text) {
    return Nachschlage_Zeilen(app.Stammdaten_DB, *Nachschlagefeld_Zu(Einsatzfelder, 4), text)
        .value_or(QList<QStringList>{});
}

// A street "table" that is a view over a sequence without end, none of its rows a
// "Haupt" street, beside a real table of places.
const char* const Endlose_Strassen = R"sql(
CREATE VIEW tab_straszen AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n)
  SELECT i AS id, '37073' AS Plz, 'Ort ' || i AS Ort, 'Feldweg ' || i AS strasze,
  NULL AS Stadtteil, 51.5 AS Nord, 9.9 AS Ost, 'Weg ' || i AS synonyme, NULL AS Kreis,
  NULL AS Leitstelle FROM n;
CREATE TABLE tab_orte (id INTEGER PRIMARY KEY, plz TEXT, ort TEXT);
INSERT INTO tab_orte VALUES (1, '37115', 'Duderstadt');
)sql";

} // namespace

class TestDatabase : public QObject {
    Q_OBJECT

private slots:
    // Each row gives an SQL expression and the text its cell must read. Together they cover null,
    // integer, real, text and non-UTF-8 bytes.
    void cell_text_data() {
        QTest::addColumn<QString>("ausdruck");
        QTest::addColumn<QString>("text");
        QTest::newRow("null") << "NULL"
                              << "";
        QTest::newRow("integer") << "42"
                                 << "42";
        // 2^53 + 1 has no exact double, so this row passes only if integers are formatted without
        // going through a double.
        QTest::newRow("big integer") << "9007199254740993"
                                     << "9007199254740993";
        QTest::newRow("whole real without .0") << "7.0"
                                               << "7";
        QTest::newRow("real") << "51.53979"
                              << "51.53979";
        QTest::newRow("negative real") << "-0.125"
                                       << "-0.125";
        QTest::newRow("text") << "'Göttingen'"
                              << "Göttingen";
        // The bytes are not valid UTF-8, and the expected cell shows them read as Windows-1252.
        QTest::newRow("Windows-1252 bytes") << "CAST(X'4BF6686C6572' AS TEXT)"
                                            << "Köhler";
        QTest::newRow("empty text") << "''"
                                    << "";
    }
    void cell_text() {
        QFETCH(QString, ausdruck);
        QFETCH(QString, text);
        Test_Anwendung t;
        Datenbank_Anlegen(t.app.ordner.Stammdaten_Pfad(), "CREATE TABLE a(x);");
        Stammdaten_Oeffnen(t.app);
        Ergebnis_Tabelle tabelle;
        // The trailing ", 1" keeps the statement valid for every expression, and the single row
        // makes the count 1. The expression's text is then read from field 0, row 0.
        QCOMPARE(Abfrage(t.app.Stammdaten_DB, tabelle, "SELECT " + ausdruck + ", 1"), 1);
        QCOMPARE(tabelle.Zelle(0, 0), text);
    }

    // Positions run one past the last field and row, and read empty there.
    void table_shape() {
        Test_Anwendung t;
        Datenbank_Anlegen(t.app.ordner.Stammdaten_Pfad(), Fixture_Sql);
        Stammdaten_Oeffnen(t.app);
        Ergebnis_Tabelle tabelle;
        // Zelle takes the field first and the row second. tab_orte gives 3 fields and 2 rows here,
        // so the positions are 4 and 3, and (2, 1) is the third field of the second row.
        QCOMPARE(Abfrage(t.app.Stammdaten_DB, tabelle, "SELECT * FROM tab_orte"), 2);
        QCOMPARE(tabelle.Feldpositionen(), 4);
        QCOMPARE(tabelle.Zeilenpositionen(), 3);
        QCOMPARE(tabelle.Zelle(2, 1), QString("Hann. Münden"));
        QCOMPARE(tabelle.Zelle(3, 0), QString());
        QCOMPARE(tabelle.Zelle(0, 2), QString());

        // With no rows the shape does not keep the statement's columns: both counts fall to a
        // single position that reads empty.
        QCOMPARE(Abfrage(t.app.Stammdaten_DB, tabelle, "SELECT * FROM tab_orte WHERE id = 9"), 0);
        QCOMPARE(tabelle.Feldpositionen(), 1);
        QCOMPARE(tabelle.Zeilenpositionen(), 1);
        QCOMPARE(tabelle.Zelle(0, 0), QString());
    }

    void failing_statements_return_nothing_data() {
        QTest::addColumn<QString>("sql");
        QTest::newRow("unbalanced quote") << "SELECT * FROM tab_orte WHERE ort LIKE '%d'Or%'";
        QTest::newRow("missing table") << "SELECT * FROM tab_fehlt";
        QTest::newRow("write refused") << "DELETE FROM tab_orte";
        QTest::newRow("empty") << "";
    }
    // Every failure returns 0 rows and leaves the database usable for the next statement, as the
    // second query shows. No message is reported.
    void failing_statements_return_nothing() {
        QFETCH(QString, sql);
        Test_Anwendung t;
        Datenbank_Anlegen(t.app.ordner.Stammdaten_Pfad(), Fixture_Sql);
        Stammdaten_Oeffnen(t.app);
        Ergebnis_Tabelle tabelle;
        QCOMPARE(Abfrage(t.app.Stammdaten_DB, tabelle, sql), 0);
        QCOMPARE(Abfrage(t.app.Stammdaten_DB, tabelle, "SELECT * FROM tab_orte"), 2);
        QVERIFY(t.meldungen.eintraege.isEmpty());
    }

    // Lookups and the index never change the master file.
    void master_file_stays_untouched() {
        Test_Anwendung t;
        const QString pfad = t.app.ordner.Stammdaten_Pfad();
        Datenbank_Anlegen(pfad, Fixture_Sql);
        // The checksum is taken before opening, so anything written while opening or indexing
        // would also show up.
        const QByteArray vorher = Pruefsumme(pfad);
        Stammdaten_Oeffnen(t.app);
        QCOMPARE(Strassen(t.app, "Haupt").size(), 3);
        Ergebnis_Tabelle tabelle;
        // The drop must not reach the file. Its result is not checked, only the file's bytes
        // afterwards.
        Abfrage(t.app.Stammdaten_DB, tabelle, "DROP TABLE tab_orte");
        // The app's handle is dropped before the checksum is compared.
        t.app.Stammdaten_DB.reset();
        QCOMPARE(Pruefsumme(pfad), vorher);
    }

    void bad_files_find_nothing_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("sql");
        // An empty sql column means the bytes are written as the file. Otherwise the file is built
        // from the SQL.
        QTest::newRow("empty file") << QByteArray() << QString();
        QTest::newRow("text file") << QByteArray("Hallo Welt\r\n") << QString();
        // The SQLite header magic followed by filler bytes: a file that looks like a database at
        // first but cannot be read.
        QTest::newRow("corrupt header")
            << QByteArray("SQLite format 3\0", 16) + QByteArray(4000, '\x7f') << QString();
        QTest::newRow("foreign database") << QByteArray() << "CREATE TABLE kunden(id, name);";
        QTest::newRow("table without the named columns")
            << QByteArray()
            << "CREATE TABLE tab_straszen(id, strasze); INSERT INTO tab_straszen "
               "VALUES (1, 'Hauptstraße');";
    }
    void bad_files_find_nothing() {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, sql);
        Test_Anwendung t;
        const QString pfad = t.app.ordner.Stammdaten_Pfad();
        if (sql.isEmpty())
            Datei_Schreiben(pfad, inhalt);
        else
            Datenbank_Anlegen(pfad, sql);
        Stammdaten_Oeffnen(t.app);
        QVERIFY(Strassen(t.app, "Haupt").isEmpty());
        QVERIFY(t.meldungen.eintraege.isEmpty());
    }

    // A layout that names more columns than the table has shows empty cells.
    void fewer_columns_give_empty_cells() {
        Test_Anwendung t;
        Datenbank_Anlegen(t.app.ordner.Stammdaten_Pfad(),
                          "CREATE TABLE tab_Arztnamen(id, Name);"
                          "INSERT INTO tab_Arztnamen VALUES (7, 'Dr. Vogel');");
        Stammdaten_Oeffnen(t.app);
        const auto zeilen = Nachschlage_Zeilen(t.app.Stammdaten_DB,
                                               *Nachschlagefeld_Zu(Patientenfelder, 27), "vogel");
        QVERIFY(zeilen);
        // The table has two columns. The cells the doctor layout builds beyond them read as shown,
        // with no error.
        QCOMPARE(*zeilen, (QList<QStringList>{{"7", "Dr. Vogel", ", "}}));
    }

    void huge_text_is_found_whole() {
        Test_Anwendung t;
        // 1,048,576 'x' characters followed by "Haupt". The search text "xHaupt" only matches
        // across that boundary, so the whole value must be searched, and the cell must come back
        // uncut.
        const QString lang = QString(1 << 20, QLatin1Char('x')) + QStringLiteral("Haupt");
        Datenbank_Anlegen(t.app.ordner.Stammdaten_Pfad(),
                          QStringLiteral("CREATE TABLE tab_straszen(id, Plz, Ort, strasze, "
                                         "Stadtteil, Nord, Ost, synonyme, Kreis, Leitstelle);"
                                         "INSERT INTO tab_straszen(id, strasze) VALUES (1, '%1');")
                              .arg(lang));
        Stammdaten_Oeffnen(t.app);
        const auto zeilen = Strassen(t.app, "xHaupt");
        QCOMPARE(zeilen.size(), 1);
        QCOMPARE(zeilen[0].value(5), lang);
    }

    // Closing for the settings dialog, a new file meanwhile, reopening: the next lookup
    // sees the new file, through a rebuilt index.
    void reopened_database_sees_the_new_file() {
        Test_Anwendung t;
        const QString pfad = t.app.ordner.Stammdaten_Pfad();
        Datenbank_Anlegen(pfad, Fixture_Sql);
        Stammdaten_Oeffnen(t.app);
        QCOMPARE(Strassen(t.app, "Weender").size(), 1);

        // With the handle gone, lookups find nothing instead of failing.
        t.app.Stammdaten_DB.reset();
        QVERIFY(Strassen(t.app, "Weender").isEmpty());
        Datenbank_Anlegen(pfad,
                          QString(Fixture_Sql) +
                              "INSERT INTO tab_straszen(id, strasze) VALUES (9, 'Weender Tor');");
        Stammdaten_Oeffnen(t.app);
        // The index is rebuilt in the background. Waiting here makes the count below come from the
        // new file through that index.
        QVERIFY(t.app.Stammdaten_DB->Suchindex_Abwarten());
        QVERIFY(t.app.Stammdaten_DB->Indiziert("tab_straszen"));
        QCOMPARE(Strassen(t.app, "Weender").size(), 2);
    }

    // A hostile master file cannot hang the program: opening ends, the search index is
    // built for the real tables and skips the view, and a lookup over the view gives up
    // after a bounded amount of work and shows no rows.
    void endless_view_ends_everything() {
        Test_Anwendung t;
        Datenbank_Anlegen(t.app.ordner.Stammdaten_Pfad(), Endlose_Strassen);
        QElapsedTimer uhr;
        uhr.start();
        Stammdaten_Oeffnen(t.app);
        // Opening must return even though counting or reading the view would never end.
        QVERIFY(uhr.elapsed() < 5000);
        const Nachschlagefeld& ort = *Nachschlagefeld_Zu(Einsatzfelder, 8);
        // The places table is found and indexed in time while the view stays unindexed. This shows
        // the index build skips what it cannot finish and still completes the rest.
        QTRY_VERIFY_WITH_TIMEOUT(Nachschlage_Zeilen(t.app.Stammdaten_DB, ort, "Dud")->size() == 1 &&
                                     t.app.Stammdaten_DB->Indiziert("tab_orte"),
                                 10000);
        QVERIFY(!t.app.Stammdaten_DB->Indiziert("tab_straszen"));
        uhr.restart();
        // The lookup over the endless view must stop on its own work bound and return no rows
        // within the time checked below.
        QVERIFY(Strassen(t.app, "Haupt").isEmpty());
        QVERIFY2(uhr.elapsed() < 30000, qPrintable(QString::number(uhr.elapsed())));
    }

    void missing_file_keeps_the_database_and_shows_nothing() {
        Test_Anwendung t;
        // Without a file, no database is created and the pointer stays null.
        Stammdaten_Oeffnen(t.app);
        QVERIFY(!t.app.Stammdaten_DB);
        Ergebnis_Tabelle tabelle;
        // A query on a null database returns 0 rows and leaves the table reading empty.
        QCOMPARE(Abfrage(t.app.Stammdaten_DB, tabelle, "SELECT 1"), 0);
        QCOMPARE(tabelle.Zelle(0, 0), QString());
        QVERIFY(t.meldungen.eintraege.isEmpty());

        Datenbank_Anlegen(t.app.ordner.Stammdaten_Pfad(), Fixture_Sql);
        Stammdaten_Oeffnen(t.app);
        const auto offen = t.app.Stammdaten_DB;
        QFile::remove(t.app.ordner.Stammdaten_Pfad());
        // Reopening after the file is gone keeps the database already open instead of replacing it
        // with nothing.
        Stammdaten_Oeffnen(t.app);
        QCOMPARE(t.app.Stammdaten_DB, offen);
        QVERIFY(t.meldungen.eintraege.isEmpty());
    }
};

// The database tests need no widgets, so a GUI-less application runs them.
QTEST_GUILESS_MAIN(TestDatabase)
#include "test_database.moc"
