/*
 * Drives a simulated server in a separate process over TCP and checks both the bytes it answers
 * and what it stored, read back by SQL from its state database. One shared Sim_Prozess is started
 * in initTestCase and kept until cleanupTestCase, so incidents created by one test remain in the
 * state that later tests read. Tests that need other start options (slow pacing, verbose log)
 * start their own process. Requests are built with the protocol helpers and sent with Roh_Anfrage
 * or Roh_Strom, and expected answers go through Ansi_Bytes first. Requests that get no answer are
 * checked through the process log and a raw socket instead.
 */
#include "frame/ansi_text.h"
#include "frame/crypt_text.h"
#include "link/protocol.h"
#include "sim_process.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpSocket>
#include <QtTest>
#include <memory>

using namespace Protokoll;

namespace {

// The demo account uses the same text as login and password, so this one constant serves both.
const QString Demo = QStringLiteral("demo");
const QString Passwort_Demo = Text_Verschluesseln(Demo);
// A scrambled password that no user has, used to make each request kind show its refusal answer.
const QString Passwort_Falsch = Text_Verschluesseln(QStringLiteral("falsch"));

// The protocol constants are QStrings but the socket delivers bytes, so every expected answer is
// converted before it is compared.
QByteArray A(const QString& text) {
    return Ansi_Bytes(text);
}

// A request on an incident: keyword, id, login, scrambled password, further fields.
QByteArray Folge(const QString& stichwort, qint64 id, const QStringList& weitere = {},
                 const QString& passwort = Passwort_Demo) {
    // The password defaults to the valid demo one, so only the login tests have to pass another.
    return Anfrage_Bytes(QStringList{stichwort, QString::number(id), Demo, passwort} + weitere);
}

} // namespace

// Each slot uses the shared server unless it builds its own Sim_Prozess, and the order of the
// slots matters because the state database keeps growing.
class TestSimServer : public QObject {
    Q_OBJECT

    std::unique_ptr<Sim_Prozess> sim;

    // Creates an incident with 56 incident and 109 patient values, where the maps fill single
    // positions, and returns its id. It returns 0 when the reply is not exactly one line starting
    // with ANTWORT_ERZEUGT and the separator, so callers check the result with id > 0.
    qint64 Anlegen(const QMap<int, QString>& einsatz, const QMap<int, QString>& patient) {
        const auto antwort = Roh_Anfrage(
            sim->Port(), Erfassung_Bytes(Demo, Demo, Liste(56, einsatz), Liste(109, patient)));
        if (antwort.size() != 1 || !antwort[0].startsWith(A(ANTWORT_ERZEUGT + Feldtrenner)))
            return 0;
        // The reply has the form keyword, tab, LNr, tab, id, so field 2 is the id. A missing field
        // gives an empty value, which toLongLong turns into 0.
        return antwort[0].split('\t').value(2).toLongLong();
    }
    // Runs one SQL query on the server's state file and returns the single value as text.
    QString Zustand(const QString& sql) { return Sql_Wert(sim->Zustand_Pfad(), sql); }

private slots:
    void initTestCase() {
        sim = std::make_unique<Sim_Prozess>();
        QVERIFY(sim->Laeuft());
        // The server wrote the users file with demo; a second user may not download.
        QFile benutzer(sim->Ordner() + "/benutzer.txt");
        QVERIFY(benutzer.open(QIODevice::Append | QIODevice::Text));
        // The file is flushed when benutzer goes out of scope at the end of this slot, before any
        // login test runs.
        benutzer.write("ohne\tgeheim\t0\n");
    }

