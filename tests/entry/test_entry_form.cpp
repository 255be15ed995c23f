/*
 * Drives the real entry form, Form1, with key and mouse events. Each test builds a Formtest: fresh
 * folders, settings and master data written before the form loads, a clock set through the Jetzt
 * hook, and dialog hooks that log into ablauf. Send tests point the form at a loopback Testserver,
 * wait for all six request parts, decode them and compare them with lists built from blank
 * defaults. They then answer with protocol messages to drive the notice strip, the recorded
 * messages and the log file. The other tests cover keys, toolbar, start-up, clearing, dates,
 * lookups against the fixture database, tab order and pixel layout.
 */
#include "entry/caption_field.h"
#include "entry/choice_lists.h"
#include "entry/entry_form.h"
#include "entry/notice_strip.h"
#include "fixture.h"
#include "frame/ansi_text.h"
#include "frame/crypt_text.h"
#include "link/protocol.h"
#include "link/test_server.h"
#include "masterdata/autofill_grid.h"
#include "support/files.h"
#include "support/pointer.h"
#include "support/temp_app.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTcpServer>
#include <QToolBar>
#include <QtTest>

namespace {

// Short names for the two field groups. Data rows that store a group as an int use 1 for E and 2
// for P, as the focus rows of function_keys show.
constexpr Feldgruppe E = Einsatzfelder;
constexpr Feldgruppe P = Patientenfelder;

using Schluessel = QList<std::pair<QString, QString>>;
using Feldwerte = QList<std::pair<int, QString>>;

// Types text as key events, one character each (also beyond ASCII, unlike keyClicks).
void Zeichen_Tippen(QWidget* w, const QString& text) {
    // Qt::Key for a letter equals its upper-case code, so 'a' goes out as Key_A with the text "a".
    // The text carries the actual character into the editor.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
}

// A form over fresh folders, with settings written before it loads and its hooks counted.
struct Formtest {
    // Master data and settings are on disk before Form1 is constructed, because the form reads
    // them while it loads. A null stammdaten_sql leaves no database file at all.
    explicit Formtest(const Schluessel& einstellungen = {}, const char* stammdaten_sql = nullptr) {
        if (stammdaten_sql)
            Datenbank_Anlegen(t.app.ordner.Stammdaten_Pfad(), QString::fromUtf8(stammdaten_sql));
        const Einstellungsdatei datei(t.app.ordner.Settings_Pfad());
        for (const auto& [schluessel, wert] : einstellungen)
            datei.Einstellung_Schreiben(schluessel, wert);
        // The form asks the application for the time through Jetzt. The lambda reads the member on
        // every call, so a test can move the clock by assigning jetzt, even after the form exists.
        t.app.Jetzt = [this] { return jetzt; };
        // Both dialog hooks only log their name, so a test can see that a dialog would open
        // without one blocking it.
        Form1_Anschluesse a;
        a.Folgedialog_Oeffnen = [this] { ablauf << "folgedialog"; };
        a.Einstellungsdialog_Oeffnen = [this] { ablauf << "einstellungen"; };
        form = std::make_unique<Form1>(t.app, a);
        // Drops anything the hooks logged during construction, so each test sees only the steps it
        // caused.
        ablauf.clear();
        form->show();
        // Later keys go to QApplication::focusWidget, so the window must be active before any test
        // sends them.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    // Feld returns null for a number outside the catalogue (see missing_numbers_read_empty), so
    // only catalogue numbers may be passed here.
    QWidget* Eingabe(Feldgruppe g, int nr) const { return form->Feld(g, nr)->Eingabe(); }

    void Tippen(Feldgruppe g, int nr, const QString& text) {
        QWidget* w = Eingabe(g, nr);
        w->setFocus();
        Zeichen_Tippen(w, text);
    }

    // Moves a drop-down from no choice down to the position with the arrow key.
    void Waehlen(Feldgruppe g, int nr, int position) {
        QWidget* w = Eingabe(g, nr);
        w->setFocus();
        // The loop presses Down position + 1 times, because the first press moves from no choice
        // (-1) to 0. Position 18 therefore takes 19 presses.
        for (int i = 0; i <= position; ++i)
            QTest::keyClick(w, Qt::Key_Down);
    }

    // Focuses the widget first, so the space reaches it and toggles it.
    void Leertaste(QWidget* w) {
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Space);
    }

    // The key goes to whatever holds the focus now. A test either sets the focus first or relies
    // on where its previous step left it.
    void Taste(int taste, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(taste), mod);
    }

    // Only the in-memory settings change; the settings file keeps what the constructor wrote.
    void An_Server(const Testserver& server) {
        t.app.einstellungen.Server_Host = QStringLiteral("127.0.0.1");
        t.app.einstellungen.Server_Port = qint16(server.Port());
    }

    // Declared before form. Members are built in declaration order and destroyed in reverse, so
    // the form, which works on t.app, is destroyed before the application and its folders.
    Test_Anwendung t;
    // The default clock, 12.12.2026 14:03:22, is the time behind the expected dates, times and log
    // line of the send tests.
    QDateTime jetzt{QDate(2026, 12, 12), QTime(14, 3, 22)};
    std::unique_ptr<Form1> form;
    // Names logged by the dialog hooks, in call order.
    QStringList ablauf;
};

// The six tab-separated parts of a received request, once all of them are there.
QStringList Teile(const Testserver& server) {
    // Returns an empty list until the request is complete: six parts with a non-empty last one.
    // QTRY loops on this, so a half-received request is never compared.
    const QStringList teile = Ansi_Text(server.Empfangen).split(Protokoll::Feldtrenner);
    return teile.size() == 6 && !teile.last().isEmpty() ? teile : QStringList();
}

// Decrypts one list part. Every value is followed by a list separator, so splitting leaves an
// empty last piece, which removeLast drops.
QStringList Entpacken(const QString& verschluesselt) {
    QStringList werte = Text_Entschluesseln(verschluesselt).split(Protokoll::Listentrenner);
    werte.removeLast();
    return werte;
}

// The reverse of Entpacken: {"a", "b"} becomes "a", separator, "b", separator. The log line holds
// its lists in this form.
QString Liste(const QStringList& werte) {
    return werte.join(Protokoll::Listentrenner) + Protokoll::Listentrenner;
}

// A size mismatch ends the comparison at once; otherwise each differing value is reported with its
// index. A failure returns only from this helper, so callers check QTest::currentTestFailed.
void Listen_Vergleichen(const QStringList& gesendet, const QStringList& erwartet) {
    QCOMPARE(gesendet.size(), erwartet.size());
    for (int i = 0; i < erwartet.size(); ++i)
        QVERIFY2(gesendet[i] == erwartet[i],
                 qPrintable(QStringLiteral("value %1: sent \"%2\", expected \"%3\"")
                                .arg(i)
                                .arg(gesendet[i], erwartet[i])));
}

// The patient values of an untouched form: no choices, triage times at their initial text.
QStringList Leere_Patientenwerte(const QString& prefix) {
    // Holds 109 empty values, positions 0 to 108. The listed positions are the patient choices
    // (-1) and the four triage times (00:00), as a fresh form holds them. Position 21, the card
    // number, carries the card-number prefix even when nothing was typed, as send_question expects
    // with "AB".
    QStringList werte(109);
    for (int nr : {2, 10, 50, 54, 58, 62})
        werte[nr] = QStringLiteral("-1");
    for (int nr : {48, 52, 56, 60})
        werte[nr] = QStringLiteral("00:00");
    werte[21] = prefix;
    return werte;
}

QStringList Leere_Einsatzwerte() {
    // Holds 56 incident values, positions 0 to 55. Only position 16 is a choice, and it reads -1
    // while unset.
    QStringList werte(56);
    werte[16] = QStringLiteral("-1");
    return werte;
}

// One typed field of the end-to-end run. The sent value differs from the typed one where a limit
// cuts the text, where a choice goes out as its position, or where the prefix is put in front.
struct Eingabe {
    Feldgruppe gruppe;
    int nr;
    QString tippen;
    QString gesendet;
};

} // namespace

