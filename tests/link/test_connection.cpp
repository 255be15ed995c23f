/*
 * Tests the Verbindung client against a local Testserver over real TCP: each case builds an
 * Aufbau, sends a request, lets the server write bytes and checks the messages, socket state and
 * timing that follow. Answers are framed by start and end markers, and the cases split them across
 * chunks to show that the client joins pieces, drops unfinished ones and caps an answer at 1 MiB.
 * Further cases cover a refused and a silent server, a database transfer taken by its announced
 * size, a stalled send under a time limit and repeated closing.
 */
#include "link/connection.h"
#include "link/requests.h"
#include "link_test_support.h"
#include "support/temp_app.h"
#include "test_server.h"

#include <QElapsedTimer>
#include <QtTest>

using Ergebnis = Verbindung::Ergebnis;

namespace {

// One client over a fresh process state, pointed at one test server.
struct Aufbau {
    // The constructor body runs after v is built, so host and port set here only take effect
    // because the client reads them from t.app when it connects; refused_connection relies on the
    // same when it changes the port later.
    Aufbau() {
        t.app.einstellungen.Server_Host = QStringLiteral("127.0.0.1");
        t.app.einstellungen.Server_Port = static_cast<qint16>(server.Port());
    }
    // Only the texts of the queued messages, in the order they were queued.
    QStringList Meldungen() const {
        QStringList texte;
        for (const auto& e : t.meldungen.eintraege)
            texte << e.text;
        return texte;
    }

    // Declared before v, which is built from t.app; members are constructed in declaration order.
    Test_Anwendung t;
    Testserver server;
    Verbindung v{t.app};
};

// Writes each piece only after the client has taken the one before, so piece borders survive.
bool Stuecke_Senden(Aufbau& a, const QList<QByteArray>& stuecke) {
    for (const QByteArray& stueck : stuecke) {
        // The spy exists before the write, so a DataArrival that comes at once is not missed.
        QSignalSpy angekommen(&a.v.Socket(), &Winsock_Klein::DataArrival);
        a.server.Gegenstelle()->write(stueck);
        // Each piece gets two seconds to arrive; a timeout fails the whole send.
        if (!angekommen.wait(2000))
            return false;
    }
    return true;
}

// Splits text into one-byte pieces, e.g. "ab" into {"a", "b"}.
QList<QByteArray> Einzelbytes(const QByteArray& text) {
    QList<QByteArray> stuecke;
    for (char c : text)
        stuecke.append(QByteArray(1, c));
    return stuecke;
}

// The texts the client shows for ANTWORT_BEENDET and for VERBLEIB_GEÄNDERT with "Klinikum Süd".
const QString Beendet = QStringLiteral("Einsatz wurde abgeschlossen");
const QString Verbleib = QString::fromUtf8("Verbleib wurde geändert auf: Klinikum Süd");

} // namespace

