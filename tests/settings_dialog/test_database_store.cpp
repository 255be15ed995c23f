/*
 * Runs Datenbank_Speichern and Datenbank_Schreiben against a temporary folder that already holds
 * Alte_Datei. Each case checks the result kind, whether a reason is given, the target's bytes
 * afterwards and that no extra file is left. The rows pin the boundaries: the content must be
 * longer than 1000 bytes, match the announced size exactly and begin with the SQLite header.
 * Datenbank_Schreiben is observed through a recording message sink and a callback that sets a flag
 * when it runs.
 */
#include "database_bytes.h"
#include "link/database_store.h"
#include "support/files.h"
#include "support/recording_messages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A valid header followed by 'A' bytes, so a kept old file differs from any Inhalt result, whose
// first byte after the header is a tab.
const QByteArray Alte_Datei = Sqlite_Kopf + QByteArray(2000, 'A');

} // namespace

class TestDatabaseStore : public QObject {
    Q_OBJECT
private slots:
    void stores_or_keeps_the_old_file_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<qint64>("groesse"); // the announced size
        QTest::addColumn<int>("art");
        QTest::addColumn<QByteArray>("danach"); // expected content of the target
        const auto gut = Speicher_Ergebnis::Gespeichert;
        const auto kurz = Speicher_Ergebnis::Zu_Kurz;
        const auto fehler = Speicher_Ergebnis::Fehler;
        QTest::newRow("1001 bytes") << Inhalt(1001) << qint64(1001) << int(gut) << Inhalt(1001);
        // Exactly 1000 bytes counts as too short while 1001 is stored, so the limit is strictly
        // more than 1000.
        QTest::newRow("1000 bytes") << Inhalt(1000) << qint64(1000) << int(kurz) << Alte_Datei;
        // Empty content with a larger announced size is expected as too short, not as a size
        // error, so shortness wins over the mismatch.
        QTest::newRow("no content") << QByteArray() << qint64(5000) << int(kurz) << Alte_Datei;
        QTest::newRow("all bytes, tabs")
            << Inhalt(70000) << qint64(70000) << int(gut) << Inhalt(70000);
        // An end marker in the middle of the content must be stored unchanged, together with every
        // byte after it.
        const QByteArray mit_ende =
            Inhalt(3000) + "\x05\x02\x02\x02\x03\x03\x03\x04\x04\x04\x04" + Inhalt(3000);
        QTest::newRow("end marker inside")
            << mit_ende << qint64(mit_ende.size()) << int(gut) << mit_ende;
        // One byte fewer or one byte more than announced is an error with a reason, and the old
        // file stays.
        QTest::newRow("cut short") << Inhalt(4000) << qint64(4001) << int(fehler) << Alte_Datei;
        QTest::newRow("longer than told")
            << Inhalt(4000) << qint64(3999) << int(fehler) << Alte_Datei;
        QTest::newRow("no SQLite header")
            << QByteArray(4000, 'x') << qint64(4000) << int(fehler) << Alte_Datei;
    }
    void stores_or_keeps_the_old_file() {
        QFETCH(QByteArray, inhalt);
        QFETCH(qint64, groesse);
        QFETCH(int, art);
        QFETCH(QByteArray, danach);
        QTemporaryDir ordner;
        const QString ziel = ordner.filePath("Stammdaten.db3");
        QVERIFY(Datei_Schreiben(ziel, Alte_Datei));
        const Speicher_Ergebnis e = Datenbank_Speichern(inhalt, groesse, ziel);
        QCOMPARE(int(e.art), art);
        // A reason text is expected only for Fehler; stored and too-short results carry none.
        QCOMPARE(e.grund.isEmpty(), art != Speicher_Ergebnis::Fehler);
        QCOMPARE(Datei_Lesen(ziel), danach);
        // No temporary file is left beside the target.
        QCOMPARE(QDir(ordner.path()).entryList(QDir::Files), QStringList{"Stammdaten.db3"});
    }

    void creates_a_missing_file() {
        QTemporaryDir ordner;
        const QString ziel = ordner.filePath("Stammdaten.db3");
        // With no existing target, the file is created rather than reported as an error.
        QCOMPARE(Datenbank_Speichern(Inhalt(1500), 1500, ziel).art, Speicher_Ergebnis::Gespeichert);
        QCOMPARE(Datei_Lesen(ziel), Inhalt(1500));
    }

    // Running as root makes a read-only folder writable, so the target is made unwritable
    // by a directory in its place or by a program folder that does not exist.
    void unwritable_target_data() {
        QTest::addColumn<QString>("unterpfad");
        QTest::addColumn<bool>("als_ordner");
        QTest::newRow("target is a directory") << "Stammdaten.db3" << true;
        QTest::newRow("folder missing") << "fehlt/Stammdaten.db3" << false;
    }
    void unwritable_target() {
        QFETCH(QString, unterpfad);
        QFETCH(bool, als_ordner);
        QTemporaryDir ordner;
        const QString ziel = ordner.filePath(unterpfad);
        if (als_ordner)
            QVERIFY(QDir(ordner.path()).mkdir(unterpfad));
        Meldungs_Rekorder m;
        bool genullt = false;
        // The last argument sets genullt when it runs; a failed write must not run it.
        Datenbank_Schreiben(Inhalt(1500), 1500, ziel, m, [&] { genullt = true; });
        QCOMPARE(m.eintraege.size(), 1);
        QCOMPARE(m.eintraege[0].symbol, Symbol::Kritisch);
        // The critical message begins with the warning word, CRLF, the native-separator path in
        // angle brackets, and CRLF; the size check below requires a reason after that.
        const QString anfang = "ACHTUNG: \r\n<" + QDir::toNativeSeparators(ziel) + ">\r\n";
        QVERIFY2(m.eintraege[0].text.startsWith(anfang), qPrintable(m.eintraege[0].text));
        QVERIFY(m.eintraege[0].text.size() > anfang.size()); // the reason follows
        QVERIFY(!genullt);
        QCOMPARE(QFileInfo(ziel).isDir(), als_ordner);
        // Even the directory case leaves no regular file behind, so no temporary copy survives a
        // failed write.
        QCOMPARE(QDir(ordner.path()).entryList(QDir::Files), QStringList{});
    }

    void messages_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Symbol>("symbol");
        QTest::addColumn<bool>("genullt");
        QTest::newRow("stored") << Inhalt(1001) << QString::fromUtf8("Datei übertragen!")
                                << Symbol::Information << true;
        QTest::newRow("too short")
            << Inhalt(1000) << "Datei zu kurz!" << Symbol::Information << false;
    }
    void messages() {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, text);
        QFETCH(Symbol, symbol);
        QFETCH(bool, genullt);
        QTemporaryDir ordner;
        Meldungs_Rekorder m;
        bool balken_genullt = false;
        // The callback runs for a stored file and not for a too-short one, as the genullt column
        // expects.
        Datenbank_Schreiben(inhalt, inhalt.size(), ordner.filePath("Stammdaten.db3"), m, [&] {
            QVERIFY(m.eintraege.isEmpty()); // the bar goes to 0 before the message
            balken_genullt = true;
        });
        QCOMPARE(m.eintraege.size(), 1);
        QCOMPARE(m.eintraege[0].text, text);
        QCOMPARE(m.eintraege[0].symbol, symbol);
        QCOMPARE(balken_genullt, genullt);
    }
};

QTEST_GUILESS_MAIN(TestDatabaseStore)
#include "test_database_store.moc"
