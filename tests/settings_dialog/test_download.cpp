/*
 * End-to-end tests of the settings dialog's master-database download, run against a Sim_Prozess
 * through Gegen_Sim or against a Loopback_Server with a preset answer. Each test writes the
 * server's file and an old local file, clicks the database button and waits for the single message
 * that ends the transfer. It then checks that message's text and symbol, the local file's bytes
 * and the progress bar. It also checks that the program folder holds only Stammdaten.db3.
 */
#include "database_bytes.h"
#include "link/connection.h"
#include "loopback_server.h"
#include "masterdata/database.h"
#include "settings_dialog/settings_form.h"
#include "settings_dialog/show_settings.h"
#include "sim_process.h"
#include "support/files.h"
#include "support/temp_app.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <sqlite3.h>
#include <unistd.h>

namespace {

// Expected message texts; in an aborted transfer, Abgebrochen and Alte_Bleibt surround the byte
// count, and Alte_Bleibt begins with CRLF.
const QString Uebertragen = QStringLiteral("Datei übertragen!");
const QString Abgebrochen =
    QString::fromUtf8("Die Übertragung der Stammdatenbank wurde abgebrochen. ");
const QString Alte_Bleibt =
    QString::fromUtf8("\r\nDie bisherige Stammdatenbank bleibt in Gebrauch.");
// The end marker that follows an answer, the same bytes Loopback_Server appends after its text.
const QByteArray Ende("\x02\x02\x02\x03\x03\x03\x04\x04\x04\x04");

// A real SQLite database holding one table "alt" and none of the master tables.
QByteArray Alte_Datenbank(const QString& pfad) {
    // sqlite3_open creates the file if it is missing; the single table makes it a real database
    // that has none of the master tables.
    sqlite3* db = nullptr;
    sqlite3_open(pfad.toUtf8().constData(), &db);
    sqlite3_exec(db, "CREATE TABLE alt (x TEXT); INSERT INTO alt VALUES ('a');", nullptr, nullptr,
                 nullptr);
    sqlite3_close(db);
    return Datei_Lesen(pfad);
}

// Returns Abfrage's result for a full select on tab_straszen; the first test expects 0 on the old
// file and more than 0 on the new one.
int Strassen(Anwendung& app) {
    Ergebnis_Tabelle t;
    return Abfrage(app.Stammdaten_DB, t, QStringLiteral("SELECT * FROM tab_straszen"));
}

// The client state pointed at a running zorna-sim, logged in as its user demo.
struct Gegen_Sim {
    // Points the settings at the sim's loopback port with the demo login, which the connection
    // test later expects to be accepted.
    explicit Gegen_Sim(const QStringList& argumente = {}) : sim(argumente) {
        t.app.einstellungen.Server_Host = QStringLiteral("127.0.0.1");
        t.app.einstellungen.Server_Port = qint16(sim.Port());
        t.app.einstellungen.Login = QStringLiteral("demo");
        t.app.einstellungen.Passwort = QStringLiteral("demo");
    }
    QString Ziel() const { return t.app.ordner.Stammdaten_Pfad(); }

    Sim_Prozess sim;
    Test_Anwendung t;
    // Declared after t so that it is built from an already constructed app, because members are
    // built in declaration order.
    Verbindung verbindung{t.app};
};

// Clicks the database button and waits for the message that ends the transfer.
bool Herunterladen(Form2& f, Meldungs_Rekorder& m) {
    QTest::mouseClick(f.cmd_Stammdaten(), Qt::LeftButton);
    // Any recorded message ends the wait, whether success or failure; false means none came within
    // 20 seconds.
    return QTest::qWaitFor([&] { return !m.eintraege.isEmpty(); }, 20000);
}

} // namespace

