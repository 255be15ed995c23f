#include "entry/caption_field.h"
#include "entry/entry_form.h"
#include "frame/ansi_text.h"
#include "frame/crypt_text.h"
#include "link/protocol.h"
#include "link/test_server.h"
#include "support/temp_app.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

constexpr Feldgruppe E = Einsatzfelder;
constexpr Feldgruppe P = Patientenfelder;

using Schluessel = QList<std::pair<QString, QString>>;

// Types text as key events, one character each (also beyond ASCII, unlike keyClicks).
void Zeichen_Tippen(QWidget* w, const QString& text) {
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
}

// A form over fresh folders, with settings written before it loads and its hooks counted.
struct Formtest {
    explicit Formtest(const Schluessel& einstellungen = {}) {
        const Einstellungsdatei datei(t.app.ordner.Settings_Pfad());
        for (const auto& [schluessel, wert] : einstellungen)
            datei.Einstellung_Schreiben(schluessel, wert);
        t.app.Jetzt = [this] { return jetzt; };
        Form1_Anschluesse a;
        a.Grid_Verbergen = [this] { ++grid_verborgen; };
        a.Folgedialog_Oeffnen = [this] { ablauf << "folgedialog"; };
        a.Einstellungsdialog_Oeffnen = [this] { ablauf << "einstellungen"; };
        a.Stammdaten_Oeffnen = [this](Anwendung&) { ablauf << "db auf"; };
        a.Stammdaten_Schliessen = [this](Anwendung&) { ablauf << "db zu"; };
        form = std::make_unique<Form1>(t.app, a);
        ablauf.clear();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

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
        for (int i = 0; i <= position; ++i)
            QTest::keyClick(w, Qt::Key_Down);
    }

    void Leertaste(QWidget* w) {
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Space);
    }

    void Taste(int taste, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(taste), mod);
    }

    void An_Server(const Testserver& server) {
        t.app.einstellungen.Server_Host = QStringLiteral("127.0.0.1");
        t.app.einstellungen.Server_Port = qint16(server.Port());
    }

    Test_Anwendung t;
    QDateTime jetzt{QDate(2026, 12, 12), QTime(14, 3, 22)};
    std::unique_ptr<Form1> form;
    int grid_verborgen = 0;
    QStringList ablauf;
};

// The six tab-separated parts of a received request, once all of them are there.
QStringList Teile(const Testserver& server) {
    const QStringList teile = Ansi_Text(server.Empfangen).split(Protokoll::Feldtrenner);
    return teile.size() == 6 && !teile.last().isEmpty() ? teile : QStringList();
}

QStringList Entpacken(const QString& verschluesselt) {
    QStringList werte = Text_Entschluesseln(verschluesselt).split(Protokoll::Listentrenner);
    werte.removeLast();
    return werte;
}

QString Liste(const QStringList& werte) {
    return werte.join(Protokoll::Listentrenner) + Protokoll::Listentrenner;
}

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
    QStringList werte(109);
    for (int nr : {2, 10, 50, 54, 58, 62})
        werte[nr] = QStringLiteral("-1");
    for (int nr : {48, 52, 56, 60})
        werte[nr] = QStringLiteral("00:00");
    werte[21] = prefix;
    return werte;
}

