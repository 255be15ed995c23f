/*
 * Drives the settings dialog Form2 through QtTest by building a test application, a loopback
 * server and a connection, then acting through simulated keys and clicks. Checks cover widgets,
 * the saved settings file, the in-memory Einstellungen, the messages collected by the test
 * application and the requests the server received. Each data-driven test pairs a slot ending in
 * _data, which fills the rows, with the slot of the same stem, which fetches them. Network tests
 * install a server callback that runs when a request arrives, which lets them act while the dialog
 * still waits. They also time how long a click takes to return.
 */
#include "frame/crypt_text.h"
#include "link/connection.h"
#include "loopback_server.h"
#include "settings_dialog/settings_form.h"
#include "support/files.h"
#include "support/pointer.h"
#include "support/temp_app.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// A fresh process state whose saved host is the loopback server.
struct Umgebung {
    // The body runs after all three members are built, so the port is taken from a server that is
    // already listening.
    Umgebung() {
        t.app.einstellungen.Server_Host = QStringLiteral("127.0.0.1");
        t.app.einstellungen.Server_Port = qint16(server.Port());
    }
    // Declaration order matters: t is built first because verbindung takes t.app, and members are
    // destroyed in reverse, so the connection goes before the server and the application.
    Test_Anwendung t;
    Loopback_Server server;
    Verbindung verbindung{t.app};
};

// Replaces a field's content by real key presses, so the dialog sees the same edit events a user
// would cause; clear() first keeps the typed text from being appended to earlier content.
void Tippen(QLineEdit* feld, const QString& text) {
    feld->clear();
    QTest::keyClicks(feld, text);
}

} // namespace

class TestSettingsForm : public QObject {
    Q_OBJECT
private slots:
    // Design positions in twips / 15, relative to the container named.
    void positions_data() {
        QTest::addColumn<QString>("name");
        // An empty container means the widget sits directly on the dialog.
        QTest::addColumn<QString>("in");
        QTest::addColumn<QRect>("pixel"); // a size of 0 x 0: only the position is fixed
        QTest::newRow("left panel") << "Panel_Links"
                                    << "" << QRect(16, 8, 465, 625);
        QTest::newRow("right panel") << "Panel_Rechts"
                                     << "" << QRect(496, 8, 345, 625);
        QTest::newRow("left header") << "Kopf_Links"
                                     << "Panel_Links" << QRect(8, 8, 449, 49);
        QTest::newRow("right header") << "Kopf_Rechts"
                                      << "Panel_Rechts" << QRect(8, 8, 329, 49);
        QTest::newRow("version") << "Label_Version"
                                 << "Panel_Links" << QRect(392, 64, 0, 0);
        QTest::newRow("host") << "Text1(0)"
                              << "Panel_Links" << QRect(160, 96, 185, 19);
        QTest::newRow("host caption") << "Label_Text1(0)"
                                      << "Panel_Links" << QRect(48, 96, 0, 0);
        QTest::newRow("password") << "Text1(2)"
                                  << "Panel_Links" << QRect(160, 184, 185, 19);
        QTest::newRow("PLZ") << "Text1(3)"
                             << "Panel_Links" << QRect(160, 312, 185, 19);
        QTest::newRow("PLZ caption") << "Label_Text1(3)"
                                     << "Panel_Links" << QRect(72, 312, 0, 0);
        QTest::newRow("last field") << "Text1(14)"
                                    << "Panel_Links" << QRect(160, 576, 185, 19);
        QTest::newRow("test button") << "cmd_Test"
                                     << "Panel_Links" << QRect(352, 160, 97, 41);
        QTest::newRow("option on") << "Opt_EOrt(1)"
                                   << "Panel_Links" << QRect(48, 280, 0, 0);
        QTest::newRow("db button") << "cmd_Stammdaten"
                                   << "Panel_Rechts" << QRect(32, 104, 273, 49);
        QTest::newRow("frame") << "Frame_Status"
                               << "Panel_Rechts" << QRect(32, 208, 273, 121);
        QTest::newRow("status") << "Label_Status"
                                << "Frame_Status" << QRect(16, 40, 0, 0);
        QTest::newRow("bar") << "sevProgressBar1"
                             << "Frame_Status" << QRect(16, 96, 241, 17);
        QTest::newRow("save") << "cmd_save"
                              << "" << QRect(232, 640, 113, 41);
        QTest::newRow("close") << "cmd_zurück"
                               << "" << QRect(712, 640, 121, 41);
    }
    // Checks parent, position and, unless the expected size is 0 x 0, size; the version row, for
    // example, only fixes its position (392, 64) inside Panel_Links.
    void positions() {
        QFETCH(QString, name);
        QFETCH(QString, in);
        QFETCH(QRect, pixel);
        Umgebung u;
        Form2 f(u.t.app, u.verbindung);
        auto* w = f.findChild<QWidget*>(name);
        QVERIFY(w);
        // findChild searches all descendants, so this comparison also proves the named container
        // is the direct parent, not just an ancestor.
        QCOMPARE(w->parentWidget(), in.isEmpty() ? &f : f.findChild<QWidget*>(in));
        QCOMPARE(w->pos(), pixel.topLeft());
        if (!pixel.size().isNull())
            QCOMPARE(w->size(), pixel.size());
    }

