/*
 * Tests Antwortverteiler, which turns one answer without its frame into messages, window captions,
 * archive records and database hand-overs. Each case builds an Aufbau whose close callback counts
 * how often the dispatcher closes the socket, optionally sets a Fenster_Rekorder as window and an
 * Ablage_Rekorder as file store, then calls Antwort_Auswerten or one of the abort entry points
 * directly. The answer table checks the keyword dispatch row by row; the later cases trace the
 * archive write for created incidents, the database file taken by position, and the messages for
 * broken-off or oversized transfers.
 */
#include "link/dispatcher.h"
#include "link/protocol.h"
#include "link_test_support.h"
#include "support/files.h"
#include "support/temp_app.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

// A dispatcher over a fresh process state that counts the socket closings.
struct Aufbau {
    // Declared before verteiler, which takes t.app and a lambda using geschlossen, so both exist
    // when it is built.
    Test_Anwendung t;
    int geschlossen = 0;
    // Each close request of the dispatcher adds one to geschlossen.
    Antwortverteiler verteiler{t.app, [this] { ++geschlossen; }};
};

// The archive path as messages show it, with the platform's separators.
QString Log_Anzeige(const Test_Anwendung& t) {
    return QDir::toNativeSeparators(t.app.ordner.Log_Pfad());
}

} // namespace

