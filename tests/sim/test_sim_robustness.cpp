#include "frame/ansi_text.h"
#include "frame/crypt_text.h"
#include "link/protocol.h"
#include "sim_process.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTcpSocket>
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
        QTRY_VERIFY(sim.Anzahl("getrennt\n") >= 1000);
        QVERIFY(sim.Log().contains("!! Anfrage über 4194304 Bytes, Verbindung getrennt"));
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
