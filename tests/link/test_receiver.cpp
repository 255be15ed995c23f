/*
 * Drives the data receiver with hand-cut chunks and checks what it hands on. Ordinary answers are
 * delimited by start and end markers, while a database answer announces a size that decides where
 * its streamed file ends. Aufbau wires every receiver callback to lists, so each test feeds bytes
 * through Daten_Empfangen and then compares the recorded answers, abort reports and overflow
 * reports with the shared Antwortzustand buffer and flag. Verbindung_Beendet and Zuruecksetzen end
 * or restart the connection between feeds, and timing, size bounds, linear cost and random input
 * each get their own test.
 */
#include "link/receiver.h"
#include "link/response_state.h"
#include "link_test_support.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QtTest>
#include <utility>

namespace {

using Abbrueche = QList<QPair<qint64, qint64>>; // bytes received, size announced
using Ueberlaeufe = QList<QPair<bool, qint64>>; // a database arriving, the bound passed

constexpr qint64 MiB = qint64(1) << 20;
constexpr qint64 GiB = qint64(1) << 30;

// A collector whose answers are recorded instead of dispatched; the file bytes it passes on
// before a database answer are put back behind that answer, so every answer reads whole.
struct Aufbau {
    Aufbau() {
        // A new file empties the collected bytes and each passed part is appended. An abort or
        // overflow discards what was collected, so a later answer never carries a dropped file.
        empfaenger.Datei_Beginnen = [this] { datei.clear(); };
        empfaenger.Datei_Teil = [this](QByteArrayView teil) { datei += teil.toByteArray(); };
        empfaenger.Datei_Abgebrochen = [this](qint64 empfangen, qint64 groesse) {
            abgebrochen.append({empfangen, groesse});
            datei.clear();
        };
        empfaenger.Zu_Gross = [this](bool datenbank, qint64 grenze) {
            zu_gross.append({datenbank, grenze});
            datei.clear();
        };
    }
    // zustand is declared before empfaenger, so it is constructed first and the receiver can be
    // handed a reference to it in its initializer.
    Antwortzustand zustand;
    QList<QByteArray> antworten;
    QByteArray datei;
    Abbrueche abgebrochen;
    Ueberlaeufe zu_gross;
    // Each answer is recorded as its own text followed by the file bytes collected since the last
    // answer. std::exchange empties datei, so the next answer starts without them.
    Daten_Empfaenger empfaenger{zustand, [this](const QByteArray& a) {
                                    antworten.append(QByteArray(a.constData(), a.size()) +
                                                     std::exchange(datei, {}));
                                }};
};

// Builds a whole database answer: start marker, keyword, tab, announced size, tab, file bytes, end
// marker. The size is passed as text so rows can announce wrong or unreadable sizes.
QByteArray Datenbank(const QByteArray& groesse, const QByteArray& datei) {
    return Start_Bytes + "HIER_MOBIL_DATENBANK\t" + groesse + '\t' + datei + Ende_Bytes;
}

} // namespace