class TestDispatcher : public QObject {
    Q_OBJECT
private slots:
    // answer -> message (with %LOG% for the archive path), icon, Antwort_Text, Label_Status,
    // Label_EM(1), socket closings.
    void answer_table_data() {
        // An empty message column means no message at all; geschlossen counts the socket closings
        // the answer causes.
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<Symbol>("symbol");
        QTest::addColumn<QString>("antwort_text");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("einsatzmittel");
        QTest::addColumn<int>("geschlossen");
        // Shared by ANTWORT3 and the database login case, which differ only in their symbol.
        const QString falsch = QStringLiteral("Login oder Passwort falsch");
        // Turns UTF-8 literals with umlauts into QString.
        const auto u = [](const char* t) { return QString::fromUtf8(t); };
        QTest::newRow("ANTWORT1") << "ANTWORT1"
                                  << "" << Symbol::Keins << "ANTWORT1"
                                  << ""
                                  << "" << 0;
        // Antwort_Text gets only the keyword; the fields after the first tab are dropped.
        QTest::newRow("ANTWORT1 with more fields") << "ANTWORT1\tmehr\ttext"
                                                   << "" << Symbol::Keins << "ANTWORT1"
                                                   << ""
                                                   << "" << 0;
        QTest::newRow("ANTWORT0") << "ANTWORT0"
                                  << "" << Symbol::Keins << "ANTWORT0"
                                  << ""
                                  << "" << 0;
        QTest::newRow("ANTWORT2")
            << "ANTWORT2"
            << "Keine Berechtigung: Die Datenbank darf nur in ZORNA erzeugt und dann manuell hier "
               "in das Installationsverzeichnis kopiert werden."
            << Symbol::Ausruf << ""
            << ""
            << "" << 0;
        QTest::newRow("ANTWORT3") << "ANTWORT3" << falsch << Symbol::Ausruf << ""
                                  << ""
                                  << "" << 0;
        // Steps 1 to 10 set the status caption to "n / 10".
        QTest::newRow("build step 1") << "HIER_MOBIL_DB_1"
                                      << "" << Symbol::Keins << ""
                                      << "1 / 10"
                                      << "" << 0;
        QTest::newRow("build step 10") << "HIER_MOBIL_DB_10"
                                       << "" << Symbol::Keins << ""
                                       << "10 / 10"
                                       << "" << 0;
        // A step number past 10 sets no caption.
        QTest::newRow("no build step 11") << "HIER_MOBIL_DB_11"
                                          << "" << Symbol::Keins << ""
                                          << ""
                                          << "" << 0;
        // Each of the three database outcomes closes the socket once, with or without a message.
        QTest::newRow("database") << "HIER_MOBIL_DATENBANK\t3\tabc"
                                  << "" << Symbol::Keins << ""
                                  << ""
                                  << "" << 1;
        QTest::newRow("no database")
            << "HIER_KEIN_MOBIL_DB"
            << "Datenbank konnte von ZORNA nicht erzeugt werden." << Symbol::Keins << ""
            << ""
            << "" << 1;
        QTest::newRow("database login wrong")
            << "HIER_KEIN_MOBIL_LOGIN_FALSCH" << falsch << Symbol::Keins << ""
            << ""
            << "" << 1;
        // LNr comes from the first field after the keyword; %LOG% stands for Log_Anzeige.
        QTest::newRow("created") << "ANTWORT_ERZEUGT\t4711\t12"
                                 << "Einsatz erzeugt, LNr=4711\r\nArchiviert in Datei:\r\n%LOG%"
                                 << Symbol::Information << ""
                                 << ""
                                 << "" << 0;
        // With no fields the number stays empty, yet the message is still shown.
        QTest::newRow("created without fields")
            << "ANTWORT_ERZEUGT"
            << "Einsatz erzeugt, LNr=\r\nArchiviert in Datei:\r\n%LOG%" << Symbol::Information << ""
            << ""
            << "" << 0;
        QTest::newRow("closed") << "ANTWORT_BEENDET"
                                << "Einsatz wurde abgeschlossen" << Symbol::Information << ""
                                << ""
                                << "" << 0;
        // The %2 is kept literally, so the field text is not run through placeholder filling.
        QTest::newRow("text added, field kept as it came")
            << u("ANTWORT_ZUGEFÜGT\tLage %2 ruhig")
            << u("Rückmeldung wurde zugefügt:\r\nLage %2 ruhig") << Symbol::Information << ""
            << ""
            << "" << 0;
        // The status value goes to Label_EM(1) only; the status caption stays empty.
        QTest::newRow("status is") << "STATUS_IST_HIER\t3"
                                   << "Aktueller Status ist: 3" << Symbol::Keins << ""
                                   << ""
                                   << "3" << 0;
        QTest::newRow("status changed")
            << u("STATUS_GEÄNDERT\t4") << u("Status wurde geändert auf: 4") << Symbol::Keins << ""
            << ""
            << "4" << 0;
        QTest::newRow("whereabouts changed")
            << u("VERBLEIB_GEÄNDERT\tKlinikum") << u("Verbleib wurde geändert auf: Klinikum")
            << Symbol::Keins << ""
            << ""
            << "" << 0;
        QTest::newRow("whereabouts not changed")
            << u("VERBLEIB_NICHT_GEÄNDERT")
            << u("Verbleib nicht geändert. Grund: Kein Patient vorhanden!") << Symbol::Keins << ""
            << ""
            << "" << 0;
        // Keywords match case-sensitively and only at the very start; for each ignored answer
        // Antwort_Text stays empty.
        QTest::newRow("lower case ignored") << "antwort1"
                                            << "" << Symbol::Keins << ""
                                            << ""
                                            << "" << 0;
        QTest::newRow("empty ignored") << ""
                                       << "" << Symbol::Keins << ""
                                       << ""
                                       << "" << 0;
        QTest::newRow("keyword after a tab ignored") << "\tANTWORT_BEENDET"
                                                     << "" << Symbol::Keins << ""
                                                     << ""
                                                     << "" << 0;
        QTest::newRow("unknown ignored") << "ANTWORT_UNBEKANNT\t1"
                                         << "" << Symbol::Keins << ""
                                         << ""
                                         << "" << 0;
    }
    void answer_table() {
        QFETCH(QString, antwort);
        QFETCH(QString, meldung);
        QFETCH(Symbol, symbol);
        QFETCH(QString, antwort_text);
        QFETCH(QString, status);
        QFETCH(QString, einsatzmittel);
        QFETCH(int, geschlossen);
        Aufbau a;
        Fenster_Rekorder fenster;
        a.verteiler.Fenster_Setzen(&fenster);
        // Answers arrive as bytes, so the text is encoded with Ansi_Bytes first.
        a.verteiler.Antwort_Auswerten(Ansi_Bytes(antwort));

        const auto& e = a.t.meldungen.eintraege;
        if (meldung.isEmpty()) {
            QVERIFY(e.isEmpty());
        } else {
            QCOMPARE(e.size(), 1);
            // The %LOG% placeholder is filled in before comparing.
            QCOMPARE(e[0].text, meldung.replace(QStringLiteral("%LOG%"), Log_Anzeige(a.t)));
            QCOMPARE(e[0].symbol, symbol);
        }
        QCOMPARE(a.t.app.antwort.Antwort_Text, antwort_text);
        QCOMPARE(fenster.status, status);
        QCOMPARE(fenster.einsatzmittel, einsatzmittel);
        QCOMPARE(a.geschlossen, geschlossen);
    }