QStringList Leere_Einsatzwerte() {
    QStringList werte(56);
    werte[16] = QStringLiteral("-1");
    return werte;
}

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
        Formtest f({{"SERVER", "127.0.0.1"},
                    {"LOGIN", "wache3"},
                    {"PASSWORT", Text_Verschluesseln("geheim")},
                    {"KARTEN_NR_PREFIX", "AB"}});
        Testserver server;
        f.An_Server(server);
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
        // A remark over two lines, the SR tick, the second "Ärzteteam", quick fills, "+5".
        f.Tippen(E, 14, "Patient liegt im Flur");
        QTest::keyClick(f.Eingabe(E, 14), Qt::Key_Return);
        Zeichen_Tippen(f.Eingabe(E, 14), "2. OG");
        f.Leertaste(f.Eingabe(E, 15));
        f.Waehlen(P, 10, 18);
        for (int nr : {47, 48, 20})
            QTest::mouseDClick(f.Eingabe(P, nr), Qt::LeftButton);
        QTest::mouseClick(f.form->Steuerelement(Tabziel::Knopf_Plus5), Qt::LeftButton);
        f.Leertaste(f.form->Check_Sonst(1));
        f.Leertaste(f.form->Check_Dispo());
        f.form->Setze_Text(E, 23, "O-815"); // a hidden field, as a lookup fills it

        QStringList einsatz = Leere_Einsatzwerte();
        QStringList patient = Leere_Patientenwerte(QString());
        for (const Eingabe& e : eingaben)
            (e.gruppe == E ? einsatz : patient)[e.nr] = e.gesendet;
        einsatz[14] = "Patient liegt im Flur\n2. OG";
        einsatz[15] = "1";
        einsatz[23] = "O-815";
        patient[10] = "18";
        patient[23] = "26"; // age computed on leaving the birth date
        patient[47] = "12.12.2026";
        patient[48] = "14:03";
        patient[20] = "12.12.2026 14:03";
        patient[18] = "12.12.2026 14:08";

        // The pointer while the socket changes state inside the send.
        QList<Qt::CursorShape> zeiger;
        const auto beobachter =
            connect(&f.form->Winsock().Socket(), &Winsock_Klein::Zustand_Geaendert, this,
                    [&] { zeiger << f.form->cursor().shape(); });
        f.Taste(Qt::Key_F3);
        disconnect(beobachter);
        QTRY_VERIFY(!Teile(server).isEmpty());
        QCOMPARE(server.Verbindungen, 1);
        QVERIFY(f.t.meldungen.eintraege.isEmpty()); // complete: no question
        QVERIFY(!zeiger.isEmpty());
        QVERIFY(std::all_of(zeiger.begin(), zeiger.end(),
                            [](Qt::CursorShape z) { return z == Qt::WaitCursor; }));
        QCOMPARE(f.form->cursor().shape(), Qt::ArrowCursor);

        const QStringList teile = Teile(server);
        QCOMPARE(teile[0], QStringLiteral("MOBILE_ERFASSUNG"));
        QCOMPARE(Text_Entschluesseln(teile[1]), QStringLiteral("wache3\tgeheim"));
        Listen_Vergleichen(Entpacken(teile[2]), einsatz);
        Listen_Vergleichen(Entpacken(teile[3]), patient);
        QCOMPARE(teile[4], QStringLiteral("010"));
        QCOMPARE(teile[5], QStringLiteral("1"));

        server.Gegenstelle()->write(Ansi_Bytes(
            Protokoll::Nachricht_Start + "ANTWORT_ERZEUGT\t4711\t12" + Protokoll::Nachricht_Ende));
        QTRY_COMPARE(f.t.meldungen.eintraege.size(), 1);
        const QString log = f.t.app.ordner.Log_Pfad();
        QCOMPARE(f.t.meldungen.Letzter_Text(),
                 "Einsatz erzeugt, LNr=4711\r\nArchiviert in Datei:\r\n" +
                     QDir::toNativeSeparators(log));
        QCOMPARE(f.t.meldungen.eintraege.last().symbol, Symbol::Information);

        QFile datei(log);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QString zeile = "12\t4711\t12.12.2026 14:03:22\twache3\t" + Liste(einsatz) + "\t" +
                              Text_Verschluesseln(Liste(patient)) + "\t010\r\n";
        QCOMPARE(datei.readAll(), Ansi_Bytes(zeile));
        QCOMPARE(f.form->Text(E, 12), QStringLiteral("Erika Mustermann")); // not cleared
    }
};

QTEST_MAIN(TestEntryForm)
#include "test_entry_form.moc"
