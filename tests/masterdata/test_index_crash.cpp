#include "fixture.h"
#include "masterdata/database.h"
#include "masterdata/lookup.h"
#include "synthetic_db.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QStringList Stichproben = {"Zwetschgen", "straße", "Li#we", "e#e", "Zw", "st"};

QString Neu_Pfad(const QString& datenbank) {
    return Suchindex_Pfad(datenbank) + QStringLiteral(".neu");
}

} // namespace

// A process building the search index is killed at several points of the build; the next
// open finds exactly the rows of the plain statements and has the index built.
class TestIndexCrash : public QObject {
    Q_OBJECT

    QTemporaryDir ordner;
    QString vorlage;
    QList<QList<QStringList>> erwartet;
    qint64 index_groesse = 0;

    // The child building the index of the master database at pfad.
    static void Bau_Starten(QProcess& kind, const QString& pfad, bool neu_bauen) {
        QStringList argumente{pfad};
        if (neu_bauen)
            argumente << QStringLiteral("neu");
        kind.start(QStringLiteral(ZORNA_INDEX_BUILD_CHILD), argumente);
        QVERIFY(kind.waitForStarted());
    }

private slots:
    void initTestCase() {
        vorlage = ordner.filePath("Stammdaten.db3");
        Synthetische_Stammdaten(vorlage, {60000, 5000, 2000});
        auto ohne_index = std::make_shared<Datenbank>();
        QVERIFY(ohne_index->Oeffnen(vorlage));
        erwartet = Alle_Zeilen(ohne_index, Stichproben);
        QProcess kind;
        Bau_Starten(kind, vorlage, false);
        QVERIFY(kind.waitForFinished(300000));
        QCOMPARE(kind.exitCode(), 0);
        index_groesse = QFileInfo(Suchindex_Pfad(vorlage)).size();
        QVERIFY(index_groesse > 0);
    }

    void killed_while_building_data() {
        QTest::addColumn<double>("anteil"); // of the index's size written when killed
        QTest::addColumn<bool>("alter_index");
        QTest::newRow("new file just created") << 0.0 << false;
        QTest::newRow("a fifth written") << 0.2 << false;
        QTest::newRow("half written") << 0.5 << false;
        QTest::newRow("half written, rebuilding beside a sound index") << 0.5 << true;
    }
    void killed_while_building() {
        QFETCH(double, anteil);
        QFETCH(bool, alter_index);
        QTemporaryDir kopie;
        const QString pfad = kopie.filePath("Stammdaten.db3");
        QVERIFY(QFile::copy(vorlage, pfad));
        if (alter_index)
            QVERIFY(QFile::copy(Suchindex_Pfad(vorlage), Suchindex_Pfad(pfad)));
        QProcess kind;
        Bau_Starten(kind, pfad, alter_index);
        const QFileInfo neu(Neu_Pfad(pfad));
        QTRY_VERIFY_WITH_TIMEOUT(kind.state() != QProcess::Running ||
                                     (QFileInfo::exists(neu.filePath()) &&
                                      QFileInfo(neu.filePath()).size() >= anteil * index_groesse),
                                 300000);
        QVERIFY2(kind.state() == QProcess::Running, "the build ended before the kill");
        kind.kill();
        QVERIFY(kind.waitForFinished());
        QVERIFY(QFileInfo::exists(neu.filePath()));

        auto db = std::make_shared<Datenbank>();
        QVERIFY(db->Oeffnen(pfad, Suchindex_Plan()));
        QVERIFY(db->Suchindex_Abwarten());
        for (const char* tabelle : {"tab_straszen", "tab_objekte", "tab_orte"})
            QVERIFY(db->Indiziert(tabelle));
        QVERIFY(Alle_Zeilen(db, Stichproben) == erwartet);
        // A build removes what the killed one left; a sound index is used as it is.
        if (!alter_index)
            QVERIFY(!QFileInfo::exists(neu.filePath()));
    }
};

QTEST_GUILESS_MAIN(TestIndexCrash)
#include "test_index_crash.moc"
