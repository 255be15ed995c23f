#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// A lookup as data instead of SQL text: the typed text stays a bound parameter, so it can
// never change the statement, while LIKE keeps its meaning (% and _ stay wildcards).

// True when any of the columns is LIKE '%' + text + '%', the text taken up to its first
// NUL character (LIKE reads no further).
struct Spaltenmuster {
    QStringList spalten;
    QString text;
};

// Every pattern must hold.
using Musterverbund = QList<Spaltenmuster>;

// SELECT * FROM tabelle WHERE <any of the alternatives> LIMIT grenze.
struct Suchanfrage {
    QString tabelle;
    QList<Musterverbund> alternativen;
    int grenze = 100;
};

// A table or column name quoted for SQL.
QString Sql_Bezeichner(const QString& name);

// The WHERE clause with ?1, ?2 ... for the patterns in order; columns get the prefix.
QString Bedingung_Sql(const Suchanfrage& anfrage, const QString& praefix = QString());
QString Such_Sql(const Suchanfrage& anfrage);
// The bound values: '%' + text + '%' for each pattern, in the order of Bedingung_Sql.
QStringList Such_Parameter(const Suchanfrage& anfrage);

// An FTS5 trigram MATCH expression that every row the query finds satisfies (it may find
// more; the exact LIKE filters them). Empty when some alternative has no literal run of
// three characters, so the index cannot narrow it.
std::optional<QString> Index_Ausdruck(const Suchanfrage& anfrage);

// The same for the index of single characters and neighbouring pairs: every literal
// character of a pattern, and every pair of neighbours inside a literal run, must occur
// in one of its columns. Empty when some alternative holds no literal character at all.
std::optional<QString> Kurz_Ausdruck(const Suchanfrage& anfrage);
