#pragma once

#include "masterdata/lookup_catalogue.h"
#include "masterdata/result_table.h"
#include "masterdata/search_query.h"

#include <QList>
#include <QStringList>
#include <memory>
#include <optional>

class Datenbank;

// The queries a lookup field runs for the typed text t: the first over its own table and,
// for kind 12, the objects as the second.
QList<Suchanfrage> Nachschlage_Anfragen(const Nachschlagefeld& feld, const QString& t);

// The grid rows (values of grid columns 1, 2, ...) for t; empty optional when t is shorter
// than the field's minimum length, so the grid is hidden without a query.
std::optional<QList<QStringList>> Nachschlage_Zeilen(const std::shared_ptr<Datenbank>& db,
                                                     const Nachschlagefeld& feld, const QString& t);

// The grid rows from the tables of the field's queries for some text, in their order.
QList<QStringList> Zeilen_Aus(const Nachschlagefeld& feld, const QList<Ergebnis_Tabelle>& tabellen);

// The rows of Nachschlage_Zeilen for a text of the minimum length when the search index
// answers every query of the field at once (without a database there are none); empty
// optional when a table would have to be scanned.
std::optional<QList<QStringList>> Index_Zeilen(const std::shared_ptr<Datenbank>& db,
                                               const Nachschlagefeld& feld, const QString& t);

// Every table and column that some lookup searches: what the search index must cover.
Indexplan Suchindex_Plan();