class TestEntryForm : public QObject {
    Q_OBJECT
private slots:
    // A realistic incident typed into the real form, F3, the loopback server's view of the
    // request, its answer, the confirmation and the Log.dat record.
    void incident_end_to_end() {
        // Written as the settings file holds them, with the password encrypted. Login and password
        // must come back, decrypted, in the request's second part.
        Formtest f({{"SERVER", "127.0.0.1"},
                    {"LOGIN", "wache3"},
                    {"PASSWORT", Text_Verschluesseln("geheim")},
                    {"KARTEN_NR_PREFIX", "AB"}});
        Testserver server;
        f.An_Server(server);
        // Typed in this order, each field through its own focus. The sent column is the value
        // expected at that field's number in the incident or patient list.
        const QList<Eingabe> eingaben{
            {E, 12, "Erika Mustermann", "Erika Mustermann"},
            {E, 13, "0551 123456", "0551 123456"},
            {E, 20, "51.5339", "51.5339"},
            {E, 21, "9.9356", "9.9356"},
            {E, 4, "Weender Straße", "Weender Straße"},
            {E, 5, "12a", "12a"},
            {E, 7, "370731", "37073"}, // five characters at most
            {E, 8, "Göttingen", "Göttingen"},
            {E, 42, "DE", "DE"}, // chosen from the nation list by typing
            {E, 9, "Rathaus", "Rathaus"},
            {E, 6, "Eingang Nord", "Eingang Nord"},
            {E, 19, "Innenstadt", "Innenstadt"},
            {E, 24, "ja", "ja"},
            {E, 25, "B27", "B27"},
            {E, 26, "Chir", "Chir"},
            {E, 27, "3b", "3b"},
            {E, 50, "Göttingen", "Göttingen"},
            {E, 51, "ILS Göttingen", "ILS Göttingen"},
            {E, 11, "Sturz aus Höhe", "Sturz aus Höhe"},
            {E, 16, "P1", "6"},
            {E, 10, "RD 2", "RD 2"},
            {E, 29, "Klinikum", "Klinikum"},
            {E, 30, "ZNA", "ZNA"},
            {E, 31, "Robert-Koch-Str.", "Robert-Koch-Str."},
            {E, 32, "40", "40"},
            {E, 44, "Haupteingang", "Haupteingang"},
            {E, 33, "37075", "37075"},
            {E, 34, "Göttingen", "Göttingen"},
            {E, 43, "AT", "AT"},
            {E, 1, "Schockraum", "Schockraum"},
            {P, 1, "Mustermann", "Mustermann"},
            {P, 0, "Erika", "Erika"},
            {P, 2, "w", "2"},
            {P, 3, "29.02.2000", "29.02.2000"},
            {P, 4, "0551 654321", "0551 654321"},
            {P, 5, "37085", "37085"},
            {P, 6, "Göttingen", "Göttingen"},
            {P, 63, "DE", "DE"},
            {P, 7, "Weender Str.", "Weender Str."},
            {P, 8, "7", "7"},
            {P, 101, "Hinterhaus", "Hinterhaus"},
            {P, 108, "Weende", "Weende"},
            {P, 9, "Allergie: Penicillin", "Allergie: Penicillin"},
            {P, 71, "AOK", "AOK"},
            {P, 25, "A123456789", "A123456789"},
            {P, 21, "123", "AB123"}, // the prefix goes in front once
            {P, 49, "Dr. Weber", "Dr. Weber"},
            {P, 50, "II", "2"},
            {P, 53, "Sanitäter Kurz", "Sanitäter Kurz"},
            {P, 17, "TP-4711", "TP-4711"},
            {P, 22, "RTW 1/83-1", "RTW 1/83-1"},
            {P, 27, "Dr. Klein", "Dr. Klein"},
        };
        for (const Eingabe& e : eingaben)
            f.Tippen(e.gruppe, e.nr, e.tippen);
        // Remarks over two lines, the SR tick, the second "Ärzteteam", quick fills, "+5".
        f.Tippen(E, 14, "Patient liegt im Flur");
        // Return in the remark adds a line break instead of leaving the field, so the second line
        // goes into the same editor.
        QTest::keyClick(f.Eingabe(E, 14), Qt::Key_Return);
        Zeichen_Tippen(f.Eingabe(E, 14), "2. OG");
        // The patient remark was typed earlier and has lost the focus since, so it is focused
        // again before its second line.
        f.Eingabe(P, 9)->setFocus();
        QTest::keyClick(f.Eingabe(P, 9), Qt::Key_Return);
        Zeichen_Tippen(f.Eingabe(P, 9), "Asthma");
        // The SR tick, which goes out as "1" at incident position 15.
        f.Leertaste(f.Eingabe(E, 15));
        // 19 Down presses, so patient position 10 goes out as "18".
        f.Waehlen(P, 10, 18);
        // Double-clicks fill these fields from the fixed clock: the date 12.12.2026, the time
        // 14:03, and date with time for field 20.
        for (int nr : {47, 48, 20})
            QTest::mouseDClick(f.Eingabe(P, nr), Qt::LeftButton);
        // +5 on the empty field 18 gives the clock plus five minutes, 12.12.2026 14:08.
        QTest::mouseClick(f.form->Steuerelement(Tabziel::Knopf_Plus5), Qt::LeftButton);
        // The second Sonst tick and the Dispo tick. With them, part 4 must read "010" and part 5
        // "1"; send_question, with no tick set, expects "000" and "0".
        f.Leertaste(f.form->Check_Sonst(1));
        f.Leertaste(f.form->Check_Dispo());
        f.form->Setze_Text(E, 23, "O-815"); // a hidden field, as a lookup fills it

        // The expected lists start from the blank defaults and take each typed field's sent value
        // at its number.
        QStringList einsatz = Leere_Einsatzwerte();
        QStringList patient = Leere_Patientenwerte(QString());
        for (const Eingabe& e : eingaben)
            (e.gruppe == E ? einsatz : patient)[e.nr] = e.gesendet;
        einsatz[14] = "Patient liegt im Flur\r\n2. OG"; // line breaks go out as CR LF
        patient[9] = "Allergie: Penicillin\r\nAsthma";
        einsatz[15] = "1";
        einsatz[23] = "O-815";
        patient[10] = "18";
        // Born 29.02.2000, aged 26 on 12.12.2026. The age is computed when the birth date field is
        // left, which the following Tippen call did.
        patient[23] = "26"; // age computed on leaving the birth date
        patient[47] = "12.12.2026";
        patient[48] = "14:03";
        patient[20] = "12.12.2026 14:03";
        patient[18] = "12.12.2026 14:08";

        // The pointer over the form and over a field while the server meets the connection and
        // the request inside the send's waits.
        QList<Qt::CursorShape> zeiger;
        // Runs inside the send, each time the server reports traffic. Every recorded pointer must
        // be the wait cursor, and afterwards they must be back to arrow and I-beam.
        const auto beobachter = connect(&server, &Testserver::Verkehr, this, [&] {
            zeiger << Zeiger_Ueber(f.form.get()) << Zeiger_Ueber(f.Eingabe(E, 4));
        });
        f.Taste(Qt::Key_F3);
        // Disconnected right after F3, so the later answer adds no entries.
        disconnect(beobachter);
        QTRY_VERIFY(!Teile(server).isEmpty());
        QCOMPARE(server.Verbindungen, 1);
        // Street and report are both filled, so F3 sends without asking.
        QVERIFY(f.t.meldungen.eintraege.isEmpty()); // complete: no question
        QVERIFY(!zeiger.isEmpty());
        QVERIFY(std::all_of(zeiger.begin(), zeiger.end(),
                            [](Qt::CursorShape z) { return z == Qt::WaitCursor; }));
        QCOMPARE(Zeiger_Ueber(f.form.get()), Qt::ArrowCursor);
        QCOMPARE(Zeiger_Ueber(f.Eingabe(E, 4)), Qt::IBeamCursor);

        const QStringList teile = Teile(server);
        // Part 0 names the request, and part 1 holds login and password joined by a tab,
        // encrypted. Parts 2 and 3 are the encrypted incident and patient lists.
        QCOMPARE(teile[0], QStringLiteral("MOBILE_ERFASSUNG"));
        QCOMPARE(Text_Entschluesseln(teile[1]), QStringLiteral("wache3\tgeheim"));
        Listen_Vergleichen(Entpacken(teile[2]), einsatz);
        Listen_Vergleichen(Entpacken(teile[3]), patient);
        // Listen_Vergleichen fails only inside itself. This check stops the test after a wrong
        // list instead of piling further failures on it.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(teile[4], QStringLiteral("010"));
        QCOMPARE(teile[5], QStringLiteral("1"));

        // The answer, written back as the server would send it. 4711 must appear as LNr in the
        // message, and the log line starts with 12, then 4711.
        server.Gegenstelle()->write(Ansi_Bytes(
            Protokoll::Nachricht_Start + "ANTWORT_ERZEUGT\t4711\t12" + Protokoll::Nachricht_Ende));
        // QTRY, because the answer arrives through the event loop. Its message is the only entry,
        // since no question was asked.
        QTRY_COMPARE(f.t.meldungen.eintraege.size(), 1);
        const QString log = f.t.app.ordner.Log_Pfad();
        QCOMPARE(f.t.meldungen.Letzter_Text(),
                 "Einsatz erzeugt, LNr=4711\r\nArchiviert in Datei:\r\n" +
                     QDir::toNativeSeparators(log));
        QCOMPARE(f.t.meldungen.eintraege.last().symbol, Symbol::Information);

        QFile datei(log);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        // The archived line holds both answer numbers, the clock with seconds, the login, the
        // incident list in plain text, the patient list encrypted, the tick digits and CR LF, all
        // encoded by Ansi_Bytes.
        const QString zeile = "12\t4711\t12.12.2026 14:03:22\twache3\t" + Liste(einsatz) + "\t" +
                              Text_Verschluesseln(Liste(patient)) + "\t010\r\n";
        QCOMPARE(datei.readAll(), Ansi_Bytes(zeile));
        // Confirmation leaves the form's contents in place.
        QCOMPARE(f.form->Text(E, 12), QStringLiteral("Erika Mustermann")); // not cleared
    }

    // The completeness check: only "Straße" and "Meldebild" count; No ends everything.
    void send_question_data() {
        // Only street (4) and report (11) decide whether F3 asks. ja is the prepared answer,
        // gefragt whether a question must appear, and gesendet whether a request must reach the
        // server.
        QTest::addColumn<QString>("strasse");
        QTest::addColumn<QString>("meldebild");
        QTest::addColumn<bool>("ja");
        QTest::addColumn<bool>("gefragt");
        QTest::addColumn<bool>("gesendet");
        QTest::newRow("empty form, No") << ""
                                        << "" << false << true << false;
        QTest::newRow("empty form, Yes") << ""
                                         << "" << true << true << true;
        QTest::newRow("street only, No") << "Markt"
                                         << "" << false << true << false;
        QTest::newRow("report only, Yes") << ""
                                          << "Sturz" << true << true << true;
        QTest::newRow("both filled") << "Markt"
                                     << "Sturz" << false << false << true;
    }
    void send_question() {
        QFETCH(QString, strasse);
        QFETCH(QString, meldebild);
        QFETCH(bool, ja);
        QFETCH(bool, gefragt);
        QFETCH(bool, gesendet);
        Formtest f(Schluessel{{"KARTEN_NR_PREFIX", "AB"}});
        Testserver server;
        f.An_Server(server);
        // Set directly, so only these two fields differ from a fresh form.
        f.form->Setze_Text(E, 4, strasse);
        f.form->Setze_Text(E, 11, meldebild);
        f.t.meldungen.Naechste_Antwort(ja);
        // The focus sits in a patient field, so F3 arrives as a window-level key from the other
        // panel.
        f.Eingabe(P, 0)->setFocus();
        f.Taste(Qt::Key_F3);
        QCOMPARE(!f.t.meldungen.eintraege.isEmpty(), gefragt);
        if (gefragt) {
            QCOMPARE(f.t.meldungen.eintraege.first().text, QStringLiteral("Einsatz absenden?"));
            QCOMPARE(f.t.meldungen.eintraege.first().symbol, Symbol::Frage);
        }
        // After No there is no connection at all, and the strip stays in its idle state.
        if (!gesendet) {
            QCOMPARE(server.Verbindungen, 0);
            QCOMPARE(f.form->Streifen()->Zustand(), Hinweisstreifen::Sendezustand::Keiner);
            return;
        }
        QTRY_VERIFY(!Teile(server).isEmpty());
        const QStringList teile = Teile(server);
        QStringList einsatz = Leere_Einsatzwerte();
        einsatz[4] = strasse;
        einsatz[11] = meldebild;
        Listen_Vergleichen(Entpacken(teile[2]), einsatz);
        // With the prefix "AB" set and nothing typed, the blank patient list carries "AB" as its
        // card number.
        Listen_Vergleichen(Entpacken(teile[3]), Leere_Patientenwerte("AB"));
        // No tick is set: three zeros, then a zero.
        QCOMPARE(teile[4], QStringLiteral("000"));
        QCOMPARE(teile[5], QStringLiteral("0"));
        server.Gegenstelle()->write(Ansi_Bytes(
            Protokoll::Nachricht_Start + "ANTWORT_ERZEUGT\t5\t6" + Protokoll::Nachricht_Ende));
        // Waits until the confirmation is archived; the log line ends with the tick digits and CR
        // LF.
        QTRY_VERIFY(Datei_Lesen(f.t.app.ordner.Log_Pfad()).endsWith("\t000\r\n"));
    }

