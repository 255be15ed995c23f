#include "masterdata/database.h"
#include "masterdata/lookup.h"
#include "synthetic_db.h"

#include <QTemporaryDir>
#include <QtTest>

// The search index must give exactly the rows of the plain LIKE statements, in the same
// order, for every lookup field and every kind of typed text.
class TestSearchIndex : public QObject {
    Q_OBJECT

    QTemporaryDir ordner;
    std::shared_ptr<Datenbank> mit_index = std::make_shared<Datenbank>();
    std::shared_ptr<Datenbank> ohne_index = std::make_shared<Datenbank>();

private slots:
    void initTestCase() {
        const QString pfad = ordner.filePath("Stammdaten.db3");
        Synthetische_Stammdaten(pfad, {3000, 800, 200});
        QVERIFY(ohne_index->Oeffnen(pfad));
        QVERIFY(mit_index->Oeffnen(pfad, Suchindex_Plan()));
        for (const char* tabelle : {"tab_straszen", "tab_objekte", "tab_orte"}) {
            QVERIFY(mit_index->Indiziert(tabelle));
            QVERIFY(!ohne_index->Indiziert(tabelle));
        }
    }

    void same_rows_as_like_data() {
        QTest::addColumn<QString>("text");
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
                                 "dorf#Am _"}) {
            QTest::newRow(text) << QString::fromUtf8(text);
        }
    }
    void same_rows_as_like() {
        QFETCH(QString, text);
        for (const Nachschlagefeld& feld : Nachschlagefelder()) {
            const auto mit = Nachschlage_Zeilen(mit_index, feld, text);
            const auto ohne = Nachschlage_Zeilen(ohne_index, feld, text);
            QVERIFY2(mit == ohne, qPrintable(QStringLiteral("field %1: %2 rows indexed, %3 plain")
                                                 .arg(feld.feld)
                                                 .arg(mit ? mit->size() : -1)
                                                 .arg(ohne ? ohne->size() : -1)));
        }
    }

    // The comparison above must not be empty: the texts reach the limit, find a few
    // scattered rows, and find nothing.
    void comparison_covers_many_few_and_none_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("zeilen");
        QTest::newRow("many, up to the limits") << Viele_Treffer << 150;
        QTest::newRow("few, spread over the table") << Wenige_Treffer << 10;
        QTest::newRow("none") << Keine_Treffer << 0;
    }
    void comparison_covers_many_few_and_none() {
        QFETCH(QString, text);
        QFETCH(int, zeilen);
        const auto gefunden =
            Nachschlage_Zeilen(mit_index, *Nachschlagefeld_Zu(Einsatzfelder, 4), text);
        QVERIFY(gefunden);
        QCOMPARE(gefunden->size(), zeilen);
    }
};

QTEST_GUILESS_MAIN(TestSearchIndex)
#include "test_search_index.moc"
