#include "frame/ansi_text.h"
#include "frame/crypt_text.h"
#include "link/protocol.h"
#include "sim_process.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <vector>

using namespace Protokoll;

namespace {

const QByteArray Test_Anfrage =
    Anfrage_Bytes({MOBILE_TESTBUTTON, "demo", Text_Verschluesseln("demo")});
const QByteArray Test_Antwort = Ansi_Bytes(Nachricht_Start + ANTWORT1 + Nachricht_Ende);

std::unique_ptr<QTcpSocket> Verbinden(quint16 port) {
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost("127.0.0.1", port);
    return socket;
}

} // namespace

class TestSimRobustness : public QObject {
    Q_OBJECT
private slots:
    // Garbage, half requests, early disconnects, an oversized request and 1,000 connections
    // opened and dropped: the server keeps serving a client connected all along, and others.
    void survives_bad_input() {
        Sim_Prozess sim;
        QVERIFY(sim.Laeuft());
        const quint16 port = sim.Port();
        auto treuer = Verbinden(port);
        QVERIFY(treuer->waitForConnected(5000));

        QRandomGenerator zufall(4750);
        std::vector<std::unique_ptr<QTcpSocket>> offen;
        for (int i = 0; i < 20; ++i) {
            QByteArray muell(1000 + i * 97, Qt::Uninitialized);
            for (char& c : muell)
                c = char(zufall.bounded(256));
            offen.push_back(Verbinden(port));
            QVERIFY(offen.back()->waitForConnected(5000));
            offen.back()->write(i % 3 ? muell : muell + Ansi_Bytes(Nachricht_Ende));
        }
        const QList<QByteArray> halbe = {
            "MOBILE_ERFASSUNG\t", "MOBILE_GET_STA", Test_Anfrage.left(20),
            "\t\t\t\t\t\t\t",     "\x05",           QByteArray(1, '\0')};
        for (const QByteArray& halb : halbe) {
            offen.push_back(Verbinden(port));
            QVERIFY(offen.back()->waitForConnected(5000));
            offen.back()->write(halb);
            auto weg = Verbinden(port); // the same, then gone before the server read it
            QVERIFY(weg->waitForConnected(5000));
            weg->write(halb);
            weg->abort();
        }
        auto riesig = Verbinden(port);
        QVERIFY(riesig->waitForConnected(5000));
        riesig->write(QByteArray(5 * 1024 * 1024, 'A'));
        QTRY_COMPARE_WITH_TIMEOUT(riesig->state(), QAbstractSocket::UnconnectedState, 10000);

        for (int runde = 0; runde < 10; ++runde) {
            std::vector<std::unique_ptr<QTcpSocket>> flut;
            for (int i = 0; i < 100; ++i)
                flut.push_back(Verbinden(port));
            for (auto& s : flut)
                QVERIFY(s->waitForConnected(5000));
            for (auto& s : flut)
                s->abort();
            QCOMPARE(Roh_Anfrage(port, Test_Anfrage), QList<QByteArray>{Ansi_Bytes(ANTWORT1)});
        }

        treuer->write(Test_Anfrage);
        QTRY_COMPARE(treuer->bytesAvailable(), qint64(Test_Antwort.size()));
        QCOMPARE(treuer->readAll(), Test_Antwort);
        QVERIFY(sim.Laeuft());
        // Each flood connection was closed: by its client, or at once past the connection limit.
        QTRY_VERIFY(sim.Anzahl("getrennt\n") + sim.Anzahl("sofort geschlossen\n") >= 1000);
        QVERIFY(sim.Log().contains("!! Anfrage über 4194304 Bytes, Verbindung getrennt"));
    }

    // A client that asks for the master database again and again and never reads: the server
    // keeps one answer in flight for it and sends the file from the disk as the client takes
    // it, so its memory stays well below the file's size, and another client is served at once
    // meanwhile.
    void never_reading_client() {
        Sim_Prozess sim;
        QVERIFY(sim.Laeuft());
        constexpr qint64 Datei_Bytes = 32 * 1024 * 1024;
        QFile datei(sim.Stammdaten_Pfad());
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(QByteArray(Datei_Bytes, 'x'));
        datei.close();
        const qint64 vorher_kB = sim.Speicher_kB();

        auto gieriger = Verbinden(sim.Port());
        gieriger->setReadBufferSize(4096); // the test's socket stops reading, too
        QVERIFY(gieriger->waitForConnected(5000));
        const QByteArray db = Anfrage_Bytes({MOBIL_GET_DB, "demo", Text_Verschluesseln("demo")});
        QTimer takt;
        connect(&takt, &QTimer::timeout, this, [&] { gieriger->write(db); });
        takt.start(40); // far enough apart to be taken as separate requests
        QTest::qWait(3000);
        takt.stop();

        QElapsedTimer uhr;
        uhr.start();
        QCOMPARE(Roh_Anfrage(sim.Port(), Test_Anfrage), QList<QByteArray>{Ansi_Bytes(ANTWORT1)});
        QVERIFY2(uhr.elapsed() < 1000, qPrintable(QString::number(uhr.elapsed())));
        const qint64 nachher_kB = sim.Speicher_kB();
        qInfo("Speicher vorher %lld kB, nachher %lld kB", vorher_kB, nachher_kB);
        QVERIFY2(nachher_kB - vorher_kB < Datei_Bytes / 4 / 1024,
                 qPrintable(QString::number(nachher_kB - vorher_kB)));
        QVERIFY(sim.Laeuft());
    }

