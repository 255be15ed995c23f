// Downloading a master database from zorna-sim until it is stored, against a bare socket read
// of the same answer bytes into a file. Each download runs in a child process of this program,
// so that its peak memory (VmHWM) is its own.
//
//   download_bench [--mb=N] [benchmark flags]      N megabytes, 100 by default
#include "frame/ansi_text.h"
#include "frame/application.h"
#include "link/connection.h"
#include "link/database_store.h"
#include "link/protocol.h"
#include "link/requests.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <unistd.h>

namespace {

const QString Login = QStringLiteral("demo"); // the sim's default user, allowed to download

// A memory figure of this process from /proc/self/status in kB: VmHWM (peak resident) or
// VmRSS (resident now).
qint64 Speicher_kB(const QByteArray& feld) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& zeile : status.readAll().split('\n'))
        if (zeile.startsWith(feld + ':'))
            return zeile.mid(feld.size() + 1).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Time, peak memory, bytes stored and the memory of the idle process before the request.
void Ergebnis_Ausgeben(qint64 ns, qint64 bytes, qint64 ruhe_kB) {
    std::printf("%lld %lld %lld %lld\n", static_cast<long long>(ns),
                static_cast<long long>(Speicher_kB("VmHWM")), static_cast<long long>(bytes),
                static_cast<long long>(ruhe_kB));
}

// Records the last message instead of showing it and ends the wait on it.
class Letzte_Meldung : public Meldungen {
public:
    void Zeigen(const QString& text, Symbol) override {
        letzte = text;
        bei_meldung();
    }
    bool Fragen(const QString&, Vorgabe) override { return false; }
    QString letzte;
    std::function<void()> bei_meldung = [] {};
};

// Child: the client's own path, request to "Datei übertragen!".
int Kind_Client(quint16 port, const QString& ordner) {
    Letzte_Meldung meldungen;
    Anwendung app(Ordner{ordner, ordner}, meldungen);
    app.einstellungen.Server_Host = QStringLiteral("127.0.0.1");
    app.einstellungen.Server_Port = qint16(port);
    Verbindung verbindung(app);
    Datenbank_Speicher_Anschliessen(verbindung.Verteiler(), app);
    QEventLoop schleife;
    meldungen.bei_meldung = [&] { schleife.quit(); };
    QTimer::singleShot(300000, &schleife, &QEventLoop::quit);

    const qint64 ruhe_kB = Speicher_kB("VmRSS");
    QElapsedTimer uhr;
    uhr.start();
    verbindung.Anfrage(Anfrage_Datenbank(Login, Login));
    if (meldungen.letzte.isEmpty())
        schleife.exec();
    const qint64 ns = uhr.nsecsElapsed();
    if (meldungen.letzte != QStringLiteral("Datei übertragen!")) {
        std::fprintf(stderr, "client: %s\n", qPrintable(meldungen.letzte));
        return 1;
    }
    Ergebnis_Ausgeben(ns, QFile(app.ordner.Stammdaten_Pfad()).size(), ruhe_kB);
    return 0;
}

// Child: the same request on a bare socket; every received byte goes straight into a file,
// which is flushed to disk like the client's, until the database answer's end marker.
int Kind_Roh(quint16 port, const QString& ordner, qint64 dateigroesse) {
    const QByteArray ende = Ansi_Bytes(Protokoll::Nachricht_Ende);
    QFile datei(ordner + QStringLiteral("/roh.bin"));
    const qint64 ruhe_kB = Speicher_kB("VmRSS");
    QElapsedTimer uhr;
    uhr.start();
    if (!datei.open(QIODevice::WriteOnly))
        return 1;
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!socket.waitForConnected(5000))
        return 1;
    socket.write(Ansi_Bytes(Anfrage_Datenbank(Login, Login)));
    qint64 empfangen = 0;
    QByteArray schluss;
    while (!(empfangen > dateigroesse && schluss.endsWith(ende))) {
        if (!socket.waitForReadyRead(60000))
            return 1;
        const QByteArray stueck = socket.readAll();
        datei.write(stueck);
        empfangen += stueck.size();
        schluss = (schluss + stueck).right(ende.size());
    }
    datei.flush();
    ::fsync(datei.handle());
    datei.close();
    Ergebnis_Ausgeben(uhr.nsecsElapsed(), empfangen, ruhe_kB);
    return 0;
}

// A master database of the given size: the SQLite header, then random bytes without the
// end marker (zorna-sim refuses to send a file containing it).
bool Datei_Erzeugen(const QString& pfad, qint64 groesse) {
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QByteArray block(1 << 20, Qt::Uninitialized);
    f.write(QByteArray("SQLite format 3\0", 16));
    for (qint64 rest = groesse - 16; rest > 0; rest -= block.size()) {
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(block.data()),
                                              block.size() / 4);
        block.replace('\x02', '\x01'); // no byte of the end marker starts it
        f.write(block.constData(), qMin<qint64>(rest, block.size()));
    }
    return f.size() == groesse;
}

struct Messung {
    qint64 ns = 0;
    qint64 spitze_kB = 0;
    qint64 bytes = 0;
    qint64 ruhe_kB = 0;

    qint64 Ueber_Ruhe_kB() const { return spitze_kB - ruhe_kB; }
};

struct Lauf {
    QTemporaryDir ordner;
    QProcess sim;
    quint16 port = 0;
    qint64 groesse = 0;
    QList<Messung> client, roh;

