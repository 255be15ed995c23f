/*
 * Keeps the server's state in SQLite through Anweisung, a small owner of one prepared statement
 * that binds values in order and steps it once. Oeffnen must succeed before any other call because
 * it opens the handle and creates the tables. An incident row stores both lists as joined text and
 * copies a few of their values into columns of their own. Units and their status live in einheit,
 * keyed by incident and call name, and added texts live in text.
 */
#include "state_store.h"

#include "link/protocol.h"

#include <QFile>
#include <sqlite3.h>

namespace {

// Values of the two lists that get a column of their own, so the state reads at a glance.
struct Kennspalte {
    const char* spalte;
    bool aus_patient;
    int nummer;
};
// nummer is the index of the value in the patient list when aus_patient is set, otherwise in the
// incident list.
constexpr Kennspalte Kennspalten[] = {
    {"strasse", false, 4}, {"hausnummer", false, 5}, {"ort", false, 8},    {"meldebild", false, 11},
    {"vorname", true, 0},  {"nachname", true, 1},    {"rufname", true, 22}};

QString Schema() {
    QString einsatz = QStringLiteral(
        "CREATE TABLE IF NOT EXISTS einsatz(id INTEGER PRIMARY KEY AUTOINCREMENT, "
        "lnr INTEGER NOT NULL, zeit TEXT NOT NULL, login TEXT NOT NULL, "
        "einsatz_liste TEXT NOT NULL, patient_liste TEXT NOT NULL, flags TEXT NOT NULL, "
        "dispo TEXT NOT NULL, verbleib TEXT NOT NULL DEFAULT '', "
        "abgeschlossen INTEGER NOT NULL DEFAULT 0, abschluss_zeit TEXT");
    // The same table drives the schema here and the column list of the insert, so a new entry gets
    // both.
    for (const Kennspalte& k : Kennspalten)
        einsatz += QStringLiteral(", %1 TEXT NOT NULL").arg(QLatin1String(k.spalte));
    return einsatz +
           QStringLiteral(");"
                          "CREATE TABLE IF NOT EXISTS einheit(einsatz_id INTEGER NOT NULL, "
                          "rufname TEXT NOT NULL, status INTEGER NOT NULL, "
                          "PRIMARY KEY(einsatz_id, rufname));"
                          "CREATE TABLE IF NOT EXISTS text(nr INTEGER PRIMARY KEY, "
                          "einsatz_id INTEGER NOT NULL, zeit TEXT NOT NULL, login TEXT NOT NULL, "
                          "text TEXT NOT NULL);");
}

// One prepared statement; values are bound in the order of the "?" in its text.
class Anweisung {
public:
    Anweisung(sqlite3* db, const QString& sql) {
        // If preparing fails, m_Stmt stays null and Ausfuehren returns false, so every caller sees
        // the failure.
        sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &m_Stmt, nullptr);
    }
    ~Anweisung() { sqlite3_finalize(m_Stmt); }
    Anweisung(const Anweisung&) = delete;
    Anweisung& operator=(const Anweisung&) = delete;