class TestConnection : public QObject {
    Q_OBJECT
private slots:
    void answers_in_pieces_data() {
        QTest::addColumn<QList<QByteArray>>("stuecke");
        QTest::addColumn<QStringList>("meldungen");
        const QByteArray a = Gerahmt(QStringLiteral("ANTWORT_BEENDET"));
        const QByteArray b = Gerahmt(QString::fromUtf8("VERBLEIB_GEÄNDERT\tKlinikum Süd"));
        QTest::newRow("two answers in one chunk") << QList{a + b} << QStringList{Beendet, Verbleib};
        // Cuts a at bytes 5 and 13, giving chunks of 5, 8 and the rest.
        QTest::newRow("three chunks")
            << QList{a.first(5), a.sliced(5, 8), a.sliced(13)} << QStringList{Beendet};
        QTest::newRow("one-byte chunks") << Einzelbytes(b) << QStringList{Verbleib};
        // A new start marker throws away the unfinished first 12 bytes of b, so only a is shown.
        QTest::newRow("complete chunk replaces a half answer")
            << QList{b.first(12), a} << QStringList{Beendet};
        // An answer with nothing between its markers gives no message, and the answer after it is
        // still read.
        QTest::newRow("marker-only answer skipped")
            << QList{Start_Bytes + Ende_Bytes + a} << QStringList{Beendet};
        QTest::newRow("marker-only chunk") << QList{Start_Bytes + Ende_Bytes} << QStringList{};
        // The last three bytes arrive apart from the rest; the end marker is still found across
        // the border.
        QTest::newRow("end marker split")
            << QList{b.first(b.size() - 3), b.last(3)} << QStringList{Verbleib};
        // a is complete in the first chunk while b only begins there; both messages come, in
        // order.
        QTest::newRow("first answer waits for the second")
            << QList{a + b.first(8), b.sliced(8)} << QStringList{Beendet, Verbleib};
        // Without its end marker a stays buffered and shows nothing.
        QTest::newRow("no end marker yet") << QList{a.first(a.size() - 1)} << QStringList{};
    }
    void answers_in_pieces() {
        QFETCH(QList<QByteArray>, stuecke);
        QFETCH(QStringList, meldungen);
        Aufbau a;
        // Anfrage returns Verbunden once the request is sent; the answer pieces come afterwards.
        QCOMPARE(a.v.Anfrage(Anfrage_Einsatzende(12, "login", "pw")), Ergebnis::Verbunden);
        QTRY_VERIFY(a.server.Gegenstelle());
        QVERIFY(Stuecke_Senden(a, stuecke));
        QCOMPARE(a.Meldungen(), meldungen);
    }

    void refused_connection() {
        Aufbau a;
        {
            QTcpServer frei; // a port that was free a moment ago: nothing listens there now
            QVERIFY(frei.listen(QHostAddress::LocalHost));
            a.t.app.einstellungen.Server_Port = static_cast<qint16>(frei.serverPort());
        }
        // The client keeps trying for about two seconds before it gives up, hence the window of
        // 2000 to 3200 ms.
        QElapsedTimer uhr;
        uhr.start();
        QCOMPARE(a.v.Anfrage(QStringLiteral("MOBILE_TESTBUTTON\tx\ty")),
                 Ergebnis::Keine_Verbindung);
        const qint64 ms = uhr.elapsed();
        QVERIFY2(ms >= 2000 && ms <= 3200, qPrintable(QString::number(ms)));
        QVERIFY(a.v.Zustand() != Winsock_Klein::Verbunden);
        // A failed connect queues no message; reporting it is left to the caller.
        QVERIFY(a.t.meldungen.eintraege.isEmpty());
    }

    void server_that_never_answers() {
        Aufbau a;
        const QString anfrage = Anfrage_Statusaenderung(12, QString::fromUtf8("Müller"), "pw",
                                                        QStringLiteral("RTW 1"), 4);
        QElapsedTimer uhr;
        uhr.start();
        // The request returns within a second, without waiting for any answer.
        QCOMPARE(a.v.Anfrage(anfrage), Ergebnis::Verbunden);
        QVERIFY(uhr.elapsed() < 1000);
        QCOMPARE(a.v.Zustand(), int(Winsock_Klein::Verbunden));
        // The send has finished, so the client is no longer waiting to send.
        QVERIFY(!a.t.app.antwort.Warte_Senden);
        // The server got exactly the request in its single-byte encoding.
        QTRY_COMPARE(a.server.Empfangen, Ansi_Bytes(anfrage));
        QVERIFY(a.server.Empfangen.contains('\xC4')); // the Ä of the keyword as one byte

        // The next request closes the silent connection at once.
        const QPointer<QTcpSocket> erste = a.server.Gegenstelle();
        // The second request must neither wait for the silent first connection nor reuse it.
        uhr.restart();
        QCOMPARE(a.v.Anfrage(anfrage), Ergebnis::Verbunden);
        QVERIFY(uhr.elapsed() < 1000);
        // A second connection is accepted and the first is closed; erste turns null if the server
        // has already deleted that socket.
        QTRY_COMPARE(a.server.Verbindungen, 2);
        QTRY_VERIFY(!erste || erste->state() == QAbstractSocket::UnconnectedState);
        QVERIFY(a.t.meldungen.eintraege.isEmpty());
    }