class TestReceiver : public QObject {
    Q_OBJECT
private slots:
    // The size decides where the file ends; a size that cannot be read or does not meet the
    // end marker leaves the answer to its markers.
    void database_answer_data() {
        QTest::addColumn<QList<QByteArray>>("stuecke");
        QTest::addColumn<QList<QByteArray>>("antworten");
        // Two bytes, the end marker and two more; the announced size 14 is meant to cover all of
        // them, so the receiver must not stop at the inner marker.
        const QByteArray mit_marke = "ab" + Ende_Bytes + "cd";
        const QByteArray a = Gerahmt("ANTWORT_BEENDET");
        QTest::newRow("file holding the end marker, one chunk")
            << QList{Datenbank("14", mit_marke)}
            << QList<QByteArray>{"HIER_MOBIL_DATENBANK\t14\t" + mit_marke};
        QTest::newRow("answers before and after in the same chunk")
            << QList{a + Datenbank("14", mit_marke) + a}
            << QList<QByteArray>{"ANTWORT_BEENDET", "HIER_MOBIL_DATENBANK\t14\t" + mit_marke,
                                 "ANTWORT_BEENDET"};
        // first(9) cuts inside the keyword, so the receiver has to hold a partial keyword until
        // the next chunk.
        QTest::newRow("keyword split between chunks")
            << QList{Datenbank("14", mit_marke).first(9), Datenbank("14", mit_marke).sliced(9)}
            << QList<QByteArray>{"HIER_MOBIL_DATENBANK\t14\t" + mit_marke};
        // The first 25 bytes are exactly the start marker and the header up to the file. The
        // framed answer that follows lies within the 26 announced bytes, so it is file content,
        // and the last chunk's end marker closes the database answer.
        QTest::newRow("complete-looking chunk inside the file is file")
            << QList{Datenbank("26", a).first(25), a, Ende_Bytes}
            << QList<QByteArray>{"HIER_MOBIL_DATENBANK\t26\t" + a};
        QTest::newRow("size not a number: markers decide")
            << QList{Datenbank("1x", "abcd")}
            << QList<QByteArray>{"HIER_MOBIL_DATENBANK\t1x\tabcd"};
        // Two announced bytes end after "ab", where no end marker follows, so the text up to the
        // real marker is taken as one answer.
        QTest::newRow("size too small: markers decide")
            << QList{Datenbank("2", "abcd")} << QList<QByteArray>{"HIER_MOBIL_DATENBANK\t2\tabcd"};
        QTest::newRow("empty file")
            << QList{Datenbank("0", "")} << QList<QByteArray>{"HIER_MOBIL_DATENBANK\t0\t"};
        // Each text puts the keyword, or the start marker with the keyword and even a size, inside
        // an earlier answer. That answer must end at its own end marker, and the real database
        // answer after it must still be recognized.
        for (const QByteArray& text :
             {QByteArray("HIER_MOBIL_DATENBANK\t"), Start_Bytes + "HIER_MOBIL_DATENBANK\t",
              Start_Bytes + "HIER_MOBIL_DATENBANK\t40\t"}) {
            const QByteArray z = "ANTWORT_ZUGEF\xdcGT\t" + text;
            QTest::newRow(
                ("keyword inside an answer before: " + text.toPercentEncoding()).constData())
                << QList{Start_Bytes + z + Ende_Bytes + Datenbank("14", mit_marke)}
                << QList<QByteArray>{z, "HIER_MOBIL_DATENBANK\t14\t" + mit_marke};
        }
    }
    void database_answer() {
        QFETCH(QList<QByteArray>, stuecke);
        QFETCH(QList<QByteArray>, antworten);
        Aufbau a;
        for (const QByteArray& s : stuecke)
            a.empfaenger.Daten_Empfangen(s);
        QCOMPARE(a.antworten, antworten);
        // After the last chunk nothing may linger: the buffer is empty and no database reception
        // is open.
        QVERIFY(a.zustand.Empfangs_Puffer.isEmpty());
        QVERIFY(!a.zustand.DB_Empfang);
    }

    void progress_follows_the_file() {
        Aufbau a;
        qint64 maximum = -1;
        QList<qint64> werte;
        a.empfaenger.Fortschritt_Maximum = [&](qint64 m) { maximum = m; };
        a.empfaenger.Fortschritt_Wert = [&](qint64 w) { werte.append(w); };
        // The header up to the file is 25 bytes, so the first 30 bytes hold 5 file bytes. The next
        // 5 reach 10, and the end marker brings one more report of 10.
        const QByteArray antwort = Datenbank("10", "0123456789");
        a.empfaenger.Daten_Empfangen(antwort.first(30));
        QVERIFY(a.zustand.DB_Empfang);
        a.empfaenger.Daten_Empfangen(antwort.sliced(30, 5));
        a.empfaenger.Daten_Empfangen(antwort.sliced(35));
        QCOMPARE(maximum, 10);
        QCOMPARE(werte, (QList<qint64>{5, 10, 10}));
        QCOMPARE(a.antworten.size(), 1);
    }