    void created_incidents_are_archived() {
        Aufbau a;
        // A prepared line of timestamp, user and further fields as Archiv_Schreiben receives it.
        a.t.app.antwort.Archiv_Zeile = QString::fromUtf8("05.12.2026 14:03:22\tMüller\tL\tP\t010");
        // Writes field 2, field 1 and then the prepared line, and clears Archiv_Zeile so it is not
        // written a second time.
        a.verteiler.Antwort_Auswerten("ANTWORT_ERZEUGT\t4711\t12");
        QVERIFY(a.t.app.antwort.Archiv_Zeile.isEmpty());
        // Neither field is a plain whole number: "2.5e" is written as 2 and "x" as 0, and with
        // Archiv_Zeile cleared the line part is empty.
        a.verteiler.Antwort_Auswerten("ANTWORT_ERZEUGT\tx\t2.5e");
        QCOMPARE(Datei_Lesen(a.t.app.ordner.Log_Pfad()),
                 QByteArray("12\t4711\t05.12.2026 14:03:22\tM\xFCller\tL\tP\t010\r\n"
                            "2\t0\t\r\n"));
        QCOMPARE(a.t.meldungen.eintraege.size(), 2);
        // The message shows the field as it came, "x", not the 0 written to the file.
        QVERIFY(a.t.meldungen.eintraege[1].text.startsWith("Einsatz erzeugt, LNr=x\r\n"));
    }

    // A record that cannot be archived is never reported as archived: the message says so
    // and where, since the incident will be missing from the follow-up list.
    void unarchived_incident_is_told() {
        Aufbau a;
        // A folder that does not exist, so the archive write fails.
        a.t.app.ordner.Daten_Ordner = a.t.daten.filePath("fehlt/gar");
        a.t.app.antwort.Archiv_Zeile = "x";
        a.verteiler.Antwort_Auswerten("ANTWORT_ERZEUGT\t4711\t12");
        QVERIFY(!QFile::exists(a.t.app.ordner.Log_Pfad()));
        QCOMPARE(a.t.meldungen.eintraege.size(), 1);
        QCOMPARE(a.t.meldungen.Letzter_Text(),
                 QString::fromUtf8("Einsatz erzeugt, LNr=4711\r\nACHTUNG: Er konnte nicht "
                                   "archiviert werden in Datei:\r\n") +
                     Log_Anzeige(a.t) +
                     QString::fromUtf8("\r\nIm Fenster „Ändern“ erscheint er daher nicht."));
        // The failed write turns the usual Information symbol into Ausruf.
        QCOMPARE(a.t.meldungen.eintraege[0].symbol, Symbol::Ausruf);
    }

    void captions_without_window_still_show_messages() {
        Aufbau a;
        a.verteiler.Antwort_Auswerten("STATUS_IST_HIER\t2");
        // With no window set, the step answer has no caption to update and queues no message
        // either.
        a.verteiler.Antwort_Auswerten("HIER_MOBIL_DB_3");
        QCOMPARE(a.t.meldungen.Letzter_Text(), QStringLiteral("Aktueller Status ist: 2"));
        // Only the status answer produced a message.
        QCOMPARE(a.t.meldungen.eintraege.size(), 1);
    }

    void database_answer_handed_on_by_position() {
        Aufbau a;
        // The dispatcher holds the recorder; the test keeps the raw pointer to read what was
        // stored.
        auto* ablage = new Ablage_Rekorder;
        a.verteiler.Ablage.reset(ablage);
        int geschlossen_beim_schreiben = -1;
        ablage->beim_schreiben = [&] { geschlossen_beim_schreiben = a.geschlossen; };
        // The explicit length of 29 keeps the NUL inside; everything after the second tab, tabs
        // and NUL included, is the file.
        a.verteiler.Antwort_Auswerten(QByteArray("HIER_MOBIL_DATENBANK\t6\ta\tb\0c\t", 29));
        QCOMPARE(ablage->gespeichert.value(0), QByteArray("a\tb\0c\t", 6));
        QCOMPARE(ablage->groessen.value(0), 6);
        QCOMPARE(geschlossen_beim_schreiben, 1); // the socket is closed before the file is stored
        // An empty size field reports size 0 yet still hands on the bytes.
        a.verteiler.Antwort_Auswerten("HIER_MOBIL_DATENBANK\t\t12345");
        QCOMPARE(ablage->gespeichert.value(1), QByteArray("12345"));
        QCOMPARE(ablage->groessen.value(1), 0);
        // Bytes that arrived before the answer are the file's start.
        a.verteiler.Datenbank_Beginnen();
        // Bytes fed through Datenbank_Teil after Datenbank_Beginnen come before those in the
        // answer: "vorab" and "end" make "vorabend".
        a.verteiler.Datenbank_Teil("vorab");
        a.verteiler.Antwort_Auswerten("HIER_MOBIL_DATENBANK\t8\tend");
        QCOMPARE(ablage->gespeichert.value(2), QByteArray("vorabend"));
    }