    // A server that sends an answer without end: past 1 MiB the client drops it, closes the
    // connection at once and says so.
    void endless_answer_is_cut_off() {
        Aufbau a;
        QCOMPARE(a.v.Anfrage(QStringLiteral("MOBILE_ERFASS_TEXT\t1\tx\ty\tz")),
                 Ergebnis::Verbunden);
        QTRY_VERIFY(a.server.Gegenstelle());
        QElapsedTimer uhr;
        uhr.start();
        // 3 << 20 = 3 MiB of 'x' follow the start marker and keyword with no end marker, three
        // times the cap.
        a.server.Gegenstelle()->write(Start_Bytes + "ANTWORT_ZUGEF\xdcGT\t" +
                                      QByteArray(3 << 20, 'x'));
        // The client closes on its own once the buffered answer passes 1 MiB, well before all 3
        // MiB are through.
        QTRY_COMPARE(a.v.Zustand(), int(Winsock_Klein::Geschlossen));
        QVERIFY2(uhr.elapsed() < 2000, qPrintable(QString::number(uhr.elapsed())));
        QCOMPARE(a.Meldungen(),
                 QStringList{"ZORNA hat eine Antwort von mehr als 1 MiB gesendet. Sie "
                             "wurde verworfen und die Verbindung getrennt."});
        // The dropped bytes leave the receive buffer empty.
        QVERIFY(a.t.app.antwort.Empfangs_Puffer.isEmpty());
    }

    void server_closing_mid_answer() {
        Aufbau a;
        QCOMPARE(a.v.Anfrage(QStringLiteral("MOBILE_TESTBUTTON\tx\ty")), Ergebnis::Verbunden);
        QTRY_VERIFY(a.server.Gegenstelle());
        // Half an answer, then the server hangs up.
        a.server.Gegenstelle()->write(Start_Bytes + "ANTWORT_BEEN");
        a.server.Gegenstelle()->disconnectFromHost();
        // The client only reaches its closing state and shows nothing for the cut answer.
        QTRY_COMPARE(a.v.Zustand(), int(Winsock_Klein::Schliesst));
        QVERIFY(a.t.meldungen.eintraege.isEmpty());

        // The half answer of the dead connection must not swallow the next one.
        QCOMPARE(a.v.Anfrage(QStringLiteral("MOBILE_TESTBUTTON\tx\ty")), Ergebnis::Verbunden);
        // The next request has opened a fresh connection.
        QTRY_COMPARE(a.server.Verbindungen, 2);
        // The answer is split inside its keyword, so only a join of these two pieces, without the
        // leftover "ANTWORT_BEEN", gives Beendet.
        QVERIFY(Stuecke_Senden(a, {Start_Bytes + "ANTWORT_BE", "ENDET" + Ende_Bytes}));
        QCOMPARE(a.Meldungen(), QStringList{Beendet});
    }