    // Every complete answer is handed on as soon as it is there, even when the start of the
    // next one shares its chunk; the file's bytes pass on while they arrive and the buffer
    // never holds them.
    void answers_at_once_and_the_file_streamed() {
        Aufbau a;
        QByteArray stufen;
        QList<QByteArray> erwartet;
        for (int n = 1; n <= 10; ++n) {
            // Ten short answers precede the database answer in the same chunk, and each must be
            // handed on before the file arrives.
            stufen += Gerahmt(QStringLiteral("HIER_MOBIL_DB_%1").arg(n));
            erwartet += "HIER_MOBIL_DB_" + QByteArray::number(n);
        }
        QByteArray datei;
        // Fills 1 MiB with a non-repeating byte pattern, so misplaced or lost bytes show in the
        // final comparison.
        for (int i = 0; i < (1 << 20); ++i)
            datei += char(i * 7 % 251);
        const QByteArray antwort = stufen + Datenbank(QByteArray::number(datei.size()), datei);
        // The header for the 7-digit size is 30 bytes, so 40 bytes past the short answers leave 10
        // file bytes in the first chunk, and DB_Empfang must already be set.
        const qsizetype erstes = stufen.size() + 40;
        a.empfaenger.Daten_Empfangen(antwort.first(erstes));
        QCOMPARE(a.antworten, erwartet);
        QVERIFY(a.zustand.DB_Empfang);
        qsizetype groesster_puffer = 0;
        // The rest goes in 64 KiB chunks. After each one the buffer may hold at most a possible
        // start of the end marker, which the check below bounds by the marker's length.
        for (qsizetype ab = erstes; ab < antwort.size(); ab += 65536) {
            a.empfaenger.Daten_Empfangen(
                antwort.sliced(ab, qMin<qsizetype>(65536, antwort.size() - ab)));
            groesster_puffer = qMax(groesster_puffer, a.zustand.Empfangs_Puffer.size());
        }
        QCOMPARE(a.antworten.size(), 11);
        QCOMPARE(a.antworten.last(),
                 "HIER_MOBIL_DATENBANK\t" + QByteArray::number(datei.size()) + '\t' + datei);
        QVERIFY2(groesster_puffer < Ende_Bytes.size(),
                 qPrintable(QString::number(groesster_puffer)));
        QVERIFY(a.abgebrochen.isEmpty());
    }

    // A database answer cut short is reported once with what arrived of what was announced;
    // any other half answer stays for the next bytes.
    void broken_off_database_answer_data() {
        QTest::addColumn<QByteArray>("empfangen");
        QTest::addColumn<int>("ende"); // 0: connection ended, 1: new connection
        QTest::addColumn<Abbrueche>("abgebrochen");
        QTest::addColumn<QByteArray>("puffer");
        // 1200 of the 5000 announced file bytes arrive before the end.
        const QByteArray teil =
            Start_Bytes + "HIER_MOBIL_DATENBANK\t5000\t" + QByteArray(1200, 'x');
        QTest::newRow("closed inside the file")
            << teil << 0 << Abbrueche{{1200, 5000}} << QByteArray();
        QTest::newRow("new connection inside the file")
            << teil << 1 << Abbrueche{{1200, 5000}} << QByteArray();
        // Cut inside the size, no size is known yet, so the report carries -1 and counts every
        // byte received, start marker included: 24 in all.
        QTest::newRow("closed inside the size")
            << Start_Bytes + "HIER_MOBIL_DATENBANK\t50" << 0 << Abbrueche{{24, -1}} << QByteArray();
        // An ordinary half answer is not reported and stays in the buffer.
        QTest::newRow("closed inside another answer")
            << Start_Bytes + "ANTWORT_BE" << 0 << Abbrueche{} << Start_Bytes + "ANTWORT_BE";
    }
    void broken_off_database_answer() {
        QFETCH(QByteArray, empfangen);
        QFETCH(int, ende);
        QFETCH(Abbrueche, abgebrochen);
        QFETCH(QByteArray, puffer);
        Aufbau a;
        a.empfaenger.Daten_Empfangen(empfangen);
        // Ends or restarts the connection, then ends it again. The second end must add no further
        // report, so each expected list holds at most one entry.
        if (ende == 0)
            a.empfaenger.Verbindung_Beendet();
        else
            a.empfaenger.Zuruecksetzen();
        a.empfaenger.Verbindung_Beendet();
        QCOMPARE(a.abgebrochen, abgebrochen);
        QCOMPARE(a.zustand.Empfangs_Puffer, puffer);
        QVERIFY(!a.zustand.DB_Empfang);
        QVERIFY(a.antworten.isEmpty());
    }