    void login_answers_data() {
        QTest::addColumn<QByteArray>("anfrage");
        QTest::addColumn<QString>("antwort");
        const QString ohne = Text_Verschluesseln("geheim");
        // The test button answers ANTWORT1 even for a user without the download right, but logins
        // compare case-sensitively, so "Demo" fails. Each request kind has its own refusal answer,
        // such as ANTWORT0, ANTWORT2, ANTWORT3 or HIER_KEIN_MOBIL_LOGIN_FALSCH.
        QTest::newRow("test ok") << Anfrage_Bytes({MOBILE_TESTBUTTON, Demo, Passwort_Demo})
                                 << ANTWORT1;
        QTest::newRow("test, user without download right")
            << Anfrage_Bytes({MOBILE_TESTBUTTON, "ohne", ohne}) << ANTWORT1;
        QTest::newRow("test, wrong password")
            << Anfrage_Bytes({MOBILE_TESTBUTTON, Demo, Passwort_Falsch}) << ANTWORT0;
        QTest::newRow("test, unknown user")
            << Anfrage_Bytes({MOBILE_TESTBUTTON, "niemand", Passwort_Demo}) << ANTWORT0;
        QTest::newRow("test, login in other case")
            << Anfrage_Bytes({MOBILE_TESTBUTTON, "Demo", Passwort_Demo}) << ANTWORT0;
        QTest::newRow("database, wrong password")
            << Anfrage_Bytes({MOBIL_GET_DB, Demo, Passwort_Falsch}) << HIER_KEIN_MOBIL_LOGIN_FALSCH;
        QTest::newRow("database, no right")
            << Anfrage_Bytes({MOBIL_GET_DB, "ohne", ohne}) << ANTWORT2;
        QTest::newRow("incident, wrong password")
            << Erfassung_Bytes(Demo, "falsch", Liste(56), Liste(109)) << ANTWORT3;
        QTest::newRow("status, wrong password")
            << Folge(MOBILE_GET_STATUS, 1, {"RTW 1"}, Passwort_Falsch) << ANTWORT3;
        QTest::newRow("status change, wrong password")
            << Folge(MOBILE_STATUSAENDERUNG, 1, {"RTW 1", "3"}, Passwort_Falsch) << ANTWORT3;
        QTest::newRow("text, wrong password")
            << Folge(MOBILE_ERFASS_TEXT, 1, {"x"}, Passwort_Falsch) << ANTWORT3;
        QTest::newRow("whereabouts, wrong password")
            << Folge(MOBILE_ERFASS_VERBLEIB, 1, {"x"}, Passwort_Falsch) << ANTWORT3;
        QTest::newRow("close, wrong password")
            << Folge(MOBILE_ERFASS_EINSATZENDE, 1, {}, Passwort_Falsch) << ANTWORT3;
    }
    void login_answers() {
        QFETCH(QByteArray, anfrage);
        QFETCH(QString, antwort);
        // Every login case must produce exactly one answer line, with nothing more.
        QCOMPARE(Roh_Anfrage(sim->Port(), anfrage), QList<QByteArray>{A(antwort)});
    }

    void incident_is_stored() {
        const QDate heute = QDate::currentDate();
        // Field 14 holds CR LF, so this checks that a multi-line value passes the list format
        // unchanged. The trailing "101" and "1" come back as the columns flags and dispo in the
        // query below.
        const auto erste = Roh_Anfrage(
            sim->Port(),
            Erfassung_Bytes(Demo, Demo,
                            Liste(56, {{4, "Weender Straße"}, {11, "Sturz"}, {14, "a\r\nb"}}),
                            Liste(109, {{0, "Erika"}, {1, "Muster"}, {22, "RTW 1"}}), "101", "1"));
        QCOMPARE(erste.size(), 1);
        const QList<QByteArray> felder = erste[0].split('\t');
        // Three fields: the keyword, the LNr and the id.
        QCOMPARE(felder.size(), 3);
        QCOMPARE(felder[0], A(ANTWORT_ERZEUGT));
        const qint64 lnr = felder[1].toLongLong(), id = felder[2].toLongLong();
        // For year Y the LNr must lie strictly between Y*10000 and (Y+1)*10000, so it starts with
        // the current year's four digits.
        QVERIFY(lnr > heute.year() * 10000 && lnr < (heute.year() + 1) * 10000);
        QVERIFY(id > 0);

        const QString zeile = QStringLiteral(" FROM einsatz WHERE id = %1").arg(id);
        QCOMPARE(Zustand("SELECT lnr" + zeile), QString::number(lnr));
        // The columns are joined with '|' so a single query checks nine stored values at once. The
        // value abgeschlossen = 0 shows that a new incident starts open.
        QCOMPARE(Zustand("SELECT strasse || '|' || meldebild || '|' || vorname || '|' || "
                         "nachname || '|' || rufname || '|' || flags || '|' || dispo || '|' || "
                         "login || '|' || abgeschlossen" +
                         zeile),
                 QString("Weender Straße|Sturz|Erika|Muster|RTW 1|101|1|demo|0"));
        // The raw incident list is stored verbatim, including the CR LF inside field 14.
        QCOMPARE(Zustand("SELECT einsatz_liste" + zeile),
                 Liste(56, {{4, "Weender Straße"}, {11, "Sturz"}, {14, "a\r\nb"}}));
        // The unit named in patient field 22 is registered with the incident at status 2.
        QCOMPARE(Zustand("SELECT status FROM einheit WHERE einsatz_id = " + QString::number(id) +
                         " AND rufname = 'RTW 1'"),
                 QString("2"));

        // The next incident gets the next id and LNr.
        const auto zweite =
            Roh_Anfrage(sim->Port(), Erfassung_Bytes(Demo, Demo, Liste(56), Liste(109)));
        // This expects no other incident between the two requests: both the LNr and the id must
        // rise by exactly one.
        QCOMPARE(zweite,
                 QList<QByteArray>{A(
                     QStringLiteral("%1\t%2\t%3").arg(ANTWORT_ERZEUGT).arg(lnr + 1).arg(id + 1))});
    }

