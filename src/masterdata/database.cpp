#include "masterdata/database.h"

#include "frame/ansi_text.h"
#include "frame/application.h"
#include "frame/small_routines.h"
#include "masterdata/lookup.h"
#include "masterdata/short_grams.h"

#include <QDir>
#include <QStringDecoder>
#include <sqlite3.h>

namespace {

// Texts are UTF-8; a cell that is not valid UTF-8 is read as Windows-1252.
QString Text_Aus_Bytes(const char* daten, int laenge) {
    const QByteArray bytes = QByteArray::fromRawData(daten, laenge);
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    return utf8.hasError() ? Ansi_Text(bytes) : text;
}

// A cell as users expect to read it: whole numbers without ".0", null as the empty text.
QString Wert_Text(sqlite3_stmt* stmt, int spalte) {
    switch (sqlite3_column_type(stmt, spalte)) {
    case SQLITE_NULL:
        return QString();
    case SQLITE_INTEGER:
        return QString::number(sqlite3_column_int64(stmt, spalte));
    case SQLITE_FLOAT:
        return QString::number(sqlite3_column_double(stmt, spalte), 'g', 15);
    default:
        return Text_Aus_Bytes(static_cast<const char*>(sqlite3_column_blob(stmt, spalte)),
                              sqlite3_column_bytes(stmt, spalte));
    }
}

// Work allowed to one statement, in steps of SQLite's virtual machine: a lookup that finds
// nothing in a million streets takes about 12 million, while a view over an endless query
// would never end. A statement that runs out of it fails and shows no rows.
constexpr qint64 Schrittgrenze = 100'000'000;
constexpr int Pruefabstand = 10'000;

// Finalizes the statement when it goes out of scope.
struct Anweisung {
    sqlite3_stmt* stmt = nullptr;
    ~Anweisung() { sqlite3_finalize(stmt); }
};

} // namespace

Datenbank::~Datenbank() {
    m_Hintergrund.reset();
    m_Bau.reset();
    sqlite3_close_v2(m_Db);
}

