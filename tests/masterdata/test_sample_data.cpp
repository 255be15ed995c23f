/*
 * Checks that the sample master database built with the program fits the lookups. The sample is
 * copied into the test application's master path and opened. Each row looks up a text in a field
 * group, requires at least mindestens rows, and takes the first row over. Each listed entry must
 * then appear among the writes, so any other fields the row fills are not checked.
 */
#include "fixture.h"
#include "masterdata/database.h"
#include "masterdata/lookup.h"
#include "masterdata/takeover.h"
#include "support/temp_app.h"

#include <QFile>
#include <QtTest>

// The sample Stammdaten.db3 that the build places beside the client must fit the column
// positions the lookups read: each lookup finds its row and fills the right fields.
class TestSampleData : public QObject {
    Q_OBJECT

    Test_Anwendung t;

private slots:
    void initTestCase() {
        // The copy comes before Stammdaten_Oeffnen, which opens whatever file lies at that path.
        QVERIFY(QFile::copy(ZORNA_SAMPLE_DB, t.app.ordner.Stammdaten_Pfad()));
        Stammdaten_Oeffnen(t.app);
        // More than 1000 bytes rules out an empty sample that would make every lookup below fail
        // for a different reason.
        QVERIFY(QFileInfo(ZORNA_SAMPLE_DB).size() > 1000);
    }

    void lookup_fills_the_group_data() {
        QTest::addColumn<int>("gruppe");
        QTest::addColumn<int>("feld");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("mindestens");
        QTest::addColumn<QStringList>("enthalten");
        QTest::newRow("street") << 1 << 4 << "Weender Str" << 1
                                << QStringList{"T4=Weender Straße", "T7=37073",
                                               "T50=Landkreis Göttingen",
                                               "T51=Leitstelle Göttingen", "A42=2"};
        // An empty enthalten list checks only the row count.
        QTest::newRow("many streets") << 1 << 4 << "straße" << 100 << QStringList{};
        QTest::newRow("street in a place")
            << 1 << 4 << "Duderstadt#Kirch" << 1 << QStringList{"T8=Duderstadt", "T4=Kirchstraße"};
        QTest::newRow("place") << 1 << 8 << "Bovenden" << 2 << QStringList{"T7=37120"};
        QTest::newRow("hospital") << 1 << 9 << "Universitätsmedizin" << 1
                                  << QStringList{"T4=Robert-Koch-Straße", "T5=40", "T20=51.5497"};
        QTest::newRow("school by alarm ID")
            << 1 << 29 << "SCH03" << 1 << QStringList{"T29=Hainberg-Gymnasium"};
        QTest::newRow("keyword") << 1 << 10 << "KTP 1" << 1
                                 << QStringList{"T10=KTP 1", "A16=3", "H15=0"};
        QTest::newRow("report picture with suggestion")
            << 1 << 11 << "Atemnot" << 1 << QStringList{"T11=Atemnot", "T10=RD 2", "H15=1"};
        QTest::newRow("road section")
            << 1 << 25 << "A 7" << 3 << QStringList{"T6=ZW Göttingen-Nord / Nörten-Hardenberg"};
        QTest::newRow("vehicle") << 2 << 22 << "1/83-1" << 1
                                 << QStringList{"P22=Rettung Göttingen 1/83-1"};
        QTest::newRow("doctor") << 2 << 27 << "Becker" << 1
                                << QStringList{"P27=Dr. med. Anna Becker"};
    }
    void lookup_fills_the_group() {
        QFETCH(int, gruppe);
        QFETCH(int, feld);
        QFETCH(QString, text);
        QFETCH(int, mindestens);
        QFETCH(QStringList, enthalten);
        const Feldgruppe g = Feldgruppe(gruppe);
        const auto zeilen =
            Nachschlage_Zeilen(t.app.Stammdaten_DB, *Nachschlagefeld_Zu(g, feld), text);
        QVERIFY(zeilen);
        QVERIFY2(zeilen->size() >= mindestens, qPrintable(QString::number(zeilen->size())));
        Test_Maske maske;
        // Only the first row is taken over, so each text is chosen to put the expected row first.
        Zeile_Uebernehmen(t.app, maske, g, Nachfolger(g, feld), zeilen->first(),
                          Zeilen_ID(zeilen->first()));
        for (const QString& eintrag : enthalten)
            QVERIFY2(maske.protokoll.contains(eintrag), qPrintable(maske.protokoll.join(", ")));
    }
};

QTEST_GUILESS_MAIN(TestSampleData)
#include "test_sample_data.moc"