    // An end marker before the announced size may be file bytes: the transfer counts as broken
    // off only when nothing follows it for a while.
    void end_marker_before_the_size() {
        Aufbau a;
        // A 1 ms after-run keeps the quiet period the test waits for short.
        a.empfaenger.Nachlauf_ms = 1;
        const QByteArray kopf = Start_Bytes + "HIER_MOBIL_DATENBANK\t3000\t";
        // 1000 bytes, the end marker and 1990 more make the announced 3000. So the marker in the
        // first chunk is file content, and the one in the third chunk ends the answer.
        a.empfaenger.Daten_Empfangen(kopf + QByteArray(1000, 'a') + Ende_Bytes);
        a.empfaenger.Daten_Empfangen(QByteArray(1990, 'b'));
        a.empfaenger.Daten_Empfangen(Ende_Bytes);
        QCOMPARE(a.antworten.size(), 1);
        // Waiting well past the after-run shows that the early marker caused no abort once the
        // file completed.
        QTest::qWait(20);
        QVERIFY(a.abgebrochen.isEmpty());

        // This time nothing follows the early marker, so after the quiet period the transfer is
        // reported broken off at 1010 bytes: the 1000 plus the marker, which was counted as file.
        a.empfaenger.Daten_Empfangen(kopf + QByteArray(1000, 'a') + Ende_Bytes);
        QTRY_COMPARE(a.abgebrochen, (Abbrueche{{1010, 3000}}));
        QVERIFY(!a.zustand.DB_Empfang);
        // After the abort the receiver reads ordinary answers again.
        a.empfaenger.Daten_Empfangen(Gerahmt("ANTWORT1"));
        QCOMPARE(a.antworten.last(), "ANTWORT1");
    }

    void lying_size_reserves_little() {
        Aufbau a;
        // The announced size is huge but only two bytes follow. The capacity check, at most 256
        // MiB, shows the buffer is not sized from the announcement.
        a.empfaenger.Daten_Empfangen(Start_Bytes + "HIER_MOBIL_DATENBANK\t999999999999999999\tab");
        QVERIFY(a.zustand.Empfangs_Puffer.capacity() <= (qsizetype(1) << 28));
        // A new connection drops it; the next answer arrives as usual.
        a.empfaenger.Zuruecksetzen();
        a.empfaenger.Daten_Empfangen(Gerahmt("ANTWORT1"));
        QCOMPARE(a.antworten, QList<QByteArray>{"ANTWORT1"});
    }