    Anweisung& mit(qint64 wert) {
        // SQLite numbers parameters from 1, so the first mit binds the first "?".
        sqlite3_bind_int64(m_Stmt, ++m_Nummer, wert);
        return *this;
    }
    Anweisung& mit(const QString& wert) {
        const QByteArray utf8 = wert.toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, because utf8 is freed when the method
        // returns.
        sqlite3_bind_text(m_Stmt, ++m_Nummer, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // True when the statement ran; a row, if any, can then be read.
    bool Ausfuehren() {
        if (!m_Stmt)
            return false;
        // The statement is stepped once, which is enough for the single-row queries and the writes
        // in this file.
        m_Rc = sqlite3_step(m_Stmt);
        return m_Rc == SQLITE_ROW || m_Rc == SQLITE_DONE;
    }
    bool Hat_Zeile() const { return m_Rc == SQLITE_ROW; }
    qint64 Zahl(int spalte) const { return sqlite3_column_int64(m_Stmt, spalte); }

private:
    sqlite3_stmt* m_Stmt = nullptr;
    int m_Nummer = 0;
    // Until the statement runs, Hat_Zeile is false.
    int m_Rc = SQLITE_ERROR;
};

QString Zeit_Text(const QDateTime& zeit) {
    return zeit.toString(Qt::ISODate);
}

QString Liste_Text(const QStringList& werte) {
    QString text;
    for (const QString& w : werte)
        text += w + Protokoll::Listentrenner;
    return text;
}

} // namespace

Zustands_DB::~Zustands_DB() {
    sqlite3_close(m_Db);
}

bool Zustands_DB::Oeffnen(const QString& pfad, QString& fehler) {
    if (sqlite3_open(pfad.toUtf8().constData(), &m_Db) == SQLITE_OK) {
        // It holds patient data: its owner's alone, and SQLite gives its journal the same.
        QFile::setPermissions(pfad, QFile::ReadOwner | QFile::WriteOwner);
        // Waits up to two seconds for a lock held by another connection instead of failing at once
        // with SQLITE_BUSY.
        sqlite3_busy_timeout(m_Db, 2000);
        if (sqlite3_exec(m_Db, Schema().toUtf8().constData(), nullptr, nullptr, nullptr) ==
            SQLITE_OK)
            return true;
    }
    // The message comes from the call that failed; the handle stays open for the destructor to
    // close.
    fehler = QString::fromUtf8(sqlite3_errmsg(m_Db));
    return false;
}

std::optional<Einsatz_Nummern> Zustands_DB::Einsatz_Anlegen(const Neuer_Einsatz& e) {
    const qint64 jahr = e.zeit.date().year();
    // MAX over no rows gives NULL, so exactly one row comes back. For 2024 and no incident yet
    // this gives 20240000 + 1 = 20240001; the next incident that year gets 20240002, and 2025
    // starts again at 20250001.
    Anweisung naechste(m_Db, QStringLiteral("SELECT COALESCE(MAX(lnr), ?) + 1 FROM einsatz "
                                            "WHERE lnr > ? AND lnr < ?"));
    naechste.mit(jahr * 10000).mit(jahr * 10000).mit((jahr + 1) * 10000);
    if (!naechste.Ausfuehren() || !naechste.Hat_Zeile())
        return std::nullopt;
    const qint64 lnr = naechste.Zahl(0);

    QString spalten =
        QStringLiteral("lnr, zeit, login, einsatz_liste, patient_liste, flags, dispo");
    QString platz = QStringLiteral("?, ?, ?, ?, ?, ?, ?");
    for (const Kennspalte& k : Kennspalten) {
        spalten += QStringLiteral(", ") + QLatin1String(k.spalte);
        platz += QStringLiteral(", ?");
    }
    // Values are bound below in the same order as the columns listed here.
    Anweisung neu(m_Db, QStringLiteral("INSERT INTO einsatz(%1) VALUES(%2)").arg(spalten, platz));
    neu.mit(lnr).mit(Zeit_Text(e.zeit)).mit(e.login).mit(Liste_Text(e.einsatz));
    neu.mit(Liste_Text(e.patient)).mit(e.flags).mit(e.dispo);
    for (const Kennspalte& k : Kennspalten)
        neu.mit((k.aus_patient ? e.patient : e.einsatz).value(k.nummer));
    if (!neu.Ausfuehren())
        return std::nullopt;
    // id is an INTEGER PRIMARY KEY, so the rowid is the id.
    const qint64 id = sqlite3_last_insert_rowid(m_Db);

    // Index 22 of the patient list is the same call name as the rufname column; when it is set,
    // its unit starts with the start status.
    const QString rufname = e.patient.value(22);
    if (!rufname.isEmpty() && !Status_Setzen(id, rufname, Start_Status))
        return std::nullopt;
    return Einsatz_Nummern{lnr, id};
}

bool Zustands_DB::Einsatz_Vorhanden(qint64 id) {
    Anweisung a(m_Db, QStringLiteral("SELECT 1 FROM einsatz WHERE id = ?"));
    return a.mit(id).Ausfuehren() && a.Hat_Zeile();
}

bool Zustands_DB::Hat_Patient(qint64 id) {
    Anweisung a(m_Db, QStringLiteral("SELECT 1 FROM einsatz WHERE id = ? AND "
                                     "(vorname <> '' OR nachname <> '')"));
    return a.mit(id).Ausfuehren() && a.Hat_Zeile();
}

// Asking for an unknown unit enters it with the start status, so the first status query creates
// the unit.
std::optional<int> Zustands_DB::Einheit_Status(qint64 id, const QString& rufname) {
    Anweisung a(m_Db,
                QStringLiteral("SELECT status FROM einheit WHERE einsatz_id = ? AND rufname = ?"));
    if (!a.mit(id).mit(rufname).Ausfuehren())
        return std::nullopt;
    if (a.Hat_Zeile())
        return int(a.Zahl(0));
    if (!Status_Setzen(id, rufname, Start_Status))
        return std::nullopt;
    return Start_Status;
}

bool Zustands_DB::Status_Setzen(qint64 id, const QString& rufname, int status) {
    // The primary key is (einsatz_id, rufname), so setting a known unit replaces its status
    // instead of adding a row.
    return Anweisung(m_Db, QStringLiteral("INSERT OR REPLACE INTO einheit(einsatz_id, rufname, "
                                          "status) VALUES(?, ?, ?)"))
        .mit(id)
        .mit(rufname)
        .mit(status)
        .Ausfuehren();
}

bool Zustands_DB::Text_Zufuegen(qint64 id, const QString& login, const QString& text,
                                const QDateTime& zeit) {
    // nr is an INTEGER PRIMARY KEY and gets the next free number by itself.
    return Anweisung(m_Db, QStringLiteral("INSERT INTO text(einsatz_id, zeit, login, text) "
                                          "VALUES(?, ?, ?, ?)"))
        .mit(id)
        .mit(Zeit_Text(zeit))
        .mit(login)
        .mit(text)
        .Ausfuehren();
}

bool Zustands_DB::Verbleib_Setzen(qint64 id, const QString& verbleib) {
    // An id that names no incident changes no row, yet the step still finishes with SQLITE_DONE
    // and the call returns true.
    return Anweisung(m_Db, QStringLiteral("UPDATE einsatz SET verbleib = ? WHERE id = ?"))
        .mit(verbleib)
        .mit(id)
        .Ausfuehren();
}

bool Zustands_DB::Abschliessen(qint64 id, const QDateTime& zeit) {
    return Anweisung(m_Db, QStringLiteral("UPDATE einsatz SET abgeschlossen = 1, "
                                          "abschluss_zeit = ? WHERE id = ?"))
        .mit(Zeit_Text(zeit))
        .mit(id)
        .Ausfuehren();
}
