/*
 * Drives the client's real connection core against a running zorna-sim and checks both ends: the
 * messages the test application records, the client's own files, and the server's state database
 * read back with SQL. Each test starts its own Sim_Prozess and then a Client on that port, sends
 * with Verbindung::Anfrage, and waits with QTRY until the message recorder grows.
 * incident_and_followup chains its follow-up requests on the incident id the server stored.
 * database_download and fault_modes are data-driven over server flags that cut, split, delay or
 * withhold the answer.
 */
#include "frame/ansi_text.h"
#include "link/connection.h"
#include "link/database_store.h"
#include "link/protocol.h"
#include "link/requests.h"
#include "sim_process.h"
#include "support/temp_app.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>
#include <sqlite3.h>

using namespace Protokoll;

namespace {

const QString Demo = QStringLiteral("demo");

// Stands in for the client's window so the tests can read what the core shows. It keeps only the
// latest text of each kind, so a comparison sees the state after the last answer.
struct Fenster : Antwort_Fenster {
    void Status_Setzen(const QString& text) override { status = text; }
    void Einsatzmittel_Status_Setzen(const QString& text) override { einsatzmittel = text; }
    QString status;
    QString einsatzmittel;
};

// The client's core pointed at a running zorna-sim, logged in as demo.
struct Client {
    // Settings point at the sim on loopback as demo/demo. The database store and this recording
    // window are attached to the connection's Verteiler so that answers land in t.app and in
    // fenster.
    explicit Client(quint16 port) {
        t.app.einstellungen.Server_Host = QStringLiteral("127.0.0.1");
        t.app.einstellungen.Server_Port = qint16(port); // ports above 32767 wrap and back
        t.app.einstellungen.Login = Demo;
        t.app.einstellungen.Passwort = Demo;
        Datenbank_Speicher_Anschliessen(v.Verteiler(), t.app);
        v.Verteiler().Fenster_Setzen(&fenster);
    }
    // Message texts in the order they were recorded, so index 0 is the first answer shown to the
    // user.
    QStringList Texte() const {
        QStringList texte;
        for (const auto& e : t.meldungen.eintraege)
            texte += e.text;
        return texte;
    }
    // t must stay declared before v: members are built in declaration order, and v is constructed
    // from t.app.
    Test_Anwendung t;
    Verbindung v{t.app};
    Fenster fenster;
};

// Builds anzahl fields with the given texts at their indexes; unset indexes become empty strings
// through QMap::value, and keys at or past anzahl are dropped. Example: Werte(3, {{1, "x"}}) gives
// {"", "x", ""}.
QStringList Werte(int anzahl, const QMap<int, QString>& belegt) {
    QStringList werte;
    for (int i = 0; i < anzahl; ++i)
        werte += belegt.value(i);
    return werte;
}

// A real SQLite master database of a few pages.
bool Stammdaten_Anlegen(const QString& pfad) {
    // sqlite3_exec runs only if the open succeeded, because && short-circuits. The 500 inserted
    // rows make the file span several pages. sqlite3_close is called in every case and is harmless
    // when db is still null.
    sqlite3* db = nullptr;
    const bool ok =
        sqlite3_open(pfad.toUtf8().constData(), &db) == SQLITE_OK &&
        sqlite3_exec(db,
                     "CREATE TABLE strassen(id INTEGER PRIMARY KEY, name TEXT);"
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500)"
                     " INSERT INTO strassen(name) SELECT 'Straße ' || i FROM n;",
                     nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// Gives an empty array when the file cannot be opened, so a missing file compares like an empty
// one.
QByteArray Inhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestSimClient : public QObject {
    Q_OBJECT
private slots:
    // An incident sent by the client is archived with the server's numbers; the follow-up
    // requests reach the server and come back as the client's messages.
    void incident_and_followup() {
        Sim_Prozess sim;
        QVERIFY(sim.Laeuft());
        Client c(sim.Port());

        // Field lists of 56 and 109 entries, as in the Liste calls of the other tests. The street
        // sits at index 4 and the surname at index 1; the SQL check below reads them back as
        // strasse and nachname.
        const QStringList einsatz = Werte(56, {{4, "Weender Straße"}, {11, "Sturz"}});
        const QStringList patient = Werte(109, {{0, "Erika"}, {1, "Muster"}, {22, "RTW 1"}});
        // Set before sending, so the line is ready when the confirmation arrives and gets written
        // to the client's log with the server's numbers in front of it.
        c.t.app.antwort.Archiv_Zeile =
            Archiv_Zeile_Bauen(QDateTime::currentDateTime(), Demo, einsatz, patient, "000");
        QCOMPARE(c.v.Anfrage(Anfrage_Erfassung(Demo, Demo, einsatz, patient, "000", "0")),
                 Verbindung::Ergebnis::Verbunden);
        QTRY_COMPARE(c.t.meldungen.eintraege.size(), 1);
        // The sim is fresh, so its einsatz table holds only this incident, and both single-row
        // queries refer to it.
        const QString lnr = Sql_Wert(sim.Zustand_Pfad(), "SELECT lnr FROM einsatz");
        const qint32 id = Sql_Wert(sim.Zustand_Pfad(), "SELECT id FROM einsatz").toInt();
        QVERIFY(id > 0);
        QVERIFY(c.Texte()[0].startsWith("Einsatz erzeugt, LNr=" + lnr + "\r\n"));
        // Compared as bytes through Ansi_Bytes, since the log file is read raw. The line must
        // begin with "id<TAB>lnr<TAB>" taken from the server.
        QVERIFY(Inhalt(c.t.app.ordner.Log_Pfad())
                    .startsWith(Ansi_Bytes(QStringLiteral("%1\t%2\t").arg(id).arg(lnr))));
        QCOMPARE(Sql_Wert(sim.Zustand_Pfad(), "SELECT strasse || '|' || nachname FROM einsatz"),
                 QString("Weender Straße|Muster"));

        struct Schritt {
            QString anfrage;
            QString meldung;
            QString einsatzmittel;
        };
        // The order matters: every step acts on the same incident. The unit status starts at 2,
        // goes to 3 and then 4, and the text, whereabouts and end steps leave it at 4.
        const QList<Schritt> schritte = {
            {Anfrage_Status(id, Demo, Demo, "RTW 1"), "Aktueller Status ist: 2", "2"},
            {Anfrage_Statusaenderung(id, Demo, Demo, "RTW 1", 3), "Status wurde geändert auf: 3",
             "3"},
            {Anfrage_Statusaenderung(id, Demo, Demo, "RTW 1", 4), "Status wurde geändert auf: 4",
             "4"},
            {Anfrage_Text(id, Demo, Demo, "Lage ruhig"),
             "Rückmeldung wurde zugefügt:\r\nLage ruhig", "4"},
            {Anfrage_Verbleib(id, Demo, Demo, "Klinikum"), "Verbleib wurde geändert auf: Klinikum",
             "4"},
            {Anfrage_Einsatzende(id, Demo, Demo), "Einsatz wurde abgeschlossen", "4"},
        };
        for (const Schritt& s : schritte) {
            // Counting first makes each step wait for exactly one new message, so Letzter_Text is
            // this step's answer and not an earlier one.
            const qsizetype vorher = c.t.meldungen.eintraege.size();
            QCOMPARE(c.v.Anfrage(s.anfrage), Verbindung::Ergebnis::Verbunden);
            QTRY_COMPARE(c.t.meldungen.eintraege.size(), vorher + 1);
            QCOMPARE(c.t.meldungen.Letzter_Text(), s.meldung);
            QCOMPARE(c.fenster.einsatzmittel, s.einsatzmittel);
        }
        QCOMPARE(Sql_Wert(sim.Zustand_Pfad(),
                          "SELECT e.abgeschlossen || '|' || e.verbleib || '|' || u.status || '|' "
                          "|| t.text FROM einsatz e JOIN einheit u ON u.einsatz_id = e.id "
                          "JOIN text t ON t.einsatz_id = e.id"),
                 QString("1|Klinikum|4|Lage ruhig"));
    }

    // The server's master database arrives through the build steps and replaces the client's;
    // a transfer the server cuts short or announces too large is reported as broken off, and
    // the client's file stays as it was.
    void database_download_data() {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<bool>("ersetzt");
        QTest::addColumn<QString>("meldung");
        // Takes its numbers through QString::arg, which fills the lowest placeholder first, so %2
        // gets the first arg (received bytes) and %3 the second (announced bytes).
        const QString ab = QString::fromUtf8(
            "Die Übertragung der Stammdatenbank wurde abgebrochen. Es kamen %2 von %3 Bytes an."
            "\r\nDie bisherige Stammdatenbank bleibt in Gebrauch.");
        QTest::newRow("complete") << QStringList{} << true
                                  << QString::fromUtf8("Datei übertragen!");
        // The file arrives over many reads but still whole, so the client's file must be replaced.
        QTest::newRow("in pieces of 4000 bytes")
            << QStringList{"--chunk", "4000", "--chunk-pause", "1"} << true
            << QString::fromUtf8("Datei übertragen!");
        QTest::newRow("closed mid-answer") << QStringList{"--close-mid-answer"} << false << ab;
        QTest::newRow("size overstated") << QStringList{"--overstate-size"} << false << ab;
    }
    void database_download() {
        QFETCH(QStringList, argumente);
        QFETCH(bool, ersetzt);
        QFETCH(QString, meldung);
        Sim_Prozess sim(argumente);
        QVERIFY(sim.Laeuft());
        // Written after the sim has started but before the client asks, to the path the sim
        // serves.
        QVERIFY(Stammdaten_Anlegen(sim.Stammdaten_Pfad()));
        const QByteArray neu = Inhalt(sim.Stammdaten_Pfad());
        QVERIFY(neu.size() > 1000);
        // Marker content in the client's master file, so its bytes show afterwards whether it was
        // replaced or kept.
        const QByteArray alt("alte Stammdaten");
        Client c(sim.Port());
        QFile ziel(c.t.app.ordner.Stammdaten_Pfad());
        QVERIFY(ziel.open(QIODevice::WriteOnly) && ziel.write(alt) == alt.size());
        ziel.close();
        QCOMPARE(c.v.Anfrage(Anfrage_Datenbank(Demo, Demo)), Verbindung::Ergebnis::Verbunden);
        // Ten seconds rather than QTRY's default five, because chunked transfers with pauses take
        // longer.
        QTRY_COMPARE_WITH_TIMEOUT(c.t.meldungen.eintraege.size(), 1, 10000);
        // Every row ends at "10 / 10", the broken-off transfers too.
        QCOMPARE(c.fenster.status, QString("10 / 10"));
        QCOMPARE(c.v.Zustand(), int(Winsock_Klein::Geschlossen));
        QVERIFY(!c.t.app.antwort.DB_Empfang);
        QCOMPARE(Inhalt(c.t.app.ordner.Stammdaten_Pfad()), ersetzt ? neu : alt);
        // Afterwards only Stammdaten.db3 may sit in the program folder, so no partial or temporary
        // file is left beside it.
        QCOMPARE(QDir(c.t.programm.path()).entryList(QDir::Files), QStringList{"Stammdaten.db3"});
        if (ersetzt) {
            QCOMPARE(c.Texte(), QStringList{meldung});
            QCOMPARE(c.t.meldungen.eintraege[0].symbol, Symbol::Information);
            return;
        }
        // The numbers: what arrived of the file, of the size the answer announced.
        const QRegularExpression zahlen(QStringLiteral("Es kamen (\\d+) von (\\d+) Bytes an"));
        const auto treffer = zahlen.match(c.Texte()[0]);
        QVERIFY2(treffer.hasMatch(), qPrintable(c.Texte()[0]));
        const qint64 empfangen = treffer.captured(1).toLongLong();
        const qint64 angekuendigt = treffer.captured(2).toLongLong();
        QCOMPARE(c.Texte()[0], meldung.arg(empfangen).arg(angekuendigt));
        QCOMPARE(c.t.meldungen.eintraege[0].symbol, Symbol::Ausruf);
        // With --overstate-size the server announces 1000 bytes more than it sends. For a
        // 20480-byte file this gives "Es kamen 20490 von 21480 Bytes an".
        if (argumente.contains("--overstate-size")) {
            QCOMPARE(angekuendigt, neu.size() + 1000);
            QCOMPARE(empfangen, neu.size() + 10); // the file and the end marker
        } else {
            // A connection closed mid-answer leaves the announced size true and the received count
            // strictly between 0 and the file size.
            QCOMPARE(angekuendigt, neu.size());
            QVERIFY(empfangen > 0 && empfangen < neu.size());
        }
    }

    // What the client makes of each fault mode of the server.
    void fault_modes_data() {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QString>("antwort_text");
        QTest::addColumn<bool>("verbunden");
        QTest::addColumn<int>("ankuenfte");
        QTest::addColumn<QByteArray>("puffer");
        // The whole wire form of ANTWORT1. When the server closes mid-answer, the client's receive
        // buffer should hold its first half with no answer text.
        const QByteArray ganz = Ansi_Bytes(Nachricht_Start + ANTWORT1 + Nachricht_Ende);
        QTest::newRow("never answer")
            << QStringList{"--never-answer"} << QString() << true << 0 << QByteArray();
        // Three-byte pieces arrive as at least two data events yet still make up ANTWORT1.
        QTest::newRow("answer in pieces of 3 bytes")
            << QStringList{"--chunk", "3", "--chunk-pause", "20"} << ANTWORT1 << true << 2
            << QByteArray();
        QTest::newRow("closed mid-answer") << QStringList{"--close-mid-answer"} << QString()
                                           << false << 1 << ganz.left(ganz.size() / 2);
        QTest::newRow("unknown keyword")
            << QStringList{"--unknown-keyword"} << QString() << true << 1 << QByteArray();
    }
    void fault_modes() {
        QFETCH(QStringList, argumente);
        QFETCH(QString, antwort_text);
        QFETCH(bool, verbunden);
        QFETCH(int, ankuenfte);
        QFETCH(QByteArray, puffer);
        Sim_Prozess sim(argumente);
        QVERIFY(sim.Laeuft());
        Client c(sim.Port());
        QSignalSpy daten(&c.v.Socket(), &Winsock_Klein::DataArrival);
        QCOMPARE(c.v.Anfrage(Anfrage_Testbutton(Demo, Demo)), Verbindung::Ergebnis::Verbunden);
        // Waits until the server has logged its answer, so the client is judged only after the
        // server has acted. The later condition is retried as a whole because the pieces keep
        // arriving.
        QTRY_VERIFY(sim.Log().contains("-> ANTWORT1"));
        QTRY_VERIFY(daten.count() >= ankuenfte &&
                    (c.v.Zustand() == Winsock_Klein::Verbunden) == verbunden &&
                    c.t.app.antwort.Antwort_Text == antwort_text &&
                    c.t.app.antwort.Empfangs_Puffer == puffer);
        // No fault mode may produce a message to the user.
        QVERIFY(c.t.meldungen.eintraege.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSimClient)
#include "test_sim_client.moc"
