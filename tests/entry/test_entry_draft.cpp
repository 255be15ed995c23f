#include "draft_input.h"
#include "frame/crypt_text.h"
#include "frame/settings.h"
#include "link/protocol.h"
#include "link/test_server.h"
#include "support/files.h"
#include "support/temp_app.h"

#include <QCheckBox>
#include <QFile>
#include <QProcess>
#include <QtTest>
#include <csignal>

namespace {

const QString Frage = QString::fromUtf8(
    "ZORNA Erfassung wurde zuletzt nicht ordnungsgemäß beendet, als die Maske noch nicht "
    "gesendete Eingaben enthielt.\r\nSollen diese Eingaben wiederhergestellt werden?");

// Every typed value is back in its field, the two ticks are set and nothing else is.
void Wiederhergestellt_Pruefen(Form1& f) {
    for (const Entwurfs_Eingabe& e : Entwurfs_Eingaben()) {
        if (!e.text.isEmpty())
            QCOMPARE(f.Text(e.gruppe, e.nr), e.text);
        QCOMPARE(f.Auswahl(e.gruppe, e.nr), e.auswahl);
    }
    QCOMPARE(f.Text(Einsatzfelder, 15), QStringLiteral("1"));
    QCOMPARE(f.Prefixfeld()->Text(), Entwurfs_Prefix);
    QCOMPARE(f.Check_Sonst(0)->isChecked(), false);
    QCOMPARE(f.Check_Sonst(1)->isChecked(), true);
    QCOMPARE(f.Check_Sonst(2)->isChecked(), false);
    QCOMPARE(f.Check_Dispo()->isChecked(), false);
}

} // namespace

class TestEntryDraft : public QObject {
    Q_OBJECT
private slots:
    // The real form in a child process, typed into and killed without a clean exit: the next
    // start asks (once) and refills every field, choice and tick.
    void killed_process_is_restored() {
        Test_Anwendung t;
        QProcess kind;
        kind.start(QStringLiteral(ZORNA_DRAFT_CHILD), {t.programm.path(), t.daten.path()});
        QVERIFY(kind.waitForStarted());
        while (!kind.readAllStandardOutput().contains("bereit"))
            QVERIFY(kind.waitForReadyRead(20000));
        ::kill(pid_t(kind.processId()), SIGKILL);
        QVERIFY(kind.waitForFinished());
        QCOMPARE(kind.exitStatus(), QProcess::CrashExit);

        t.meldungen.Naechste_Antwort(true);
        Form1 f(t.app);
        QCOMPARE(t.meldungen.eintraege.size(), 1);
        QCOMPARE(t.meldungen.eintraege[0].text, Frage);
        QCOMPARE(t.meldungen.eintraege[0].symbol, Symbol::Frage);
        Wiederhergestellt_Pruefen(f);
        // Still unsent: the draft stays for the next start.
        QVERIFY(QFile::exists(t.app.ordner.Entwurf_Pfad()));
    }

    // A clean exit, a cleared form and a declined offer leave no draft, so the next start asks
    // nothing and shows the empty form.
    void no_question_after_data() {
        QTest::addColumn<QString>("ende");
        QTest::newRow("closed") << "schliessen";
        QTest::newRow("cleared with F1, then killed") << "leeren";
        QTest::newRow("offer declined") << "ablehnen";
    }
    void no_question_after() {
        QFETCH(QString, ende);
        Test_Anwendung t;
        auto f = std::make_unique<Form1>(t.app);
        f->Entwurfs_Datei().Verzoegerung_ms = 10;
        f->show();
        Entwurf_Eintippen(*f);
        QTRY_VERIFY(QFile::exists(t.app.ordner.Entwurf_Pfad()));
        if (ende == "schliessen") {
            f->close();
        } else if (ende == "leeren") {
            QWidget* strasse = f->Feld(Einsatzfelder, 4)->Eingabe();
            strasse->setFocus();
            QTest::keyClick(strasse, Qt::Key_F1);
            QCOMPARE(f->Text(Einsatzfelder, 4), QString());
        } else {
            f.reset(); // no clean exit
            f = std::make_unique<Form1>(t.app);
            QCOMPARE(t.meldungen.eintraege.size(), 1);
            QCOMPARE(f->Text(Einsatzfelder, 4), QString());
            t.meldungen.eintraege.clear();
        }
        QVERIFY(!QFile::exists(t.app.ordner.Entwurf_Pfad()));
        f.reset();
        Form1 neu(t.app);
        QVERIFY(t.meldungen.eintraege.isEmpty());
        QCOMPARE(neu.Text(Einsatzfelder, 4), QString());
        QVERIFY(!neu.Check_Sonst(1)->isChecked());
    }