    // The strip follows a send from F3 to its answer or its time-out; F3 while a send waits,
    // or on a confirmed and unchanged form, asks first with No preset.
    void send_state_and_repeated_send() {
        using Z = Hinweisstreifen::Sendezustand;
        Formtest f;
        Testserver server;
        f.An_Server(server);
        f.form->Setze_Text(E, 4, "Markt");
        f.form->Setze_Text(E, 11, "Sturz");
        Hinweisstreifen* streifen = f.form->Streifen();
        // senden with an answer prepares it, presses F3 in the street field, and demands exactly
        // one new question with No preset. senden(std::nullopt) demands that no question appears.
        const auto senden = [&](std::optional<bool> antwort) {
            if (antwort)
                f.t.meldungen.Naechste_Antwort(*antwort);
            const qsizetype vorher = f.t.meldungen.eintraege.size();
            f.Eingabe(E, 4)->setFocus();
            f.Taste(Qt::Key_F3);
            QCOMPARE(f.t.meldungen.eintraege.size(), vorher + (antwort ? 1 : 0));
            if (antwort)
                QCOMPARE(f.t.meldungen.eintraege.last().vorgabe, Vorgabe::Nein);
        };
        // The closing lines shared by both repeat questions.
        const QString nochmals = QStringLiteral(
            "\r\nWird er jetzt gesendet, kann ZORNA ihn doppelt anlegen.\r\n\r\nTrotzdem senden?");

        // First send of a complete form: no question, one connection, and the strip waiting with
        // the clock's time.
        senden(std::nullopt);
        QCOMPARE(server.Verbindungen, 1);
        QCOMPARE(streifen->Zustand(), Z::Wartet);
        QCOMPARE(streifen->text(), QStringLiteral("Gesendet 14:03:22 – warte auf Bestätigung …"));
        QVERIFY(streifen->isVisible());

        // F3 again while the first send still waits: the form asks, the answer is No, and no
        // second connection opens.
        senden(false);
        QCOMPARE(f.t.meldungen.Letzter_Text(),
                 "Ein Einsatz wartet seit 14:03:22 auf die Bestätigung von ZORNA." + nochmals);
        QCOMPARE(server.Verbindungen, 1);

        // Ending the program while the send waits asks first; No keeps the window and its send.
        f.t.meldungen.Naechste_Antwort(false);
        // close() returns false when the close is refused, so the window and its pending send
        // stay.
        QVERIFY(!f.form->close());
        QCOMPARE(f.t.meldungen.Letzter_Text(),
                 "Ein Einsatz wartet seit 14:03:22 auf die Bestätigung von ZORNA.\r\nWird das "
                 "Programm jetzt beendet, kommt die Bestätigung nicht mehr an und der Einsatz wird "
                 "nicht archiviert.\r\n\r\nTrotzdem beenden?");
        QCOMPARE(f.t.meldungen.eintraege.last().vorgabe, Vorgabe::Nein);

        // The confirmation arrives three seconds later, so the strip shows 14:03:25.
        f.jetzt = f.jetzt.addSecs(3);
        server.Gegenstelle()->write(Ansi_Bytes(Protokoll::Nachricht_Start +
                                               "ANTWORT_ERZEUGT\t20260001\t7" +
                                               Protokoll::Nachricht_Ende));
        QTRY_COMPARE(streifen->Zustand(), Z::Bestaetigt);
        QCOMPARE(streifen->text(), QStringLiteral("Bestätigt 14:03:25 – LNr 20260001"));

        const QString bestaetigt =
            "Dieser Einsatz ist bereits als LNr 20260001 bestätigt und seitdem unverändert." +
            nochmals;
        // The same content, confirmed and unchanged, is asked about with another opening sentence.
        // No sends nothing.
        senden(false);
        QCOMPARE(f.t.meldungen.Letzter_Text(), bestaetigt);
        QCOMPARE(server.Verbindungen, 1);

        // A 200 ms limit lets the second send fail within the test's wait, since the server never
        // answers it.
        f.form->Versand().Frist_ms = 200;
        // Yes this time: the second connection opens, and the strip shows the clock's current
        // 14:03:25.
        senden(true);
        QCOMPARE(f.t.meldungen.Letzter_Text(), bestaetigt);
        QTRY_COMPARE(server.Verbindungen, 2);
        QCOMPARE(streifen->text(), QStringLiteral("Gesendet 14:03:25 – warte auf Bestätigung …"));
        QTRY_COMPARE(streifen->Zustand(), Z::Fehlgeschlagen);
        QCOMPARE(streifen->text(),
                 QStringLiteral("Keine Bestätigung von ZORNA – gesendet 14:03:25"));
        QTRY_VERIFY(f.t.meldungen.Letzter_Text().startsWith(
            "ZORNA hat den um 14:03:25 gesendeten Einsatz nicht bestätigt."));
        QCOMPARE(f.form->Text(E, 4), QStringLiteral("Markt")); // the form is unchanged

        // F1 clears the form and returns the strip to idle, so the next content counts as new.
        f.Taste(Qt::Key_F1);
        QCOMPARE(streifen->Zustand(), Hinweisstreifen::Sendezustand::Keiner);
        f.form->Setze_Text(E, 4, "Hafen");
        f.form->Setze_Text(E, 11, "Sturz");
        // New content after a failed send: no question and a third connection.
        senden(std::nullopt); // another content after the time-out: no question
        QCOMPARE(server.Verbindungen, 3);
    }

    // An answer past 1 MiB ends the waiting send at once, long before its time limit: the
    // strip shows it unconfirmed and the user is told of both.
    void oversized_answer_ends_the_waiting_send() {
        using Z = Hinweisstreifen::Sendezustand;
        Formtest f;
        Testserver server;
        f.An_Server(server);
        f.form->Setze_Text(E, 4, "Markt");
        f.form->Setze_Text(E, 11, "Sturz");
        f.Eingabe(E, 4)->setFocus();
        f.Taste(Qt::Key_F3);
        QTRY_VERIFY(!Teile(server).isEmpty());
        QCOMPARE(f.form->Streifen()->Zustand(), Z::Wartet);
        QElapsedTimer uhr;
        uhr.start();
        // Writes the answer's start marker and 2 << 20 = 2097152 digits with no end marker, twice
        // the 1 MiB the message names.
        server.Gegenstelle()->write(Ansi_Bytes(Protokoll::Nachricht_Start + "ANTWORT_ERZEUGT\t") +
                                    QByteArray(2 << 20, '7'));
        QTRY_COMPARE(f.form->Streifen()->Zustand(), Z::Fehlgeschlagen);
        QTRY_COMPARE(f.t.meldungen.eintraege.size(), 2);
        // The failure must come within 3 s of the write.
        QVERIFY2(uhr.elapsed() < 3000, qPrintable(QString::number(uhr.elapsed())));
        // Two messages in order: first the discarded answer, then the unconfirmed send.
        QCOMPARE(f.t.meldungen.eintraege[0].text,
                 "ZORNA hat eine Antwort von mehr als 1 MiB gesendet. Sie wurde verworfen "
                 "und die Verbindung getrennt.");
        QVERIFY(f.t.meldungen.eintraege[1].text.startsWith(
            "ZORNA hat den um 14:03:22 gesendeten Einsatz nicht bestätigt."));
        // No log file exists, because nothing was confirmed.
        QVERIFY(!QFile::exists(f.t.app.ordner.Log_Pfad()));
    }

    // F3 asks before a date or time that is none goes out, naming the fields; No is the default.
    void send_asks_for_invalid_dates_data() {
        QTest::addColumn<bool>("ja");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }
    void send_asks_for_invalid_dates() {
        QFETCH(bool, ja);
        Formtest f;
        Testserver server;
        f.An_Server(server);
        f.form->Setze_Text(E, 4, "Markt");
        f.form->Setze_Text(E, 11, "Sturz");
        // 31.02.2020 is no date and 99:99 is no time. Field 47's 12.12.2026 is valid and must not
        // be named.
        f.form->Setze_Text(P, 3, "31.02.2020");
        f.form->Setze_Text(P, 52, "99:99");
        f.form->Setze_Text(P, 47, "12.12.2026");
        f.t.meldungen.Naechste_Antwort(ja);
        f.Eingabe(E, 4)->setFocus();
        f.Taste(Qt::Key_F3);
        QCOMPARE(f.t.meldungen.eintraege.size(), 1);
        const auto frage = f.t.meldungen.eintraege.first();
        QCOMPARE(frage.text, QStringLiteral("Kein gültiges Datum oder keine gültige Uhrzeit in: "
                                            "Geburtsdatum, Uhrzeit 2. Sichtung\r\n"
                                            "Einsatz trotzdem absenden?"));
        QCOMPARE(frage.symbol, Symbol::Frage);
        // No is preset, so a careless Enter does not send.
        QVERIFY(frage.vorgabe == Vorgabe::Nein);
        if (!ja) {
            QCOMPARE(server.Verbindungen, 0);
            return;
        }
        QTRY_VERIFY(!Teile(server).isEmpty());
        const QStringList patient = Entpacken(Teile(server)[3]);
        // After Yes, the invalid texts go out unchanged.
        QCOMPARE(patient[3], QStringLiteral("31.02.2020"));
        QCOMPARE(patient[52], QStringLiteral("99:99"));
    }

