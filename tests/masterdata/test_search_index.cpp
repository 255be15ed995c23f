/*
 * Checks that lookups through the search index return exactly what the plain LIKE statements
 * return. Two Datenbank objects share one synthetic master file: ohne_index is opened plainly, and
 * mit_index is opened with Suchindex_Plan and its build awaited. Per-field comparisons run over a
 * long list of texts, and counts confirm the comparison covers many, few and no rows. The other
 * tests work on copies of the file: they damage the cache at Suchindex_Pfad, or change the master
 * file in place. Each then checks that the index is rebuilt or falls back while rows stay the
 * same.
 */
#include "fixture.h"
#include "masterdata/database.h"
#include "masterdata/lookup.h"
#include "synthetic_db.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sqlite3.h>

namespace {

// Sample texts for Alle_Zeilen: plain, place#street, and one- or two-character texts.
const QStringList Stichproben = {"Zwetschgen", "Li#we", "e#e", "Zw", "st"};

// Uses sqlite3 directly, outside Datenbank, so the cache file can be changed behind the object's
// back.
void Sql_Ausfuehren(const QString& pfad, const char* sql) {
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(pfad).constData(), &db), SQLITE_OK);
    QCOMPARE(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// Three ways to damage the cache file: zero a run of pages, drop an index table, or cut the file
// short.
enum class Schaden { Seiten_Genullt, Tabelle_Entfernt, Datei_Gekuerzt };

void Beschaedigen(const QString& pfad, Schaden schaden) {
    QFile datei(pfad);
    // Half the size rounded down to a multiple of 4096. For example, 10,000,000 bytes gives
    // 5,000,000 / 4096 = 1220, so the offset is 1220 × 4096 = 4,997,120. The zeroed run and the
    // cut both start there.
    const qint64 haelfte = datei.size() / 2 / 4096 * 4096;
    switch (schaden) {
    case Schaden::Seiten_Genullt:
        QVERIFY(datei.open(QIODevice::ReadWrite));
        QVERIFY(datei.seek(haelfte));
        QCOMPARE(datei.write(QByteArray(16 * 4096, '\0')), 16 * 4096);
        break;
    case Schaden::Tabelle_Entfernt:
        // Drops the street table from the cache while the file itself stays readable.
        Sql_Ausfuehren(pfad, "DROP TABLE fts_tab_straszen");
        break;
    case Schaden::Datei_Gekuerzt:
        QVERIFY(datei.resize(haelfte));
        break;
    }
}

} // namespace

// The search index must give exactly the rows of the plain LIKE statements, in the same
// order, for every lookup field and every kind of typed text.
class TestSearchIndex : public QObject {
    Q_OBJECT

    QTemporaryDir ordner;
    // Both objects are opened on the same file in initTestCase; the unindexed one is the reference
    // that every indexed result must equal.
    std::shared_ptr<Datenbank> mit_index = std::make_shared<Datenbank>();
    std::shared_ptr<Datenbank> ohne_index = std::make_shared<Datenbank>();

private slots:
    void initTestCase() {
        const QString pfad = ordner.filePath("Stammdaten.db3");
        Synthetische_Stammdaten(pfad, {3000, 800, 200});
        QVERIFY(ohne_index->Oeffnen(pfad));
        QVERIFY(mit_index->Oeffnen(pfad, Suchindex_Plan()));
        QVERIFY(mit_index->Suchindex_Abwarten());
        // Checks that the plan decides indexing: the same tables are indexed in one object and not
        // in the other.
        for (const char* tabelle : {"tab_straszen", "tab_objekte", "tab_orte"}) {
            QVERIFY(mit_index->Indiziert(tabelle));
            QVERIFY(!ohne_index->Indiziert(tabelle));
        }
    }