class TestDownload : public QObject {
    Q_OBJECT
private slots:
    // Through the toolbar key's function: the database is closed while the dialog is open,
    // the build steps and the bar run to their ends, and the next lookup after the dialog
    // uses the new file.
    void download_replaces_the_database() {
        Gegen_Sim u;
        QVERIFY(u.sim.Laeuft());
        const QByteArray neu = Datei_Lesen(ZORNA_STAMMDATEN_BEISPIEL);
        QVERIFY(neu.size() > 1000);
        QVERIFY(Datei_Schreiben(u.sim.Stammdaten_Pfad(), neu));
        // The local file is a real but useless database, and it is opened so that the dialog must
        // close it before replacing it.
        Alte_Datenbank(u.Ziel());
        Stammdaten_Oeffnen(u.t.app);
        QCOMPARE(Strassen(u.t.app), 0);

        bool offen_ohne_db = false;
        QString status, stand_vorher, stand_nachher;
        int maximum = 0, groesster = -1, letzter = -1;
        // The dialog runs modally inside Einstellungen_Zeigen, so these steps are queued to run
        // once its event loop makes the form the active modal widget.
        QTimer::singleShot(0, [&] {
            auto* f = qobject_cast<Form2*>(QApplication::activeModalWidget());
            if (!f)
                return;
            // Taken as soon as the dialog appears, before the button is pressed.
            offen_ohne_db = !u.t.app.Stammdaten_DB;
            // The spy records every value the bar takes, so its peak can be compared with the file
            // size even though the bar ends at 0.
            QSignalSpy werte(f->sevProgressBar1(), &QProgressBar::valueChanged);
            stand_vorher = f->Label_Stammdaten_Stand()->text();
            if (Herunterladen(*f, u.t.meldungen)) {
                status = f->Label_Status()->text();
                stand_nachher = f->Label_Stammdaten_Stand()->text();
                maximum = f->sevProgressBar1()->maximum();
                for (const auto& w : werte)
                    groesster = qMax(groesster, w[0].toInt());
                letzter = f->sevProgressBar1()->value();
            }
            // Pressed even after a timeout, so that Einstellungen_Zeigen returns and the checks
            // below run.
            QTest::mouseClick(f->cmd_zurueck(), Qt::LeftButton);
        });
        Einstellungen_Zeigen(u.t.app, u.verbindung, nullptr);

        QVERIFY(offen_ohne_db);
        QCOMPARE(u.t.meldungen.eintraege.size(), 1);
        QCOMPARE(u.t.meldungen.eintraege[0].text, Uebertragen);
        QCOMPARE(u.t.meldungen.eintraege[0].symbol, Symbol::Information);
        QCOMPARE(status, "10 / 10");
        // Beside the button: the old file, of no use to the lookups, then the new one.
        const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
        QVERIFY2(stand_vorher.startsWith("Unbrauchbare Stammdatenbank vom " + heute),
                 qPrintable(stand_vorher));
        QVERIFY2(stand_nachher.startsWith("Stammdatenbank vom " + heute),
                 qPrintable(stand_nachher));
        // The bar's maximum and its peak both equal the file size in bytes, and the bar ends at 0.
        QCOMPARE(maximum, neu.size());
        QCOMPARE(groesster, neu.size());
        QCOMPARE(letzter, 0);
        QCOMPARE(Datei_Lesen(u.Ziel()), neu);
        // The lookup after the dialog finds rows in the street table of the new file.
        QVERIFY(Strassen(u.t.app) > 0);
    }

