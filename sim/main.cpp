// zorna-sim: a stand-in ZORNA server for demonstration, training and end-to-end tests.
#include "request_handler.h"
#include "server.h"
#include "sim_log.h"
#include "sim_options.h"
#include "state_store.h"
#include "users.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {

// "HOST:PORT"; host may be "localhost", an IPv4 address or a bracketed IPv6 address.
bool Adresse_Lesen(const QString& text, Sim_Optionen& o) {
    // lastIndexOf finds the port's colon even inside an IPv6 address: "[::1]:4750" gives host
    // "::1" and port 4750.
    const qsizetype doppelpunkt = text.lastIndexOf(u':');
    bool zahl = false;
    // Without a colon, doppelpunkt is -1, mid takes the whole text as the port and left the whole
    // text as the host; the doppelpunkt > 0 check rejects it, as it rejects ":4750".
    const uint port = text.mid(doppelpunkt + 1).toUInt(&zahl);
    QString host = text.left(doppelpunkt);
    if (host.startsWith(u'[') && host.endsWith(u']'))
        host = host.mid(1, host.size() - 2);
    // QHostAddress parses only numeric addresses, so localhost is mapped by hand; any other name
    // gives a null address and fails the check.
    o.adresse = host == u"localhost" ? QHostAddress(QHostAddress::LocalHost) : QHostAddress(host);
    o.port = quint16(port);
    return doppelpunkt > 0 && zahl && port <= 65535 && !o.adresse.isNull();
}