    void same_rows_as_like_data() {
        QTest::addColumn<QString>("text");
        // The texts cover case and umlauts, "ß" against "SS", wildcards, '#' in every position,
        // quotes, and words that read as search-query operators. The index must treat each of them
        // as the plain statement does.
        for (const char* text : {"straße",
                                 "Straße",
                                 "STRASSE",
                                 "weg",
                                 "Zwetschgen",
                                 "ZWETSCH",
                                 "zwetschgenallee",
                                 "Qxzyq",
                                 "Lin",
                                 "lin",
                                 "öl",
                                 "Öl",
                                 "äcker",
                                 "ÄCKER",
                                 "Mühl",
                                 "MÜHL",
                                 "ß",
                                 "Am ",
                                 "er Str.",
                                 "A00012",
                                 "A0007",
                                 "123",
                                 "51.4",
                                 "%",
                                 "_",
                                 "Lin%weg",
                                 "ei_hen",
                                 "den%ring",
                                 "%%%",
                                 "___",
                                 "hausen#weg",
                                 "Zwetschgenhausen#",
                                 "#allee",
                                 "#",
                                 "a#b#c",
                                 "'",
                                 "x' OR 1=1 --",
                                 "\"",
                                 "\"Lin\"",
                                 "(ring)",
                                 "weg*",
                                 "{Ort}: weg",
                                 "NEAR(a b)",
                                 "weg AND ring",
                                 "weg OR ring",
                                 "NOT weg",
                                 "-weg",
                                 "^weg",
                                 "",
                                 "Grundschule",
                                 "gymnasium",
                                 "Zwetschgenmarkt",
                                 "hausen#%weg",
                                 "%#_",
                                 "Zwetsch#",
                                 "#Zwetsch",
                                 "ÄCKER#weg",
                                 "dorf#Am _",
                                 "a",
                                 "A",
                                 "e",
                                 "Zw",
                                 "zW",
                                 "ö",
                                 "Ö",
                                 "ü",
                                 "1",
                                 "37",
                                 ".",
                                 " ",
                                 "q",
                                 "xq",
                                 "ab#cd",
                                 "Li#we",
                                 "LI#WE",
                                 "q#x",
                                 "e#e",
                                 "Zw#al",
                                 "#we",
                                 "au#",
                                 "ö#ä",
                                 "a%b",
                                 "Z%q",
                                 "x_y",
                                 "L_n",
                                 "_n",
                                 "n%",
                                 "%ö%",
                                 "a%#%b",
                                 "\"#\"",
                                 "\"a",
                                 "a*",
                                 "Zw#Zwetsch",
                                 "st#a_l"}) {
            // The text itself serves as the row name, so a failure names the text.
            QTest::newRow(text) << QString::fromUtf8(text);
        }
        // LIKE reads a pattern only up to a NUL character.
        const QChar nul(u'\0');
        // Since the pattern ends at NUL, "weg" + NUL + "x" must find what "weg" finds, and a
        // leading NUL acts as an empty text.
        for (const QString& text :
             {"weg" + QString(nul) + "x", QString(nul) + "weg", "Zwetsch" + QString(nul),
              "st" + QString(nul) + "a", "hausen#weg" + QString(nul) + "ring", QString(nul),
              "e" + QString(nul) + "e"}) {
            // NUL is shown as "<NUL>" because the row name is passed as a C string and would end
            // there.
            QTest::newRow(qPrintable(QString(text).replace(nul, QLatin1String("<NUL>")))) << text;
        }
    }
    void same_rows_as_like() {
        QFETCH(QString, text);
        // Every lookup field is compared, including the optional itself, so both objects must also
        // agree on whether a text is searched at all.
        for (const Nachschlagefeld& feld : Nachschlagefelder()) {
            const auto mit = Nachschlage_Zeilen(mit_index, feld, text);
            const auto ohne = Nachschlage_Zeilen(ohne_index, feld, text);
            QVERIFY2(mit == ohne, qPrintable(QStringLiteral("field %1: %2 rows indexed, %3 plain")
                                                 .arg(feld.feld)
                                                 .arg(mit ? mit->size() : -1)
                                                 .arg(ohne ? ohne->size() : -1)));
        }
        // An index query that fails would still give the plain rows and drop the index; Indiziert
        // staying true shows the rows above really came through the index.
        for (const char* tabelle : {"tab_straszen", "tab_objekte", "tab_orte"})
            QVERIFY2(mit_index->Indiziert(tabelle),
                     "an index query failed and the index was let go");
    }

