/*
 * Tests the archive of created incidents: records are built from fixed incident and patient field
 * lists, written as tab-separated lines into a temporary Log.dat or through Archiv_Schreiben, and
 * read back with Archiv_Lesen into ten-column rows. The helpers in the anonymous namespace produce
 * both sides of each comparison: Satz gives the bytes as the writer lays them down, Zeile the row
 * the reader is expected to show. The day filter of Archiv_Lesen is driven by the fixed date
 * Heute, so results do not depend on the clock. Later cases cover line ends, cut-short writes,
 * file permissions and an unwritable folder.
 */
#include "frame/ansi_text.h"
#include "link/archive.h"
#include "link/requests.h"
#include "support/files.h"
#include "support/temp_app.h"

#include <QFile>
#include <QtTest>

namespace {

// Reference day handed to Archiv_Lesen as today; with alle false, records dated Heute pass its
// filter and those of the day before do not.
const QDate Heute(2026, 12, 5);

// Builds anzahl empty fields and fills the given indices, e.g. Werte(3, {{1, "x"}}) gives {"",
// "x", ""}; each index must lie below anzahl.
QStringList Werte(int anzahl, const QList<std::pair<int, QString>>& gesetzt) {
    QStringList werte(anzahl);
    for (const auto& [i, text] : gesetzt)
        werte[i] = text;
    return werte;
}

// Incident fields as the record builder takes them: 4, 5 and 8 make up the address column
// "Hauptstr. 5, Göttingen" of Zeile, 11 its "Sturz" column, and 14 carries the remark that the
// split-record case fills with a line break.
QStringList Einsatz(const QString& vermerk = {}) {
    return Werte(56, {{4, "Hauptstr."},
                      {5, "5"},
                      {8, QString::fromUtf8("Göttingen")},
                      {11, "Sturz"},
                      {14, vermerk}});
}

// Patient fields 1, 0 and 3 become "Muster, Anna, 01.02.1950" in that order; 21, 22 and 17 fill
// the last three columns of Zeile.
QStringList Patient() {
    return Werte(
        109,
        {{0, "Anna"}, {1, "Muster"}, {3, "01.02.1950"}, {17, "TP9"}, {21, "AB123"}, {22, "RTW 1"}});
}

// The fixed time 14:03:22 and user "Müller" make the timestamp and user columns of Zeile
// predictable, so only the day varies between records.
QString Archivzeile(const QDate& tag, const QString& vermerk = {}) {
    return Archiv_Zeile_Bauen(QDateTime(tag, QTime(14, 3, 22)), QString::fromUtf8("Müller"),
                              Einsatz(vermerk), Patient(), "010");
}

// One archive record as the writer lays it down, without its line end.
QByteArray Satz(int id, const QDate& tag, const QString& vermerk = {}) {
    return Ansi_Bytes(QString::number(id) + "\t4711\t" + Archivzeile(tag, vermerk));
}

// Expected reader row for Satz(id, tag): the reader moves the timestamp ahead of the 4711 that the
// file holds second, so column 0 is the id, 1 the timestamp and 2 the 4711.
QStringList Zeile(int id, const QDate& tag) {
    return {QString::number(id),
            tag.toString("dd.MM.yyyy") + " 14:03:22",
            "4711",
            QString::fromUtf8("Müller"),
            QString::fromUtf8("Hauptstr. 5, Göttingen"),
            "Sturz",
            "Muster, Anna, 01.02.1950",
            "AB123",
            "RTW 1",
            "TP9"};
}

} // namespace