    // Content ZORNA confirmed is no unsent input: its draft goes; a change after it comes back.
    void confirmed_content_is_no_draft() {
        Test_Anwendung t;
        Testserver server;
        Form1 f(t.app);
        t.app.einstellungen.Server_Host = QStringLiteral("127.0.0.1");
        t.app.einstellungen.Server_Port = qint16(server.Port());
        f.Entwurfs_Datei().Verzoegerung_ms = 10;
        f.show();
        Entwurf_Eintippen(f);
        QTRY_VERIFY(QFile::exists(t.app.ordner.Entwurf_Pfad()));
        t.meldungen.Naechste_Antwort(true); // should "Einsatz absenden?" be asked
        f.Einsatz_Senden();
        QTRY_VERIFY(server.Gegenstelle() && !server.Empfangen.isEmpty());
        QVERIFY(QFile::exists(t.app.ordner.Entwurf_Pfad())); // sent, not yet confirmed
        server.Gegenstelle()->write(
            (Protokoll::Nachricht_Start + "ANTWORT_ERZEUGT\t4711\t12" + Protokoll::Nachricht_Ende)
                .toLatin1());
        QTRY_VERIFY(!QFile::exists(t.app.ordner.Entwurf_Pfad()));
        QTest::keyClicks(f.Feld(Einsatzfelder, 4)->Eingabe(), QStringLiteral(" 5"));
        QTRY_VERIFY(QFile::exists(t.app.ordner.Entwurf_Pfad()));
    }

    // Typing something and taking it back leaves nothing to keep.
    void back_to_the_start_removes_the_draft() {
        Test_Anwendung t;
        Form1 f(t.app);
        f.Entwurfs_Datei().Verzoegerung_ms = 10;
        f.show();
        QWidget* strasse = f.Feld(Einsatzfelder, 4)->Eingabe();
        strasse->setFocus();
        QTest::keyClicks(strasse, QStringLiteral("ab"));
        QTRY_VERIFY(QFile::exists(t.app.ordner.Entwurf_Pfad()));
        QTest::keyClick(strasse, Qt::Key_Backspace);
        QTest::keyClick(strasse, Qt::Key_Backspace);
        QTRY_VERIFY(!QFile::exists(t.app.ordner.Entwurf_Pfad()));
    }

    // The password lives in the settings only; the draft holds neither it nor its stored form.
    void draft_never_holds_the_password() {
        Test_Anwendung t;
        const QString passwort = QStringLiteral("Geheim-4711");
        const Einstellungsdatei datei(t.app.ordner.Settings_Pfad());
        datei.Einstellung_Schreiben(QStringLiteral("PASSWORT"), Text_Verschluesseln(passwort));
        const QString gespeichert = datei.Einstellung_Lesen(QStringLiteral("PASSWORT"));
        QVERIFY(!gespeichert.isEmpty());
        Form1 f(t.app);
        QCOMPARE(t.app.einstellungen.Passwort, passwort);
        f.Entwurfs_Datei().Verzoegerung_ms = 10;
        f.show();
        Entwurf_Eintippen(f);
        QTRY_VERIFY(QFile::exists(t.app.ordner.Entwurf_Pfad()));
        const QByteArray entwurf = Datei_Lesen(t.app.ordner.Entwurf_Pfad());
        QVERIFY(entwurf.contains("Muster"));
        QVERIFY(!entwurf.contains(passwort.toUtf8()));
        QVERIFY(!entwurf.contains(gespeichert.toUtf8()));
    }
};

QTEST_MAIN(TestEntryDraft)
#include "test_entry_draft.moc"
