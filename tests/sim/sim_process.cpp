/*
 * Runs the simulator executable as a child process inside a temporary folder and gives tests
 * helpers to talk to it and inspect it. The constructor starts it on a system-chosen loopback port
 * and polls its log until the port is announced. Log, Speicher_kB and Rechenzeit_s read the log
 * and the /proc entries while it runs, and the destructor stops it. Free functions build protocol
 * requests, send them over a raw socket, split replies at end markers and read single SQLite
 * values.
 */
#include "sim_process.h"

#include "frame/ansi_text.h"
#include "frame/crypt_text.h"
#include "link/protocol.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTest>
#include <csignal>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

Sim_Prozess::Sim_Prozess(const QStringList& weitere_argumente, bool schnell, int deskriptoren) {
    QDir(m_Ordner.path()).mkdir("master");
    // Runs in the child before exec: PR_SET_PDEATHSIG kills it when the parent dies, and a
    // positive deskriptoren caps both the soft and hard open-file limits.
    m_Prozess.setChildProcessModifier([deskriptoren] {
        prctl(PR_SET_PDEATHSIG, SIGKILL); // a test that crashes takes its server along
        if (deskriptoren > 0) {
            const rlimit grenze{rlim_t(deskriptoren), rlim_t(deskriptoren)};
            setrlimit(RLIMIT_NOFILE, &grenze);
        }
    });
    m_Prozess.setStandardOutputFile(m_Ordner.filePath("sim.log"));
    // Port 0 lets the system pick a free port, which the simulator reports in its log.
    QStringList argumente{"--listen",      "127.0.0.1:0", "--data",
                          m_Ordner.path(), "--masterdb",  Stammdaten_Pfad()};
    if (schnell)
        argumente += "--fast";
    m_Prozess.start(ZORNA_SIM_PFAD, argumente + weitere_argumente);
    // If no matching log line appears within 5 s, m_Port is not assigned; each poll rereads the
    // whole log.
    const QRegularExpression bereit(QStringLiteral("hört auf 127\\.0\\.0\\.1:(\\d+)"));
    QRegularExpressionMatch treffer;
    if (QTest::qWaitFor([&] { return (treffer = bereit.match(Log())).hasMatch(); }, 5000))
        m_Port = quint16(treffer.captured(1).toUInt());
}

// Sends SIGTERM first; after 3 s without exit the process is killed and waited for again.
Sim_Prozess::~Sim_Prozess() {
    m_Prozess.terminate();
    if (!m_Prozess.waitForFinished(3000))
        m_Prozess.kill();
    m_Prozess.waitForFinished(3000);
}

QString Sim_Prozess::Log() const {
    QFile datei(m_Ordner.filePath("sim.log"));
    return datei.open(QIODevice::ReadOnly) ? QString::fromUtf8(datei.readAll()) : QString();
}

qint64 Sim_Prozess::Speicher_kB() const {
    QFile status(QStringLiteral("/proc/%1/status").arg(m_Prozess.processId()));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // Gives -1 when the status file cannot be opened and 0 when the VmRSS line is missing, since
    // an empty capture converts to 0.
    const QRegularExpression rss(QStringLiteral("VmRSS:\\s+(\\d+) kB"));
    return rss.match(QString::fromLatin1(status.readAll())).captured(1).toLongLong();
}

double Sim_Prozess::Rechenzeit_s() const {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(m_Prozess.processId()));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // After the name in parentheses: state is field 3, utime and stime are fields 14 and 15.
    const QByteArray text = stat.readAll();
    // Splitting after the last ')' copes with spaces in the process name; index 0 is then field 3,
    // so indices 11 and 12 are utime and stime.
    const QList<QByteArray> felder = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // Ticks divided by ticks per second: 250 ticks at 100 per second give 2.5 s.
    return double(felder.value(11).toLongLong() + felder.value(12).toLongLong()) /
           double(sysconf(_SC_CLK_TCK));
}

QByteArray Anfrage_Bytes(const QStringList& teile) {
    return Ansi_Bytes(teile.join(Protokoll::Feldtrenner));
}

// Each value, including the last, is followed by the separator, and missing indices add empty
// values: anzahl 3 with only index 1 set gives empty, value, empty.
QString Liste(int anzahl, const QMap<int, QString>& werte) {
    QString text;
    for (int i = 0; i < anzahl; ++i)
        text += werte.value(i) + Protokoll::Listentrenner;
    return text;
}

// Login and password are joined and encrypted as one field; flags and dispo are sent unencrypted.
QByteArray Erfassung_Bytes(const QString& login, const QString& passwort, const QString& einsatz,
                           const QString& patient, const QString& flags, const QString& dispo) {
    return Anfrage_Bytes({Protokoll::MOBILE_ERFASSUNG,
                          Text_Verschluesseln(login + Protokoll::Feldtrenner + passwort),
                          Text_Verschluesseln(einsatz), Text_Verschluesseln(patient), flags,
                          dispo});
}

QByteArray Roh_Strom(quint16 port, const QByteArray& anfrage, int endemarken) {
    const QByteArray ende = Ansi_Bytes(Protokoll::Nachricht_Ende);
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!socket.waitForConnected(5000))
        return {};
    socket.write(anfrage);
    QByteArray empfangen;
    const QDeadlineTimer frist(5000);
    // Stops at the wanted count of end markers, at the shared 5 s deadline, or when the peer
    // closes.
    while (empfangen.count(ende) < endemarken && !frist.hasExpired() &&
           socket.state() == QAbstractSocket::ConnectedState) {
        socket.waitForReadyRead(int(frist.remainingTime()));
        empfangen += socket.readAll();
    }
    return empfangen + socket.readAll();
}

QList<QByteArray> Roh_Anfrage(quint16 port, const QByteArray& anfrage, int anzahl) {
    const QByteArray ende = Ansi_Bytes(Protokoll::Nachricht_Ende);
    const QByteArray empfangen = Roh_Strom(port, anfrage, anzahl);
    QList<QByteArray> antworten;
    // Each answer is the text before an end marker, minus its first byte; bytes after the last
    // marker are dropped, and anzahl only limits the wait, not the count.
    for (qsizetype ab = 0, bis; (bis = empfangen.indexOf(ende, ab)) >= 0; ab = bis + ende.size())
        antworten.append(empfangen.mid(ab + 1, bis - ab - 1));
    return antworten;
}

QString Sql_Wert(const QString& pfad, const QString& sql) {
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    QString wert = QStringLiteral("(keine Zeile)");
    // Any failure or a missing row leaves the text "(keine Zeile)".
    if (sqlite3_open_v2(pfad.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
            SQLITE_OK &&
        sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        wert = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    // sqlite3_finalize and sqlite3_close accept null pointers, so this cleanup also runs when
    // opening or preparing failed.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return wert;
}