    // The master database's state stands just above the download button, inside the panel.
    void master_database_state() {
        Umgebung u;
        Form2 f(u.t.app, u.verbindung);
        QCOMPARE(f.Label_Stammdaten_Stand()->text(),
                 QStringLiteral("Keine Stammdatenbank vorhanden"));
        const QRect stand = f.Label_Stammdaten_Stand()->geometry();
        const QRect knopf = f.cmd_Stammdaten()->geometry();
        // Geometries are relative to their parent, so comparing the label with the button only
        // makes sense when both share it.
        QCOMPARE(f.Label_Stammdaten_Stand()->parentWidget(), f.cmd_Stammdaten()->parentWidget());
        // The label must end above the button's top edge, with a gap of less than 20 pixels.
        QVERIFY(stand.bottom() < knopf.top() && knopf.top() - stand.bottom() < 20);
        // rect() starts at (0, 0) in the panel's own coordinates, matching the label's geometry,
        // so this checks the label lies wholly inside the panel.
        QVERIFY(f.cmd_Stammdaten()->parentWidget()->rect().contains(stand));
    }

    void captions_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fett");
        // Built from the version macros with a leading space; major 1, minor 2 and patch 3 would
        // give " V 1.2.3".
        const QString version = QStringLiteral(" V ") + QString::number(ZORNA_VERSION_MAJOR) + "." +
                                QString::number(ZORNA_VERSION_MINOR) + "." +
                                QString::number(ZORNA_VERSION_PATCH);
        QTest::newRow("version") << "Label_Version" << version << false;
        QTest::newRow("server") << "Label_Server"
                                << "ZORNA Server" << true;
        QTest::newRow("login heading") << "Label_Anmeldung"
                                       << "Anmeldedaten für ZORNA (erforderlich)" << true;
        QTest::newRow("prefill heading") << "Label_Einsatzdaten"
                                         << "Einsatzdaten" << true;
        QTest::newRow("host") << "Label_Text1(0)"
                              << "Computername / IP:" << false;
        QTest::newRow("street") << "Label_Text1(6)"
                                << "Straße:" << false;
        QTest::newRow("target") << "Label_Text1(14)"
                                << "Ziel-Arbeitsplatz:" << false;
        QTest::newRow("build") << "Label_Erzeugen"
                               << "Erzeugen der DB auf ZORNA:" << false;
        QTest::newRow("status empty") << "Label_Status"
                                      << "" << false;
    }
    // Finds each caption as a QLabel by object name, then checks its text and whether its font is
    // bold.
    void captions() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, fett);
        Umgebung u;
        Form2 f(u.t.app, u.verbindung);
        auto* l = f.findChild<QLabel*>(name);
        QVERIFY(l);
        QCOMPARE(l->text(), text);
        QCOMPARE(l->font().bold(), fett);
    }

    void buttons_and_header_captions() {
        Umgebung u;
        Form2 f(u.t.app, u.verbindung);
        QCOMPARE(f.windowTitle(), "Einstellungen");
        QCOMPARE(f.cmd_Stammdaten()->text(), "Stammdatenbank von ZORNA jetzt  hierher übertragen");
        QCOMPARE(f.cmd_save()->text(), "&Speichern");
        QCOMPARE(f.cmd_zurueck()->text(), "&Schließen");
        QCOMPARE(f.cmd_Test()->text(), "Verbindung und Login testen");
        QCOMPARE(f.Opt_EOrt(0)->text(), "Einsatzdaten nicht vorbelegen");
        QCOMPARE(f.Opt_EOrt(1)->text(), "Neuen Einsatz mit festen Einsatzdaten vorbelegen");
        // Takes the first QLabel below the header widget, so the header's caption has to be a
        // label; the expected text ends in a space.
        auto* rechts = f.findChild<QWidget*>("Kopf_Rechts")->findChild<QLabel*>();
        QCOMPARE(rechts->text(), "Stammdaten ");
        QCOMPARE(rechts->alignment(), Qt::AlignCenter);
        QCOMPARE(f.findChild<QWidget*>("Kopf_Links")->findChild<QLabel*>()->text(),
                 "Einstellungen");
    }

    void password_is_masked() {
        Umgebung u;
        u.t.app.einstellungen.Passwort = "geheim";
        Form2 f(u.t.app, u.verbindung);
        // Six stars for the six characters of the saved password: the field shows one mask
        // character per character.
        QCOMPARE(f.Text1(2)->displayText(), "******");
        Tippen(f.Text1(2), "a b");
        // The space is masked too, so three characters give three stars, while text() keeps the
        // real value.
        QCOMPARE(f.Text1(2)->displayText(), "***");
        QCOMPARE(f.Text1(2)->text(), "a b");
    }

    void opening_loads_the_settings_data() {
        // Rows pair the saved Vorbeleg_Aktiv with the option expected to be checked: only 1
        // selects option 1, while 0, 2 and -1 all select option 0.
        QTest::addColumn<int>("aktiv");
        QTest::addColumn<int>("option");
        QTest::newRow("1 prefills") << 1 << 1;
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("2") << 2 << 0;
        QTest::newRow("-1") << -1 << 0;
    }
    void opening_loads_the_settings() {
        QFETCH(int, aktiv);
        QFETCH(int, option);
        Umgebung u;
        Einstellungen& e = u.t.app.einstellungen;
        e.Login = "hans";
        e.Passwort = "pw";
        e.Vorbeleg_Aktiv = qint16(aktiv);
        // The twelve prefill values appear in Text1(3) to Text1(14), offset by three; Text1(0) to
        // Text1(2) hold host, login and password.
        for (int i = 0; i < 12; ++i)
            e.Vorbeleg_Werte[i] = QString("Wert %1").arg(i);
        Form2 f(u.t.app, u.verbindung);
        // The host is the loopback address that Umgebung saved.
        QCOMPARE(f.Text1(0)->text(), "127.0.0.1");
        QCOMPARE(f.Text1(1)->text(), "hans");
        QCOMPARE(f.Text1(2)->text(), "pw");
        for (int i = 0; i < 12; ++i)
            QCOMPARE(f.Text1(3 + i)->text(), QString("Wert %1").arg(i));
        QVERIFY(f.Opt_EOrt(option)->isChecked());
        // The two options exclude each other: the one not expected must be unchecked.
        QVERIFY(!f.Opt_EOrt(1 - option)->isChecked());
    }

    void saving_writes_file_and_memory_data() {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("gespeichert");
        QTest::newRow("prefill on") << 1 << "1";
        QTest::newRow("prefill off") << 0 << "0";
    }
    void saving_writes_file_and_memory() {
        QFETCH(int, option);
        QFETCH(QString, gespeichert);
        Umgebung u;
        // Starts from the opposite setting, so the click on the option really changes it.
        u.t.app.einstellungen.Vorbeleg_Aktiv = qint16(1 - option);
        Form2 f(u.t.app, u.verbindung);
        Tippen(f.Text1(0), ""); // an empty host is saved as typed
        // Surrounding spaces are kept in both file and memory, so the login is not trimmed.
        Tippen(f.Text1(1), " max ");
        Tippen(f.Text1(2), "Gehe1m!");
        for (int i = 3; i < 15; ++i)
            Tippen(f.Text1(i), QString("F%1").arg(i));
        QTest::mouseClick(f.Opt_EOrt(option), Qt::LeftButton);
        QTest::mouseClick(f.cmd_save(), Qt::LeftButton);
        // Speichern accepts the dialog.
        QCOMPARE(f.result(), int(QDialog::Accepted));

        const Einstellungsdatei datei = u.t.app.Einstellungs_Datei();
        QCOMPARE(datei.Einstellung_Lesen("SERVER"), "");
        QCOMPARE(datei.Einstellung_Lesen("LOGIN"), " max ");
        // The file holds the password encrypted and unlike the typed text; decryption gives the
        // typed text back, while memory keeps it in plain form.
        QVERIFY(datei.Einstellung_Lesen("PASSWORT") != "Gehe1m!");
        QCOMPARE(Text_Entschluesseln(datei.Einstellung_Lesen("PASSWORT")), "Gehe1m!");
        QCOMPARE(datei.Einstellung_Lesen("VORBELEG_AKTIV"), gespeichert);
        // File keys VORBELEG_0 to VORBELEG_11 hold fields Text1(3) to Text1(14), so VORBELEG_0
        // holds F3.
        for (int i = 0; i < 12; ++i)
            QCOMPARE(datei.Einstellung_Lesen(QString("VORBELEG_%1").arg(i)),
                     QString("F%1").arg(3 + i));

        const Einstellungen& e = u.t.app.einstellungen;
        QCOMPARE(e.Server_Host, "");
        QCOMPARE(e.Login, " max ");
        QCOMPARE(e.Passwort, "Gehe1m!");
        QCOMPARE(e.Vorbeleg_Aktiv, qint16(option));
        // Index 11, the last prefill value, came from Text1(14).
        QCOMPARE(e.Vorbeleg_Werte[11], "F14");
    }

    // A settings file too large to be read is kept aside by the save, which says so.
    void saving_over_an_oversized_file_says_so() {
        Umgebung u;
        const QString pfad = u.t.app.ordner.Settings_Pfad();
        // (1 << 20) + 1 = 1048577 bytes, one byte over 1 MiB.
        const QByteArray alt((1 << 20) + 1, ';');
        QVERIFY(Datei_Schreiben(pfad, alt));
        Form2 f(u.t.app, u.verbindung);
        Tippen(f.Text1(1), "max");
        QTest::mouseClick(f.cmd_save(), Qt::LeftButton);
        // The save still succeeds, with one warning as the only message.
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(u.t.meldungen.eintraege.size(), 1);
        QVERIFY(u.t.meldungen.eintraege[0].text.startsWith(
            "Die Einstellungsdatei war größer als 1 MiB"));
        QCOMPARE(u.t.meldungen.eintraege[0].symbol, Symbol::Ausruf);
        // The old bytes are found unchanged under the suffix .zu_gross, and a new settings file
        // holds the typed login.
        QCOMPARE(Datei_Lesen(pfad + ".zu_gross"), alt);
        QCOMPARE(u.t.app.Einstellungs_Datei().Einstellung_Lesen("LOGIN"), "max");
    }

    // "&Schließen" and the window's close box both drop what was typed.
    void closing_keeps_the_settings_data() {
        QTest::addColumn<bool>("knopf");
        // true closes by the Schließen button, false by close(), as the window's close box does.
        QTest::newRow("Schließen") << true;
        QTest::newRow("close box") << false;
    }
    void closing_keeps_the_settings() {
        QFETCH(bool, knopf);
        Umgebung u;
        u.t.app.einstellungen.Login = "alt";
        {
            // The dialog lives only in this block, so the checks below also cover whatever it does
            // when destroyed.
            Form2 f(u.t.app, u.verbindung);
            f.show();
            Tippen(f.Text1(1), "neu");
            QTest::mouseClick(f.Opt_EOrt(1), Qt::LeftButton);
            if (knopf)
                QTest::mouseClick(f.cmd_zurueck(), Qt::LeftButton);
            else
                f.close();
            // Both ways reject and hide the dialog.
            QCOMPARE(f.result(), int(QDialog::Rejected));
            QVERIFY(f.isHidden());
        }
        QCOMPARE(u.t.app.einstellungen.Login, "alt");
        // The clicked prefill option is dropped as well; the setting stays at 0.
        QCOMPARE(u.t.app.einstellungen.Vorbeleg_Aktiv, qint16(0));
        // No settings file is written at all.
        QVERIFY(!QFile::exists(u.t.app.ordner.Settings_Pfad()));
        // A new dialog loads from memory and shows the old values.
        Form2 wieder(u.t.app, u.verbindung);
        QCOMPARE(wieder.Text1(1)->text(), "alt");
        QVERIFY(wieder.Opt_EOrt(0)->isChecked());
    }

    void keyboard_order() {
        Umgebung u;
        Form2 f(u.t.app, u.verbindung);
        f.show();
        // Waits for the window to be active so key events reach the focused widget; focus then
        // starts on Opt_EOrt(0).
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTRY_COMPARE(QApplication::focusWidget(), f.Opt_EOrt(0));
        QStringList folge;
        // 19 Tab presses cover the 15 fields Text1(0) to Text1(14) and four buttons; Opt_EOrt(1)
        // is not among them.
        for (int i = 0; i < 19; ++i) {
            // Each press goes to whatever has focus now, and the name of the widget that receives
            // focus next is recorded.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            folge.append(QApplication::focusWidget()->objectName());
        }
        QStringList erwartet;
        for (int i = 0; i < 15; ++i)
            erwartet.append(QString("Text1(%1)").arg(i));
        erwartet << "cmd_Test"
                 << "cmd_save"
                 << "cmd_Stammdaten"
                 << "cmd_zurück";
        QCOMPARE(folge, erwartet);
    }

    // The test goes to the saved host with the typed login and password; the saved password
    // stays. The answer decides the message.
    void connection_test_data() {
        QTest::addColumn<QByteArray>("antwort");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Symbol>("symbol");
        QTest::newRow("ANTWORT1") << QByteArray("ANTWORT1")
                                  << "Verbindung zu ZORNA vorhanden, Login und Passwort OK"
                                  << Symbol::Information;
        QTest::newRow("ANTWORT0") << QByteArray("ANTWORT0")
                                  << "Verbindung zu ZORNA vorhanden, Login oder Passwort falsch"
                                  << Symbol::Ausruf;
        // An empty answer means the server sends nothing, so the dialog waits until it gives up.
        QTest::newRow("no answer") << QByteArray()
                                   << "Verbindung zu ZORNA vorhanden, aber ZORNA antwortet nicht. "
                                      "Grund unbekannt (alte ZORNA Version?)"
                                   << Symbol::Ausruf;
    }
    void connection_test() {
        QFETCH(QByteArray, antwort);
        QFETCH(QString, text);
        QFETCH(Symbol, symbol);
        Umgebung u;
        u.server.antwort = antwort;
        u.t.app.einstellungen.Login = "alt";
        u.t.app.einstellungen.Passwort = "altes";
        Form2 f(u.t.app, u.verbindung);
        f.show();
        // The typed host is not used: the request still reaches the loopback server behind the
        // saved host.
        Tippen(f.Text1(0), "nirgendwo.invalid");
        Tippen(f.Text1(1), "hans");
        Tippen(f.Text1(2), "neues");
        Qt::CursorShape beim_senden = Qt::ArrowCursor;
        // Runs when the server receives the request, that is while the dialog still waits, and
        // records the pointer shape at that moment.
        u.server.bei_anfrage = [&] { beim_senden = Zeiger_Ueber(f.Text1(1)); };
        // Times the whole click, since mouseClick returns only after the dialog has finished
        // waiting for the answer.
        QElapsedTimer uhr;
        uhr.start();
        QTest::mouseClick(f.cmd_Test(), Qt::LeftButton);
        const qint64 dauer = uhr.elapsed();

        QCOMPARE(u.server.anfragen.size(), 1);
        // Tab-separated fields: command, typed login, then the typed password encrypted.
        QCOMPARE(u.server.anfragen[0],
                 "MOBILE_TESTBUTTON\thans\t" + Text_Verschluesseln("neues").toLatin1());
        QCOMPARE(u.t.meldungen.eintraege.size(), 1);
        QCOMPARE(u.t.meldungen.eintraege[0].text, text);
        QCOMPARE(u.t.meldungen.eintraege[0].symbol, symbol);
        // Without an answer the wait lasts 5 to 6.5 s; with one it ends in under 2 s.
        if (antwort.isEmpty())
            QVERIFY2(dauer >= 5000 && dauer < 6500, qPrintable(QString::number(dauer)));
        else
            QVERIFY2(dauer < 2000, qPrintable(QString::number(dauer)));
        QCOMPARE(beim_senden, Qt::WaitCursor);
        QCOMPARE(Zeiger_Ueber(&f), Qt::ArrowCursor);
        // The typed login and password serve only the request: memory and file stay as they were.
        QCOMPARE(u.t.app.einstellungen.Passwort, "altes");
        QCOMPARE(u.t.app.einstellungen.Login, "alt");
        QVERIFY(!QFile::exists(u.t.app.ordner.Settings_Pfad()));
    }

    // An answer past 1 MiB ends the test at once; what was dropped is told once the pointer
    // is the normal one again, and nothing else.
    void oversized_answer_ends_the_connection_test() {
        Umgebung u;
        // 2 << 20 = 2097152 filler bytes after the answer word, twice the 1 MiB limit.
        u.server.antwort = "ANTWORT1\t" + QByteArray(2 << 20, 'x');
        Form2 f(u.t.app, u.verbindung);
        f.show();
        QElapsedTimer uhr;
        uhr.start();
        QTest::mouseClick(f.cmd_Test(), Qt::LeftButton);
        const qint64 dauer = uhr.elapsed();
        QCOMPARE(u.t.meldungen.eintraege.size(), 1);
        QCOMPARE(u.t.meldungen.eintraege[0].text,
                 "ZORNA hat eine Antwort von mehr als 1 MiB gesendet. Sie wurde verworfen "
                 "und die Verbindung getrennt.");
        QCOMPARE(u.t.meldungen.eintraege[0].symbol, Symbol::Ausruf);
        // Under 3 s shows the test ended early instead of waiting out the full answer.
        QVERIFY2(dauer < 3000, qPrintable(QString::number(dauer)));
        QCOMPARE(Zeiger_Ueber(&f), Qt::ArrowCursor);
        // After the oversized answer the connection is in the closed state.
        QCOMPARE(u.verbindung.Zustand(), int(Winsock_Klein::Geschlossen));
    }

    // Closing the dialog while the test waits for the answer ends the wait at once and without
    // a message; the pointer is the normal one again.
    void closing_ends_the_connection_test_data() {
        QTest::addColumn<bool>("knopf");
        QTest::newRow("Schließen") << true;
        QTest::newRow("close box") << false;
    }
    void closing_ends_the_connection_test() {
        QFETCH(bool, knopf);
        Umgebung u; // the server never answers
        Form2 f(u.t.app, u.verbindung);
        f.show();
        // Closes the dialog from inside the server callback, so the close happens while the dialog
        // waits for the answer.
        u.server.bei_anfrage = [&] {
            if (knopf)
                QTest::mouseClick(f.cmd_zurueck(), Qt::LeftButton);
            else
                f.close();
        };
        QElapsedTimer uhr;
        uhr.start();
        QTest::mouseClick(f.cmd_Test(), Qt::LeftButton);
        const qint64 dauer = uhr.elapsed();
        QCOMPARE(u.server.anfragen.size(), 1);
        QVERIFY(f.isHidden());
        QCOMPARE(f.result(), int(QDialog::Rejected));
        QCOMPARE(u.t.meldungen.Letzter_Text(), QString());
        // Under 2 s, far below the 5 s the dialog otherwise waits for a missing answer.
        QVERIFY2(dauer < 2000, qPrintable(QString::number(dauer)));
        QCOMPARE(Zeiger_Ueber(&f), Qt::ArrowCursor);
    }

    // Enter on a focused button presses it, as Space does; Enter in a text field presses none.
    void enter_presses_the_focused_button_data() {
        QTest::addColumn<QString>("fokus");
        QTest::addColumn<bool>("ziffernblock");
        QTest::addColumn<int>("ergebnis"); // -1: the dialog stays open
        QTest::newRow("Return on Speichern") << "cmd_save" << false << int(QDialog::Accepted);
        QTest::newRow("keypad Enter on Schließen")
            << QString::fromUtf8("cmd_zurück") << true << int(QDialog::Rejected);
        QTest::newRow("Return in a field") << "Text1(1)" << false << -1;
    }
    void enter_presses_the_focused_button() {
        QFETCH(QString, fokus);
        QFETCH(bool, ziffernblock);
        QFETCH(int, ergebnis);
        Umgebung u;
        Form2 f(u.t.app, u.verbindung);
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        auto* ziel = f.findChild<QWidget*>(fokus);
        // TabFocusReason gives the widget focus as if it had been reached by Tab.
        ziel->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), ziel);
        // Keypad Enter is Key_Enter with KeypadModifier, a different key from Return.
        if (ziffernblock)
            QTest::keyClick(ziel, Qt::Key_Enter, Qt::KeypadModifier);
        else
            QTest::keyClick(ziel, Qt::Key_Return);
        // Rows with -1 expect the dialog still visible; the others expect it closed with the given
        // result.
        QCOMPARE(f.isVisible(), ergebnis < 0);
        if (ergebnis >= 0)
            QCOMPARE(f.result(), ergebnis);
        // A settings file exists only after the dialog was accepted, that is after Speichern.
        QCOMPARE(QFile::exists(u.t.app.ordner.Settings_Pfad()), ergebnis == QDialog::Accepted);
    }

    void no_connection_data() {
        QTest::addColumn<bool>("test");
        QTest::newRow("connection test") << true;
        QTest::newRow("download") << false;
    }
    void no_connection() {
        QFETCH(bool, test);
        // Builds its own application and connection instead of Umgebung, so nothing listens on the
        // saved port.
        Test_Anwendung t;
        quint16 frei = 0;
        {
            Loopback_Server weg; // a port that was free a moment ago and is closed now
            frei = weg.Port();
        }
        t.app.einstellungen.Server_Host = "127.0.0.1";
        t.app.einstellungen.Server_Port = qint16(frei);
        Verbindung v(t.app);
        Form2 f(t.app, v);
        // The download refuses an empty login, so one is filled in to reach the connection
        // attempt.
        f.Text1(1)->setText("hans");
        QPushButton* knopf = test ? f.cmd_Test() : f.cmd_Stammdaten();
        // A second click while the first still waits for the connection is ignored.
        Qt::CursorShape beim_zweiten = Qt::ArrowCursor;
        // The check follows mouseClick at once, so this timer can only fire while the first click
        // is still being handled, which shows the handler keeps events running while it waits.
        QTimer::singleShot(300, &f, [&] {
            QTest::mouseClick(knopf, Qt::LeftButton);
            beim_zweiten = Zeiger_Ueber(&f);
        });
        QTest::mouseClick(knopf, Qt::LeftButton);
        // The second click came while the wait cursor still showed, and the single message shows
        // it added no second attempt.
        QCOMPARE(beim_zweiten, Qt::WaitCursor);
        QCOMPARE(t.meldungen.eintraege.size(), 1);
        QCOMPARE(t.meldungen.eintraege[0].text,
                 "Keine Verbindung zu ZORNA am Host: <127.0.0.1> über Port 4750");
        QCOMPARE(t.meldungen.eintraege[0].symbol, Symbol::Ausruf);
        QCOMPARE(Zeiger_Ueber(&f), Qt::ArrowCursor);
    }

    // Closing the dialog while the connection is still sought gives the attempt up at once,
    // without the message for a missing connection over the main form.
    void closing_ends_the_connection_wait_data() {
        QTest::addColumn<bool>("test");
        QTest::newRow("connection test") << true;
        QTest::newRow("download") << false;
    }
    void closing_ends_the_connection_wait() {
        QFETCH(bool, test);
        Test_Anwendung t;
        quint16 frei = 0;
        {
            Loopback_Server weg; // the attempt fails only after 2 to 3 s
            frei = weg.Port();
        }
        t.app.einstellungen.Server_Host = "127.0.0.1";
        t.app.einstellungen.Server_Port = qint16(frei);
        Verbindung v(t.app);
        Form2 f(t.app, v);
        f.show();
        f.Text1(1)->setText("hans");
        // Closes the dialog on the socket's first state change after the click; queued so the
        // close runs from the event loop rather than inside the socket's signal, single-shot so
        // later changes do nothing.
        connect(
            &v.Socket(), &Winsock_Klein::Zustand_Geaendert, &f, [&] { f.close(); },
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
        QElapsedTimer uhr;
        uhr.start();
        QTest::mouseClick(test ? f.cmd_Test() : f.cmd_Stammdaten(), Qt::LeftButton);
        const qint64 dauer = uhr.elapsed();
        QVERIFY(f.isHidden());
        QCOMPARE(t.meldungen.Letzter_Text(), QString());
        // Under 1.5 s, below the 2 to 3 s the failing attempt would take.
        QVERIFY2(dauer < 1500, qPrintable(QString::number(dauer)));
        QCOMPARE(Zeiger_Ueber(&f), Qt::ArrowCursor);
    }

    // The download checks the typed host and login before any network activity.
    void download_checks_the_fields_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("text");
        QTest::newRow("no host") << ""
                                 << "hans"
                                 << "Kein Computername eingetragen";
        QTest::newRow("no login") << "127.0.0.1"
                                  << ""
                                  << "Kein Login eingetragen";
        // With both fields empty only the host message appears, so the host is checked first and
        // the check stops there.
        QTest::newRow("neither") << ""
                                 << ""
                                 << "Kein Computername eingetragen";
    }
    void download_checks_the_fields() {
        QFETCH(QString, host);
        QFETCH(QString, login);
        QFETCH(QString, text);
        Umgebung u;
        Form2 f(u.t.app, u.verbindung);
        f.Text1(0)->setText(host);
        f.Text1(1)->setText(login);
        QTest::mouseClick(f.cmd_Stammdaten(), Qt::LeftButton);
        QCOMPARE(u.t.meldungen.eintraege.size(), 1);
        QCOMPARE(u.t.meldungen.eintraege[0].text, text);
        QCOMPARE(u.t.meldungen.eintraege[0].symbol, Symbol::Ausruf);
        QTest::qWait(50); // a connection attempt would reach the server within this time
        QCOMPARE(u.server.anfragen.size(), 0);
        QCOMPARE(u.verbindung.Zustand(), 0);
    }

    // The download sends the typed login and password to the saved host; the dispatcher
    // writes into the open dialog and leaves it alone once it is closed.
    void download_request_and_window() {
        Umgebung u;
        // The server's answer to the download request.
        u.server.antwort = "HIER_MOBIL_DB_7";
        u.t.app.einstellungen.Passwort = "altes";
        {
            Form2 f(u.t.app, u.verbindung);
            // A half-full bar, so the test can see the download reset it to 0.
            f.sevProgressBar1()->setMaximum(10);
            f.sevProgressBar1()->setValue(5);
            // The typed host differs from the saved one; the request still reaches the loopback
            // server.
            Tippen(f.Text1(0), "anderswo");
            Tippen(f.Text1(1), "hans");
            Tippen(f.Text1(2), "neu");
            QTest::mouseClick(f.cmd_Stammdaten(), Qt::LeftButton);
            QCOMPARE(f.sevProgressBar1()->value(), 0);
            QCOMPARE(u.server.anfragen.size(), 1);
            QTRY_COMPARE(u.server.anfragen[0],
                         "MOBIL_GET_DB\thans\t" + Text_Verschluesseln("neu").toLatin1());
            // The dispatcher fills the status label from the answer while the dialog is open;
            // QTRY_COMPARE polls until it does.
            QTRY_COMPARE(f.Label_Status()->text(), "7 / 10");
            QCOMPARE(Zeiger_Ueber(&f), Qt::ArrowCursor);
            // While the dialog exists, the dispatcher points at it.
            QCOMPARE(u.verbindung.Verteiler().Fenster(), &f);
        }
        // After the dialog is destroyed at the end of the block, the dispatcher holds no window.
        QCOMPARE(u.verbindung.Verteiler().Fenster(), nullptr);
        // The typed password was sent but never stored.
        QCOMPARE(u.t.app.einstellungen.Passwort, "altes");
    }
};

// QTEST_MAIN supplies main(); the .moc include is needed because the Q_OBJECT class is defined in
// this .cpp file.
QTEST_MAIN(TestSettingsForm)
#include "test_settings_form.moc"