    bool Starten(qint64 mb) {
        groesse = mb << 20;
        const QString db = ordner.filePath(QStringLiteral("Stammdaten_Quelle.db3"));
        if (!Datei_Erzeugen(db, groesse))
            return false;
        const QString log = ordner.filePath(QStringLiteral("sim.log"));
        sim.setStandardOutputFile(log);
        sim.start(QStringLiteral(ZORNA_SIM_PFAD),
                  {QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"),
                   QStringLiteral("--data"), ordner.filePath(QStringLiteral("sim")),
                   QStringLiteral("--masterdb"), db, QStringLiteral("--fast")});
        const QRegularExpression bereit(QStringLiteral("127\\.0\\.0\\.1:(\\d+)"));
        for (int i = 0; i < 100 && port == 0; ++i) {
            QThread::msleep(50);
            QFile f(log);
            if (f.open(QIODevice::ReadOnly))
                if (const auto t = bereit.match(QString::fromUtf8(f.readAll())); t.hasMatch())
                    port = quint16(t.captured(1).toUInt());
        }
        return port != 0;
    }

    ~Lauf() {
        sim.terminate();
        sim.waitForFinished(3000);
    }

    // Runs this program once more as the child of the given kind.
    std::optional<Messung> Kind(const QString& art) {
        QTemporaryDir kind_ordner;
        QProcess p;
        p.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--kind=") + art, QString::number(port), kind_ordner.path(),
                 QString::number(groesse)});
        if (!p.waitForFinished(600000) || p.exitCode() != 0)
            return std::nullopt;
        const QList<QByteArray> w = p.readAllStandardOutput().trimmed().split(' ');
        return Messung{w.value(0).toLongLong(), w.value(1).toLongLong(), w.value(2).toLongLong(),
                       w.value(3).toLongLong()};
    }
};

void Messen(benchmark::State& state, Lauf& lauf, const QString& art, QList<Messung>& messungen) {
    for (auto _ : state) {
        const auto m = lauf.Kind(art);
        if (!m) {
            state.SkipWithError("child failed");
            return;
        }
        state.SetIterationTime(double(m->ns) / 1e9);
        messungen.append(*m);
    }
    const Messung& letzte = messungen.last();
    state.SetBytesProcessed(state.iterations() * lauf.groesse);
    state.counters["peak_MB"] = double(letzte.spitze_kB) / 1024.0;
    state.counters["peak_per_file"] = double(letzte.spitze_kB) * 1024.0 / double(lauf.groesse);
    state.counters["above_idle_MB"] = double(letzte.Ueber_Ruhe_kB()) / 1024.0;
}

// The largest peak above idle of the runs, in MB.
double Groesste_Ueber_Ruhe_MB(const QList<Messung>& m) {
    qint64 kB = 0;
    for (const Messung& x : m)
        kB = qMax(kB, x.Ueber_Ruhe_kB());
    return double(kB) / 1024.0;
}

double Median_s(QList<Messung> m) {
    std::sort(m.begin(), m.end(), [](const Messung& a, const Messung& b) { return a.ns < b.ns; });
    return m.isEmpty() ? 0 : double(m[m.size() / 2].ns) / 1e9;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication qt(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.value(1).startsWith(QStringLiteral("--kind="))) {
        const quint16 port = quint16(args.value(2).toUInt());
        return args[1] == QStringLiteral("--kind=client")
                   ? Kind_Client(port, args.value(3))
                   : Kind_Roh(port, args.value(3), args.value(4).toLongLong());
    }

    qint64 mb = 100;
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (QByteArray(argv[i]).startsWith("--mb="))
            mb = QByteArray(argv[i]).mid(5).toLongLong();
        else
            rest.push_back(argv[i]);
    }
    int rest_argc = int(rest.size());
    benchmark::Initialize(&rest_argc, rest.data());

    Lauf lauf;
    if (!lauf.Starten(mb)) {
        std::fprintf(stderr, "zorna-sim did not start\n");
        return 1;
    }
    // Both measurements in one run, against the same server and file.
    benchmark::RegisterBenchmark("bare_socket_to_file",
                                 [&](benchmark::State& s) { Messen(s, lauf, "roh", lauf.roh); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    benchmark::RegisterBenchmark(
        "client_download_stored",
        [&](benchmark::State& s) { Messen(s, lauf, "client", lauf.client); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    if (!lauf.client.isEmpty() && !lauf.roh.isEmpty()) {
        const double c = Median_s(lauf.client), r = Median_s(lauf.roh);
        qint64 spitze = 0;
        for (const Messung& m : lauf.client)
            spitze = qMax(spitze, m.spitze_kB);
        const double faktor = double(spitze) * 1024.0 / double(lauf.groesse);
        std::printf("file %lld MB: client median %.3f s, bare socket median %.3f s, ratio %.2f "
                    "(limit 1.1); client peak memory %.1f MB = %.2f x file; above the idle "
                    "client %.1f MB (limit 30), bare socket above idle %.1f MB\n",
                    static_cast<long long>(mb), c, r, r > 0 ? c / r : 0.0, double(spitze) / 1024.0,
                    faktor, Groesste_Ueber_Ruhe_MB(lauf.client), Groesste_Ueber_Ruhe_MB(lauf.roh));
    }
    return 0;
}