    void file_sizes_and_bytes_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<bool>("ersetzt");
        // The same 1000-byte limit as in the store test, seen through a full transfer; 300000
        // bytes carries every byte value and tabs.
        QTest::newRow("1000 bytes") << Inhalt(1000) << "Datei zu kurz!" << false;
        QTest::newRow("1001 bytes") << Inhalt(1001) << Uebertragen << true;
        QTest::newRow("bytes 0 to 255 and tabs") << Inhalt(300000) << Uebertragen << true;
    }
    void file_sizes_and_bytes() {
        QFETCH(QByteArray, datei);
        QFETCH(QString, meldung);
        QFETCH(bool, ersetzt);
        Gegen_Sim u;
        QVERIFY(u.sim.Laeuft());
        QVERIFY(Datei_Schreiben(u.sim.Stammdaten_Pfad(), datei));
        // The trailing "alt" lets a kept file be told apart from a replaced one.
        const QByteArray alt = Inhalt(5000) + "alt";
        QVERIFY(Datei_Schreiben(u.Ziel(), alt));
        Form2 f(u.t.app, u.verbindung);
        QVERIFY(Herunterladen(f, u.t.meldungen));
        QCOMPARE(u.t.meldungen.Letzter_Text(), meldung);
        QCOMPARE(u.t.meldungen.eintraege.size(), 1);
        QCOMPARE(Datei_Lesen(u.Ziel()), ersetzt ? datei : alt);
        // Only the target remains in the program folder, so the transfer leaves no temporary file.
        QCOMPARE(QDir(u.t.programm.path()).entryList(QDir::Files), QStringList{"Stammdaten.db3"});
    }

    // Database answers from a loopback server: the collector takes the announced number of
    // bytes, so an end marker inside the file does not cut it short; a connection closed in the
    // middle of the file leaves the old one and says so, with the bar back at 0.
    void database_answer_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<qsizetype>("abbrechen_nach");
        QTest::addColumn<bool>("ersetzt");
        const QByteArray mit_ende = Inhalt(4000) + '\x05' + Ende + Inhalt(4000);
        QTest::newRow("end marker inside") << mit_ende << qsizetype(-1) << true;
        // For a 200000-byte file, the first row cuts inside the file; the second cuts after all
        // file bytes and one byte of the end marker.
        QTest::newRow("closed mid-file") << Inhalt(200000) << qsizetype(100000) << false;
        QTest::newRow("closed before the end marker")
            << Inhalt(200000) << qsizetype(200030) << false;
    }
    void database_answer() {
        QFETCH(QByteArray, datei);
        QFETCH(qsizetype, abbrechen_nach);
        QFETCH(bool, ersetzt);
        Test_Anwendung t;
        Loopback_Server server;
        // The answer is the keyword, a tab, the decimal size, a tab and the raw bytes;
        // Loopback_Server adds the start byte and end marker around it.
        server.antwort = "HIER_MOBIL_DATENBANK\t" + QByteArray::number(datei.size()) + '\t' + datei;
        server.abbrechen_nach = abbrechen_nach;
        t.app.einstellungen.Server_Host = QStringLiteral("127.0.0.1");
        t.app.einstellungen.Server_Port = qint16(server.Port());
        const QByteArray alt = Inhalt(5000) + "alt";
        QVERIFY(Datei_Schreiben(t.app.ordner.Stammdaten_Pfad(), alt));
        Verbindung v(t.app);
        Form2 f(t.app, v);
        // The loopback server answers every request's first piece the same way, whatever the field
        // holds.
        f.Text1(1)->setText("demo");
        QTest::mouseClick(f.cmd_Stammdaten(), Qt::LeftButton);
        if (ersetzt) {
            QTRY_COMPARE(t.meldungen.Letzter_Text(), Uebertragen);
        } else {
            // The file's bytes that came: those after the start marker and the two fields.
            const qsizetype kopf = 1 + server.antwort.size() - datei.size();
            QTRY_COMPARE(t.meldungen.eintraege.size(), 1);
            // For a 200000-byte file the head is 1 + 21 + 6 + 1 = 29 bytes, so a cut after 100000
            // reports 99971 of 200000, and a cut after 200030 is capped at 200000.
            QCOMPARE(t.meldungen.Letzter_Text(),
                     Abgebrochen +
                         QStringLiteral("Es kamen %1 von %2 Bytes an.")
                             .arg(qMin(abbrechen_nach - kopf, datei.size()))
                             .arg(datei.size()) +
                         Alte_Bleibt);
            QCOMPARE(t.meldungen.eintraege[0].symbol, Symbol::Ausruf);
            // An aborted transfer warns with Ausruf and resets the bar, unlike the critical symbol
            // used for an unwritable target.
            QCOMPARE(f.sevProgressBar1()->value(), 0);
        }
        QCOMPARE(Datei_Lesen(t.app.ordner.Stammdaten_Pfad()), ersetzt ? datei : alt);
        QCOMPARE(QDir(t.programm.path()).entryList(QDir::Files), QStringList{"Stammdaten.db3"});
    }

    void server_closing_mid_answer_keeps_the_old_file() {
        // The sim itself drops the connection partway through its answer, so only the start and
        // end of the message are checked, not the byte count.
        Gegen_Sim u({"--close-mid-answer"});
        QVERIFY(u.sim.Laeuft());
        QVERIFY(Datei_Schreiben(u.sim.Stammdaten_Pfad(), Inhalt(200000)));
        const QByteArray alt = Inhalt(5000) + "alt";
        QVERIFY(Datei_Schreiben(u.Ziel(), alt));
        Form2 f(u.t.app, u.verbindung);
        QTest::mouseClick(f.cmd_Stammdaten(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(u.t.meldungen.eintraege.size(), 1, 10000);
        QVERIFY2(u.t.meldungen.Letzter_Text().startsWith(Abgebrochen) &&
                     u.t.meldungen.Letzter_Text().endsWith(Alte_Bleibt),
                 qPrintable(u.t.meldungen.Letzter_Text()));
        // After the drop, the connection reports its closed state.
        QCOMPARE(u.verbindung.Zustand(), int(Winsock_Klein::Geschlossen));
        QCOMPARE(f.sevProgressBar1()->value(), 0);
        QCOMPARE(Datei_Lesen(u.Ziel()), alt);
        QCOMPARE(QDir(u.t.programm.path()).entryList(QDir::Files), QStringList{"Stammdaten.db3"});
    }

    // Root may write into a read-only folder, so the target is made unwritable by a directory
    // in its place or by a program folder that does not exist; a read-only folder is tried
    // only when the tests do not run as root.
    void unwritable_program_folder_data() {
        QTest::addColumn<QString>("art");
        QTest::newRow("target is a directory") << "ordner";
        QTest::newRow("program folder missing") << "fehlt";
        QTest::newRow("read-only folder") << "nur_lesen";
    }
    void unwritable_program_folder() {
        QFETCH(QString, art);
        Gegen_Sim u;
        QVERIFY(u.sim.Laeuft());
        QVERIFY(Datei_Schreiben(u.sim.Stammdaten_Pfad(), Inhalt(3000)));
        const QString programm = u.t.programm.path();
        if (art == "ordner") {
            QVERIFY(QDir(programm).mkdir("Stammdaten.db3"));
        } else if (art == "fehlt") {
            // Points the program folder at a subfolder that is never created.
            u.t.app.ordner.Programm_Ordner = programm + "/fehlt";
        } else {
            if (geteuid() == 0)
                QSKIP("root writes into read-only folders");
            QVERIFY(Datei_Schreiben(u.Ziel(), "alt"));
            // The owner may read and enter the folder but not create files in it; the old file
            // "alt" must survive.
            QVERIFY(QFile::setPermissions(programm, QFile::ReadOwner | QFile::ExeOwner));
        }
        Form2 f(u.t.app, u.verbindung);
        QVERIFY(Herunterladen(f, u.t.meldungen));
        // Write permission is restored before any check can end the test, so that QTemporaryDir
        // can remove the folder.
        QFile::setPermissions(programm, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(u.t.meldungen.eintraege.size(), 1);
        const QString anfang = "ACHTUNG: \r\n<" + QDir::toNativeSeparators(u.Ziel()) + ">\r\n";
        QVERIFY2(u.t.meldungen.eintraege[0].text.startsWith(anfang),
                 qPrintable(u.t.meldungen.eintraege[0].text));
        QVERIFY(u.t.meldungen.eintraege[0].text.size() > anfang.size());
        QCOMPARE(u.t.meldungen.eintraege[0].symbol, Symbol::Kritisch);
        if (art == "nur_lesen")
            QCOMPARE(Datei_Lesen(u.Ziel()), "alt");

        // The dialog stays usable: the connection test still runs and answers.
        u.t.meldungen.eintraege.clear();
        // The messages were cleared first, so Letzter_Text holds only the connection test's
        // answer.
        QTest::mouseClick(f.cmd_Test(), Qt::LeftButton);
        QCOMPARE(u.t.meldungen.Letzter_Text(),
                 "Verbindung zu ZORNA vorhanden, Login und Passwort OK");
        QVERIFY(f.isEnabled());
    }
};

QTEST_MAIN(TestDownload)
#include "test_download.moc"
