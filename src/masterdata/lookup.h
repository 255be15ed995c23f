#pragma once

#include "masterdata/lookup_catalogue.h"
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

// Every table and column that some lookup searches: what the search index must cover.
Indexplan Suchindex_Plan();