    // An answer may hold 1 MiB between its markers and a database file 2 GiB; past that bound
    // the answer is dropped and reported once, and so is every byte until the next connection.
    void answers_past_their_bound_data() {
        QTest::addColumn<QByteArray>("kopf");
        QTest::addColumn<qint64>("fuellung"); // filler bytes after kopf, in pieces of 1 MiB
        QTest::addColumn<QByteArray>("schluss");
        QTest::addColumn<int>("antworten");
        QTest::addColumn<Ueberlaeufe>("zu_gross");
        const QByteArray zugefuegt = Start_Bytes + "ANTWORT_ZUGEF\xdcGT\t";
        // This text length makes the part between the markers exactly 1 MiB; the -1 takes the
        // start marker, which lies outside the markers, out of zugefuegt's length.
        const qint64 text = MiB - (zugefuegt.size() - 1);
        const QByteArray db = Start_Bytes + "HIER_MOBIL_DATENBANK\t";
        QTest::newRow("answer of 1 MiB") << zugefuegt << text << Ende_Bytes << 1 << Ueberlaeufe{};
        QTest::newRow("answer of 1 MiB and a byte")
            << zugefuegt << text + 1 << Ende_Bytes << 0 << Ueberlaeufe{{false, MiB}};
        // With no end marker ever, the bound is hit while collecting, and the answer is reported
        // once.
        QTest::newRow("endless answer")
            << zugefuegt << 3 * MiB << QByteArray() << 0 << Ueberlaeufe{{false, MiB}};
        // An unreadable size leaves a database answer bound by 1 MiB like an ordinary one, and it
        // is reported with the database flag.
        QTest::newRow("database without a size")
            << db + "x\t" << 3 * MiB << QByteArray() << 0 << Ueberlaeufe{{true, MiB}};
        // Exactly 2 GiB announced is within the bound, so the ten bytes simply stay pending.
        QTest::newRow("database announcing 2 GiB")
            << db + "2147483648\t" << qint64(10) << QByteArray() << 0 << Ueberlaeufe{};
        // One byte more is refused from the size alone, before any file bytes come.
        QTest::newRow("database announcing 2 GiB and a byte")
            << db + "2147483649\t" << qint64(10) << QByteArray() << 0
            << Ueberlaeufe{{true, 2 * GiB}};
        QTest::newRow("database announcing 18 digits")
            << db + "999999999999999999\t" << qint64(10) << QByteArray() << 0
            << Ueberlaeufe{{true, 2 * GiB}};
        // A size of 4 with no end marker lets file bytes run on. The overflow is reported at 2
        // GiB, and the file callback must not have passed more than that.
        QTest::newRow("database running past 2 GiB after a small size")
            << db + "4\t" << 2 * GiB + Ende_Bytes.size() << QByteArray() << 0
            << Ueberlaeufe{{true, 2 * GiB}};
    }
    void answers_past_their_bound() {
        QFETCH(QByteArray, kopf);
        QFETCH(qint64, fuellung);
        QFETCH(QByteArray, schluss);
        QFETCH(int, antworten);
        QFETCH(Ueberlaeufe, zu_gross);
        Aufbau a;
        qint64 dateibytes = 0;
        // Counts file bytes instead of keeping them, so rows with 2 GiB of filler do not hold the
        // file in memory.
        a.empfaenger.Datei_Teil = [&](QByteArrayView teil) { dateibytes += teil.size(); };
        a.empfaenger.Daten_Empfangen(kopf);
        const QByteArray stueck(MiB, 'x');
        // Sends the filler in 1 MiB pieces; the last piece is the remainder.
        for (qint64 rest = fuellung; rest > 0; rest -= MiB)
            a.empfaenger.Daten_Empfangen(rest >= MiB ? stueck : stueck.first(rest));
        a.empfaenger.Daten_Empfangen(schluss);
        QCOMPARE(a.antworten.size(), antworten);
        QCOMPARE(a.zu_gross, zu_gross);
        QVERIFY(dateibytes <= 2 * GiB);
        if (zu_gross.isEmpty())
            return;
        // After an overflow the state is dropped and every further byte is ignored. Even the end
        // of the connection reports no abort.
        QVERIFY(a.zustand.Empfangs_Puffer.isEmpty());
        QVERIFY(!a.zustand.DB_Empfang);
        a.empfaenger.Daten_Empfangen(Gerahmt("ANTWORT1"));
        a.empfaenger.Verbindung_Beendet();
        QVERIFY(a.antworten.isEmpty());
        QVERIFY(a.abgebrochen.isEmpty());
        // Only a new connection lifts the block; the overflow list stays as it was.
        a.empfaenger.Zuruecksetzen();
        a.empfaenger.Daten_Empfangen(Gerahmt("ANTWORT1"));
        QCOMPARE(a.antworten, QList<QByteArray>{"ANTWORT1"});
        QCOMPARE(a.zu_gross, zu_gross);
    }

