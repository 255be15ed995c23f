#include "masterdata/search_index.h"

#include "masterdata/search_query.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <sqlite3.h>

namespace {

constexpr int Format_Version = 1;

// Closes the connection when it goes out of scope.
struct Verbindung {
    sqlite3* db = nullptr;
    ~Verbindung() { sqlite3_close_v2(db); }
    bool Ausfuehren(const QString& sql) const {
        return sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
};

// Size, time of change and the header's change counters of the master file, plus the plan:
// any difference means the cache no longer fits.
QString Fingerabdruck(const QString& datenbank_pfad, const Indexplan& plan) {
    const QFileInfo info(datenbank_pfad);
    QFile datei(datenbank_pfad);
    QByteArray kopf;
    if (datei.open(QIODevice::ReadOnly))
        kopf = datei.read(100);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QByteArray::number(Format_Version));
    hash.addData(QByteArray::number(info.size()));
    hash.addData(QByteArray::number(info.lastModified().toMSecsSinceEpoch()));
    hash.addData(kopf);
    for (const Indextabelle& t : plan)
        hash.addData(
            (t.tabelle + QLatin1Char(':') + t.spalten.join(QLatin1Char(',')) + ';').toUtf8());
    return QString::fromLatin1(hash.result().toHex());
}

QString Gespeicherter_Fingerabdruck(const QString& index_pfad) {
    if (!QFileInfo::exists(index_pfad))
        return QString();
    Verbindung v;
    if (sqlite3_open_v2(index_pfad.toUtf8().constData(), &v.db, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK)
        return QString();
    sqlite3_stmt* stmt = nullptr;
    QString wert;
    if (sqlite3_prepare_v2(v.db, "SELECT wert FROM meta WHERE schluessel = 'quelle'", -1, &stmt,
                           nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        wert = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    return wert;
}

QString Uri(const QString& pfad) {
    return QStringLiteral("file:") + QString::fromUtf8(QUrl::toPercentEncoding(pfad, "/")) +
           QStringLiteral("?mode=ro");
}

// One index table; a master table that is missing or lacks a column is left out.
void Tabelle_Indizieren(const Verbindung& v, const Indextabelle& t) {
    const QString name = Sql_Bezeichner(Indexname(t.tabelle));
    QStringList spalten;
    for (const QString& s : t.spalten)
        spalten << Sql_Bezeichner(s);
    v.Ausfuehren(QStringLiteral("SAVEPOINT tabelle"));
    const bool gut =
        v.Ausfuehren(QStringLiteral("CREATE VIRTUAL TABLE %1 USING fts5(%2, tokenize='trigram', "
                                    "content='')")
                         .arg(name, spalten.join(QLatin1Char(',')))) &&
        v.Ausfuehren(QStringLiteral("INSERT INTO %1(rowid, %2) SELECT rowid, %2 FROM stamm.%3")
                         .arg(name, spalten.join(QLatin1Char(',')), Sql_Bezeichner(t.tabelle))) &&
        v.Ausfuehren(QStringLiteral("INSERT INTO tabellen VALUES ('%1')")
                         .arg(QString(t.tabelle).replace(QLatin1Char('\''), QLatin1String("''"))));
    v.Ausfuehren(gut ? QStringLiteral("RELEASE tabelle")
                     : QStringLiteral("ROLLBACK TO tabelle; RELEASE tabelle"));
}

bool Neu_Bauen(const QString& datenbank_pfad, const QString& ziel, const Indexplan& plan,
               const QString& fingerabdruck) {
    Verbindung v;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI;
    if (sqlite3_open_v2(ziel.toUtf8().constData(), &v.db, flags, nullptr) != SQLITE_OK)
        return false;
    if (!v.Ausfuehren(QStringLiteral("PRAGMA journal_mode=MEMORY; PRAGMA synchronous=OFF;"
                                     "CREATE TABLE meta(schluessel TEXT PRIMARY KEY, wert TEXT);"
                                     "CREATE TABLE tabellen(name TEXT);")) ||
        !v.Ausfuehren(QStringLiteral("ATTACH '%1' AS stamm")
                          .arg(Uri(datenbank_pfad).replace(QLatin1Char('\''), "''"))))
        return false;
    v.Ausfuehren(QStringLiteral("BEGIN"));
    for (const Indextabelle& t : plan)
        Tabelle_Indizieren(v, t);
    return v.Ausfuehren(QStringLiteral("INSERT INTO meta VALUES ('quelle', '%1'); COMMIT; "
                                       "DETACH stamm")
                            .arg(fingerabdruck));
}

} // namespace

QString Suchindex_Pfad(const QString& datenbank_pfad) {
    const QFileInfo info(datenbank_pfad);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".suchindex");
}

QString Indexname(const QString& tabelle) {
    return QStringLiteral("fts_") + tabelle.toLower();
}

bool Suchindex_Bereitstellen(const QString& datenbank_pfad, const QString& index_pfad,
                             const Indexplan& plan) {
    const QString fingerabdruck = Fingerabdruck(datenbank_pfad, plan);
    if (Gespeicherter_Fingerabdruck(index_pfad) == fingerabdruck)
        return true;
    const QString neu = index_pfad + QStringLiteral(".neu");
    QFile::remove(neu);
    if (!Neu_Bauen(datenbank_pfad, neu, plan, fingerabdruck)) {
        QFile::remove(neu);
        return false;
    }
    QFile::remove(index_pfad);
    return QFile::rename(neu, index_pfad);
}