    // A unit starts at 2; every change passes the transition table, a refused one answers the
    // unchanged status.
    void status_follows_transition_table() {
        // Patient field 22 names the unit RTW 1, which therefore exists at status 2.
        const qint64 id = Anlegen({}, {{1, "Muster"}, {22, "RTW 1"}});
        QVERIFY(id > 0);
        struct Schritt {
            QString stichwort;
            QStringList felder;
            QString antwort;
            QString gespeichert;
        };
        // Traced from 2: 4 and 2 are refused and 3 is accepted. From 3, 4 is accepted. At 4, the
        // values 9, "x" and 65540 are refused and 8 is accepted. 65540 is 65536 + 4, so a value
        // cut to 16 bits would read as 4, and it must still be refused. A refusal answers
        // STATUS_IST_HIER with the unchanged status.
        const QList<Schritt> schritte = {
            {MOBILE_GET_STATUS, {"RTW 1"}, STATUS_IST_HIER + "\t2", "2"},
            {MOBILE_STATUSAENDERUNG, {"RTW 1", "4"}, STATUS_IST_HIER + "\t2", "2"},
            {MOBILE_STATUSAENDERUNG, {"RTW 1", "2"}, STATUS_IST_HIER + "\t2", "2"},
            {MOBILE_STATUSAENDERUNG, {"RTW 1", "3"}, STATUS_GEAENDERT + "\t3", "3"},
            {MOBILE_STATUSAENDERUNG, {"RTW 1", "4"}, STATUS_GEAENDERT + "\t4", "4"},
            {MOBILE_GET_STATUS, {"RTW 1"}, STATUS_IST_HIER + "\t4", "4"},
            {MOBILE_STATUSAENDERUNG, {"RTW 1", "9"}, STATUS_IST_HIER + "\t4", "4"},
            {MOBILE_STATUSAENDERUNG, {"RTW 1", "x"}, STATUS_IST_HIER + "\t4", "4"},
            {MOBILE_STATUSAENDERUNG, {"RTW 1", "65540"}, STATUS_IST_HIER + "\t4", "4"},
            {MOBILE_STATUSAENDERUNG, {"RTW 1", "8"}, STATUS_GEAENDERT + "\t8", "8"},
        };
        const QString status =
            QStringLiteral("SELECT status FROM einheit WHERE einsatz_id = %1 AND rufname = 'RTW 1'")
                .arg(id);
        // Each step checks both the answer and the stored status. The step's keyword and fields
        // name the failure.
        for (const Schritt& s : schritte) {
            const QString name = s.stichwort + ' ' + s.felder.join(' ');
            QVERIFY2(Roh_Anfrage(sim->Port(), Folge(s.stichwort, id, s.felder)) ==
                         QList<QByteArray>{A(s.antwort)},
                     qPrintable(name));
            QVERIFY2(Zustand(status) == s.gespeichert, qPrintable(name));
        }
        // A unit the incident did not name yet starts at 2 as well.
        QCOMPARE(Roh_Anfrage(sim->Port(), Folge(MOBILE_GET_STATUS, id, {"NEF 2"})),
                 QList<QByteArray>{A(STATUS_IST_HIER + "\t2")});
    }