    // Collecting is linear: a 1 MiB answer in single bytes, 1 MiB of short answers in one
    // chunk, a file in single bytes.
    void collecting_stays_linear_data() {
        QTest::addColumn<QList<QByteArray>>("stuecke");
        QTest::addColumn<int>("antworten");
        // Between its markers this answer stays just under 1 MiB, so the bound is never hit.
        const QByteArray lang = Gerahmt("ANTWORT_BEENDET\t" + QString(MiB - 100, u'a'));
        QList<QByteArray> bytes;
        for (char c : lang)
            bytes.append(QByteArray(1, c));
        QTest::newRow("1 MiB in single bytes") << bytes << 1;
        QByteArray kurze;
        while (kurze.size() < MiB)
            kurze += Gerahmt("ANTWORT1");
        // Each framed ANTWORT1 takes 19 bytes, so dividing gives exactly the number appended.
        QTest::newRow("short answers in one chunk") << QList{kurze} << int(kurze.size() / 19);
        // 65536 file bytes in single-byte chunks take the streamed file path one byte at a time.
        const QByteArray db = Datenbank("65536", QByteArray(65536, 'd'));
        QList<QByteArray> db_bytes;
        for (char c : db)
            db_bytes.append(QByteArray(1, c));
        QTest::newRow("file in single bytes") << db_bytes << 1;
    }
    void collecting_stays_linear() {
        QFETCH(QList<QByteArray>, stuecke);
        QFETCH(int, antworten);
        Aufbau a;
        QElapsedTimer uhr;
        uhr.start();
        for (const QByteArray& s : stuecke)
            a.empfaenger.Daten_Empfangen(s);
        const qint64 dauer = uhr.elapsed();
        QCOMPARE(a.antworten.size(), antworten);
        // The one-second limit is what turns a cost that grows faster than the input into a
        // failure.
        QVERIFY2(dauer < 1000, qPrintable(QString::number(dauer)));
    }

    // Random bytes, rich in markers, tabs and keyword pieces, never crash the collector, and
    // what stays collected is never more than what arrived.
    void garbage_never_breaks_the_collector() {
        const QList<QByteArray> bausteine{
            Start_Bytes, Ende_Bytes, Ende_Bytes.first(4), "\t", "HIER_MOBIL_DATENBANK\t", "12",
            "ANTWORT_",  "x",        QByteArray(1, '\0')};
        // The fixed seed makes every run feed the same bytes.
        QRandomGenerator zufall(4711);
        Aufbau a;
        qint64 gesamt = 0;
        for (int i = 0; i < 3000; ++i) {
            QByteArray stueck;
            // Each chunk has 1 to 7 parts. Each part is a random byte with chance one in three,
            // otherwise one of the building blocks.
            const int teile = zufall.bounded(1, 8);
            for (int t = 0; t < teile; ++t)
                stueck += zufall.bounded(3) == 0
                              ? QByteArray(1, char(zufall.bounded(256)))
                              : bausteine[zufall.bounded(qsizetype(bausteine.size()))];
            gesamt += stueck.size();
            a.empfaenger.Daten_Empfangen(stueck);
            // Whatever the input, the buffer never exceeds all the bytes received so far.
            QVERIFY(a.zustand.Empfangs_Puffer.size() <= gesamt);
        }
        // After a reset the collector must take a clean answer, whatever state the garbage left
        // behind.
        a.empfaenger.Zuruecksetzen();
        a.antworten.clear();
        a.empfaenger.Daten_Empfangen(Gerahmt("ANTWORT0"));
        QCOMPARE(a.antworten, QList<QByteArray>{"ANTWORT0"});
    }
};

QTEST_GUILESS_MAIN(TestReceiver)
#include "test_receiver.moc"