bool Datenbank::Oeffnen(const QString& pfad, const Indexplan& plan) {
    m_Hintergrund.reset();
    m_Bau.reset();
    sqlite3_close_v2(m_Db);
    m_Db = nullptr;
    m_Indiziert.clear();
    m_Neu_Gebaut = false;
    if (sqlite3_open_v2(pfad.toUtf8().constData(), &m_Db, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        sqlite3_close_v2(m_Db);
        m_Db = nullptr;
        return false;
    }
    sqlite3_progress_handler(
        m_Db, Pruefabstand,
        [](void* db) {
            auto* self = static_cast<Datenbank*>(db);
            self->m_Schritte += Pruefabstand;
            return int(self->m_Schritte > Schrittgrenze);
        },
        this);
    m_Pfad = pfad;
    m_Plan = plan;
    if (!plan.isEmpty() && Kurzgramme_Registrieren(m_Db))
        m_Bau = std::make_unique<Suchindex_Bau>(pfad, plan, false);
    return true;
}

bool Datenbank::Suchindex_Abwarten() {
    if (m_Bau)
        Index_Uebernehmen();
    return !m_Indiziert.isEmpty();
}

bool Datenbank::Index_Anhaengen() {
    Ergebnis_Tabelle leer;
    return Ausfuehren(leer, QStringLiteral("ATTACH ?1 AS suchindex"), {Suchindex_Pfad(m_Pfad)});
}

// Attaches the index once its build has ended well.
void Datenbank::Index_Uebernehmen() {
    const bool bereit = m_Bau->Ergebnis();
    m_Bau.reset();
    if (!bereit || !Index_Anhaengen())
        return;
    Ergebnis_Tabelle namen;
    if (!Ausfuehren(namen, QStringLiteral("SELECT name FROM suchindex.tabellen"), {}))
        return Index_Verwerfen();
    for (int r = 0; r < namen.Zeilenzahl(); ++r)
        m_Indiziert.insert(namen.Zelle(0, r).toLower());
}

// A failing index is let go and built once more from scratch in the background.
void Datenbank::Index_Verwerfen() {
    m_Indiziert.clear();
    sqlite3_exec(m_Db, "DETACH suchindex", nullptr, nullptr, nullptr);
    if (!std::exchange(m_Neu_Gebaut, true))
        m_Bau = std::make_unique<Suchindex_Bau>(m_Pfad, m_Plan, true);
}

bool Datenbank::Ausfuehren(Ergebnis_Tabelle& tabelle, const QString& sql,
                           const QStringList& parameter) {
    tabelle.Leeren();
    m_Schritte = 0;
    Anweisung a;
    if (!m_Db ||
        sqlite3_prepare_v2(m_Db, sql.toUtf8().constData(), -1, &a.stmt, nullptr) != SQLITE_OK ||
        !a.stmt)
        return false;
    for (int i = 0; i < parameter.size(); ++i) {
        const QByteArray wert = parameter[i].toUtf8();
        sqlite3_bind_text(a.stmt, i + 1, wert.constData(), int(wert.size()), SQLITE_TRANSIENT);
    }
    int rc;
    while ((rc = sqlite3_step(a.stmt)) == SQLITE_ROW) {
        QStringList zeile;
        const int spalten = sqlite3_column_count(a.stmt);
        for (int s = 0; s < spalten; ++s)
            zeile << Wert_Text(a.stmt, s);
        tabelle.Zeile_Anfuegen(std::move(zeile));
    }
    return rc == SQLITE_DONE;
}

int Datenbank::Abfrage(Ergebnis_Tabelle& tabelle, const QString& sql,
                       const QStringList& parameter) {
    return Ausfuehren(tabelle, sql, parameter) ? tabelle.Zeilenzahl() : 0;
}

// The index yields candidates in rowid order, the order of a plain table scan; the exact
// LIKE of the lookup then decides, and LIMIT stops after the first matches. Texts with a
// run of three characters use the trigram index, all others the index of short pieces.
bool Datenbank::Index_Suchen(Ergebnis_Tabelle& tabelle, const Suchanfrage& anfrage) {
    std::optional<QString> ausdruck = Index_Ausdruck(anfrage);
    QString index = Indexname(anfrage.tabelle);
    if (!ausdruck) {
        ausdruck = Kurz_Ausdruck(anfrage);
        index = Kurzindexname(anfrage.tabelle);
    }
    if (!ausdruck)
        return false;
    index = Sql_Bezeichner(index);
    QStringList parameter = Such_Parameter(anfrage);
    parameter << *ausdruck;
    const QString sql = QStringLiteral("SELECT t.* FROM suchindex.%1 CROSS JOIN main.%2 AS t "
                                       "ON t.rowid = %1.rowid WHERE %1 MATCH ?%3 AND (%4) "
                                       "ORDER BY %1.rowid LIMIT %5")
                            .arg(index, Sql_Bezeichner(anfrage.tabelle))
                            .arg(parameter.size())
                            .arg(Bedingung_Sql(anfrage, QStringLiteral("t.")))
                            .arg(anfrage.grenze);
    if (Ausfuehren(tabelle, sql, parameter))
        return true;
    Index_Verwerfen();
    return false;
}

bool Datenbank::Ueber_Index(Ergebnis_Tabelle& tabelle, const Suchanfrage& anfrage) {
    if (m_Bau && m_Bau->Fertig())
        Index_Uebernehmen();
    return Indiziert(anfrage.tabelle) && Index_Suchen(tabelle, anfrage);
}

int Datenbank::Suchen(Ergebnis_Tabelle& tabelle, const Suchanfrage& anfrage) {
    if (Ueber_Index(tabelle, anfrage))
        return tabelle.Zeilenzahl();
    return Abfrage(tabelle, Such_Sql(anfrage), Such_Parameter(anfrage));
}

void Datenbank::Im_Hintergrund_Suchen(const QList<Suchanfrage>& anfragen, QObject* ziel,
                                      Hintergrundsuche::Fertig fertig) {
    if (!m_Hintergrund)
        m_Hintergrund = std::make_unique<Hintergrundsuche>(m_Pfad);
    m_Hintergrund->Suchen(anfragen, ziel, std::move(fertig));
}

void Datenbank::Hintergrund_Abbrechen() {
    if (m_Hintergrund)
        m_Hintergrund->Abbrechen();
}

void Datenbank::Hintergrund_Abwarten() {
    if (m_Hintergrund)
        m_Hintergrund->Abwarten();
}

void Datenbank::Unterbrechen() {
    if (m_Db)
        sqlite3_interrupt(m_Db);
}

int Abfrage(const std::shared_ptr<Datenbank>& db, Ergebnis_Tabelle& tabelle, const QString& sql,
            const QStringList& parameter) {
    if (!db) {
        tabelle.Leeren();
        return 0;
    }
    return db->Abfrage(tabelle, sql, parameter);
}

int Suchen(const std::shared_ptr<Datenbank>& db, Ergebnis_Tabelle& tabelle,
           const Suchanfrage& anfrage) {
    if (!db) {
        tabelle.Leeren();
        return 0;
    }
    return db->Suchen(tabelle, anfrage);
}

void Stammdaten_Oeffnen(Anwendung& app) {
    const QString pfad = app.ordner.Stammdaten_Pfad();
    if (Datei_Vorhanden(pfad) != 1)
        return;
    app.Stammdaten_DB = std::make_shared<Datenbank>();
    if (!app.Stammdaten_DB->Oeffnen(pfad, Suchindex_Plan()) && Datei_Vorhanden(pfad) == 0)
        app.meldungen.Zeigen(QStringLiteral("Datei <") + QDir::toNativeSeparators(pfad) +
                                 QStringLiteral("> konnte nicht erstellt werden, keine "
                                                "Schreibberechtigung im Verzeichnis. Bitte "
                                                "Berechtigung ändern"),
                             Symbol::Keins);
}