    void texts_whereabouts_and_close() {
        // The two incidents differ only in their patient values: one has a first name, the other
        // only a unit. The tests below expect whereabouts to be stored for the first and refused
        // for the second.
        const qint64 mit = Anlegen({}, {{0, "Erika"}});
        const qint64 ohne = Anlegen({}, {{22, "RTW 1"}});
        QVERIFY(mit > 0 && ohne > 0);

        // A tab typed into the text travels as a further field and is kept.
        QCOMPARE(Roh_Anfrage(sim->Port(), Folge(MOBILE_ERFASS_TEXT, mit, {"übergeben", "Klinik"})),
                 QList<QByteArray>{A(ANTWORT_ZUGEFUEGT + "\tübergeben\tKlinik")});
        // The two fields after the id come back joined by a tab, both in the answer and in the
        // stored text, together with the login that sent them.
        QCOMPARE(Zustand(QStringLiteral("SELECT text || '|' || login FROM text WHERE einsatz_id "
                                        "= %1")
                             .arg(mit)),
                 QString("übergeben\tKlinik|demo"));

        QCOMPARE(Roh_Anfrage(sim->Port(), Folge(MOBILE_ERFASS_VERBLEIB, mit, {"Klinikum Nord"})),
                 QList<QByteArray>{A(VERBLEIB_GEAENDERT + "\tKlinikum Nord")});
        QCOMPARE(Roh_Anfrage(sim->Port(), Folge(MOBILE_ERFASS_VERBLEIB, ohne, {"Klinikum Nord"})),
                 QList<QByteArray>{A(VERBLEIB_NICHT_GEAENDERT)});
        // SQLite's group_concat skips NULLs, so the trailing '|' shows that the refused incident
        // holds an empty string rather than NULL.
        QCOMPARE(Zustand(QStringLiteral("SELECT group_concat(verbleib, '|') FROM einsatz WHERE "
                                        "id IN (%1, %2) ORDER BY id")
                             .arg(mit)
                             .arg(ohne)),
                 QString("Klinikum Nord|"));

        // Closing needs no further fields, and it sets abgeschlossen to 1.
        QCOMPARE(Roh_Anfrage(sim->Port(), Folge(MOBILE_ERFASS_EINSATZENDE, mit)),
                 QList<QByteArray>{A(ANTWORT_BEENDET)});
        QCOMPARE(
            Zustand(QStringLiteral("SELECT abgeschlossen FROM einsatz WHERE id = %1").arg(mit)),
            QString("1"));
    }

    // Requests the server cannot serve are logged and get no answer; nothing is stored.
    void unserved_requests_data() {
        QTest::addColumn<QByteArray>("anfrage");
        QTest::addColumn<QString>("hinweis");
        // All four list errors share this log notice, so the rows differ only in how the lists are
        // malformed.
        const QString listen = "Listen ohne 56 Einsatz- und 109 Patientenwerte";
        QTest::newRow("55 incident values")
            << Erfassung_Bytes(Demo, Demo, Liste(55), Liste(109)) << listen;
        QTest::newRow("110 patient values")
            << Erfassung_Bytes(Demo, Demo, Liste(56), Liste(110)) << listen;
        // chopped(1) drops the final character, which is the list's last separator.
        QTest::newRow("list without last separator")
            << Erfassung_Bytes(Demo, Demo, Liste(56).chopped(1), Liste(109)) << listen;
        QTest::newRow("lists not scrambled")
            << Anfrage_Bytes({MOBILE_ERFASSUNG, Text_Verschluesseln("demo\tdemo"), Liste(56),
                              Liste(109), "000", "0"})
            << listen;
        QTest::newRow("login block without tab")
            << Anfrage_Bytes({MOBILE_ERFASSUNG, Text_Verschluesseln("demo"),
                              Text_Verschluesseln(Liste(56)), Text_Verschluesseln(Liste(109)),
                              "000", "0"})
            << "Anmeldeblock ohne Tab";
        // With only four of the five fields after the keyword, the request is reported as
        // incomplete.
        QTest::newRow("dispatch flag missing")
            << Anfrage_Bytes({MOBILE_ERFASSUNG, Text_Verschluesseln("demo\tdemo"),
                              Text_Verschluesseln(Liste(56)), Text_Verschluesseln(Liste(109)),
                              "000"})
            << "unvollständig: 4 von 5 Feldern";
        // The id 999999 is assumed never to be reached by the incidents the other tests create.
        QTest::newRow("unknown incident")
            << Folge(MOBILE_GET_STATUS, 999999, {"RTW 1"}) << "Einsatz 999999 unbekannt";
        QTest::newRow("keyword in lower case")
            << Anfrage_Bytes({"mobile_testbutton", Demo, Passwort_Demo}) << "unbekanntes Stichwort";
    }
    void unserved_requests() {
        QFETCH(QByteArray, anfrage);
        QFETCH(QString, hinweis);
        // The incident count and the count of unanswered requests are taken first, so the checks
        // below compare against this test's own effect.
        const QString einsaetze = Zustand("SELECT count(*) FROM einsatz");
        const qsizetype vorher = sim->Anzahl("-> (keine Antwort)");
        // A raw socket is used because Roh_Anfrage waits for an answer that never comes here.
        QTcpSocket socket;
        socket.connectToHost("127.0.0.1", sim->Port());
        QVERIFY(socket.waitForConnected(5000));
        socket.write(anfrage);
        // Waits until the server has logged exactly one more unanswered request, which also gives
        // it time to act before the socket is inspected.
        QTRY_COMPARE(sim->Anzahl("-> (keine Antwort)"), vorher + 1);
        QVERIFY(sim->Log().contains("!! " + hinweis + "\n"));
        // No bytes arrived and the connection is still open, so the server neither answered nor
        // hung up.
        QCOMPARE(socket.bytesAvailable(), qint64(0));
        QCOMPARE(socket.state(), QAbstractSocket::ConnectedState);
        QCOMPARE(Zustand("SELECT count(*) FROM einsatz"), einsaetze);
    }

