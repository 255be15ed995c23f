/*
 * Tests the follow-up dialog's checks before sending, with no widgets or connection involved. Each
 * row fills an Aenderungs_Stand as the dialog would and passes it, with fixed credentials, to
 * Ausfuehren_Pruefen or Status_Holen_Pruefen. The test then compares the returned Pruefung's
 * request text, refusal message and symbol. In every row exactly one of request and message is
 * non-empty.
 */
#include "followup/followup_actions.h"
#include "frame/crypt_text.h"
#include "frame/settings.h"

#include <QtTest>

// Lets Symbol serve as a data column type for QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(Symbol)

namespace {

// The request text with {PW} standing for the scrambled password "geheim".
QString Mit_Passwort(QString anfrage) {
    // Expected requests carry a placeholder, so the table never holds the scrambled text; an empty
    // expectation stays empty.
    return anfrage.replace(QStringLiteral("{PW}"), Text_Verschluesseln(QStringLiteral("geheim")));
}

// Only login and password are set; the requests carry them as their third and fourth tab-separated
// fields.
Einstellungen Anmeldung() {
    Einstellungen e;
    e.Login = QStringLiteral("anna");
    e.Passwort = QStringLiteral("geheim");
    return e;
}

// Common head of each accepted status change for incident 17 and unit RTW 1; the rows append the
// target status.
const QString Statusaenderung = QString::fromUtf8("MOBILE_STATUSÄNDERUNG\t17\tanna\t{PW}\tRTW 1\t");
// %1 is the status shown, as parsed, and %2 the target status.
const QString Nicht_Moeglich = QString::fromUtf8("Statuswechsel von: %1 nach %2 ist nicht möglich");

} // namespace