    // A broken-off transfer drops the file, closes the socket, empties the bar and says so.
    void database_broken_off_data() {
        // empfangen and groesse go straight into the message; a size of -1 leaves out the "von"
        // part.
        QTest::addColumn<qint64>("empfangen");
        QTest::addColumn<qint64>("groesse");
        QTest::addColumn<QString>("meldung");
        const QString alt =
            QString::fromUtf8("\r\nDie bisherige Stammdatenbank bleibt in Gebrauch.");
        const QString ab =
            QString::fromUtf8("Die Übertragung der Stammdatenbank wurde abgebrochen. ");
        QTest::newRow("size known")
            << qint64(5000) << qint64(9000) << ab + "Es kamen 5000 von 9000 Bytes an." + alt;
        QTest::newRow("size unknown")
            << qint64(12) << qint64(-1) << ab + "Es kamen 12 Bytes an." + alt;
    }
    void database_broken_off() {
        QFETCH(qint64, empfangen);
        QFETCH(qint64, groesse);
        QFETCH(QString, meldung);
        Aufbau a;
        auto* ablage = new Ablage_Rekorder;
        a.verteiler.Ablage.reset(ablage);
        Fenster_Rekorder fenster;
        a.verteiler.Fenster_Setzen(&fenster);
        // Starts a transfer and feeds part of it, so there is a file to drop.
        a.verteiler.Datenbank_Beginnen();
        a.verteiler.Datenbank_Teil("halb");
        a.verteiler.Datenbank_Abgebrochen(empfangen, groesse);
        // The partial file is dropped once and never stored.
        QCOMPARE(ablage->verworfen, 1);
        QVERIFY(ablage->gespeichert.isEmpty());
        QCOMPARE(a.geschlossen, 1);
        // The progress bar gets a single reset to 0.
        QCOMPARE(fenster.werte, QList<qint64>{0});
        QCOMPARE(a.t.meldungen.eintraege.size(), 1);
        QCOMPARE(a.t.meldungen.Letzter_Text(), meldung);
        QCOMPARE(a.t.meldungen.eintraege[0].symbol, Symbol::Ausruf);
    }

    // An answer past its bound closes the socket and says so; a database answer also drops
    // its file and empties the bar. A requester may take the message to show it later.
    void answer_past_its_bound_data() {
        QTest::addColumn<bool>("datenbank");
        QTest::addColumn<qint64>("grenze");
        QTest::addColumn<bool>("uebernommen");
        QTest::addColumn<QString>("meldung");
        const QString antwort = QStringLiteral(
            "ZORNA hat eine Antwort von mehr als 1 MiB gesendet. Sie wurde verworfen und "
            "die Verbindung getrennt.");
        const QString datenbank = QString::fromUtf8(
            "Die Übertragung der Stammdatenbank wurde abgebrochen: ZORNA sendet mehr als "
            "2 GiB.\r\nDie bisherige Stammdatenbank bleibt in Gebrauch.");
        // 1 << 20 matches the 1 MiB of the message and 1 << 31 the 2 GiB of the database message.
        QTest::newRow("answer") << false << (qint64(1) << 20) << false << antwort;
        QTest::newRow("database") << true << (qint64(1) << 31) << false << datenbank;
        // Same bound as the first row; only the receiver of the message changes.
        QTest::newRow("answer, message taken") << false << (qint64(1) << 20) << true << antwort;
    }
    void answer_past_its_bound() {
        QFETCH(bool, datenbank);
        QFETCH(qint64, grenze);
        QFETCH(bool, uebernommen);
        QFETCH(QString, meldung);
        Aufbau a;
        auto* ablage = new Ablage_Rekorder;
        a.verteiler.Ablage.reset(ablage);
        Fenster_Rekorder fenster;
        a.verteiler.Fenster_Setzen(&fenster);
        QStringList genommen;
        // With Verworfen_Melden set, the message goes to the callback instead of the message
        // queue.
        if (uebernommen)
            a.verteiler.Verworfen_Melden = [&](const QString& m) { genommen << m; };
        a.verteiler.Antwort_Zu_Gross(datenbank, grenze);
        QCOMPARE(a.geschlossen, 1);
        // Only the database case drops a file and resets the bar.
        QCOMPARE(ablage->verworfen, datenbank ? 1 : 0);
        QCOMPARE(fenster.werte, datenbank ? QList<qint64>{0} : QList<qint64>{});
        // The message lands in exactly one place, callback or queue.
        QCOMPARE(uebernommen ? genommen.value(0) : a.t.meldungen.Letzter_Text(), meldung);
        QCOMPARE(a.t.meldungen.eintraege.size(), uebernommen ? 0 : 1);
        if (!uebernommen)
            QCOMPARE(a.t.meldungen.eintraege[0].symbol, Symbol::Ausruf);
    }
};

QTEST_GUILESS_MAIN(TestDispatcher)
#include "test_dispatcher.moc"