    void no_connection() {
        quint16 frei = 0;
        {
            QTcpServer belegt;
            QVERIFY(belegt.listen(QHostAddress::LocalHost));
            frei = belegt.serverPort();
        }
        Formtest f;
        f.t.app.einstellungen.Server_Host = QStringLiteral("127.0.0.1");
        f.t.app.einstellungen.Server_Port = qint16(frei);
        // Set beforehand; a failed send must leave the last archived line alone.
        f.t.app.antwort.Archiv_Zeile = QStringLiteral("frueher");
        f.form->Setze_Text(E, 4, "Markt");
        f.form->Setze_Text(E, 11, "Sturz");
        f.Eingabe(E, 4)->setFocus();
        f.Taste(Qt::Key_F3);
        // Street and report are filled, so the only message is the connection failure, shown
        // without a symbol.
        QCOMPARE(f.t.meldungen.eintraege.size(), 1);
        QCOMPARE(f.t.meldungen.Letzter_Text(),
                 QStringLiteral("Keine Verbindung zu ZORNA am Host: <127.0.0.1> Port 4750"));
        QCOMPARE(f.t.meldungen.eintraege.last().symbol, Symbol::Keins);
        QCOMPARE(f.t.app.antwort.Archiv_Zeile, QStringLiteral("frueher"));
        // The wait cursor is taken back after a failure too.
        QCOMPARE(Zeiger_Ueber(f.form.get()), Qt::ArrowCursor);
        QCOMPARE(Zeiger_Ueber(f.Eingabe(E, 4)), Qt::IBeamCursor);
    }

    // Keys at window level, in any field, and only without Shift, Ctrl or Alt.
    void function_keys_data() {
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("mod");
        QTest::addColumn<bool>("verborgen"); // grid_autofill hidden afterwards
        QTest::addColumn<QString>("folge");  // what happened besides
        QTest::addColumn<int>("fokus_grp");  // where the focus is afterwards
        QTest::addColumn<int>("fokus_nr");
        // Each key is tried with and without modifiers. A modified key must do nothing, not even
        // hide the grid.
        const int ohne = Qt::NoModifier;
        const int strg = Qt::ControlModifier;
        const int hoch = Qt::ShiftModifier;
        // F1 clears field 12 and F2 runs the follow-up hook. F3 asks, because only field 12 is
        // filled. F6 to F9 move the focus to 4, 11, patient 1 and 29. F5 and Esc only hide the
        // grid, and F4 leaves even the grid.
        QTest::newRow("F1 clears") << int(Qt::Key_F1) << ohne << true << "geleert" << 1 << 12;
        QTest::newRow("Ctrl+F1") << int(Qt::Key_F1) << strg << false << "" << 1 << 12;
        QTest::newRow("F2 follow-up") << int(Qt::Key_F2) << ohne << true << "folge" << 1 << 12;
        QTest::newRow("F3 sends") << int(Qt::Key_F3) << ohne << true << "gefragt" << 1 << 12;
        QTest::newRow("Shift+F3") << int(Qt::Key_F3) << hoch << false << "" << 1 << 12;
        QTest::newRow("Alt+F3") << int(Qt::Key_F3) << int(Qt::AltModifier) << false << "" << 1
                                << 12;
        QTest::newRow("F4") << int(Qt::Key_F4) << ohne << false << "" << 1 << 12;
        QTest::newRow("F5 caller") << int(Qt::Key_F5) << ohne << true << "" << 1 << 12;
        QTest::newRow("F6 location") << int(Qt::Key_F6) << ohne << true << "" << 1 << 4;
        QTest::newRow("F7 event") << int(Qt::Key_F7) << ohne << true << "" << 1 << 11;
        QTest::newRow("F8 patient") << int(Qt::Key_F8) << ohne << true << "" << 2 << 1;
        QTest::newRow("F9 destination") << int(Qt::Key_F9) << ohne << true << "" << 1 << 29;
        QTest::newRow("Shift+F9") << int(Qt::Key_F9) << hoch << false << "" << 1 << 12;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << ohne << true << "" << 1 << 12;
    }
    void function_keys() {
        QFETCH(int, taste);
        QFETCH(int, mod);
        QFETCH(bool, verborgen);
        QFETCH(QString, folge);
        QFETCH(int, fokus_grp);
        QFETCH(int, fokus_nr);
        Formtest f;
        // The typed text shows whether F1 cleared, and it leaves the focus in incident 12, where
        // keys without a jump keep it.
        f.Tippen(E, 12, "Name");
        // Shown by hand, so that hiding it can be seen.
        f.form->Grid()->show();
        f.Taste(taste, Qt::KeyboardModifiers(mod));
        QCOMPARE(f.form->Grid()->isHidden(), verborgen);
        QCOMPARE(f.form->Text(E, 12).isEmpty(), folge == "geleert");
        QCOMPARE(f.ablauf.contains("folgedialog"), folge == "folge");
        QCOMPARE(!f.t.meldungen.eintraege.isEmpty(), folge == "gefragt");
        // The rows store the group as an int, 1 for E and 2 for P.
        QCOMPARE(QApplication::focusWidget(), f.Eingabe(Feldgruppe(fokus_grp), fokus_nr));
    }

