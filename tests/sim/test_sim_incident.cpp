#include "entry/incident_sending.h"
#include "link/protocol.h"
#include "link/requests.h"
#include "sim_process.h"
#include "support/files.h"
#include "support/temp_app.h"

#include <QFile>
#include <QtTest>

namespace {

const QString Demo = QStringLiteral("demo");

// The texts the user reads, written out here.
const QString Wartet = QStringLiteral("Gesendet 14:05:12 – warte auf Bestätigung …");
const QString Unbestaetigt = QStringLiteral("Keine Bestätigung von ZORNA – gesendet 14:05:12");
const QString Nicht_Bestaetigt_Meldung = QStringLiteral(
    "ZORNA hat den um 14:05:12 gesendeten Einsatz nicht bestätigt.\r\n\r\n"
    "Der Einsatz kann in ZORNA angekommen sein oder auch nicht. Das Formular ist unverändert."
    "\r\n\r\nSie können ihn mit (F3) nochmals senden oder bei der Leitstelle nachfragen, ob er "
    "angekommen ist.");
const QString Frage_Wartet = QStringLiteral(
    "Ein Einsatz wartet seit 14:05:12 auf die Bestätigung von ZORNA.\r\n"
    "Wird er jetzt gesendet, kann ZORNA ihn doppelt anlegen.\r\n\r\nTrotzdem senden?");
const QString Frage_Bestaetigt = QStringLiteral(
    "Dieser Einsatz ist bereits als LNr %1 bestätigt und seitdem unverändert.\r\n"
    "Wird er jetzt gesendet, kann ZORNA ihn doppelt anlegen.\r\n\r\nTrotzdem senden?");

// The incident sender of the client's core, pointed at a zorna-sim with the given faults,
// logged in as demo, at a fixed time.
struct Versandtest {
    explicit Versandtest(const QStringList& argumente) : sim(argumente) {
        t.app.einstellungen.Server_Host = QStringLiteral("127.0.0.1");
        t.app.einstellungen.Server_Port = qint16(sim.Port()); // ports above 32767 wrap and back
        t.app.einstellungen.Login = Demo;
        t.app.einstellungen.Passwort = Demo;
        t.app.Jetzt = [this] { return jetzt; };
    }

    // An incident whose street is its content.
    Einsatzversand::Ergebnis Senden(const QString& strasse) {
        return versand.Senden([&] {
            QStringList einsatz(56);
            einsatz[4] = strasse;
            einsatz[11] = QStringLiteral("Sturz");
            const QStringList patient(109);
            return Erfassung{Anfrage_Erfassung(Demo, Demo, einsatz, patient, "000", "0"),
                             Archiv_Zeile_Bauen(jetzt, Demo, einsatz, patient, "000"), strasse};
        });
    }
    QString Stand() const { return Sendestand_Text(versand.Stand()); }
    const Meldungs_Rekorder::Eintrag& Letzte() const { return t.meldungen.eintraege.last(); }

    Sim_Prozess sim;
    Test_Anwendung t;
    QDateTime jetzt{QDate(2026, 12, 12), QTime(14, 5, 12)};
    Einsatzversand versand{t.app};
};

// Log.dat's records as id|lnr|street.
QStringList Archivierte_Strassen(const QString& pfad) {
    QStringList ergebnis;
    const QString inhalt = QString::fromLatin1(Datei_Lesen(pfad));
    for (const QString& zeile : inhalt.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const QStringList f = zeile.split(u'\t');
        ergebnis << f.value(0) + "|" + f.value(1) + "|" + f.value(4).split(QChar(7)).value(4);
    }
    return ergebnis;
}

} // namespace

class TestSimIncident : public QObject {
    Q_OBJECT
private slots:
    // A server that takes the request and never answers: after the bound the user is told,
    // the state says so, nothing is archived, and sending again needs no question.
    void never_answered() {
        Versandtest v({"--never-answer"});
        QVERIFY(v.sim.Laeuft());
        v.versand.Frist_ms = 200;
        QCOMPARE(v.Senden("Markt"), Einsatzversand::Ergebnis::Gesendet);
        QCOMPARE(v.Stand(), Wartet);
        QVERIFY(v.t.meldungen.eintraege.isEmpty());
        QTRY_COMPARE(v.t.meldungen.eintraege.size(), 1);
        QCOMPARE(v.Letzte().text, Nicht_Bestaetigt_Meldung);
        QCOMPARE(v.Letzte().symbol, Symbol::Ausruf);
        QCOMPARE(v.versand.Stand().art, Sendestand::Art::Unbestaetigt);
        QCOMPARE(v.Stand(), Unbestaetigt);
        QVERIFY(v.sim.Log().contains("MOBILE_ERFASSUNG"));
        QVERIFY(!QFile::exists(v.t.app.ordner.Log_Pfad()));
        QVERIFY(v.versand.Nochmals_Erlaubt("Markt"));
        QCOMPARE(v.t.meldungen.eintraege.size(), 1);
    }

