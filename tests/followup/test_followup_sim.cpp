/*
 * Runs one full follow-up session against a simulated server process started for the test. An
 * incident is submitted first, then the follow-up dialog is opened on it and a row is selected.
 * Each later step picks an action option, fills its field if any, and saves. The message log is
 * checked after every step. The steps share the selected incident, so the order matters: fetch
 * status, change status, add a text, move the patient, close.
 */
#include "followup_fixture.h"

#include "../sim/sim_process.h"
#include "link/requests.h"

namespace {

// The first user of a fresh zorna-sim.
constexpr const char* Demo = "demo";

} // namespace

// The whole road against the real stand-in server: send an incident, choose it in the
// follow-up dialog, fetch and change the unit's status, add a text, move the patient, close.
class TestFollowupSim : public QObject {
    Q_OBJECT
private slots:
    void folgeaktionen() {
        Sim_Prozess sim;
        QVERIFY(sim.Laeuft());

        Dialog_Aufbau a(sim.Port());
        a.t.app.einstellungen.Login = Demo;
        a.t.app.einstellungen.Passwort = Demo;
        auto& meldungen = a.t.meldungen.eintraege;

        const Archiv_Eintrag einsatz{
            0,     0,          a.t.app.Jetzt(), "Markt", "1",           "Hann. Münden", "Brand",
            "Eva", "Beispiel", "03.04.1985",    "",      "80276000002", "RTW 1"};
        const QStringList einsatz_werte = Einsatz_Werte(einsatz);
        const QStringList patient_werte = Patient_Werte(einsatz);
        // Built from the same record, values and "000" code as the request below, so the archive
        // row the app holds and the submitted incident describe one incident.
        a.t.app.antwort.Archiv_Zeile =
            Archiv_Zeile_Bauen(einsatz.gesendet, Demo, einsatz_werte, patient_werte, "000");
        QCOMPARE(a.verbindung.Anfrage(
                     Anfrage_Erfassung(Demo, Demo, einsatz_werte, patient_werte, "000", "0")),
                 Verbindung::Ergebnis::Verbunden);
        // The reply arrives asynchronously, so this polls until the creation message appears; it
        // must be the only entry so far.
        QTRY_COMPARE(meldungen.size(), 1);
        QVERIFY2(meldungen[0].text.startsWith("Einsatz erzeugt, LNr="),
                 qPrintable(meldungen[0].text));

        a.Oeffnen();
        QCOMPARE(a.Grid()->rowCount(), 1);
        a.Zeile_Klicken(0);
        // A positive id shows the clicked grid row was bound to an incident.
        QVERIFY(a.dialog->Auswahl_ID() > 0);
        QCOMPARE(a.Label_EM(0), QStringLiteral("RTW 1"));

        a.Klicken("cmd_hole_Status");
        // A fresh unit on the server reports status 2; label 1 shows the status and label 0 the
        // unit.
        QTRY_COMPARE(a.Label_EM(1), QStringLiteral("2"));
        QCOMPARE(meldungen.last().text, QStringLiteral("Aktueller Status ist: 2"));

        // Option 3 is the status change; the status option is chosen by its index, not by its
        // value.
        a.Klicken("Opt_was(3)");
        a.Klicken("opt_Status(2)"); // "3"
        a.Klicken("cmd_save");
        QTRY_COMPARE(a.Label_EM(1), QStringLiteral("3"));
        QCOMPARE(meldungen.last().text, QString::fromUtf8("Status wurde geändert auf: 3"));

        // Option 1 takes its text from field 0 and option 2 from field 1, while option 0 closes
        // with no text.
        a.Klicken("Opt_was(1)");
        a.Tippen("Text1(0)", "Patient versorgt");
        a.Klicken("cmd_save");
        QTRY_COMPARE(meldungen.last().text,
                     QString::fromUtf8("Rückmeldung wurde zugefügt:\r\nPatient versorgt"));
        QCOMPARE(meldungen.last().symbol, Symbol::Information);

        a.Klicken("Opt_was(2)");
        a.Tippen("Text1(1)", QString::fromUtf8("Klinikum Göttingen"));
        a.Klicken("cmd_save");
        QTRY_COMPARE(meldungen.last().text,
                     QString::fromUtf8("Verbleib wurde geändert auf: Klinikum Göttingen"));

        a.Klicken("Opt_was(0)");
        a.Klicken("cmd_save");
        QTRY_COMPARE(meldungen.last().text, QStringLiteral("Einsatz wurde abgeschlossen"));
        QCOMPARE(meldungen.last().symbol, Symbol::Information);
        // Six entries: the creation message plus one for each of the five actions.
        QCOMPARE(meldungen.size(), 6);
    }
};

QTEST_MAIN(TestFollowupSim)
#include "test_followup_sim.moc"