    // The key reaches the form's focus field even while another window is the active one
    // (a desktop without a window manager activates none).
    void function_keys_without_active_window() {
        Formtest f;
        f.Tippen(E, 4, "Haupt");
        // Another top-level window takes the activation, so the form is not active when the key
        // arrives.
        QWidget andere;
        andere.show();
        andere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&andere));
        // Sent straight to the street field. F7 must still move the form's own focus to the report
        // field.
        QTest::keyClick(f.Eingabe(E, 4), Qt::Key_F7);
        QCOMPARE(f.form->focusWidget(), f.Eingabe(E, 11));
    }

    void toolbar_data() {
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<QStringList>("ablauf");
        QTest::addColumn<bool>("geleert");
        QTest::addColumn<bool>("offen");
        // schluessel "" is the help button, which opens nothing. ablauf lists the hooks expected
        // to run, geleert whether field 12 is emptied, and offen whether the window stays open.
        QTest::addColumn<int>("knopf"); // the mouse button
        const int links = Qt::LeftButton;
        const int rechts = Qt::RightButton;
        QTest::newRow("neu clears, grid stays") << "neu" << QStringList() << true << true << links;
        QTest::newRow("aendern") << "aendern" << QStringList{"folgedialog"} << false << true
                                 << links;
        QTest::newRow("settings") << "settings" << QStringList{"einstellungen"} << false << true
                                  << links;
        QTest::newRow("Hilfe opens no dialog") << "" << QStringList() << false << true << links;
        QTest::newRow("ende closes") << "ende" << QStringList() << false << false << links;
        // Only the primary button acts.
        QTest::newRow("neu, right button") << "neu" << QStringList() << false << true << rechts;
        QTest::newRow("aendern, right button")
            << "aendern" << QStringList() << false << true << rechts;
        QTest::newRow("ende, right button") << "ende" << QStringList() << false << true << rechts;
    }
    void toolbar() {
        QFETCH(QString, schluessel);
        QFETCH(QStringList, ablauf);
        QFETCH(bool, geleert);
        QFETCH(bool, offen);
        QFETCH(int, knopf);
        Formtest f;
        Testserver server;
        f.An_Server(server);
        // Connected first, so that closing the window can be seen to close the socket.
        QCOMPARE(f.form->Winsock().Verbinden(), Verbindung::Ergebnis::Verbunden);
        f.form->Setze_Text(E, 12, "Name");
        f.form->Grid()->show();
        QAction* aktion = f.form->Werkzeug(schluessel);
        QVERIFY(aktion);
        // Clicked on the action's toolbar widget, so the mouse button matters; the right button
        // must do nothing.
        QTest::mouseClick(f.form->Werkzeugleiste()->widgetForAction(aktion),
                          Qt::MouseButton(knopf));
        QCOMPARE(f.ablauf, ablauf);
        QCOMPARE(f.form->Text(E, 12).isEmpty(), geleert);
        QVERIFY(!f.form->Grid()->isHidden()); // only the keys hide the grid
        QCOMPARE(f.form->isVisible(), offen);
        // Zustand 0 means no connection, as at start-up.
        QCOMPARE(f.form->Winsock().Zustand() == 0, !offen); // shutdown closes the socket
    }

    void toolbar_captions() {
        Formtest f;
        const QList<std::pair<QString, QString>> knoepfe{{"neu", "(F1) Leeren"},
                                                         {"aendern", "(F2) ändern"},
                                                         {"senden", "(F3) Senden"},
                                                         {"settings", "Einstellungen"},
                                                         {"", "Hilfe"},
                                                         {"ende", "Programmende"}};
        // The toolbar's visible order without separators. Werkzeug must also find each caption by
        // its key.
        QStringList reihe;
        for (QAction* a : f.form->Werkzeugleiste()->actions())
            if (!a->isSeparator())
                reihe << a->text();
        QCOMPARE(reihe.size(), knoepfe.size());
        for (int i = 0; i < knoepfe.size(); ++i) {
            QCOMPARE(reihe[i], knoepfe[i].second);
            QCOMPARE(f.form->Werkzeug(knoepfe[i].first)->text(), knoepfe[i].second);
        }
    }

    // Without a usable master database the strip says so quietly, with no message; the
    // settings dialog (where a download brings one) takes the notice away.
    void master_data_notice_data() {
        QTest::addColumn<QString>("sql"); // empty: no file
        QTest::addColumn<bool>("hinweis");
        QTest::newRow("no file") << "" << true;
        // The file exists but holds no table the lookups search; the notice must show all the
        // same.
        QTest::newRow("no table the lookups search") << "CREATE TABLE alt (x TEXT);" << true;
        QTest::newRow("master data") << QString::fromUtf8(Fixture_Sql) << false;
    }
    void master_data_notice() {
        QFETCH(QString, sql);
        QFETCH(bool, hinweis);
        const QByteArray text = sql.toUtf8();
        // text keeps the bytes alive for the whole construction, because constData points into it.
        Formtest f({}, sql.isEmpty() ? nullptr : text.constData());
        QCOMPARE(!f.form->Streifen()->Hinweis().isEmpty(), hinweis);
        QVERIFY(f.t.meldungen.eintraege.isEmpty());
        if (!hinweis)
            return;
        // The settings hook now creates the fixture database, as a download from the dialog would.
        // The toolbar click must run it, and the notice must then be gone.
        f.form->Anschluesse().Einstellungsdialog_Oeffnen = [&] {
            Datenbank_Anlegen(f.t.app.ordner.Stammdaten_Pfad(), QString::fromUtf8(Fixture_Sql));
        };
        QTest::mouseClick(
            f.form->Werkzeugleiste()->widgetForAction(f.form->Werkzeug(QStringLiteral("settings"))),
            Qt::LeftButton);
        QCOMPARE(f.form->Streifen()->Hinweis(), QString());
    }

    void startup_data() {
        QTest::addColumn<Schluessel>("einstellungen");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("prefix_wert");
        QTest::newRow("first start") << Schluessel{} << ""
                                     << "";
        // PREFIX fills Prefix_Wert only. The prefix field shows KARTEN_NR_PREFIX, so it stays
        // empty without that key.
        QTest::newRow("PREFIX alone leaves the field empty") << Schluessel{{"PREFIX", "XY"}} << ""
                                                             << "XY";
        QTest::newRow("card-number prefix")
            << Schluessel{{"PREFIX", "XY"}, {"KARTEN_NR_PREFIX", "AB"}} << "AB"
            << "XY";
    }
    void startup() {
        QFETCH(Schluessel, einstellungen);
        QFETCH(QString, prefix);
        QFETCH(QString, prefix_wert);
        Formtest f(einstellungen);
        QCOMPARE(f.form->Prefixfeld()->Text(), prefix);
        QCOMPARE(f.t.app.einstellungen.Prefix_Wert, prefix_wert);
        // Neither prefix is written into the card number at start.
        QCOMPARE(f.form->Text(P, 21), QString()); // the card number is not prefilled
        // With no SERVER setting, the host is localhost and the port 4750.
        QCOMPARE(f.t.app.einstellungen.Server_Host, QStringLiteral("localhost"));
        QCOMPARE(f.t.app.einstellungen.Server_Port, qint16(4750));
        for (int nr : {48, 52, 56, 60})
            QCOMPARE(f.form->Text(P, nr), QStringLiteral("00:00"));
        // The list sizes as loaded. Patient 24's list holds one empty entry, and incident 24 has
        // no list.
        QCOMPARE(f.form->Liste(P, 10).size(), 31);
        QCOMPARE(f.form->Liste(P, 62).size(), 6);
        QCOMPARE(f.form->Liste(E, 43).size(), 39);
        QCOMPARE(f.form->Liste(P, 24), QStringList{QString()});
        QVERIFY(f.form->Liste(E, 24).isEmpty());
        for (const Auswahlfeld& w : Auswahlfelder())
            QCOMPARE(f.form->Auswahl(w.gruppe, w.nr), -1);
        // A hidden catalogue field next to a visible one.
        QVERIFY(!f.form->Feld(E, 37)->isVisible());
        QVERIFY(f.form->Feld(E, 4)->isVisible());
        QCOMPARE(f.form->Winsock().Zustand(), 0); // no connection at start-up
    }

    // Start-up shows no message of its own, even over a binary settings file and a master
    // database that is no database.
    void startup_shows_no_message() {
        Test_Anwendung t;
        // A settings file that is not plain text and a master file that is not SQLite; defaults
        // must apply without a word.
        QVERIFY(Datei_Schreiben(t.app.ordner.Settings_Pfad(),
                                QByteArray("\0\xff[MOBIL]\r\nSERVER=_\tx", 21)));
        QVERIFY(Datei_Schreiben(t.app.ordner.Stammdaten_Pfad(), "kein SQLite"));
        Form1 form(t.app);
        QVERIFY(t.meldungen.eintraege.isEmpty());
        QCOMPARE(t.app.einstellungen.Server_Host, QStringLiteral("localhost"));
        // The built-in list of patient field 2 still has four entries without any master data.
        QCOMPARE(form.Liste(Patientenfelder, 2).size(), 4);
    }

    void clearing_data() {
        QTest::addColumn<int>("aktiv");
        QTest::addColumn<QString>("meldebild");
        QTest::addColumn<QString>("rufname");
        QTest::newRow("prefill off") << 0 << ""
                                     << "";
        QTest::newRow("prefill on") << 1 << "Sturz"
                                    << "RTW 1";
    }
    void clearing() {
        QFETCH(int, aktiv);
        QFETCH(QString, meldebild);
        QFETCH(QString, rufname);
        // With VORBELEG_AKTIV 1, F1 writes VORBELEG_6 into incident 11 and VORBELEG_8 into patient
        // 22. With 0, both stay empty.
        Formtest f({{"VORBELEG_AKTIV", QString::number(aktiv)},
                    {"VORBELEG_6", "Sturz"},
                    {"VORBELEG_8", "RTW 1"},
                    {"KARTEN_NR_PREFIX", "AB"}});
        // Every catalogue field, choice and tick is set first, so F1's effect shows on all of
        // them.
        for (const Felddefinition& d : Feldkatalog())
            f.form->Setze_Text(d.gruppe, d.nr, "x");
        for (const Auswahlfeld& w : Auswahlfelder())
            f.form->Setze_Auswahl(w.gruppe, w.nr, 0);
        for (QCheckBox* box : {f.form->Check_Sonst(0), f.form->Check_Sonst(1),
                               f.form->Check_Sonst(2), f.form->Check_Dispo()})
            box->setChecked(true);
        f.Eingabe(E, 13)->setFocus();
        f.Taste(Qt::Key_F1);
        QCOMPARE(f.form->Text(E, 11), meldebild);
        QCOMPARE(f.form->Text(P, 22), rufname);
        QCOMPARE(f.form->Text(E, 12), QString());
        QCOMPARE(f.form->Text(E, 15), QString()); // SR unticked
        // Cleared triage times stay empty instead of returning to a fresh form's 00:00.
        QCOMPARE(f.form->Text(P, 48), QString()); // not back to 00:00
        QCOMPARE(f.form->Text(P, 21), QString());
        // Patient fields 101 and 108 are left as they were.
        QCOMPARE(f.form->Text(P, 101), QStringLiteral("x"));
        QCOMPARE(f.form->Text(P, 108), QStringLiteral("x"));
        // The prefix field keeps KARTEN_NR_PREFIX.
        QCOMPARE(f.form->Prefixfeld()->Text(), QStringLiteral("AB"));
        for (const Auswahlfeld& w : Auswahlfelder())
            QCOMPARE(f.form->Auswahl(w.gruppe, w.nr), -1);
        for (QCheckBox* box : {f.form->Check_Sonst(0), f.form->Check_Sonst(1),
                               f.form->Check_Sonst(2), f.form->Check_Dispo()})
            QVERIFY(!box->isChecked());
        // The focus stays where F1 was pressed.
        QCOMPARE(QApplication::focusWidget(), f.Eingabe(E, 13));
    }

    void age_on_leaving_birth_date_data() {
        QTest::addColumn<QDate>("heute");
        QTest::addColumn<QString>("geburt");
        QTest::addColumn<QString>("alter");
        // 2026 has no 29 February, so the birthday counts from 1 March: on 28.02 the age is 25, on
        // 01.03 it is 26.
        QTest::newRow("28.02") << QDate(2026, 2, 28) << "29.02.2000"
                               << "25";
        QTest::newRow("01.03") << QDate(2026, 3, 1) << "29.02.2000"
                               << "26";
        // An impossible date leaves the age at the 7 written beforehand.
        QTest::newRow("no date") << QDate(2026, 3, 1) << "31.02.2000"
                                 << "7";
    }
    void age_on_leaving_birth_date() {
        QFETCH(QDate, heute);
        QFETCH(QString, geburt);
        QFETCH(QString, alter);
        Formtest f;
        f.jetzt = QDateTime(heute, QTime(10, 0));
        // Preset, so an untouched age can be told apart from one that was cleared.
        f.form->Setze_Text(P, 23, "7");
        f.Tippen(P, 3, geburt);
        // Tab leaves the birth date field, which computes the age.
        f.Taste(Qt::Key_Tab);
        QCOMPARE(f.form->Text(P, 23), alter);
    }

    void time_buttons_data() {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<int>("knopf");
        QTest::addColumn<QString>("nachher");
        // The clock reads 12.12.2026 23:58:10. +5 on an empty field takes the clock, drops the
        // seconds and crosses midnight to 13.12.2026 00:03.
        QTest::newRow("+5 on empty over midnight")
            << "" << int(Tabziel::Knopf_Plus5) << "13.12.2026 00:03";
        // -5 counts from the field's own time, across the new year: 01.01.2027 00:02 becomes
        // 31.12.2026 23:57.
        QTest::newRow("-5 from its own time")
            << "01.01.2027 00:02" << int(Tabziel::Knopf_Minus5) << "31.12.2026 23:57";
        QTest::newRow("no date stays") << "bald" << int(Tabziel::Knopf_Plus5) << "bald";
        // 31.12.26 is read as 2026, so +5 gives 01.01.2027 00:03, written with a four-digit year.
        QTest::newRow("two-digit year")
            << "31.12.26 23:58" << int(Tabziel::Knopf_Plus5) << "01.01.2027 00:03";
    }
    void time_buttons() {
        QFETCH(QString, vorher);
        QFETCH(int, knopf);
        QFETCH(QString, nachher);
        Formtest f;
        f.jetzt = QDateTime(QDate(2026, 12, 12), QTime(23, 58, 10));
        f.form->Setze_Text(P, 18, vorher);
        QTest::mouseClick(f.form->Steuerelement(Tabziel(knopf)), Qt::LeftButton);
        QCOMPARE(f.form->Text(P, 18), nachher);
    }

    // Leaving a date or time field writes a valid one as dd.MM.yyyy or HH:mm (two-digit years
    // as the desktop reads them: 00-29 this century) and marks an invalid one at once.
    void date_and_time_on_leaving_data() {
        QTest::addColumn<int>("nr");
        QTest::addColumn<QString>("tippen");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("markiert");
        // "1.2.05" becomes 01.02.2005 under the 00-29 rule, and "7.11.95" becomes 07.11.1995.
        QTest::newRow("short birth date") << 3 << "1.2.05"
                                          << "01.02.2005" << false;
        QTest::newRow("year 95") << 3 << "7.11.95"
                                 << "07.11.1995" << false;
        QTest::newRow("no 31st of February") << 3 << "31.02.2020"
                                             << "31.02.2020" << true;
        QTest::newRow("triage date") << 51 << "5.1.2026"
                                     << "05.01.2026" << false;
        QTest::newRow("month 13") << 55 << "45.13.2026"
                                  << "45.13.2026" << true;
        QTest::newRow("triage time") << 48 << "7:5"
                                     << "07:05" << false;
        QTest::newRow("time 99:99") << 60 << "99:99"
                                    << "99:99" << true;
        // "14" has no minutes, so it is kept as typed and marked.
        QTest::newRow("time without minutes") << 52 << "14"
                                              << "14" << true;
        QTest::newRow("emptied") << 56 << ""
                                 << "" << false;
    }
    void date_and_time_on_leaving() {
        QFETCH(int, nr);
        QFETCH(QString, tippen);
        QFETCH(QString, text);
        QFETCH(bool, markiert);
        Formtest f;
        QWidget* eingabe = f.Eingabe(P, nr);
        // The text colour before typing; a marked field shows a different one.
        const QColor normal = eingabe->palette().color(QPalette::Text);
        // Cleared first, because triage times start as 00:00 and typing would add to that text.
        f.form->Setze_Text(P, nr, QString());
        f.Tippen(P, nr, tippen);
        f.Taste(Qt::Key_Tab);
        QCOMPARE(f.form->Text(P, nr), text);
        QCOMPARE(eingabe->palette().color(QPalette::Text) != normal, markiert);
        // Besides the colour, the field itself reports the text as invalid.
        QCOMPARE(f.form->Feld(P, nr)->Ungueltig(), markiert);
    }

    void quick_fill_on_double_click_data() {
        QTest::addColumn<int>("nr");
        QTest::addColumn<QString>("text");
        QTest::newRow("TP-Zeit") << 18 << "05.01.2026 07:09";
        QTest::newRow("Verbleib") << 20 << "05.01.2026 07:09";
        QTest::newRow("3rd triage date") << 55 << "05.01.2026";
        QTest::newRow("4th triage time") << 60 << "07:09";
        QTest::newRow("triage officer keeps") << 57 << "Weber";
    }
    void quick_fill_on_double_click() {
        QFETCH(int, nr);
        QFETCH(QString, text);
        Formtest f;
        // The clock reads 05.01.2026 07:09:59, and the fills drop the seconds.
        f.jetzt = QDateTime(QDate(2026, 1, 5), QTime(7, 9, 59));
        // The preset text shows that a double-click overwrites. The triage officer field 57 has no
        // quick fill and keeps it.
        f.form->Setze_Text(P, nr, "Weber");
        QTest::mouseDClick(f.Eingabe(P, nr), Qt::LeftButton);
        QCOMPARE(f.form->Text(P, nr), text);
    }

    void address_buttons_data() {
        QTest::addColumn<int>("knopf");
        QTest::addColumn<QStringList>("wohnort"); // patient 5, 6, 7, 8, 101
        QTest::newRow("as incident location")
            << int(Tabziel::Knopf_Wohnort_Einsatzort)
            << QStringList{"37073", "Göttingen", "Markt", "1", "Hof"};
        QTest::newRow("as empty destination")
            << int(Tabziel::Knopf_Wohnort_Zielort) << QStringList{"", "", "", "", ""};
    }
    void address_buttons() {
        QFETCH(int, knopf);
        QFETCH(QStringList, wohnort);
        Formtest f;
        // Incident postcode 7, place 8, street 4, number 5 and addition 6 go to patient 5, 6, 7, 8
        // and 101, in the order of the expected list.
        const Feldwerte ort{{7, "37073"}, {8, "Göttingen"}, {4, "Markt"}, {5, "1"}, {6, "Hof"}};
        for (const auto& [nr, text] : ort)
            f.form->Setze_Text(E, nr, text);
        // Old values in every target, so the button must overwrite them, or blank them from the
        // empty destination. Patient 108 is no target and keeps "alt".
        for (int nr : {5, 6, 7, 8, 101, 108})
            f.form->Setze_Text(P, nr, "alt");
        QTest::mouseClick(f.form->Steuerelement(Tabziel(knopf)), Qt::LeftButton);
        const QList<int> ziele{5, 6, 7, 8, 101};
        for (int i = 0; i < ziele.size(); ++i)
            QCOMPARE(f.form->Text(P, ziele[i]), wohnort[i]);
        QCOMPARE(f.form->Text(P, 108), QStringLiteral("alt"));
    }

    // The typing limit holds for typing and pasting only: the prefill, an address copy and a
    // take-over write their whole text.
    void program_writes_whole_text() {
        const QString strasse = QStringLiteral("Bürgermeister-Schmidt-Straße Hinterhof"); // 38
        const QString rufname = QStringLiteral("Rettungswagen Göttingen-Weende 1/83-1 Ost");
        // The fixture plus one vehicle row whose call name is longer than field 22's limit.
        const QByteArray sql = QByteArray(Fixture_Sql) +
                               "; INSERT INTO dispo_fahrzeuge VALUES (2, '" + rufname.toUtf8() +
                               "', 'RTW', 'Weende')";
        // VORBELEG_0 prefills incident 7 on F1 with seven digits.
        Formtest f({{"VORBELEG_AKTIV", "1"}, {"VORBELEG_0", "1234567"}}, sql.constData());
        f.Eingabe(E, 12)->setFocus();
        f.Taste(Qt::Key_F1);
        QCOMPARE(f.form->Text(E, 7), QStringLiteral("1234567")); // limit 5
        f.form->Setze_Text(E, 4, strasse);
        QTest::mouseClick(f.form->Steuerelement(Tabziel::Knopf_Wohnort_Einsatzort), Qt::LeftButton);
        QCOMPARE(f.form->Text(P, 7), strasse); // limit 30
        f.Tippen(P, 22, "Rettungsw");
        QTRY_VERIFY(f.form->Grid()->isVisible());
        // Enter takes the only matching row over into field 22.
        QTest::keyClick(f.Eingabe(P, 22), Qt::Key_Return);
        QCOMPARE(f.form->Text(P, 22), rufname); // limit 30

        // Typing adds nothing to the long text but may correct it within its length; typed or
        // pasted over, it stops at the limit.
        f.Tippen(P, 7, "x");
        // The field already exceeds its limit, so the typed "x" was refused.
        QCOMPARE(f.form->Text(P, 7), strasse);
        // One character is removed, so of "xy" only "x" fits back in.
        QTest::keyClick(f.Eingabe(P, 7), Qt::Key_Backspace);
        f.Tippen(P, 7, "xy");
        QCOMPARE(f.form->Text(P, 7), strasse.chopped(1) + "x");
        // Ctrl+A selects everything, so the typed text replaces it and stops after 30 characters.
        QTest::keyClick(f.Eingabe(P, 7), Qt::Key_A, Qt::ControlModifier);
        f.Tippen(P, 7, strasse);
        QCOMPARE(f.form->Text(P, 7), strasse.left(30));
        QApplication::clipboard()->setText(rufname);
        f.Eingabe(E, 7)->setFocus();
        // Select all, delete, paste: the pasted call name stops at the postcode's five characters.
        QTest::keyClick(f.Eingabe(E, 7), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(f.Eingabe(E, 7), Qt::Key_Delete);
        QTest::keyClick(f.Eingabe(E, 7), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.form->Text(E, 7), rufname.left(5));
    }

    void prefix_button_stores_PREFIX() {
        Formtest f(Schluessel{{"KARTEN_NR_PREFIX", "AB"}});
        f.form->Prefixfeld()->Setze_Text("KV-");
        // The button writes the prefix field into PREFIX, leaves KARTEN_NR_PREFIX alone and
        // updates Prefix_Wert in memory, all without a message.
        QTest::mouseClick(f.form->Prefix_Knopf(), Qt::LeftButton);
        const Einstellungsdatei datei = f.t.app.Einstellungs_Datei();
        QCOMPARE(datei.Einstellung_Lesen("PREFIX"), QStringLiteral("KV-"));
        QCOMPARE(datei.Einstellung_Lesen("KARTEN_NR_PREFIX"), QStringLiteral("AB"));
        QCOMPARE(f.t.app.einstellungen.Prefix_Wert, QStringLiteral("KV-"));
        QVERIFY(f.t.meldungen.eintraege.isEmpty());
    }

    void card_number_caret_behind_prefix() {
        Formtest f(Schluessel{{"KARTEN_NR_PREFIX", "AB"}});
        f.form->Setze_Text(P, 21, "AB123");
        f.Eingabe(P, 25)->setFocus();
        // Tab from patient 25 lands in the card number, the next stop.
        f.Taste(Qt::Key_Tab);
        auto* zeile = qobject_cast<QLineEdit*>(f.Eingabe(P, 21));
        QCOMPARE(QApplication::focusWidget(), zeile);
        // The caret must end after the two-character prefix "AB" with nothing selected. QTRY,
        // because the caret may be set after the focus change.
        QTRY_COMPARE(zeile->cursorPosition(), 2);
        QVERIFY(!zeile->hasSelectedText());
    }

    // Tab walks the form's stops in their order, skipping hidden and no-tab fields, the
    // prefix field, the store button and "?".
    void tab_order() {
        Formtest f;
        QList<QWidget*> erwartet;
        // The expected stops come from Tabreihenfolge: a field's editor, or a control such as a
        // button.
        for (const Tabschritt& s : Tabreihenfolge())
            erwartet << (s.ziel == Tabziel::Feld ? f.Eingabe(s.gruppe, s.nr)
                                                 : f.form->Steuerelement(s.ziel));
        erwartet.first()->setFocus();
        for (int i = 1; i < erwartet.size(); ++i) {
            f.Taste(Qt::Key_Tab);
            // The index in the message names the stop that Tab missed.
            QVERIFY2(QApplication::focusWidget() == erwartet[i], qPrintable(QString::number(i)));
        }
        // The places where the order leaves the screen's reading order.
        const auto nach = [&](QWidget* w) { return erwartet.at(erwartet.indexOf(w) + 1); };
        // nach gives the stop after a widget in the expected order.
        QCOMPARE(nach(f.Eingabe(E, 1)), f.Eingabe(P, 1));
        QCOMPARE(nach(f.Eingabe(P, 20)), f.form->Check_Sonst(0));
        QCOMPARE(nach(f.Eingabe(P, 27)), f.Eingabe(E, 34));
        QCOMPARE(erwartet.last(), f.form->Check_Dispo());
        QVERIFY(!erwartet.contains(f.form->Prefixfeld()->Eingabe()));
        // Past the last stop Tab starts again at the first; Shift+Tab walks the ring back.
        f.Taste(Qt::Key_Tab);
        // Past the last stop, Tab wraps to the first one.
        QCOMPARE(QApplication::focusWidget(), erwartet.first());
        // Shift+Tab from the first stop reaches the last, then walks back down to the first.
        for (int i = erwartet.size() - 1; i >= 0; --i) {
            f.Taste(Qt::Key_Backtab, Qt::ShiftModifier);
            QVERIFY2(QApplication::focusWidget() == erwartet[i], qPrintable(QString::number(i)));
        }
        // A click into a remark's text area still puts the focus into the remark.
        auto* vermerk = qobject_cast<QPlainTextEdit*>(f.Eingabe(E, 14));
        // The click lands on the viewport, a child widget, not on the editor itself.
        QTest::mouseClick(vermerk->viewport(), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), vermerk);
    }

    void field_input_rules_data() {
        QTest::addColumn<int>("gruppe");
        QTest::addColumn<int>("nr");
        QTest::addColumn<QString>("tippen");
        QTest::addColumn<QString>("text");
        QTest::newRow("age: digits, three at most") << int(P) << 23 << "1a2b34"
                                                    << "123";
        QTest::newRow("postcode: five at most") << int(E) << 7 << "3707312"
                                                << "37073";
        QTest::newRow("date: digits and points") << int(P) << 3 << "1.2.20x00"
                                                 << "1.2.2000";
        // gruppe -1 selects the prefix field instead of a catalogue field.
        QTest::newRow("prefix field: 20 at most") << -1 << 0 << "ABCDEFGHIJKLMNOPQRSTUV"
                                                  << "ABCDEFGHIJKLMNOPQRST";
        // Incident 42 accepts only text that picks an entry of its list, so 43 ends up empty for
        // "QQ", where nothing matches. Patient 63 takes any text up to five characters.
        QTest::newRow("nation: chosen, not typed") << int(E) << 42 << "AT"
                                                   << "AT";
        QTest::newRow("nation: nothing matches") << int(E) << 43 << "QQ"
                                                 << "";
        QTest::newRow("home nation: typed freely") << int(P) << 63 << "XX"
                                                   << "XX";
        QTest::newRow("home nation: five at most") << int(P) << 63 << "ABCDEFG"
                                                   << "ABCDE";
        // Field 24 is cut after five characters, whatever they are.
        QTest::newRow("outside built-up areas: five at most") << int(E) << 24 << "ja, B27x"
                                                              << "ja, B";
        QTest::newRow("remark: several lines") << int(P) << 9 << "a"
                                               << "a";
    }
    void field_input_rules() {
        QFETCH(int, gruppe);
        QFETCH(int, nr);
        QFETCH(QString, tippen);
        QFETCH(QString, text);
        Formtest f;
        Beschriftetes_Feld* feld =
            gruppe < 0 ? f.form->Prefixfeld() : f.form->Feld(Feldgruppe(gruppe), nr);
        feld->Eingabe()->setFocus();
        Zeichen_Tippen(feld->Eingabe(), tippen);
        QCOMPARE(feld->Text(), text);
    }

    void focus_colours_data() {
        QTest::addColumn<int>("gruppe");
        QTest::addColumn<int>("nr");
        QTest::addColumn<bool>("gelb");
        QTest::newRow("patient first name") << int(P) << 0 << true;
        QTest::newRow("patient remark") << int(P) << 9 << true;
        QTest::newRow("patient district 108") << int(P) << 108 << false;
        QTest::newRow("incident street") << int(E) << 4 << true;
        QTest::newRow("incident prio") << int(E) << 16 << false;
        QTest::newRow("incident district") << int(E) << 19 << false;
        QTest::newRow("destination place") << int(E) << 34 << false;
        QTest::newRow("prefix field") << -1 << 0 << true;
    }
    void focus_colours() {
        QFETCH(int, gruppe);
        QFETCH(int, nr);
        QFETCH(bool, gelb);
        Formtest f;
        Beschriftetes_Feld* feld =
            gruppe < 0 ? f.form->Prefixfeld() : f.form->Feld(Feldgruppe(gruppe), nr);
        // The background that the highlighted fields must show while focused.
        const QColor hellgelb(255, 255, 192);
        const QColor vorher = feld->Eingabe()->palette().color(QPalette::Base);
        feld->Eingabe()->setFocus();
        // Focus changes arrive as events, so QTRY waits until they are delivered.
        QTRY_VERIFY(feld->Eingabe()->hasFocus());
        QCOMPARE(feld->Eingabe()->palette().color(QPalette::Base) == hellgelb, gelb);
        f.Eingabe(E, 12)->setFocus();
        QTRY_VERIFY(!feld->Eingabe()->hasFocus());
        // Leaving restores whatever background the field had before.
        QCOMPARE(feld->Eingabe()->palette().color(QPalette::Base), vorher);
    }

    void missing_numbers_read_empty() {
        Formtest f;
        // Numbers outside the catalogue. Writes of text, choice or tick are ignored, and reads
        // give empty text, -1 and an empty list. No field object exists.
        for (auto [g, nr] : {std::pair{E, 2}, {E, 54}, {P, 19}, {P, 72}}) {
            f.form->Setze_Text(g, nr, "x");
            f.form->Setze_Auswahl(g, nr, 1);
            f.form->Setze_Haken(g, nr, 1);
            QCOMPARE(f.form->Text(g, nr), QString());
            QCOMPARE(f.form->Auswahl(g, nr), -1);
            QVERIFY(f.form->Liste(g, nr).isEmpty());
            QVERIFY(!f.form->Feld(g, nr));
        }
        // A tick field sets its text to "1" when ticked and to empty when cleared.
        f.form->Setze_Haken(E, 15, 1);
        QCOMPARE(f.form->Text(E, 15), QStringLiteral("1"));
        f.form->Setze_Haken(E, 15, 0);
        QCOMPARE(f.form->Text(E, 15), QString());
    }

    // The lookup runs in the real form: the master database opened at load, a text typed,
    // Enter takes the row over under the lookup field's successor and moves on.
    void lookup_takes_a_row_over_data() {
        QTest::addColumn<int>("nr");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("weiter"); // the field that has the focus afterwards
        QTest::addColumn<Feldwerte>("felder");
        QTest::addColumn<bool>("ziffernblock"); // Enter of the numeric keypad
        // A row taken over from a street writes street, postcode, place and nation.
        const Feldwerte strasse{{4, "Weender Straße"}, {7, "37073"}, {8, "Göttingen"}, {42, "DE"}};
        QTest::newRow("street") << 4 << "Weender" << 5 << strasse << false;
        QTest::newRow("street, keypad Enter") << 4 << "Weender" << 5 << strasse << true;
        // The destination place is followed by a patient field, not by its successor 43.
        QTest::newRow("destination place")
            << 34 << "Duder" << -1 << Feldwerte{{33, "37115"}, {34, "Duderstadt"}, {43, "DE"}}
            << false;
    }
    void lookup_takes_a_row_over() {
        QFETCH(int, nr);
        QFETCH(QString, text);
        QFETCH(int, weiter);
        QFETCH(Feldwerte, felder);
        QFETCH(bool, ziffernblock);
        // The keypad's Enter is Key_Enter with the keypad modifier; the main Enter is Key_Return.
        const Qt::Key enter = ziffernblock ? Qt::Key_Enter : Qt::Key_Return;
        const Qt::KeyboardModifiers mod = ziffernblock ? Qt::KeypadModifier : Qt::NoModifier;
        Formtest f({}, Fixture_Sql);
        // The fixture database was opened when the form loaded.
        QVERIFY(f.t.app.Stammdaten_DB);
        f.Tippen(E, nr, text);
        QTRY_VERIFY(f.form->Grid()->isVisible());
        // The typed text matches exactly one fixture row.
        QCOMPARE(f.form->Grid()->rowCount(), 1);
        // Enter is pressed in the lookup field; its release reaches the field focused then.
        QTest::keyPress(f.Eingabe(E, nr), enter, mod);
        QTest::keyRelease(QApplication::focusWidget(), enter, mod);
        // weiter -1 skips the focus check.
        if (weiter >= 0)
            QCOMPARE(QApplication::focusWidget(), f.Eingabe(E, weiter));
        QVERIFY(!f.form->Grid()->isVisible());
        for (const auto& [feld, wert] : felder)
            QCOMPARE(f.form->Text(E, feld), wert);
    }

    // With the grid open, Enter in a field that is not the grid's lookup field hands the row
    // to the next field in the tab order, which takes it over under its own number: only the
    // destination postcode is followed by a take-over number (43); the others write nothing.
    void enter_outside_the_lookup_field_data() {
        QTest::addColumn<int>("gruppe"); // of both fields
        QTest::addColumn<int>("suchfeld");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("feld"); // where Enter is pressed
        QTest::addColumn<Feldwerte>("neu");
        QTest::newRow("house number after a street") << int(E) << 4 << "Haupt" << 5 << Feldwerte{};
        QTest::newRow("SR after a keyword") << int(E) << 10 << "RD" << 15 << Feldwerte{};
        QTest::newRow("Prio after a report") << int(E) << 11 << "Atem" << 16 << Feldwerte{};
        QTest::newRow("district after Zusatzinfo") << int(E) << 6 << "Weender" << 19 << Feldwerte{};
        QTest::newRow("Abt. after a road") << int(E) << 25 << "A 7" << 26 << Feldwerte{};
        QTest::newRow("department after an object") << int(E) << 29 << "Grund" << 30 << Feldwerte{};
        QTest::newRow("destination number") << int(E) << 31 << "Haupt" << 32 << Feldwerte{};
        QTest::newRow("nation after a place") << int(E) << 8 << "Duder" << 42 << Feldwerte{};
        QTest::newRow("destination nation") << int(E) << 34 << "Duder" << 43 << Feldwerte{};
        QTest::newRow("home house number") << int(P) << 7 << "Haupt" << 8 << Feldwerte{};
        QTest::newRow("home nation") << int(P) << 6 << "Duder" << 63 << Feldwerte{};
        QTest::newRow("destination postcode takes the place over")
            << int(E) << 34 << "Duder" << 33
            << Feldwerte{{33, "37115"}, {34, "Duderstadt"}, {43, "DE"}};
    }
    void enter_outside_the_lookup_field() {
        QFETCH(int, gruppe);
        QFETCH(int, suchfeld);
        QFETCH(QString, text);
        QFETCH(int, feld);
        QFETCH(Feldwerte, neu);
        const auto g = Feldgruppe(gruppe);
        Formtest f({}, Fixture_Sql);
        // "12" goes into the Enter field first, so an overwrite of it would show.
        f.Tippen(g, feld, "12");
        f.Tippen(g, suchfeld, text);
        QTRY_VERIFY(f.form->Grid()->isVisible());
        QWidget* eingabe = f.Eingabe(g, feld);
        eingabe->setFocus();
        // A snapshot of every catalogue field's text, keyed by group and number.
        const auto inhalt = [&f] {
            QMap<std::pair<int, int>, QString> texte;
            for (const Felddefinition& d : Feldkatalog())
                texte[{d.gruppe, d.nr}] = f.form->Text(d.gruppe, d.nr);
            return texte;
        };
        // The expected state is the snapshot before Enter, changed only where neu says.
        auto erwartet = inhalt();
        for (const auto& [nr, wert] : neu)
            erwartet[{g, nr}] = wert;
        QTest::keyPress(eingabe, Qt::Key_Return);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!f.form->Grid()->isVisible());
        const auto nachher = inhalt();
        for (auto it = erwartet.cbegin(); it != erwartet.cend(); ++it)
            QVERIFY2(nachher[it.key()] == it.value(),
                     qPrintable(QStringLiteral("field %1(%2): \"%3\", expected \"%4\"")
                                    .arg(it.key().first)
                                    .arg(it.key().second)
                                    .arg(nachher[it.key()], it.value())));
    }

    // The narrow window shows the incident panel only: a jump into the patient panel switches
    // to wide first, so the focus never sits in a field out of sight.
    void jump_into_the_patient_panel_while_narrow_data() {
        QTest::addColumn<int>("taste");
        QTest::newRow("F8") << int(Qt::Key_F8);
        QTest::newRow("Tab") << int(Qt::Key_Tab);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }
    void jump_into_the_patient_panel_while_narrow() {
        QFETCH(int, taste);
        Formtest f;
        // The button switches to the narrow window, (8490 - 90) / 15 = 560 pixels wide.
        QWidget* breit = f.form->Steuerelement(Tabziel::Knopf_Breit);
        QTest::mouseClick(breit, Qt::LeftButton);
        QTRY_COMPARE(f.form->width(), (8490 - 90) / 15);
        f.Eingabe(E, 1)->setFocus();
        f.Taste(taste);
        QWidget* fokus = QApplication::focusWidget();
        QCOMPARE(fokus, f.Eingabe(P, 1));
        // The wide width, as far as the screen allows.
        const int rahmen = f.form->frameGeometry().width() - f.form->width();
        // The wide width, (18195 - 90) / 15 = 1207, is capped at the screen's free width minus the
        // frame around the client area.
        const int frei = f.form->screen()->availableGeometry().width() - rahmen;
        QTRY_COMPARE(f.form->width(), qMin((18195 - 90) / 15, frei));
        // Back at wide width, the button is no longer checked.
        QVERIFY(!static_cast<QPushButton*>(breit)->isChecked());
        // The focused editor lies wholly inside the window.
        QVERIFY(
            f.form->rect().contains(QRect(fokus->mapTo(f.form.get(), QPoint()), fokus->size())));
    }

    // In the narrow window the street grid shows the street names, the column a row is picked
    // by, inside the window.
    void street_grid_in_the_narrow_window() {
        Formtest f({}, Fixture_Sql);
        QTest::mouseClick(f.form->Steuerelement(Tabziel::Knopf_Breit), Qt::LeftButton);
        QTRY_COMPARE(f.form->width(), (8490 - 90) / 15);
        f.Tippen(E, 4, "Haupt");
        Autofill_Grid* grid = f.form->Grid();
        QTRY_VERIFY(grid->isVisible());
        int strassen = -1;
        // Finds the column of the first row that holds "Hauptstraße", the fixture's street for
        // "Haupt".
        for (int spalte = 0; spalte < grid->columnCount(); ++spalte)
            if (grid->item(0, spalte) && grid->item(0, spalte)->text() == "Hauptstraße")
                strassen = spalte;
        QVERIFY(strassen >= 0);
        // The window's rectangle in the grid's coordinates.
        const QRect fenster(grid->mapFrom(f.form.get(), QPoint()), f.form->size());
        const QRect zelle = grid->visualRect(grid->model()->index(0, strassen));
        QVERIFY(grid->viewport()->rect().contains(zelle));
        // The cell, shifted by the viewport's offset, must lie inside the window.
        QVERIFY(fenster.contains(zelle.translated(grid->viewport()->pos())));
    }

    // Text fits its box: no caption leaves ink on its frame or under its editor, descenders
    // included (the triage rows are 16 pixels high); the SR tick keeps room for its box;
    // "Prefix:" ends before its field without reaching the card number.
    void text_fits_its_box() {
        Formtest f;
        for (const Felddefinition& d : Feldkatalog()) {
            Beschriftetes_Feld* feld = f.form->Feld(d.gruppe, d.nr);
            // Fields without a caption, and hidden ones, have nothing to check.
            if (d.beschriftung.isEmpty() || d.Hat(Versteckt))
                continue;
            // A transparent border and a black caption make caption ink the only dark pixels.
            feld->setBorderColor(Qt::transparent);
            feld->setCaptionForeColor(Qt::black);
            const QImage bild = feld->grab().toImage();
            // The last column before the editor, which is the caption area's right edge.
            const int rechts = feld->Eingabe()->x() - 1;
            // A pixel counts as ink when its grey value is below 160.
            const auto tinte = [&bild](int x, int y) { return qGray(bild.pixel(x, y)) < 160; };
            bool im_rahmen = true;
            // The caption area's top and bottom rows, and its left and right columns, must stay
            // free of ink.
            for (int x = 0; x <= rechts; ++x)
                im_rahmen = im_rahmen && !tinte(x, 0) && !tinte(x, bild.height() - 1);
            for (int y = 0; y < bild.height(); ++y)
                im_rahmen = im_rahmen && !tinte(0, y) && !tinte(rechts, y);
            QVERIFY2(im_rahmen, qPrintable(d.beschriftung));
        }
        QWidget* sr = f.Eingabe(E, 15);
        // The SR box is at least as wide as its size hint and ends inside its field.
        QVERIFY(sr->width() >= sr->sizeHint().width());
        QVERIFY(sr->geometry().right() < f.form->Feld(E, 15)->width() - 1);

        QLabel* prefix = nullptr;
        for (QLabel* label : f.form->findChildren<QLabel*>())
            if (label->text() == QStringLiteral("Prefix:"))
                prefix = label;
        QVERIFY(prefix);
        // The width of the label's text in its own font.
        const int breite = QFontMetrics(prefix->font()).horizontalAdvance(prefix->text());
        QVERIFY(breite <= prefix->contentsRect().width());
        // The label ends more than two pixels before the prefix field. The point where its text
        // starts lies right of the card number field's right edge.
        QVERIFY(prefix->geometry().right() + 2 < f.form->Prefixfeld()->x());
        QVERIFY(prefix->geometry().right() - breite > f.form->Feld(P, 21)->geometry().right());
    }

    // The caption takes the left part of the box and the editor the rest; a field without a
    // caption is all editor, the house number keeps an empty caption area over the street.
    void captions_sit_left_of_the_editor_data() {
        QTest::addColumn<int>("gruppe");
        QTest::addColumn<int>("nr");
        QTest::addColumn<QString>("beschriftung");
        QTest::addColumn<int>("links"); // the editor's left edge in pixels; -1: behind the text
        QTest::newRow("street") << int(E) << 4 << "Straße" << -1;
        QTest::newRow("triage row caption") << int(P) << 51 << "2. Sichtung" << -1;
        QTest::newRow("place without caption") << int(E) << 8 << "" << 1;
        // 1320 / 15 + 1 = 89. The house number's editor starts there, leaving an empty caption
        // area.
        QTest::newRow("house number") << int(E) << 5 << "" << 1320 / 15 + 1;
    }
    void captions_sit_left_of_the_editor() {
        QFETCH(int, gruppe);
        QFETCH(int, nr);
        QFETCH(QString, beschriftung);
        QFETCH(int, links);
        Formtest f;
        Beschriftetes_Feld* feld = f.form->Feld(Feldgruppe(gruppe), nr);
        const int x = feld->Eingabe()->x();
        // The editor starts beyond the width of the caption's text.
        if (links < 0)
            QVERIFY(x > QFontMetrics(feld->CaptionFont()).horizontalAdvance(beschriftung));
        else
            QCOMPARE(x, links);
        // The editor reaches to one pixel before the field's right edge.
        QCOMPARE(x + feld->Eingabe()->width(), feld->width() - 1);
    }
};

// A full QApplication, because these tests show and grab widgets.
QTEST_MAIN(TestEntryForm)
#include "test_entry_form.moc"