class TestArchive : public QObject {
    Q_OBJECT
private slots:
    void listing_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<bool>("alle");
        QTest::addColumn<QList<QStringList>>("zeilen");
        const QDate gestern = Heute.addDays(-1);
        // a is dated yesterday and b today; both end in CR LF as the writer emits them.
        const QByteArray a = Satz(11, gestern) + "\r\n";
        const QByteArray b = Satz(12, Heute) + "\r\n";
        QTest::newRow("only today") << a + b << false << QList<QStringList>{Zeile(12, Heute)};
        QTest::newRow("all, in file order")
            << a + b << true << QList<QStringList>{Zeile(11, gestern), Zeile(12, Heute)};
        QTest::newRow("two of today")
            << b + Satz(13, Heute) + "\r\n"
            << false << QList<QStringList>{Zeile(12, Heute), Zeile(13, Heute)};
        // The final record without CR LF is still read as a full row.
        QTest::newRow("last line without line end")
            << a + Satz(12, Heute) << false << QList<QStringList>{Zeile(12, Heute)};
        // A lone CR ends a line just like CR LF, and empty lines yield no rows.
        QTest::newRow("lone CR and empty lines")
            << "\r\n\r\n" + Satz(11, gestern) + "\r" + Satz(12, Heute) + "\r\n\r\n"
            << true << QList<QStringList>{Zeile(11, gestern), Zeile(12, Heute)};
        // Missing fields come out empty while the joiners remain: the address keeps its " , ", the
        // patient column its ", , ", and the second file field "8" still lands in column 2.
        QTest::newRow("line lacking fields gives empty cells")
            << QByteArray("7\t8\r\n") + b << true
            << QList<QStringList>{QStringList{"7", "", "8", "", " , ", "", ", , ", "", "", ""},
                                  Zeile(12, Heute)};
        // The record broken at the remark keeps address and incident kind, which come before the
        // remark in the line, but loses the patient and vehicle columns; the part starting at
        // "unten" carries no date of today, so with alle false it is not listed.
        QStringList getrennt = Zeile(12, Heute);
        getrennt[6] = ", , ";
        getrennt[7] = getrennt[8] = getrennt[9] = "";
        QTest::newRow("remark with a line break splits the record")
            << Satz(12, Heute, "oben\r\nunten") + "\r\n"
            << false << QList<QStringList>{getrennt};
    }
    void listing() {
        QFETCH(QByteArray, inhalt);
        QFETCH(bool, alle);
        QFETCH(QList<QStringList>, zeilen);
        // Each row gets its own temporary folder, removed with dir when the slot ends.
        QTemporaryDir dir;
        QFile f(dir.filePath("Log.dat"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        f.close();
        QCOMPARE(Archiv_Lesen(f.fileName(), alle, Heute), zeilen);
    }

    void unreadable_fields_never_stop_the_listing() {
        QTemporaryDir dir;
        QFile f(dir.filePath("Log.dat"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The first record carries bytes that are not valid text in its sixth field and is dated
        // today, so it must still appear.
        f.write("1\t2\t05.12.2026 10:00:00\tL\tI\t\x01\x02\xFF\xFE\t000\r\n" + Satz(12, Heute));
        f.close();
        const QList<QStringList> zeilen = Archiv_Lesen(f.fileName(), false, Heute);
        QCOMPARE(zeilen.size(), 2);
        // The damaged line still gives all ten columns.
        QCOMPARE(zeilen[0].size(), 10);
        QCOMPARE(zeilen[0].first(4), (QStringList{"1", "05.12.2026 10:00:00", "2", "L"}));
        QCOMPARE(zeilen[1], Zeile(12, Heute));
        // A missing file gives an empty list rather than a failure.
        QVERIFY(Archiv_Lesen(dir.filePath("fehlt.dat"), true, Heute).isEmpty());
    }

    void written_records_are_appended_and_read_back() {
        Test_Anwendung t;
        t.app.antwort.Archiv_Zeile = Archivzeile(Heute);
        // The arguments are the second column and then the id: the line comes out as "12\t4711\t",
        // the text and CR LF.
        Archiv_Schreiben(t.app, 4711, 12, t.app.antwort.Archiv_Zeile);
        t.app.antwort.Archiv_Zeile.clear();
        // An empty record is still written, as "0\t-3\t" with its line end, so zero and negative
        // numbers pass through as given.
        Archiv_Schreiben(t.app, -3, 0, t.app.antwort.Archiv_Zeile);
        QFile f(t.app.ordner.Log_Pfad());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray inhalt = f.readAll();
        // The ü of Müller is written as a single byte, not as UTF-8.
        QVERIFY(inhalt.startsWith("12\t4711\t05.12.2026 14:03:22\tM\xFCller\t"));
        QVERIFY(inhalt.endsWith("\r\n0\t-3\t\r\n"));
        QCOMPARE(Archiv_Lesen(f.fileName(), false, Heute).value(0), Zeile(12, Heute));
    }

    // A record written after a last line without its end (a write cut short) is a row of its
    // own; a file that ends its lines gains no empty line.
    void record_after_an_open_last_line_data() {
        // trenner is what the writer must add before its record: CR LF where the last line is
        // open, nothing where the file ends in CR LF or a lone CR; a file ending in a bare LF also
        // gets CR LF, leaving an empty line that the reader skips.
        QTest::addColumn<QByteArray>("vorher");
        QTest::addColumn<QByteArray>("trenner");
        const QByteArray zeile = "3\t20240003\t05.12.2026 09:00";
        QTest::newRow("cut short") << zeile << QByteArray("\r\n");
        QTest::newRow("ended by LF alone") << zeile + "\n" << QByteArray("\r\n");
        QTest::newRow("ended by CR LF") << zeile + "\r\n" << QByteArray();
        QTest::newRow("ended by CR") << zeile + "\r" << QByteArray();
        QTest::newRow("one character") << QByteArray("3") << QByteArray("\r\n");
    }
    void record_after_an_open_last_line() {
        QFETCH(QByteArray, vorher);
        QFETCH(QByteArray, trenner);
        Test_Anwendung t;
        const QString pfad = t.app.ordner.Log_Pfad();
        // Seeds the archive with the given bytes before the writer appends.
        QVERIFY(Datei_Schreiben(pfad, vorher));
        Archiv_Schreiben(t.app, 4711, 12, "x");
        // Compares the whole file byte for byte, so any extra or missing separator fails.
        QCOMPARE(Datei_Lesen(pfad), vorher + trenner + "12\t4711\tx\r\n");
        const QList<QStringList> zeilen = Archiv_Lesen(pfad, true, Heute);
        QCOMPARE(zeilen.size(), 2);
        // The new record is the second row however the first line ended.
        QCOMPARE(zeilen[1].value(0), "12");
    }

    // The archive holds patient data: written for its owner alone, and an archive open to
    // others is narrowed by the next record.
    void archive_is_the_owners_alone() {
        Test_Anwendung t;
        const QString pfad = t.app.ordner.Log_Pfad();
        Archiv_Schreiben(t.app, 4711, 12, Archivzeile(Heute));
        // The first write creates the file restricted to its owner.
        QVERIFY(Nur_Eigentuemer_Datei(pfad));
        // Opens the file to everyone, so the next write has to narrow it again.
        QVERIFY(Fuer_Alle_Lesbar(pfad));
        Archiv_Schreiben(t.app, 4712, 13, Archivzeile(Heute));
        QVERIFY(Nur_Eigentuemer_Datei(pfad));
    }

    // The writer reports the failure and leaves telling the user to its caller.
    void unwritable_folder_fails_quietly() {
        Test_Anwendung t;
        // Two missing folder levels: the writer does not create them, so no file can appear.
        t.app.ordner.Daten_Ordner = t.daten.filePath("fehlt/gar");
        t.app.antwort.Archiv_Zeile = "x";
        QVERIFY(!Archiv_Schreiben(t.app, 1, 2, t.app.antwort.Archiv_Zeile));
        QVERIFY(!QFile::exists(t.app.ordner.Log_Pfad()));
        // No message is queued here; the dispatcher decides what the user is told.
        QVERIFY(t.meldungen.eintraege.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestArchive)
#include "test_archive.moc"
