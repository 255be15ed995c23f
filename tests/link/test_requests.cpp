/*
 * Checks the request texts sent to the counterpart. Short follow-up requests are compared with
 * whole expected strings. The incident request is split into fields, decrypted and checked, then
 * compared with the archive line built from the same records.
 */
#include "frame/crypt_text.h"
#include "link/protocol.h"
#include "link/requests.h"

#include <QtTest>

class TestRequests : public QObject {
    Q_OBJECT
private slots:
    void follow_up_and_settings_requests_data() {
        QTest::addColumn<QString>("anfrage");
        QTest::addColumn<QString>("erwartet");
        // Requests carry the password as Text_Verschluesseln output, so the expectations are built
        // with it too.
        const QString pw = Text_Verschluesseln("geheim");
        const QString mueller = QString::fromUtf8("Müller");
        QTest::newRow("test button")
            << Anfrage_Testbutton(mueller, "geheim") << "MOBILE_TESTBUTTON\t" + mueller + "\t" + pw;
        QTest::newRow("get db") << Anfrage_Datenbank("l", "geheim") << "MOBIL_GET_DB\tl\t" + pw;
        QTest::newRow("get status") << Anfrage_Status(12, "l", "geheim", "RTW 1")
                                    << "MOBILE_GET_STATUS\t12\tl\t" + pw + "\tRTW 1";
        QTest::newRow("incident end")
            << Anfrage_Einsatzende(-7, "l", "geheim") << "MOBILE_ERFASS_EINSATZENDE\t-7\tl\t" + pw;
        // Free text is placed as it is, even with a tab that adds a field.
        QTest::newRow("text with a tab goes unchanged")
            << Anfrage_Text(12, "l", "geheim", "Lage\truhig")
            << "MOBILE_ERFASS_TEXT\t12\tl\t" + pw + "\tLage\truhig";
        QTest::newRow("whereabouts") << Anfrage_Verbleib(12, "l", "geheim", "Klinikum")
                                     << "MOBILE_ERFASS_VERBLEIB\t12\tl\t" + pw + "\tKlinikum";
        QTest::newRow("status change")
            << Anfrage_Statusaenderung(12, "l", "geheim", "RTW 1", 4)
            << QString::fromUtf8("MOBILE_STATUSÄNDERUNG\t12\tl\t") + pw + "\tRTW 1\t4";
    }
    void follow_up_and_settings_requests() {
        QFETCH(QString, anfrage);
        QFETCH(QString, erwartet);
        QCOMPARE(anfrage, erwartet);
    }

    void incident_request_and_its_archive_line() {
        // 56 incident and 109 patient fields stay empty except the few set here, one of which
        // holds CRLF.
        QStringList einsatz(56);
        einsatz[16] = "-1";
        einsatz[14] = "Zeile 1\r\nZeile 2";
        QStringList patient(109);
        patient[21] = "AB123";
        const QString anfrage = Anfrage_Erfassung("login", "pw", einsatz, patient, "000", "0");
        const QStringList teile = anfrage.split(u'\t');
        // Six fields means no tab leaks out of field two, which encrypts login and password joined
        // by a tab.
        QCOMPARE(teile.size(), 6);
        QCOMPARE(teile[0], QStringLiteral("MOBILE_ERFASSUNG"));
        QCOMPARE(Text_Entschluesseln(teile[1]), QStringLiteral("login\tpw"));
        const QString liste = Text_Entschluesseln(teile[2]);
        // Each of the 56 fields is followed by a separator, the last one included.
        QCOMPARE(liste.count(Protokoll::Listentrenner), 56);
        QVERIFY(liste.endsWith(Protokoll::Listentrenner));
        QCOMPARE(liste.split(Protokoll::Listentrenner).value(16), QStringLiteral("-1"));
        QCOMPARE(liste.split(Protokoll::Listentrenner).value(14), einsatz[14]);
        const QString patienten = Text_Entschluesseln(teile[3]);
        QCOMPARE(patienten.count(Protokoll::Listentrenner), 109);
        QCOMPARE(patienten.split(Protokoll::Listentrenner).value(21), QStringLiteral("AB123"));
        QCOMPARE(teile[4], QStringLiteral("000"));
        QCOMPARE(teile[5], QStringLiteral("0"));

        const QStringList archiv =
            Archiv_Zeile_Bauen(QDateTime(QDate(2026, 12, 5), QTime(14, 3, 22)), "login", einsatz,
                               patient, "010")
                .split(u'\t');
        // The archive line holds the formatted date and time, the login, the decrypted incident
        // list, the patient list still encrypted as in the request, and its own last field.
        QCOMPARE(archiv, (QStringList{"05.12.2026 14:03:22", "login", liste, teile[3], "010"}));
    }
};

QTEST_GUILESS_MAIN(TestRequests)
#include "test_requests.moc"
