#pragma once

#include "masterdata/background_search.h"
#include "masterdata/result_table.h"
#include "masterdata/search_index.h"
#include "masterdata/search_index_build.h"
#include "masterdata/search_query.h"

#include <QSet>
#include <QString>
#include <memory>

struct sqlite3;
class Anwendung;

// The master database, opened read-only: the program never writes it through SQL, it is
// only replaced whole by a download. Closing happens when the last reference goes.
class Datenbank {
public:
    Datenbank() = default;
    ~Datenbank();
    Datenbank(const Datenbank&) = delete;
    Datenbank& operator=(const Datenbank&) = delete;

    // Opens the file and, for the tables of the plan, starts making the search index beside
    // it ready in the background; until then searches scan. False when SQLite cannot open
    // the file (a broken file shows up in the first query instead).
    bool Oeffnen(const QString& pfad, const Indexplan& plan = {});

    // Runs one statement with its bound values and copies every row into tabelle.
    // Returns the number of rows copied; 0 on any failure.
    int Abfrage(Ergebnis_Tabelle& tabelle, const QString& sql, const QStringList& parameter = {});

    // The same rows as Abfrage(Such_Sql(anfrage), Such_Parameter(anfrage)) in the same
    // order, found through the search index where it is ready and covers the table. Any
    // error of the index gives the plain statement's rows and has the index rebuilt.
    int Suchen(Ergebnis_Tabelle& tabelle, const Suchanfrage& anfrage);
    // The rows of Suchen when the search index is ready for the table and answers; false
    // when the table would have to be scanned.
    bool Ueber_Index(Ergebnis_Tabelle& tabelle, const Suchanfrage& anfrage);
    // The plain statements of the queries on a thread and connection of their own (see
    // Hintergrundsuche); a newer request or Hintergrund_Abbrechen drops the older one.
    void Im_Hintergrund_Suchen(const QList<Suchanfrage>& anfragen, QObject* ziel,
                               Hintergrundsuche::Fertig fertig);
    void Hintergrund_Abbrechen();
    void Hintergrund_Abwarten();
    // Ends the statement running on this connection; safe from any thread while it is open.
    void Unterbrechen();

    bool Indiziert(const QString& tabelle) const { return m_Indiziert.contains(tabelle.toLower()); }
    // Waits until the search index is ready or has failed; true when it is in use.
    bool Suchindex_Abwarten();

private:
    // Runs the statement within a bounded amount of work; false on any error or when the
    // work runs out, tabelle then holds what was copied.
    bool Ausfuehren(Ergebnis_Tabelle& tabelle, const QString& sql, const QStringList& parameter);
    bool Index_Anhaengen();
    void Index_Uebernehmen();
    void Index_Verwerfen();
    bool Index_Suchen(Ergebnis_Tabelle& tabelle, const Suchanfrage& anfrage);

    sqlite3* m_Db = nullptr;
    QString m_Pfad;
    Indexplan m_Plan;
    std::unique_ptr<Suchindex_Bau> m_Bau;
    std::unique_ptr<Hintergrundsuche> m_Hintergrund;
    bool m_Neu_Gebaut = false;
    qint64 m_Schritte = 0; // steps of the running statement, counted by SQLite's progress call
    QSet<QString> m_Indiziert;
};

// A query against the program's master database; no database gives no rows.
int Abfrage(const std::shared_ptr<Datenbank>& db, Ergebnis_Tabelle& tabelle, const QString& sql,
            const QStringList& parameter = {});
int Suchen(const std::shared_ptr<Datenbank>& db, Ergebnis_Tabelle& tabelle,
           const Suchanfrage& anfrage);

// Opens Stammdaten.db3 of the program folder into the process state (start-up and after
// the settings dialog). A missing file leaves Stammdaten_DB as it is, without a message.
void Stammdaten_Oeffnen(Anwendung& app);