    void database_answer_by_size() {
        Aufbau a;
        Fenster_Rekorder fenster;
        a.v.Verteiler().Fenster_Setzen(&fenster);
        auto* ablage = new Ablage_Rekorder;
        a.v.Verteiler().Ablage.reset(ablage);
        // 8 × 256 = 2048 bytes holding every byte value eight times.
        QByteArray datei;
        for (int runde = 0; runde < 8; ++runde)
            for (int b = 0; b < 256; ++b)
                datei += char(b);
        // An end marker and a whole framed database answer inside the file show that the client
        // takes the file by its announced size instead of looking for markers.
        datei.insert(700, Ende_Bytes);
        datei.insert(1500, Gerahmt(QStringLiteral("HIER_MOBIL_DATENBANK\t9\t")));
        // The size counts the inserted marker and frame too, since they are part of datei.
        const QByteArray zahl = QByteArray::number(datei.size());
        // A HIER_MOBIL_DB_10 step answer, then the database answer: keyword, size, tab, the file
        // and the closing end marker.
        const QByteArray antwort = Gerahmt(QStringLiteral("HIER_MOBIL_DB_10")) + Start_Bytes +
                                   "HIER_MOBIL_DATENBANK\t" + zahl + '\t' + datei + Ende_Bytes;
        // Split points two bytes into the size number and four bytes past the start of the end
        // marker inside the file, so both the size and the embedded marker cross chunk borders.
        const qsizetype in_der_zahl = antwort.indexOf(zahl) + 2;
        const qsizetype in_der_marke = antwort.indexOf(Ende_Bytes, in_der_zahl) + 4;

        QCOMPARE(a.v.Anfrage(Anfrage_Datenbank("login", "pw")), Ergebnis::Verbunden);
        QTRY_VERIFY(a.server.Gegenstelle());
        QVERIFY(Stuecke_Senden(a, {antwort.first(in_der_zahl),
                                   antwort.sliced(in_der_zahl, in_der_marke - in_der_zahl),
                                   antwort.sliced(in_der_marke)}));
        // The file is stored once, byte for byte, with the size taken from the answer.
        QCOMPARE(ablage->gespeichert, QList<QByteArray>{datei});
        QCOMPARE(ablage->groessen, QList<qint64>{datei.size()});
        // The step answer sets the status caption; the progress bar runs up to the file size.
        QCOMPARE(fenster.status, QStringLiteral("10 / 10"));
        QCOMPARE(fenster.maximum, datei.size());
        QCOMPARE(fenster.werte.last(), datei.size());
        // After the transfer the client closes the connection and leaves database mode.
        QCOMPARE(a.v.Zustand(), int(Winsock_Klein::Geschlossen));
        QVERIFY(!a.t.app.antwort.DB_Empfang);
        QVERIFY(a.t.meldungen.eintraege.isEmpty());
    }

    void send_limit_and_busy_requests() {
        Aufbau a;
        // The server stops reading, so its buffers fill and the send stalls.
        a.server.Lesen = false;
        a.v.Sende_Grenze_ms = 500;
        QCOMPARE(a.v.Verbinden(), Ergebnis::Verbunden);
        QList<Ergebnis> waehrenddessen;
        // Fires while Senden is still blocked, which shows Senden keeps the event loop running;
        // both calls meanwhile report Belegt.
        QTimer::singleShot(100, this, [&] {
            waehrenddessen << a.v.Anfrage(QStringLiteral("MOBILE_TESTBUTTON\tx\ty"))
                           << a.v.Verbinden();
            a.v.Verbinden_Abbrechen(); // gives up connecting only, never a send under way
        });
        QElapsedTimer uhr;
        uhr.start();
        // 16 Mi characters, far more than the socket can take while the peer does not read.
        a.v.Senden(QString(16 << 20, u'x')); // more than the kernel buffers of a silent peer
        const qint64 ms = uhr.elapsed();
        // The send stops at its 500 ms limit, not when the data is through.
        QVERIFY2(ms >= 500 && ms < 2500, qPrintable(QString::number(ms)));
        QCOMPARE(waehrenddessen, (QList<Ergebnis>{Ergebnis::Belegt, Ergebnis::Belegt}));
        QCOMPARE(a.v.Zustand(), int(Winsock_Klein::Geschlossen));
        QVERIFY(!a.t.app.antwort.Warte_Senden);
        // Neither busy call opened a second connection.
        QCOMPARE(a.server.Verbindungen, 1);
    }

    void shutdown_closes_the_socket() {
        Aufbau a;
        QCOMPARE(a.v.Verbinden(), Ergebnis::Verbunden);
        a.v.Schliessen();
        QCOMPARE(a.v.Zustand(), int(Winsock_Klein::Geschlossen));
        // A second Schliessen on a closed socket changes nothing.
        a.v.Schliessen();
        QCOMPARE(a.v.Zustand(), int(Winsock_Klein::Geschlossen));
    }
};

QTEST_GUILESS_MAIN(TestConnection)
#include "test_connection.moc"