    // 100 connections that send nothing, past the connection limit or past the descriptor
    // limit: another client is served once the idle ones are closed, and the server does not
    // spin meanwhile.
    void idle_connections_data() {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<int>("deskriptoren");
        QTest::addColumn<QString>("logzeile");
        QTest::newRow("past the connection limit")
            << QStringList{"--idle-timeout", "1", "--max-connections", "8"} << 0
            << "sofort geschlossen";
        QTest::newRow("past the descriptor limit")
            << QStringList{"--idle-timeout", "1", "--max-connections", "1000"} << 64
            << "Annehmen fehlgeschlagen";
    }
    void idle_connections() {
        QFETCH(QStringList, argumente);
        QFETCH(int, deskriptoren);
        QFETCH(QString, logzeile);
        Sim_Prozess sim(argumente, true, deskriptoren);
        QVERIFY(sim.Laeuft());
        const double rechenzeit = sim.Rechenzeit_s();
        QElapsedTimer uhr;
        uhr.start();
        std::vector<std::unique_ptr<QTcpSocket>> untaetige;
        for (int i = 0; i < 100; ++i) {
            untaetige.push_back(Verbinden(sim.Port()));
            QVERIFY(untaetige.back()->waitForConnected(5000));
        }
        // Refused while the limit is full, served once the idle ones are gone.
        QList<QByteArray> antwort;
        for (const QDeadlineTimer frist(6000); antwort.isEmpty() && !frist.hasExpired();
             QTest::qWait(50))
            antwort = Roh_Anfrage(sim.Port(), Test_Anfrage);
        QCOMPARE(antwort, QList<QByteArray>{Ansi_Bytes(ANTWORT1)});
        for (auto& s : untaetige)
            QTRY_COMPARE_WITH_TIMEOUT(s->state(), QAbstractSocket::UnconnectedState, 6000);
        const double anteil = (sim.Rechenzeit_s() - rechenzeit) / (uhr.elapsed() / 1000.0);
        qInfo("Rechenzeit %.1f %% von %lld ms", anteil * 100, uhr.elapsed());
        QVERIFY2(anteil < 0.05, qPrintable(QString::number(anteil)));
        QVERIFY(sim.Log().contains(logzeile));
        QVERIFY(sim.Laeuft());
    }

    // Each fault mode as a raw client sees it.
    void fault_modes_data() {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QByteArray>("empfangen");
        QTest::addColumn<bool>("geschlossen");
        QTest::addColumn<int>("mindestens_stuecke");
        QTest::newRow("never answer")
            << QStringList{"--never-answer"} << QByteArray() << false << 0;
        QTest::newRow("pieces of 4 bytes")
            << QStringList{"--chunk", "4", "--chunk-pause", "30"} << Test_Antwort << false << 5;
        QTest::newRow("closed mid-answer")
            << QStringList{"--close-mid-answer"} << Test_Antwort.left(Test_Antwort.size() / 2)
            << true << 1;
        QTest::newRow("unknown keyword")
            << QStringList{"--unknown-keyword"}
            << Ansi_Bytes(Nachricht_Start + "ZORNA_SIM_UNBEKANNT" + Nachricht_Ende) << false << 1;
    }
    void fault_modes() {
        QFETCH(QStringList, argumente);
        QFETCH(QByteArray, empfangen);
        QFETCH(bool, geschlossen);
        QFETCH(int, mindestens_stuecke);
        Sim_Prozess sim(argumente);
        QVERIFY(sim.Laeuft());
        auto socket = Verbinden(sim.Port());
        QVERIFY(socket->waitForConnected(5000));
        QSignalSpy stuecke(socket.get(), &QTcpSocket::readyRead);
        QByteArray angekommen;
        connect(socket.get(), &QTcpSocket::readyRead, this,
                [&] { angekommen += socket->readAll(); });
        socket->write(Test_Anfrage);
        QTRY_VERIFY(sim.Log().contains("-> ANTWORT1"));
        if (geschlossen)
            QTRY_COMPARE(socket->state(), QAbstractSocket::UnconnectedState);
        else
            QTRY_COMPARE(angekommen.size(), empfangen.size());
        QCOMPARE(angekommen, empfangen);
        QVERIFY(stuecke.count() >= mindestens_stuecke);
        QCOMPARE(socket->state() == QAbstractSocket::UnconnectedState, geschlossen);
        QVERIFY(sim.Laeuft());
    }
};

QTEST_GUILESS_MAIN(TestSimRobustness)
#include "test_sim_robustness.moc"
