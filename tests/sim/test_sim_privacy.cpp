/*
 * Checks that zorna-sim keeps passwords out of its log and keeps its sensitive files readable only
 * by their owner. log_keeps_secrets appends user anna to the sim's benutzer.txt, then sends each
 * case from Anfragen() raw on a socket of its own. It waits for each request to be logged before
 * sending the next, so the incident exists before the requests that name id 1. The finished log is
 * then searched for every password form, and the patient name is counted with and without
 * --verbose.
 */
#include "frame/crypt_text.h"
#include "link/protocol.h"
#include "sim_process.h"

#include <QFile>
#include <QTcpSocket>
#include <QtTest>

using namespace Protokoll;

namespace {

// Distinct values, so each one's appearances in the log can be searched and counted.
const QString Login = QStringLiteral("anna");
const QString Passwort = QStringLiteral("Geheimwort7");
const QString Name = QStringLiteral("Mustermann");

// Every form in which the password travels: plain, scrambled alone, scrambled in a login block.
const QStringList Passwortformen = {Passwort, Text_Verschluesseln(Passwort),
                                    Text_Verschluesseln(Login + Feldtrenner + Passwort)};

// name labels a failure report; bytes are sent exactly as they are.
struct Anfrage_Fall {
    const char* name;
    QByteArray bytes;
};

// Well-formed requests of the user, then malformed ones that move the password out of its
// field. The incident created first gets id 1.
QList<Anfrage_Fall> Anfragen() {
    // pw is the scrambled password as it travels outside the login block. The patient list carries
    // Name at index 1.
    const QString pw = Text_Verschluesseln(Passwort);
    const QString patient = Liste(109, {{0, "Erika"}, {1, Name}});
    // The incident comes first so that the text and whereabouts requests for id 1 refer to it. The
    // later cases shift the scrambled password into other fields, by a tab in the login, a missing
    // login or an unknown keyword.
    return {
        {"incident", Erfassung_Bytes(Login, Passwort, Liste(56, {{4, "Gasse"}}), patient)},
        {"text", Anfrage_Bytes({MOBILE_ERFASS_TEXT, "1", Login, pw, Name + " wartet"})},
        {"text with a tab", Anfrage_Bytes({MOBILE_ERFASS_TEXT, "1", Login, pw, "Frau", Name})},
        {"whereabouts", Anfrage_Bytes({MOBILE_ERFASS_VERBLEIB, "1", Login, pw, "Klinik " + Name})},
        {"test button", Anfrage_Bytes({MOBILE_TESTBUTTON, Login, pw})},
        {"login with a tab", Anfrage_Bytes({MOBILE_TESTBUTTON, "an\tna", pw})},
        {"login missing", Anfrage_Bytes({MOBILE_TESTBUTTON, pw})},
        {"login missing before a text",
         Anfrage_Bytes({MOBILE_ERFASS_TEXT, "1", pw, "Notiz", "zwei"})},
        {"unknown keyword", Anfrage_Bytes({"MOBILE_TESTKNOPF", Login, pw})},
        {"login block without tab",
         Anfrage_Bytes({MOBILE_ERFASSUNG, pw, Text_Verschluesseln(Liste(56)),
                        Text_Verschluesseln(patient), "000", "0"})},
        {"login block with a tabbed login",
         Erfassung_Bytes("an\tna", Passwort, Liste(56), patient)},
    };
}

} // namespace

class TestSimPrivacy : public QObject {
    Q_OBJECT
private slots:
    // No password shows in the log in any form, whatever the request looks like; patient
    // names show only with --verbose.
    void log_keeps_secrets_data() {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<bool>("namen_im_log");
        QTest::newRow("default") << QStringList{} << false;
        QTest::newRow("verbose") << QStringList{"--verbose"} << true;
    }
    void log_keeps_secrets() {
        QFETCH(QStringList, argumente);
        QFETCH(bool, namen_im_log);
        Sim_Prozess sim(argumente);
        QVERIFY(sim.Laeuft());
        // Opened in append mode so that users already in the file stay. The line is login,
        // password and 1, tab-separated, in UTF-8.
        QFile benutzer(sim.Ordner() + "/benutzer.txt");
        QVERIFY(benutzer.open(QIODevice::Append | QIODevice::Text));
        benutzer.write((Login + '\t' + Passwort + "\t1\n").toUtf8());
        benutzer.close();

        const QList<Anfrage_Fall> anfragen = Anfragen();
        for (qsizetype i = 0; i < anfragen.size(); ++i) {
            QTcpSocket socket;
            socket.connectToHost("127.0.0.1", sim.Port());
            QVERIFY(socket.waitForConnected(5000));
            socket.write(anfragen[i].bytes);
            // Each case must add exactly one " <- " log entry before the next is sent. A timeout
            // names the case.
            QTRY_VERIFY2(sim.Anzahl(" <- ") == i + 1, anfragen[i].name);
        }
        const QString log = sim.Log();
        // Both answers must be logged, which proves the incident and a text were actually handled
        // and the log is not just empty.
        QVERIFY2(log.contains("-> ANTWORT_ERZEUGT"), qPrintable(log));
        QVERIFY2(log.contains(QString::fromUtf8("-> ANTWORT_ZUGEFÜGT")), qPrintable(log));
        for (const QString& form : Passwortformen)
            QVERIFY2(!log.contains(form), qPrintable(form + " in\n" + log));
        // Without --verbose the name must never appear; with it, it appears a fixed number of
        // times.
        QCOMPARE(log.count(Name), namen_im_log ? 7 : 0);
    }

    // The users file holds passwords, the state database patient data: only their owner may
    // read them.
    void files_are_private_data() {
        QTest::addColumn<QString>("datei");
        QTest::newRow("users") << "benutzer.txt";
        QTest::newRow("state") << "zustand.db3";
    }
    void files_are_private() {
        QFETCH(QString, datei);
        Sim_Prozess sim;
        QVERIFY(sim.Laeuft());
        // Masks out the group and other read and write bits; none may be set.
        QCOMPARE(QFile::permissions(sim.Ordner() + "/" + datei) &
                     (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                 QFile::Permissions{});
    }
};

QTEST_GUILESS_MAIN(TestSimPrivacy)
#include "test_sim_privacy.moc"