int Fehler(const QString& text) {
    QTextStream(stderr) << "zorna-sim: " << text << Qt::endl;
    // Every setup failure in main leaves with exit code 2.
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    // The application name must be set before the data folder below is looked up, as that location
    // is derived from it.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zorna-sim"));

    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Stand-in ZORNA server: answers the requests of ZORNA Erfassung and keeps incidents, "
        "unit statuses and texts in DIR/zustand.db3; users in DIR/benutzer.txt."));
    p.addHelpOption();
    const QCommandLineOption listen(QStringLiteral("listen"),
                                    QStringLiteral("Address and port (default 127.0.0.1:4750; "
                                                   "port 0 picks a free one)."),
                                    QStringLiteral("HOST:PORT"), QStringLiteral("127.0.0.1:4750"));
    const QCommandLineOption daten(
        QStringLiteral("data"), QStringLiteral("State folder (default ~/.local/share/zorna-sim)."),
        QStringLiteral("DIR"));
    const QCommandLineOption masterdb(
        QStringLiteral("masterdb"),
        QStringLiteral("Master database to serve (default Stammdaten.db3 beside zorna-sim)."),
        QStringLiteral("FILE"));
    const QCommandLineOption schnell(QStringLiteral("fast"),
                                     QStringLiteral("No pauses between the database build steps."));
    const QCommandLineOption ausfuehrlich(
        QStringLiteral("verbose"),
        QStringLiteral("Log the incident and patient lists, texts and whereabouts in full "
                       "(patient data); passwords are never logged."));
    const QCommandLineOption leerlauf(
        QStringLiteral("idle-timeout"),
        QStringLiteral("Close a connection without traffic for S seconds (default 60)."),
        QStringLiteral("S"), QStringLiteral("60"));
    const QCommandLineOption hoechstens(
        QStringLiteral("max-connections"),
        QStringLiteral("Close further connections at once while N are open (default 64)."),
        QStringLiteral("N"), QStringLiteral("64"));
    const QCommandLineOption nie(QStringLiteral("never-answer"),
                                 QStringLiteral("Fault: accept requests and never answer."));
    const QCommandLineOption stueck(QStringLiteral("chunk"),
                                    QStringLiteral("Fault: send answers in pieces of N bytes."),
                                    QStringLiteral("N"));
    const QCommandLineOption pause(QStringLiteral("chunk-pause"),
                                   QStringLiteral("Pause between pieces (default 100)."),
                                   QStringLiteral("MS"), QStringLiteral("100"));
    const QCommandLineOption mitten(
        QStringLiteral("close-mid-answer"),
        QStringLiteral("Fault: close the connection in the middle of the last answer."));
    const QCommandLineOption unbekannt(
        QStringLiteral("unknown-keyword"),
        QStringLiteral("Fault: answer with a keyword no client knows."));
    const QCommandLineOption uebertreiben(
        QStringLiteral("overstate-size"),
        QStringLiteral("Fault: the database answer's size field announces 1000 bytes more than "
                       "the file has."));
    p.addOptions({listen, daten, masterdb, schnell, ausfuehrlich, leerlauf, hoechstens, nie, stueck,
                  pause, mitten, unbekannt, uebertreiben});
    // process answers --help itself and ends the program on unknown options.
    p.process(app);

    Sim_Optionen o;
    if (!Adresse_Lesen(p.value(listen), o))
        return Fehler(QStringLiteral("--listen expects HOST:PORT, not %1").arg(p.value(listen)));
    // Without --data, AppLocalDataLocation uses the application name set above.
    o.daten_ordner = p.isSet(daten)
                         ? p.value(daten)
                         : QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    o.stammdaten_datei = p.isSet(masterdb)
                             ? p.value(masterdb)
                             : QCoreApplication::applicationDirPath() + "/Stammdaten.db3";
    o.schnell = p.isSet(schnell);
    o.ausfuehrlich = p.isSet(ausfuehrlich);
    const double leerlauf_s = p.value(leerlauf).toDouble();
    o.grenzen.leerlauf_ms = int(leerlauf_s * 1000);
    // A value that is not a number becomes 0 and fails the N >= 1 check.
    o.grenzen.hoechste_verbindungen = p.value(hoechstens).toInt();
    if (!(leerlauf_s > 0 && leerlauf_s <= 86400) || o.grenzen.hoechste_verbindungen < 1)
        return Fehler(QStringLiteral("--idle-timeout expects 0 < S <= 86400 and "
                                     "--max-connections N >= 1"));
    o.stoerungen.nie_antworten = p.isSet(nie);
    // Without --chunk the value is empty and toInt gives 0, which Sendestuecke treats as no
    // chunking; a negative number acts the same.
    o.stoerungen.stueck_bytes = p.value(stueck).toInt();
    o.stoerungen.stueck_pause_ms = p.value(pause).toInt();
    o.stoerungen.mitten_schliessen = p.isSet(mitten);
    o.stoerungen.unbekanntes_stichwort = p.isSet(unbekannt);
    o.stoerungen.groesse_uebertreiben = p.isSet(uebertreiben);

    // mkpath also succeeds when the folder already exists, so only a failure to create it stops
    // the start.
    if (!QDir().mkpath(o.daten_ordner))
        return Fehler(QStringLiteral("cannot create %1").arg(o.daten_ordner));
    const Benutzerliste benutzer(o.daten_ordner + "/benutzer.txt");
    if (!benutzer.Anlegen_Falls_Fehlt())
        return Fehler(QStringLiteral("cannot write %1").arg(benutzer.Pfad()));
    Zustands_DB zustand;
    QString fehler;
    if (!zustand.Oeffnen(o.daten_ordner + "/zustand.db3", fehler))
        return Fehler(QStringLiteral("state database: %1").arg(fehler));

    // Log, handler and server are locals of main, so they outlive the event loop that app.exec
    // runs.
    Log_Ausgabe log(stdout, o.ausfuehrlich);
    Sim_Zentrale zentrale(benutzer, zustand, o.stammdaten_datei, o.schnell);
    Sim_Server server(zentrale, o.stoerungen, o.grenzen, log);
    // The logged port comes from server.Port() instead of o.port, which stays 0 when --listen asks
    // for a free port.
    if (!server.Starten(o.adresse, o.port))
        return Fehler(
            QStringLiteral("cannot listen on %1: %2").arg(p.value(listen), server.Fehler()));
    log.Zeile(QStringLiteral("Daten: %1, Stammdatenbank: %2")
                  .arg(QDir::toNativeSeparators(o.daten_ordner),
                       QDir::toNativeSeparators(o.stammdaten_datei)));
    log.Zeile(
        QStringLiteral("zorna-sim hört auf %1:%2").arg(o.adresse.toString()).arg(server.Port()));
    return app.exec();
}