    // The comparison above must not be empty: the texts reach the limit, find a few
    // scattered rows, and find nothing.
    void comparison_covers_many_few_and_none_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("zeilen");
        // 150 rows shows the limit is reached; the constants come from the synthetic database.
        QTest::newRow("many, up to the limits") << Viele_Treffer << 150;
        QTest::newRow("few, spread over the table") << Wenige_Treffer << 10;
        QTest::newRow("none") << Keine_Treffer << 0;
        // Text after the NUL is ignored, so the count stays that of Wenige_Treffer.
        QTest::newRow("few, the text ending at a NUL")
            << Wenige_Treffer + QChar(u'\0') + Keine_Treffer << 10;
    }
    void comparison_covers_many_few_and_none() {
        QFETCH(QString, text);
        QFETCH(int, zeilen);
        const auto gefunden =
            Nachschlage_Zeilen(mit_index, *Nachschlagefeld_Zu(Einsatzfelder, 4), text);
        QVERIFY(gefunden);
        QCOMPARE(gefunden->size(), zeilen);
    }

    // A damaged cache whose stored fingerprint still fits is found out and rebuilt when
    // opened, before any lookup meets the damage.
    void damaged_index_is_rebuilt_data() {
        QTest::addColumn<Schaden>("schaden");
        QTest::newRow("pages zeroed") << Schaden::Seiten_Genullt;
        QTest::newRow("table dropped") << Schaden::Tabelle_Entfernt;
        QTest::newRow("file cut") << Schaden::Datei_Gekuerzt;
    }
    void damaged_index_is_rebuilt() {
        QFETCH(Schaden, schaden);
        // The expected rows come from the plain object, which never touches the cache.
        const QList<QList<QStringList>> erwartet = Alle_Zeilen(ohne_index, Stichproben);
        QTemporaryDir kopie;
        const QString pfad = kopie.filePath("Stammdaten.db3");
        // A copy in its own folder keeps the shared file and its cache intact for the other tests.
        QVERIFY(QFile::copy(ordner.filePath("Stammdaten.db3"), pfad));
        auto db = std::make_shared<Datenbank>();
        QVERIFY(db->Oeffnen(pfad, Suchindex_Plan()));
        QVERIFY(db->Suchindex_Abwarten());
        // The object is released before the cache file is written, so the damage lands on a file
        // no object is using.
        db.reset();
        Beschaedigen(Suchindex_Pfad(pfad), schaden);

        db = std::make_shared<Datenbank>();
        // Opening has to find the damage and rebuild the cache before lookups run; Indiziert at
        // the end shows the rows came from the rebuilt index.
        QVERIFY(db->Oeffnen(pfad, Suchindex_Plan()));
        QVERIFY(db->Suchindex_Abwarten());
        QCOMPARE(Alle_Zeilen(db, Stichproben), erwartet);
        QVERIFY2(db->Indiziert("tab_straszen"), "an index query failed after the check");
    }

    // The cache breaks while in use: the failing query is answered by the plain statement
    // at once, and the cache is built anew.
    void index_failing_in_use_falls_back_and_is_rebuilt() {
        const QList<QList<QStringList>> erwartet = Alle_Zeilen(ohne_index, Stichproben);
        QTemporaryDir kopie;
        const QString pfad = kopie.filePath("Stammdaten.db3");
        QVERIFY(QFile::copy(ordner.filePath("Stammdaten.db3"), pfad));
        auto db = std::make_shared<Datenbank>();
        QVERIFY(db->Oeffnen(pfad, Suchindex_Plan()));
        QVERIFY(db->Suchindex_Abwarten());
        // The cache is damaged while db still uses it.
        Beschaedigen(Suchindex_Pfad(pfad), Schaden::Tabelle_Entfernt);
        // The first lookups meet the missing table and must still return the plain rows.
        QCOMPARE(Alle_Zeilen(db, Stichproben), erwartet);
        // Waits for the rebuild that the failure started; the second comparison then runs against
        // the new index.
        QVERIFY(db->Suchindex_Abwarten());
        QVERIFY(db->Indiziert("tab_straszen"));
        QCOMPARE(Alle_Zeilen(db, Stichproben), erwartet);
    }

    // The master file changed in place, its size and time as before: the cache no longer
    // fits and the changed rows are found.
    void in_place_change_with_the_time_restored_is_noticed() {
        QTemporaryDir kopie;
        const QString pfad = kopie.filePath("Stammdaten.db3");
        QVERIFY(QFile::copy(ordner.filePath("Stammdaten.db3"), pfad));
        auto db = std::make_shared<Datenbank>();
        QVERIFY(db->Oeffnen(pfad, Suchindex_Plan()));
        QVERIFY(db->Suchindex_Abwarten());
        db.reset();

        // Rewrites the file's bytes directly so that its size stays the same and its time can be
        // restored.
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::ReadWrite));
        const QDateTime zeit = datei.fileTime(QFileDevice::FileModificationTime);
        QByteArray inhalt = datei.readAll();
        const qsizetype ersetzt = inhalt.count("Zwetschgenallee");
        // Five raw occurrences show the name is stored as plain bytes, so the replacement reaches
        // the rows.
        QCOMPARE(ersetzt, 5);
        // Both names are 15 characters long, so the file size does not change.
        inhalt.replace("Zwetschgenallee", "Mirabellenallee");
        QVERIFY(datei.seek(0));
        QCOMPARE(datei.write(inhalt), inhalt.size());
        // With size and time restored, the cache must notice the change by some other means than
        // those two values.
        QVERIFY(datei.setFileTime(zeit, QFileDevice::FileModificationTime));
        datei.close();

        db = std::make_shared<Datenbank>();
        QVERIFY(db->Oeffnen(pfad, Suchindex_Plan()));
        QVERIFY(db->Suchindex_Abwarten());
        const auto zeilen =
            Nachschlage_Zeilen(db, *Nachschlagefeld_Zu(Einsatzfelder, 6), "Mirabellen");
        QVERIFY(zeilen);
        // All five changed rows are found under the new name, so the stale cache was not used.
        QCOMPARE(zeilen->size(), 5);
    }
};

QTEST_GUILESS_MAIN(TestSearchIndex)
#include "test_search_index.moc"
