/*
 * Tests the settings file: start-up applies defaults and then loads the file, while
 * Einstellungsdatei reads and writes single keys of the [MOBIL] section and saves the whole
 * dialog. Each test runs in a fresh Test_Anwendung whose data folder holds settings.dat. Most
 * tests write the file's bytes directly with Datei_Schreiben to see how the reader copes, or read
 * them back with Datei_Lesen to check exactly what a write left. Further cases cover file
 * permissions, the 1 MiB bound, failed writes, the wrapped value format, line ends, value length
 * and the choice of data folder.
 */
#include "frame/crypt_text.h"
#include "frame/folders.h"
#include "frame/settings.h"
#include "support/files.h"
#include "support/temp_app.h"

#include <QDir>
#include <QElapsedTimer>
#include <QtTest>

namespace {

// The start-up steps of the settings: defaults, then the file.
void Starten(Anwendung& app) {
    // Defaults come first, so a key missing from the file, or a file that cannot be read, leaves
    // its default in place.
    Grundwerte_Setzen(app);
    app.Einstellungs_Datei().Einstellungen_Laden(app.einstellungen);
}

} // namespace

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void first_start_gives_defaults() {
        // A fresh Test_Anwendung has no settings file yet, so every value checked below is a
        // default.
        Test_Anwendung t;
        Starten(t.app);
        const Einstellungen& e = t.app.einstellungen;
        QCOMPARE(e.Server_Host, "localhost");
        QCOMPARE(e.Server_Port, qint16(4750));
        QVERIFY(e.Login.isEmpty() && e.Passwort.isEmpty() && e.Prefix_Wert.isEmpty());
        QCOMPARE(e.Vorbeleg_Aktiv, qint16(0));
        QCOMPARE(t.app.Standard_Nation, "DE");
        QVERIFY(!t.app.antwort.Warte_Senden);
        QVERIFY(t.meldungen.eintraege.isEmpty());
    }

    void broken_files_give_defaults_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QByteArray binaer;
        // 131 is odd, so the 4096 bytes run through every byte value sixteen times, zero and
        // control bytes included.
        for (int i = 0; i < 4096; ++i)
            binaer.append(char((i * 131) % 256));
        QTest::newRow("binary") << binaer;
        // Cut off in the middle of a key.
        QTest::newRow("half written") << QByteArray("[MOBIL]\r\nSERV");
        // A key before any section header is not read.
        QTest::newRow("no section") << QByteArray("SERVER=_\tandere_ENDEZEICHEN\r\n");
        // Keys count only under [MOBIL].
        QTest::newRow("other section") << QByteArray("[ANDERS]\r\nSERVER=x\r\n");
    }
    void broken_files_give_defaults() {
        QFETCH(QByteArray, inhalt);
        Test_Anwendung t;
        QVERIFY(Datei_Schreiben(t.app.ordner.Settings_Pfad(), inhalt));
        Starten(t.app);
        QCOMPARE(t.app.einstellungen.Server_Host, "localhost");
        QVERIFY(t.app.einstellungen.Login.isEmpty());
    }

    // The file holds the password as good as plain: a write leaves it to its owner alone,
    // whether it creates the file or finds one open to others.
    void file_is_the_owners_alone_data() {
        QTest::addColumn<bool>("vorhanden");
        QTest::newRow("new file") << false;
        QTest::newRow("file open to others") << true;
    }
    void file_is_the_owners_alone() {
        QFETCH(bool, vorhanden);
        Test_Anwendung t;
        const QString pfad = t.app.ordner.Settings_Pfad();
        // The file is first made readable by all, and checked to be so, so the final check shows
        // that the write tightened an existing file and did not just create a new one.
        if (vorhanden) {
            QVERIFY(Datei_Schreiben(pfad, "[MOBIL]\r\n"));
            QVERIFY(Fuer_Alle_Lesbar(pfad));
            QVERIFY(!Nur_Eigentuemer_Datei(pfad));
        }
        t.app.Einstellungs_Datei().Einstellung_Schreiben("PASSWORT", "geheim");
        QVERIFY(Nur_Eigentuemer_Datei(pfad));
    }

    // A file near the size bound is read once per load and written once per save: both stay
    // quick however many keys they take.
    void large_file_is_parsed_once() {
        Test_Anwendung t;
        const QString pfad = t.app.ordner.Settings_Pfad();
        QByteArray inhalt = "[MOBIL]\r\n";
        // Filler keys up to 4096 bytes below 1 MiB leave room for the LOGIN line, so the whole
        // file stays within the bound checked below and is still read.
        while (inhalt.size() < (1 << 20) - 4096)
            inhalt += "FUELLUNG=_\tx_ENDEZEICHEN\r\n";
        inhalt += "LOGIN=_\twache_ENDEZEICHEN\r\n";
        QVERIFY(inhalt.size() <= (1 << 20));
        QVERIFY(Datei_Schreiben(pfad, inhalt));
        QElapsedTimer uhr;
        uhr.start();
        Starten(t.app);
        const qint64 laden = uhr.restart();
        Dialog_Einstellungen d;
        d.Login = "rw1";
        t.app.Einstellungs_Datei().Einstellungen_Speichern(d, t.app.einstellungen);
        const qint64 speichern = uhr.elapsed();
        QCOMPARE(t.app.einstellungen.Login, "rw1");
        QVERIFY2(laden < 200 && speichern < 200,
                 qPrintable(QStringLiteral("%1 ms, %2 ms").arg(laden).arg(speichern)));
        // Loading again shows that the save wrote LOGIN into the file and did not only set it in
        // memory.
        Starten(t.app);
        QCOMPARE(t.app.einstellungen.Login, "rw1");
    }

    // A file beyond 1 MiB is no settings file: it reads as defaults, and a save keeps it
    // unchanged under a free name beside it, writes the new settings and says so.
    void oversized_file_data() {
        QTest::addColumn<qsizetype>("groesse");
        QTest::addColumn<QStringList>("belegt"); // names beside it that are taken
        QTest::addColumn<QString>("beiseite");   // where it is kept; empty: it is read
        // Exactly 1 MiB is still read; one byte more is set aside, and when the first free name is
        // taken the next one gets a .2 suffix.
        QTest::newRow("1 MiB") << qsizetype(1 << 20) << QStringList{} << QString();
        QTest::newRow("1 MiB and a byte")
            << qsizetype((1 << 20) + 1) << QStringList{} << "settings.dat.zu_gross";
        QTest::newRow("name taken")
            << qsizetype((1 << 20) + 1) << QStringList{"settings.dat.zu_gross"}
            << "settings.dat.zu_gross.2";
    }
    void oversized_file() {
        QFETCH(qsizetype, groesse);
        QFETCH(QStringList, belegt);
        QFETCH(QString, beiseite);
        Test_Anwendung t;
        const QString pfad = t.app.ordner.Settings_Pfad();
        // The padding sits on a line that starts with ';', so at any size the file keeps LOGIN in
        // [MOBIL] and only its size decides whether wache is read.
        QByteArray inhalt = "[MOBIL]\r\nLOGIN=_\twache_ENDEZEICHEN\r\n;";
        // groesse - inhalt.size() bytes of x make the file exactly groesse bytes long.
        inhalt += QByteArray(groesse - inhalt.size(), 'x');
        QVERIFY(Datei_Schreiben(pfad, inhalt));
        for (const QString& name : belegt)
            QVERIFY(Datei_Schreiben(t.daten.filePath(name), "alt"));
        Starten(t.app);
        // A file set aside is not read at all, so LOGIN stays empty.
        QCOMPARE(t.app.einstellungen.Login, beiseite.isEmpty() ? "wache" : "");
        if (beiseite.isEmpty())
            return;
        Dialog_Einstellungen d;
        d.Login = "rw1";
        const QString meldung =
            t.app.Einstellungs_Datei().Einstellungen_Speichern(d, t.app.einstellungen);
        const QString ziel = t.daten.filePath(beiseite);
        QCOMPARE(meldung,
                 QString::fromUtf8("Die Einstellungsdatei war größer als 1 MiB und wurde daher "
                                   "nicht gelesen. Sie ist unverändert aufbewahrt als:\r\n") +
                     QDir::toNativeSeparators(ziel) +
                     "\r\n\r\nDie neuen Einstellungen stehen in:\r\n" +
                     QDir::toNativeSeparators(pfad));
        // The file kept aside must hold, byte for byte, what was written.
        QCOMPARE(Datei_Lesen(ziel), inhalt);
        // Names that were already taken keep their own content: setting the file aside never
        // overwrites one.
        for (const QString& name : belegt)
            QCOMPARE(Datei_Lesen(t.daten.filePath(name)), "alt");
        Starten(t.app);
        QCOMPARE(t.app.einstellungen.Login, "rw1");
        QVERIFY(Nur_Eigentuemer_Datei(pfad));
    }

    // A save that cannot be written says why instead of failing silently.
    void failed_write_is_told() {
        Test_Anwendung t;
        const QString pfad = t.app.ordner.Settings_Pfad();
        // A folder at the file's path makes the write fail; the message must begin with this
        // sentence and the native path.
        QVERIFY(QDir().mkpath(pfad)); // a folder where the file should be
        const QString meldung = t.app.Einstellungs_Datei().Einstellung_Schreiben("LOGIN", "x");
        QVERIFY2(meldung.startsWith("Die Einstellungen konnten nicht gespeichert werden:\r\n" +
                                    QDir::toNativeSeparators(pfad) + "\r\n"),
                 qPrintable(meldung));
    }

    void values_read_back_data() {
        QTest::addColumn<QByteArray>("zeile");
        QTest::addColumn<QString>("wert");
        QTest::newRow("wrapped") << QByteArray("LOGIN=_\tadmin_ENDEZEICHEN") << "admin";
        QTest::newRow("blanks kept") << QByteArray("LOGIN=_\t  a b  _ENDEZEICHEN") << "  a b  ";
        // Without the leading underscore and tab and the end marker, blanks around the value are
        // trimmed; inside that wrapper they are kept.
        QTest::newRow("hand written") << QByteArray("LOGIN= admin ") << "admin";
        QTest::newRow("no end marker") << QByteArray("LOGIN=_\tadmin") << "admin";
        QTest::newRow("empty wrapped") << QByteArray("LOGIN=_\t_ENDEZEICHEN") << "";
        // Key names and the end marker match in any case, and so does the section name, written as
        // [mobil] below.
        QTest::newRow("key case") << QByteArray("login=_\tklein_ENDEZEICHEN") << "klein";
        QTest::newRow("marker in other case") << QByteArray("LOGIN=_\tab_endezeichen") << "ab";
        // The byte 0xFC is read as ü, so the file is decoded in the ANSI code page, not as UTF-8.
        QTest::newRow("umlaut") << QByteArray("LOGIN=_\tM\xfcller_ENDEZEICHEN")
                                << QString::fromUtf8("Müller");
    }
    void values_read_back() {
        QFETCH(QByteArray, zeile);
        QFETCH(QString, wert);
        Test_Anwendung t;
        QVERIFY(Datei_Schreiben(t.app.ordner.Settings_Pfad(), "[mobil]\r\n" + zeile + "\r\n"));
        QCOMPARE(t.app.Einstellungs_Datei().Einstellung_Lesen("LOGIN"), wert);
    }

    void write_wraps_and_round_trips() {
        Test_Anwendung t;
        const Einstellungsdatei datei = t.app.Einstellungs_Datei();
        // A write into a missing file creates it with the [MOBIL] header, CR LF line ends and the
        // value in its wrapper.
        datei.Einstellung_Schreiben("SERVER", "");
        QCOMPARE(Datei_Lesen(t.app.ordner.Settings_Pfad()),
                 QByteArray("[MOBIL]\r\nSERVER=_\t_ENDEZEICHEN\r\n"));
        Starten(t.app);
        // An empty SERVER value counts as unset: start-up keeps the localhost default.
        QCOMPARE(t.app.einstellungen.Server_Host, "localhost");
        datei.Einstellung_Schreiben("LOGIN", QString::fromUtf8(" Jörg "));
        QCOMPARE(datei.Einstellung_Lesen("LOGIN"), QString::fromUtf8(" Jörg "));
    }

    void write_keeps_every_other_byte() {
        Test_Anwendung t;
        const QByteArray vorher = "; Kommentar\r\n[ANDERS]\r\nSERVER=bleibt\r\n\r\n[MOBIL]\r\n"
                                  "login=_\talt_ENDEZEICHEN\r\nX=\xe4\r\n";
        QVERIFY(Datei_Schreiben(t.app.ordner.Settings_Pfad(), vorher));
        const Einstellungsdatei datei = t.app.Einstellungs_Datei();
        // The key found as login is rewritten in place under the upper-case name; PREFIX, not yet
        // present, is appended after the section's last line X, and everything else, the 0xE4 byte
        // included, stays as it was.
        datei.Einstellung_Schreiben("LOGIN", "neu");
        datei.Einstellung_Schreiben("PREFIX", "AB");
        QCOMPARE(Datei_Lesen(t.app.ordner.Settings_Pfad()),
                 QByteArray("; Kommentar\r\n[ANDERS]\r\nSERVER=bleibt\r\n\r\n[MOBIL]\r\n"
                            "LOGIN=_\tneu_ENDEZEICHEN\r\nX=\xe4\r\nPREFIX=_\tAB_ENDEZEICHEN\r\n"));
        // SERVER exists only under [ANDERS], which reads of [MOBIL] keys never look into.
        QCOMPARE(datei.Einstellung_Lesen("SERVER"), "");
    }

    // Lines end at CR LF, LF or CR alike; a write keeps each line's own end and ends a new
    // line like the one before it.
    void mixed_line_ends() {
        Test_Anwendung t;
        QVERIFY(
            Datei_Schreiben(t.app.ordner.Settings_Pfad(),
                            "[MOBIL]\r\nSERVER=_\tzorna_ENDEZEICHEN\nLOGIN=_\twache_ENDEZEICHEN\r"
                            "PREFIX=_\tAB_ENDEZEICHEN\r\nVORBELEG_0=_\t37073_ENDEZEICHEN\n"));
        Starten(t.app);
        QCOMPARE(t.app.einstellungen.Server_Host, "zorna");
        QCOMPARE(t.app.einstellungen.Login, "wache");
        QCOMPARE(t.app.einstellungen.Prefix_Wert, "AB");
        QCOMPARE(t.app.einstellungen.Vorbeleg_Werte[0], "37073");
        const Einstellungsdatei datei = t.app.Einstellungs_Datei();
        // Here LOGIN keeps its lone CR, and VORBELEG_1 follows VORBELEG_0 and so ends with LF.
        datei.Einstellung_Schreiben("LOGIN", "neu");
        datei.Einstellung_Schreiben("VORBELEG_1", "Ort");
        QCOMPARE(Datei_Lesen(t.app.ordner.Settings_Pfad()),
                 QByteArray("[MOBIL]\r\nSERVER=_\tzorna_ENDEZEICHEN\nLOGIN=_\tneu_ENDEZEICHEN\r"
                            "PREFIX=_\tAB_ENDEZEICHEN\r\nVORBELEG_0=_\t37073_ENDEZEICHEN\n"
                            "VORBELEG_1=_\tOrt_ENDEZEICHEN\n"));
    }

    // A profile line cannot hold a line break: a value's breaks become blanks, so the rest of
    // the value can never turn into a key of its own.
    void line_breaks_stay_in_their_value() {
        Test_Anwendung t;
        const Einstellungsdatei datei = t.app.Einstellungs_Datei();
        datei.Einstellung_Schreiben("PREFIX", "AB");
        datei.Einstellung_Schreiben("VORBELEG_0", "Ort\rPREFIX=XY\nSERVER=fremd\r\n");
        // Each CR and each LF becomes one blank, so the closing CR LF gives the two trailing
        // blanks.
        QCOMPARE(datei.Einstellung_Lesen("VORBELEG_0"), "Ort PREFIX=XY SERVER=fremd  ");
        Starten(t.app);
        QCOMPARE(t.app.einstellungen.Prefix_Wert, "AB");
        QCOMPARE(t.app.einstellungen.Server_Host, "localhost");
    }

    void long_values_lose_their_end() {
        Test_Anwendung t;
        const Einstellungsdatei datei = t.app.Einstellungs_Datei();
        QString lang;
        for (int i = 0; i < 600; ++i)
            lang += QChar(u'a' + i % 26);
        // 497 characters plus the 2-character lead and the 12-character end marker make 511, the
        // longest value field that comes back whole.
        datei.Einstellung_Schreiben("LOGIN", lang.left(497));
        QCOMPARE(datei.Einstellung_Lesen("LOGIN"), lang.left(497));
        datei.Einstellung_Schreiben("LOGIN", lang.left(499));
        // Two characters more push the last two of the end marker beyond 511 characters: the rest
        // of the marker is no longer recognised and is read as part of the value.
        QCOMPARE(datei.Einstellung_Lesen("LOGIN"), lang.left(499) + "_ENDEZEICH");
        datei.Einstellung_Schreiben("LOGIN", lang);
        // The 600-character value comes back as its first 509 characters, 511 less the lead.
        QCOMPARE(datei.Einstellung_Lesen("LOGIN"), lang.left(509));
    }

    void prefill_switch_data() {
        QTest::addColumn<QString>("wert");
        QTest::addColumn<int>("aktiv");
        QTest::newRow("one") << "1" << 1;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("text") << "ja" << 0;
        QTest::newRow("empty") << "" << 0;
        // The value is taken as a leading whole number: blanks before it are skipped and reading
        // stops at the first non-digit, so ' 1x' gives 1 and 'ja' gives 0.
        QTest::newRow("blank and number") << " 1x" << 1;
    }
    void prefill_switch() {
        QFETCH(QString, wert);
        QFETCH(int, aktiv);
        Test_Anwendung t;
        t.app.Einstellungs_Datei().Einstellung_Schreiben("VORBELEG_AKTIV", wert);
        Starten(t.app);
        QCOMPARE(int(t.app.einstellungen.Vorbeleg_Aktiv), aktiv);
    }

    void dialog_save_scrambles_password_and_loads_back() {
        Test_Anwendung t;
        Dialog_Einstellungen d;
        d.Server_Host = "zorna.example";
        d.Login = "rw1";
        d.Passwort = "geheim";
        d.Vorbelegen = true;
        // Only the first 12 prefill values are set; index 12 is checked below to stay empty.
        for (int i = 0; i < 12; ++i)
            d.Vorbeleg_Werte[i] = QString("wert %1").arg(i);
        t.app.Einstellungs_Datei().Einstellungen_Speichern(d, t.app.einstellungen);
        // In memory the password stays plain, the file stores only its Text_Verschluesseln form,
        // and loading turns it back.
        QCOMPARE(t.app.einstellungen.Passwort, "geheim");
        QCOMPARE(t.app.Einstellungs_Datei().Einstellung_Lesen("PASSWORT"),
                 Text_Verschluesseln("geheim"));
        QVERIFY(!Datei_Lesen(t.app.ordner.Settings_Pfad()).contains("geheim"));
        Starten(t.app);
        const Einstellungen& e = t.app.einstellungen;
        QCOMPARE(e.Server_Host, "zorna.example");
        QCOMPARE(e.Login, "rw1");
        QCOMPARE(e.Passwort, "geheim");
        QCOMPARE(e.Vorbeleg_Aktiv, qint16(1));
        QCOMPARE(e.Vorbeleg_Werte[11], "wert 11");
        QVERIFY(e.Vorbeleg_Werte[12].isEmpty());
    }

    void data_folder() {
        QTemporaryDir basis;
        // A base folder that exists gives its zorna_extern subfolder, created if missing; an empty
        // base, or one that is a file, falls back to the program folder.
        QCOMPARE(Daten_Ordner_Ermitteln(basis.path(), "/prog"), basis.path() + "/zorna_extern");
        QVERIFY(QFileInfo(basis.path() + "/zorna_extern").isDir());
        QCOMPARE(Daten_Ordner_Ermitteln("", "/prog"), "/prog");
        QVERIFY(Datei_Schreiben(basis.path() + "/datei", "x"));
        QCOMPARE(Daten_Ordner_Ermitteln(basis.path() + "/datei", "/prog"), "/prog");
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
