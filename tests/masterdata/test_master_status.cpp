/*
 * Checks what the master-status reader reports for the database file in a folder. Each row
 * prepares the file: none, 2500 bytes of 'x', or a database created from SQL. It then sets a fixed
 * modification time on any file present and reads the state. The vorhanden and brauchbar flags
 * must match exactly, while Stand_Text is checked by its beginning and its " kB" ending.
 */
#include "fixture.h"
#include "masterdata/master_status.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestMasterStatus : public QObject {
    Q_OBJECT
private slots:
    // What the settings dialog and the entry form learn of the file in the program folder.
    void state_data() {
        QTest::addColumn<QString>("sql"); // "-": no file, "x": 2500 bytes that are no database
        QTest::addColumn<bool>("vorhanden");
        QTest::addColumn<bool>("brauchbar");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << "-" << false << false << "Keine Stammdatenbank vorhanden";
        QTest::newRow("not a database")
            << "x" << true << false << "Unbrauchbare Stammdatenbank vom 01.03.2026 08:15, 2,5 kB";
        // A database counts as usable only if it has a table the lookups search, and the "other
        // case" row shows the table name is matched regardless of case.
        QTest::newRow("no table the lookups search")
            << "CREATE TABLE alt (x TEXT);" << true << false
            << "Unbrauchbare Stammdatenbank vom 01.03.2026 08:15";
        QTest::newRow("streets") << "CREATE TABLE tab_straszen (Strasse TEXT);" << true << true
                                 << "Stammdatenbank vom 01.03.2026 08:15";
        QTest::newRow("table name in other case") << "CREATE TABLE TAB_Orte (Ort TEXT);" << true
                                                  << true << "Stammdatenbank vom 01.03.2026 08:15";
    }
    void state() {
        QFETCH(QString, sql);
        QFETCH(bool, vorhanden);
        QFETCH(bool, brauchbar);
        QFETCH(QString, text);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("Stammdaten.db3"));
        if (sql == QLatin1String("x")) {
            QFile datei(pfad);
            QVERIFY(datei.open(QIODevice::WriteOnly));
            datei.write(QByteArray(2500, 'x'));
        } else if (sql != QLatin1String("-")) {
            Datenbank_Anlegen(pfad, sql);
        }
        if (vorhanden) {
            QFile datei(pfad);
            QVERIFY(datei.open(QIODevice::ReadWrite));
            // A fixed modification time makes the time in Stand_Text predictable.
            QVERIFY(datei.setFileTime(QDateTime(QDate(2026, 3, 1), QTime(8, 15)),
                                      QFileDevice::FileModificationTime));
        }
        const Stammdaten_Stand stand = Stammdaten_Stand_Lesen(pfad);
        QCOMPARE(stand.vorhanden, vorhanden);
        QCOMPARE(stand.brauchbar, brauchbar);
        // Only the beginning is compared, because the size that follows depends on the file SQLite
        // writes.
        QVERIFY2(Stand_Text(stand).startsWith(text), qPrintable(Stand_Text(stand)));
        if (vorhanden)
            QVERIFY(Stand_Text(stand).endsWith(QStringLiteral(" kB")));
    }
};

QTEST_GUILESS_MAIN(TestMasterStatus)
#include "test_master_status.moc"
