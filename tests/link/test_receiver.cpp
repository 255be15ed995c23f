#include "link/receiver.h"
#include "link/response_state.h"
#include "link_test_support.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

// A collector whose answers are recorded instead of dispatched.
struct Aufbau {
    Antwortzustand zustand;
    QList<QByteArray> antworten;
    Daten_Empfaenger empfaenger{zustand, [this](const QByteArray& a) {
                                    antworten.append(QByteArray(a.constData(), a.size()));
                                }};
};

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
        const QByteArray mit_marke = "ab" + Ende_Bytes + "cd";
        const QByteArray a = Gerahmt("ANTWORT_BEENDET");
        QTest::newRow("file holding the end marker, one chunk")
            << QList{Datenbank("14", mit_marke)}
            << QList<QByteArray>{"HIER_MOBIL_DATENBANK\t14\t" + mit_marke};
        QTest::newRow("answers before and after in the same chunk")
            << QList{a + Datenbank("14", mit_marke) + a}
            << QList<QByteArray>{"ANTWORT_BEENDET", "HIER_MOBIL_DATENBANK\t14\t" + mit_marke,
                                 "ANTWORT_BEENDET"};
        QTest::newRow("keyword split between chunks")
            << QList{Datenbank("14", mit_marke).first(9), Datenbank("14", mit_marke).sliced(9)}
            << QList<QByteArray>{"HIER_MOBIL_DATENBANK\t14\t" + mit_marke};
        QTest::newRow("complete-looking chunk inside the file is file")
            << QList{Datenbank("26", a).first(25), a, Ende_Bytes}
            << QList<QByteArray>{"HIER_MOBIL_DATENBANK\t26\t" + a};
        QTest::newRow("size not a number: markers decide")
            << QList{Datenbank("1x", "abcd")}
            << QList<QByteArray>{"HIER_MOBIL_DATENBANK\t1x\tabcd"};
        QTest::newRow("size too small: markers decide")
            << QList{Datenbank("2", "abcd")} << QList<QByteArray>{"HIER_MOBIL_DATENBANK\t2\tabcd"};
        QTest::newRow("empty file")
            << QList{Datenbank("0", "")} << QList<QByteArray>{"HIER_MOBIL_DATENBANK\t0\t"};
    }
    void database_answer() {
        QFETCH(QList<QByteArray>, stuecke);
        QFETCH(QList<QByteArray>, antworten);
        Aufbau a;
        for (const QByteArray& s : stuecke)
            a.empfaenger.Daten_Empfangen(s);
        QCOMPARE(a.antworten, antworten);
        QVERIFY(a.zustand.Empfangs_Puffer.isEmpty());
        QVERIFY(!a.zustand.DB_Empfang);
    }

    void progress_follows_the_file() {
        Aufbau a;
        qint64 maximum = -1;
        QList<qint64> werte;
        a.empfaenger.Fortschritt_Maximum = [&](qint64 m) { maximum = m; };
        a.empfaenger.Fortschritt_Wert = [&](qint64 w) { werte.append(w); };
        const QByteArray antwort = Datenbank("10", "0123456789");
        a.empfaenger.Daten_Empfangen(antwort.first(30));
        QVERIFY(a.zustand.DB_Empfang);
        a.empfaenger.Daten_Empfangen(antwort.sliced(30, 5));
        a.empfaenger.Daten_Empfangen(antwort.sliced(35));
        QCOMPARE(maximum, 10);
        QCOMPARE(werte, (QList<qint64>{5, 10, 10}));
        QCOMPARE(a.antworten.size(), 1);
    }

    void lying_size_reserves_little() {
        Aufbau a;
        a.empfaenger.Daten_Empfangen(Start_Bytes + "HIER_MOBIL_DATENBANK\t999999999999999999\tab");
        QVERIFY(a.zustand.Empfangs_Puffer.capacity() <= (qsizetype(1) << 28));
        // A new connection drops it; the next answer arrives as usual.
        a.empfaenger.Zuruecksetzen();
        a.empfaenger.Daten_Empfangen(Gerahmt("ANTWORT1"));
        QCOMPARE(a.antworten, QList<QByteArray>{"ANTWORT1"});
    }

    // Random bytes, rich in markers, tabs and keyword pieces, never crash the collector, and
    // what stays collected is never more than what arrived.
    void garbage_never_breaks_the_collector() {
        const QList<QByteArray> bausteine{
            Start_Bytes, Ende_Bytes, Ende_Bytes.first(4), "\t", "HIER_MOBIL_DATENBANK\t", "12",
            "ANTWORT_",  "x",        QByteArray(1, '\0')};
        QRandomGenerator zufall(4711);
        Aufbau a;
        qint64 gesamt = 0;
        for (int i = 0; i < 3000; ++i) {
            QByteArray stueck;
            const int teile = zufall.bounded(1, 8);
            for (int t = 0; t < teile; ++t)
                stueck += zufall.bounded(3) == 0
                              ? QByteArray(1, char(zufall.bounded(256)))
                              : bausteine[zufall.bounded(qsizetype(bausteine.size()))];
            gesamt += stueck.size();
            a.empfaenger.Daten_Empfangen(stueck);
            QVERIFY(a.zustand.Empfangs_Puffer.size() <= gesamt);
        }
        a.empfaenger.Zuruecksetzen();
        a.antworten.clear();
        a.empfaenger.Daten_Empfangen(Gerahmt("ANTWORT0"));
        QCOMPARE(a.antworten, QList<QByteArray>{"ANTWORT0"});
    }
};

QTEST_GUILESS_MAIN(TestReceiver)
#include "test_receiver.moc"