    // Build steps 1 to 10, then the file's bytes exactly as stored, end marker included; a
    // missing file gives HIER_KEIN_MOBIL_DB.
    void database_download_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<bool>("vorhanden");
        QTest::addColumn<bool>("geliefert");
        // The bytes 0 to 255 cycle through 3000 bytes, so every byte value appears at least 11
        // times.
        QByteArray alle_bytes;
        for (int i = 0; i < 3000; ++i)
            alle_bytes += char(i % 256);
        QTest::newRow("every byte value") << alle_bytes << true << true;
        QTest::newRow("empty file") << QByteArray() << true << true;
        // An end marker inside the content checks that the file is sent by its announced size and
        // not cut at the first marker.
        QTest::newRow("holds the end marker")
            << alle_bytes + A(Nachricht_Ende) + alle_bytes << true << true;
        QTest::newRow("missing") << QByteArray() << false << false;
    }
    void database_download() {
        QFETCH(QByteArray, datei);
        QFETCH(bool, vorhanden);
        QFETCH(bool, geliefert);
        // Removing the file first makes the "missing" row start without one and gives every other
        // row a fresh file.
        QFile::remove(sim->Stammdaten_Pfad());
        if (vorhanden) {
            QFile f(sim->Stammdaten_Pfad());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(datei);
        }
        QByteArray erwartet;
        auto anhaengen = [&](const QByteArray& text) {
            // Every message is framed by Nachricht_Start and Nachricht_Ende.
            erwartet += A(Nachricht_Start) + text + A(Nachricht_Ende);
        };
        if (geliefert) {
            for (int n = 1; n <= 10; ++n)
                anhaengen(A(HIER_MOBIL_DB_ + QString::number(n)));
            // The last message announces the size and then carries the raw file bytes, so its
            // framing ends after the content.
            anhaengen(A(HIER_MOBIL_DATENBANK + "\t" + QString::number(datei.size()) + "\t") +
                      datei);
        } else {
            anhaengen(A(HIER_KEIN_MOBIL_DB));
        }
        const QByteArray ende = A(Nachricht_Ende);
        // Roh_Strom reads until it has seen this many end markers, and the count includes markers
        // inside the file. For the row with the marker in its content, that is 11 messages plus 1
        // = 12.
        QCOMPARE(Roh_Strom(sim->Port(), Anfrage_Bytes({MOBIL_GET_DB, Demo, Passwort_Demo}),
                           int(erwartet.count(ende))),
                 erwartet);
        if (geliefert)
            QVERIFY(sim->Log().contains(
                QString("-> HIER_MOBIL_DATENBANK groesse=\"%1\" (%1 Bytes Datei)\n")
                    .arg(datei.size())));
    }

    // The master database is cut short while it goes out to a slow client: the server closes
    // the connection rather than send fewer bytes than it announced.
    void database_cut_short_while_sent() {
        // Half of it is more than the sockets on the way hold: Linux lets a loopback receive
        // buffer grow to 32 MiB, the send buffer to 4 MiB.
        constexpr qint64 Bytes = 96 * 1024 * 1024;
        // 96 MiB, so half the file alone exceeds the socket buffers named above.
        QFile datei(sim->Stammdaten_Pfad());
        QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(datei.write(QByteArray(Bytes, 'x')) == Bytes);
        datei.close();
        QTcpSocket socket;
        // With a 4096-byte buffer Qt stops reading, and the server blocks once the kernel buffers
        // are full, partway through the file.
        socket.setReadBufferSize(4096); // reads nothing until the file is cut
        QByteArray empfangen;
        connect(&socket, &QTcpSocket::readyRead, this, [&] { empfangen += socket.readAll(); });
        socket.connectToHost("127.0.0.1", sim->Port());
        QVERIFY(socket.waitForConnected(5000));
        socket.write(Anfrage_Bytes({MOBIL_GET_DB, Demo, Passwort_Demo}));
        // Waits until the server has announced the full size, so the size check happens before the
        // truncation below.
        QTRY_VERIFY(
            sim->Log().contains(QString("-> HIER_MOBIL_DATENBANK groesse=\"%1\"").arg(Bytes)));
        // The file is cut to half while the server still has most of it left to send.
        QVERIFY(datei.resize(Bytes / 2));
        // Removing the limit lets the queued bytes drain, so the server can reach the point where
        // the file ends early.
        socket.setReadBufferSize(0);
        empfangen += socket.readAll();
        QTRY_COMPARE_WITH_TIMEOUT(socket.state(), QAbstractSocket::UnconnectedState, 10000);
        // The client must receive less than half the file plus 1000 bytes of room for the build
        // steps and framing, which shows the server did not pad up to the announced size.
        QVERIFY2(empfangen.size() < Bytes / 2 + 1000,
                 qPrintable(QString::number(empfangen.size())));
        QVERIFY(sim->Log().contains(
            QString("!! Stammdatenbank endet %1 Bytes vor der angekündigten Größe")
                .arg(Bytes / 2)));
    }

    // Without --fast a person can watch the build steps: each comes about 0.1 s after the last.
    void database_build_steps_are_paced() {
        // A process of its own, so that pacing does not slow the shared server. The false argument
        // starts it without --fast.
        Sim_Prozess langsam({}, false);
        QVERIFY(langsam.Laeuft());
        QFile f(langsam.Stammdaten_Pfad());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(2000, 'x'));
        f.close();
        QElapsedTimer uhr;
        uhr.start();
        const auto antworten =
            Roh_Anfrage(langsam.Port(), Anfrage_Bytes({MOBIL_GET_DB, Demo, Passwort_Demo}), 11);
        QCOMPARE(antworten.size(), 11);
        // Ten gaps of about 0.1 s give the lower bound of 1000 ms.
        QVERIFY2(uhr.elapsed() >= 1000, qPrintable(QString::number(uhr.elapsed())));
    }

    // With --verbose the log names every field and the list values; the password shows only
    // as stars, and a request whose login fails shows no values at all.
    void log_is_readable() {
        Sim_Prozess ausfuehrlich({"--verbose"});
        QVERIFY(ausfuehrlich.Laeuft());
        const quint16 port = ausfuehrlich.Port();
        // The answers are ignored, because only the log lines they leave are checked.
        Roh_Anfrage(port, Erfassung_Bytes("demo", "demo", Liste(56, {{4, "Gasse"}}), Liste(109)));
        Roh_Anfrage(port, Folge(MOBILE_STATUSAENDERUNG, 1, {"RTW 7", "3"}));
        // The same change with a wrong password must show in the log without its field values.
        Roh_Anfrage(port, Folge(MOBILE_STATUSAENDERUNG, 1, {"RTW 7", "3"},
                                Text_Verschluesseln("Kennwort")));
        // The log is written by the other process, so the test waits for the last request's answer
        // before it reads the log.
        QTRY_VERIFY(ausfuehrlich.Log().contains("-> ANTWORT3\n"));
        const QString log = ausfuehrlich.Log();
        QVERIFY(log.contains("<- MOBILE_ERFASSUNG login=\"demo\" passwort=\"********\" "
                             "einsatz=(56 Werte) {4:Gasse}"));
        QVERIFY(log.contains(QString::fromUtf8("<- MOBILE_STATUSÄNDERUNG id=\"1\" login=\"demo\" "
                                               "passwort=\"********\" rufname=\"RTW 7\" "
                                               "status=\"3\"\n")));
        QVERIFY(log.contains(QString::fromUtf8("<- MOBILE_STATUSÄNDERUNG (5 von 5 Feldern, Werte "
                                               "verborgen: nicht angemeldet)\n")));
        // The text of the wrong password must not appear anywhere in the log.
        QVERIFY(!log.contains("Kennwort"));
    }

    // Confirms that no request in any test brought the shared server down.
    void cleanupTestCase() { QVERIFY(sim->Laeuft()); }
};

QTEST_GUILESS_MAIN(TestSimServer)
#include "test_sim_server.moc"
