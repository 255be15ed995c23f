#include "masterdata/search_index.h"

#include "masterdata/search_query.h"
#include "masterdata/short_grams.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <optional>
#include <sqlite3.h>

namespace {

constexpr int Format_Version = 2;
constexpr qint64 Lesehappen = 1 << 20;

// One connection of the build, closed when it goes out of scope; every statement stops
// as soon as abbrechen is set.
struct Verbindung {
    sqlite3* db = nullptr;
    Verbindung(const QString& pfad, int flags, const std::atomic<bool>& abbrechen) {
        if (sqlite3_open_v2(pfad.toUtf8().constData(), &db, flags, nullptr) != SQLITE_OK) {
            sqlite3_close_v2(db);
            db = nullptr;
            return;
        }
        sqlite3_progress_handler(
            db, 1000,
            [](void* flag) { return int(static_cast<const std::atomic<bool>*>(flag)->load()); },
            const_cast<std::atomic<bool>*>(&abbrechen));
        Kurzgramme_Registrieren(db);
    }
    ~Verbindung() { sqlite3_close_v2(db); }
    bool Ausfuehren(const QString& sql) const {
        return sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // The first column of the first row, empty when there is none or on an error.
    QString Wert(const QString& sql) const {
        sqlite3_stmt* stmt = nullptr;
        QString wert;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            wert = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        return wert;
    }
};

QString Text_Literal(const QString& text) {
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QLatin1String("''")) +
           QLatin1Char('\'');
}

// A digest of the master file's whole content and of the plan: any change of a byte, even
// with the file's time set back, means the cache no longer fits.
std::optional<QString> Fingerabdruck(const QString& datenbank_pfad, const Indexplan& plan,
                                     const std::atomic<bool>& abbrechen) {
    QFile datei(datenbank_pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QByteArray::number(Format_Version));
    for (const Indextabelle& t : plan)
        hash.addData(
            (t.tabelle + QLatin1Char(':') + t.spalten.join(QLatin1Char(',')) + ';').toUtf8());
    while (!datei.atEnd()) {
        if (abbrechen)
            return std::nullopt;
        hash.addData(datei.read(Lesehappen));
    }
    return QString::fromLatin1(hash.result().toHex());
}

// The cache was built from this fingerprint, its pages are sound and every index table it
// lists can be read.
bool Passt_Und_Intakt(const QString& index_pfad, const QString& fingerabdruck,
                      const std::atomic<bool>& abbrechen) {
    if (!QFileInfo::exists(index_pfad))
        return false;
    const Verbindung v(index_pfad, SQLITE_OPEN_READONLY, abbrechen);
    if (!v.db || v.Wert(QStringLiteral("SELECT wert FROM meta WHERE schluessel = 'quelle'")) !=
                     fingerabdruck)
        return false;
    if (v.Wert(QStringLiteral("PRAGMA quick_check")) != QLatin1String("ok"))
        return false;
    sqlite3_stmt* stmt = nullptr;
    QStringList tabellen;
    if (sqlite3_prepare_v2(v.db, "SELECT name FROM tabellen", -1, &stmt, nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW)
            tabellen << QString::fromUtf8(
                reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    }
    sqlite3_finalize(stmt);
    for (const QString& t : tabellen) {
        for (const QString& name : {Indexname(t), Kurzindexname(t)}) {
            if (!v.Ausfuehren(
                    QStringLiteral("SELECT rowid FROM %1 LIMIT 1").arg(Sql_Bezeichner(name))))
                return false;
        }
    }
    return true;
}

QString Uri(const QString& pfad) {
    return QStringLiteral("file:") + QString::fromUtf8(QUrl::toPercentEncoding(pfad, "/")) +
           QStringLiteral("?mode=ro");
}

// Only a stored table: a view may compute rows without end.
bool Ist_Tabelle(const Verbindung& v, const QString& tabelle) {
    return !v.Wert(QStringLiteral("SELECT 1 FROM stamm.sqlite_master WHERE type = 'table' AND "
                                  "name = %1 COLLATE NOCASE")
                       .arg(Text_Literal(tabelle)))
                .isEmpty();
}

// The two index tables of one master table; a master table that is missing, is no stored
// table or lacks a column is left out.
void Tabelle_Indizieren(const Verbindung& v, const Indextabelle& t) {
    if (!Ist_Tabelle(v, t.tabelle))
        return;
    QStringList spalten;
    for (const QString& s : t.spalten)
        spalten << Sql_Bezeichner(s);
    const QString liste = spalten.join(QLatin1Char(','));
    const auto fuellen = [&](const QString& name, const QString& art) {
        return v.Ausfuehren(QStringLiteral("CREATE VIRTUAL TABLE %1 USING fts5(%2, %3, content='')")
                                .arg(Sql_Bezeichner(name), liste, art)) &&
               v.Ausfuehren(
                   QStringLiteral("INSERT INTO %1(rowid, %2) SELECT rowid, %2 FROM stamm.%3")
                       .arg(Sql_Bezeichner(name), liste, Sql_Bezeichner(t.tabelle)));
    };
    v.Ausfuehren(QStringLiteral("SAVEPOINT tabelle"));
    const bool gut =
        fuellen(Indexname(t.tabelle), QStringLiteral("tokenize='trigram'")) &&
        fuellen(Kurzindexname(t.tabelle),
                QStringLiteral("tokenize='%1', detail=column").arg(Kurzgramm_Zerleger)) &&
        v.Ausfuehren(
            QStringLiteral("INSERT INTO tabellen VALUES (%1)").arg(Text_Literal(t.tabelle)));
    v.Ausfuehren(gut ? QStringLiteral("RELEASE tabelle")
                     : QStringLiteral("ROLLBACK TO tabelle; RELEASE tabelle"));
}

// Written with a rollback journal and synced on commit, so the file that is renamed into
// place afterwards is complete even after a crash or power cut.
bool Neu_Bauen(const QString& datenbank_pfad, const QString& ziel, const Indexplan& plan,
               const QString& fingerabdruck, const std::atomic<bool>& abbrechen) {
    const Verbindung v(ziel, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI,
                       abbrechen);
    if (!v.db ||
        !v.Ausfuehren(QStringLiteral("PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;"
                                     "CREATE TABLE meta(schluessel TEXT PRIMARY KEY, wert TEXT);"
                                     "CREATE TABLE tabellen(name TEXT);")) ||
        !v.Ausfuehren(QStringLiteral("ATTACH %1 AS stamm").arg(Text_Literal(Uri(datenbank_pfad)))))
        return false;
    v.Ausfuehren(QStringLiteral("BEGIN"));
    for (const Indextabelle& t : plan)
        Tabelle_Indizieren(v, t);
    return !abbrechen &&
           v.Ausfuehren(QStringLiteral("INSERT INTO meta VALUES ('quelle', %1); COMMIT; "
                                       "DETACH stamm")
                            .arg(Text_Literal(fingerabdruck)));
}

void Entfernen(const QString& pfad) {
    QFile::remove(pfad);
    QFile::remove(pfad + QStringLiteral("-journal"));
}

} // namespace

QString Suchindex_Pfad(const QString& datenbank_pfad) {
    const QFileInfo info(datenbank_pfad);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".suchindex");
}

QString Indexname(const QString& tabelle) {
    return QStringLiteral("fts_") + tabelle.toLower();
}

QString Kurzindexname(const QString& tabelle) {
    return QStringLiteral("kurz_") + tabelle.toLower();
}

bool Suchindex_Bereitstellen(const QString& datenbank_pfad, const QString& index_pfad,
                             const Indexplan& plan, const std::atomic<bool>& abbrechen,
                             bool neu_bauen) {
    const std::optional<QString> fingerabdruck = Fingerabdruck(datenbank_pfad, plan, abbrechen);
    if (!fingerabdruck)
        return false;
    if (!neu_bauen && Passt_Und_Intakt(index_pfad, *fingerabdruck, abbrechen))
        return true;
    const QString neu = index_pfad + QStringLiteral(".neu");
    Entfernen(neu);
    if (!Neu_Bauen(datenbank_pfad, neu, plan, *fingerabdruck, abbrechen)) {
        Entfernen(neu);
        return false;
    }
    Entfernen(index_pfad);
    return QFile::rename(neu, index_pfad);
}