    // A connection that ends in the middle of the answer is reported at once, not after the
    // bound.
    void closed_before_the_answer() {
        Versandtest v({"--close-mid-answer"});
        QVERIFY(v.sim.Laeuft());
        QCOMPARE(v.Senden("Markt"), Einsatzversand::Ergebnis::Gesendet);
        QTRY_COMPARE(v.t.meldungen.eintraege.size(), 1);
        QCOMPARE(v.Letzte().text, Nicht_Bestaetigt_Meldung);
        QCOMPARE(v.Stand(), Unbestaetigt);
        QVERIFY(!QFile::exists(v.t.app.ordner.Log_Pfad()));
    }

    // Sending while a send waits asks first, naming since when, with No preset; the answer
    // decides.
    void question_while_waiting() {
        Versandtest v({"--never-answer"});
        QVERIFY(v.sim.Laeuft());
        QCOMPARE(v.Senden("Markt"), Einsatzversand::Ergebnis::Gesendet);
        for (const bool ja : {false, true}) {
            v.t.meldungen.Naechste_Antwort(ja);
            QCOMPARE(v.versand.Nochmals_Erlaubt("Hafen"), ja);
            QCOMPARE(v.Letzte().text, Frage_Wartet);
            QCOMPARE(v.Letzte().symbol, Symbol::Frage);
            QCOMPARE(v.Letzte().vorgabe, Vorgabe::Nein);
        }
        QCOMPARE(v.t.meldungen.eintraege.size(), 2);
    }

    // Two incidents sent back to back, the second before the first is answered: each
    // confirmation archives its own request's line, and a confirmed content asks before it
    // goes again.
    void back_to_back() {
        Versandtest v({"--chunk", "3", "--chunk-pause", "50"});
        QVERIFY(v.sim.Laeuft());
        QCOMPARE(v.Senden("Markt 1"), Einsatzversand::Ergebnis::Gesendet);
        QCOMPARE(v.Senden("Hafen 2"), Einsatzversand::Ergebnis::Gesendet);
        QVERIFY(v.t.meldungen.eintraege.isEmpty()); // the first still waits
        v.jetzt = v.jetzt.addSecs(1);
        QTRY_COMPARE(v.t.meldungen.eintraege.size(), 2);
        QVERIFY(v.t.meldungen.eintraege[0].text.startsWith("Einsatz erzeugt, LNr="));
        QVERIFY(v.t.meldungen.eintraege[1].text.startsWith("Einsatz erzeugt, LNr="));

        const QString server = Sql_Wert(
            v.sim.Zustand_Pfad(), "SELECT group_concat(id || '|' || lnr || '|' || strasse, ';') "
                                  "FROM (SELECT * FROM einsatz ORDER BY id)");
        QStringList erwartet = server.split(u';');
        QCOMPARE(erwartet.size(), 2);
        QStringList archiviert = Archivierte_Strassen(v.t.app.ordner.Log_Pfad());
        archiviert.sort();
        erwartet.sort();
        QCOMPARE(archiviert, erwartet);

        const auto lnr = [&](const QString& strasse) {
            return Sql_Wert(v.sim.Zustand_Pfad(),
                            "SELECT lnr FROM einsatz WHERE strasse = '" + strasse + "'");
        };
        QCOMPARE(v.Stand(), "Bestätigt 14:05:13 – LNr " + lnr("Hafen 2"));
        for (const QString strasse : {"Markt 1", "Hafen 2"}) {
            QVERIFY(!v.versand.Nochmals_Erlaubt(strasse));
            QCOMPARE(v.Letzte().text, Frage_Bestaetigt.arg(lnr(strasse)));
            QCOMPARE(v.Letzte().vorgabe, Vorgabe::Nein);
        }
        const qsizetype vorher = v.t.meldungen.eintraege.size();
        QVERIFY(v.versand.Nochmals_Erlaubt("Markt 2"));
        QCOMPARE(v.t.meldungen.eintraege.size(), vorher);
    }
};

QTEST_GUILESS_MAIN(TestSimIncident)
#include "test_sim_incident.moc"
