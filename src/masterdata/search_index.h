#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The columns of one master table that lookups search.
struct Indextabelle {
    QString tabelle;
    QStringList spalten;
};
using Indexplan = QList<Indextabelle>;

// The client's own trigram index over the searched columns, kept in a cache file beside
// the master database; the master file itself is never written. The cache is rebuilt
// whenever the master file or the plan has changed since it was built.
QString Suchindex_Pfad(const QString& datenbank_pfad);

// Makes sure the cache file at index_pfad matches the master file and the plan.
// False when it can be neither found nor built; lookups then scan the tables.
bool Suchindex_Bereitstellen(const QString& datenbank_pfad, const QString& index_pfad,
                             const Indexplan& plan);

// Name of the index table inside the cache for a master table.
QString Indexname(const QString& tabelle);