class TestFollowupActions : public QObject {
    Q_OBJECT
private slots:
    // The checks of "Ausführen" in their order and the exact request of every action.
    void ausfuehren_data() {
        // An id of 0 or below means no incident chosen. aktion indexes the actions (0 close, 1
        // text, 2 whereabouts, 3 status, -1 none). option indexes the status options, with -1 for
        // none. em0 and em1 are the unit and status labels.
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("aktion");
        QTest::addColumn<QString>("text0");
        QTest::addColumn<QString>("text1");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("em0");
        QTest::addColumn<QString>("em1");
        QTest::addColumn<QString>("anfrage");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<Symbol>("symbol");

        // By the expected requests and messages, status options 0, 3, 4, 5 and 6 target status 1,
        // 4, 7, 8 and 6.
        const QString erst = QString::fromUtf8("Erst einen Einsatz auswählen");
        const QString kein_em = QStringLiteral("Kein EM von hier zu diesem Einsatz eingesetzt");
        const auto info = Symbol::Information;
        const auto ohne = Symbol::Keins;
        // clang-format off
        QTest::newRow("nothing chosen") << 0 << 3 << "" << "" << 3 << "" << "" << "" << erst << info;
        QTest::newRow("negative id") << -4 << 0 << "" << "" << -1 << "" << "" << "" << erst << info;
        QTest::newRow("no action") << 17 << -1 << "x" << "y" << 0 << "RTW 1" << "3" << ""
            << QString::fromUtf8("Eine Aktion auswählen") << info;
        QTest::newRow("close at once") << 17 << 0 << "" << "" << -1 << "" << ""
            << "MOBILE_ERFASS_EINSATZENDE\t17\tanna\t{PW}" << "" << ohne;
        QTest::newRow("text empty") << 17 << 1 << "" << "Klinik" << -1 << "" << ""
            << "" << "Kein Text!" << Symbol::Ausruf;
        // The text goes out exactly as typed, leading blank and embedded tab included.
        QTest::newRow("text as typed") << 17 << 1 << " versorgt\tmit Tab " << "Klinik" << -1 << "" << ""
            << "MOBILE_ERFASS_TEXT\t17\tanna\t{PW}\t versorgt\tmit Tab " << "" << ohne;
        QTest::newRow("whereabouts empty") << 17 << 2 << "Text" << "" << -1 << "" << ""
            << "" << "Kein Text!" << Symbol::Ausruf;
        QTest::newRow("whereabouts") << 17 << 2 << "Text" << QString::fromUtf8("Städt. Klinik") << -1 << "" << ""
            << QString::fromUtf8("MOBILE_ERFASS_VERBLEIB\t17\tanna\t{PW}\tStädt. Klinik") << "" << ohne;
        // With neither a status option nor a unit, the missing status is reported first.
        QTest::newRow("no status before no unit") << 17 << 3 << "" << "" << -1 << "" << ""
            << "" << QString::fromUtf8("Kein Status ausgewählt") << info;
        // With a status option but no unit, the unit is reported before the missing status fetch.
        QTest::newRow("no unit before no status") << 17 << 3 << "" << "" << 3 << "" << ""
            << "" << kein_em << info;
        QTest::newRow("status not fetched") << 17 << 3 << "" << "" << 3 << "RTW 1" << ""
            << "" << "Erst den aktuellen Status holen" << info;
        QTest::newRow("3 to 4") << 17 << 3 << "" << "" << 3 << "RTW 1" << "3"
            << Statusaenderung + "4" << "" << ohne;
        QTest::newRow("4 to 4") << 17 << 3 << "" << "" << 3 << "RTW 1" << "4"
            << "" << Nicht_Moeglich.arg(4).arg(4) << info;
        QTest::newRow("2 to 4") << 17 << 3 << "" << "" << 3 << "RTW 1" << "2"
            << "" << Nicht_Moeglich.arg(2).arg(4) << info;
        // A status label with no leading number counts as 0; 0 to 6 is accepted, 0 to 1 refused.
        QTest::newRow("text counts as 0, to 6") << 17 << 3 << "" << "" << 6 << "RTW 1" << "frei"
            << Statusaenderung + "6" << "" << ohne;
        QTest::newRow("text counts as 0, to 1") << 17 << 3 << "" << "" << 0 << "RTW 1" << "frei"
            << "" << Nicht_Moeglich.arg(0).arg(1) << info;
        QTest::newRow("9 to 6") << 17 << 3 << "" << "" << 6 << "RTW 1" << "9"
            << Statusaenderung + "6" << "" << ohne;
        QTest::newRow("9 to 7") << 17 << 3 << "" << "" << 4 << "RTW 1" << "9"
            << "" << Nicht_Moeglich.arg(9).arg(7) << info;
        // The leading blank and trailing text are skipped, so " 3 Anfahrt" reads as 3 and option 5
        // targets 8.
        QTest::newRow("leading number with text") << 17 << 3 << "" << "" << 5 << "RTW 1" << " 3 Anfahrt"
            << Statusaenderung + "8" << "" << ohne;
        // 2.5 rounds half to even, giving 2, and the message shows 2.
        QTest::newRow("half rounds to even") << 17 << 3 << "" << "" << 3 << "RTW 1" << "2.5"
            << "" << Nicht_Moeglich.arg(2).arg(4) << info;
        // Values outside 16 bits are refused, with the number shown unchanged, even past 32 bits.
        QTest::newRow("beyond 16 bits") << 17 << 3 << "" << "" << 6 << "RTW 1" << "40000"
            << "" << Nicht_Moeglich.arg(40000).arg(6) << info;
        QTest::newRow("below 16 bits") << 17 << 3 << "" << "" << 6 << "RTW 1" << "-32769"
            << "" << Nicht_Moeglich.arg(-32769).arg(6) << info;
        QTest::newRow("far beyond 32 bits") << 17 << 3 << "" << "" << 6 << "RTW 1" << "99999999999"
            << "" << Nicht_Moeglich.arg(QStringLiteral("99999999999")).arg(6) << info;
        QTest::newRow("negative in range") << 17 << 3 << "" << "" << 6 << "RTW 1" << "-1"
            << "" << Nicht_Moeglich.arg(-1).arg(6) << info;
        // clang-format on
    }
    void ausfuehren() {
        QFETCH(int, id);
        QFETCH(int, aktion);
        QFETCH(QString, text0);
        QFETCH(QString, text1);
        QFETCH(int, option);
        QFETCH(QString, em0);
        QFETCH(QString, em1);
        QFETCH(QString, anfrage);
        QFETCH(QString, meldung);
        QFETCH(Symbol, symbol);

        Aenderungs_Stand s;
        s.Auswahl_ID = id;
        // em0 fills both the chosen call name and its label.
        s.Auswahl_Rufname = em0;
        s.Rufname_Anzeige = em0;
        s.Status_Anzeige = em1;
        s.Aktion = aktion;
        s.Texte = {text0, text1};
        s.Status_Option = option;

        const Pruefung p = Ausfuehren_Pruefen(s, Anmeldung());
        QCOMPARE(p.anfrage, Mit_Passwort(anfrage));
        QCOMPARE(p.meldung, meldung);
        // Abgelehnt must hold exactly when a message is expected.
        QCOMPARE(p.Abgelehnt(), !meldung.isEmpty());
        QCOMPARE(p.symbol, symbol);
    }

    // "holen ...": an incident first, then a unit from here; the request names the unit shown.
    void status_holen_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("em0");
        QTest::addColumn<QString>("anfrage");
        QTest::addColumn<QString>("meldung");

        // The incident is checked before the unit.
        QTest::newRow("no incident") << 0 << "RTW 1"
                                     << "" << QString::fromUtf8("Erst einen Einsatz auswählen");
        QTest::newRow("no unit") << 17 << ""
                                 << ""
                                 << "Kein EM von hier zu diesem Einsatz eingesetzt";
        QTest::newRow("request") << 17 << "RTW 1"
                                 << "MOBILE_GET_STATUS\t17\tanna\t{PW}\tRTW 1"
                                 << "";
    }
    void status_holen() {
        QFETCH(int, id);
        QFETCH(QString, em0);
        QFETCH(QString, anfrage);
        QFETCH(QString, meldung);

        Aenderungs_Stand s;
        s.Auswahl_ID = id;
        s.Auswahl_Rufname = em0;
        s.Rufname_Anzeige = em0;
        const Pruefung p = Status_Holen_Pruefen(s, Anmeldung());
        QCOMPARE(p.anfrage, Mit_Passwort(anfrage));
        QCOMPARE(p.meldung, meldung);
        // Both refusals use the information symbol; a passed check shows none.
        QCOMPARE(p.symbol, meldung.isEmpty() ? Symbol::Keins : Symbol::Information);
    }
};

// No QApplication is created; these checks run on plain data.
QTEST_APPLESS_MAIN(TestFollowupActions)
#include "test_followup_actions.moc"
