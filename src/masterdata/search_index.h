#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>

// The columns of one master table that lookups search.
struct Indextabelle {
    QString tabelle;
    QStringList spalten;
};
using Indexplan = QList<Indextabelle>;

// The client's own index over the searched columns, kept in a cache file beside the master
// database; the master file itself is never written. The cache is rebuilt whenever the
// master file's content or the plan has changed since it was built, or the cache is damaged.
QString Suchindex_Pfad(const QString& datenbank_pfad);

// Makes sure the cache file at index_pfad matches the master file and the plan and is
// intact; neu_bauen builds it anew in any case. False when it can be neither found nor
// built, or when abbrechen was set meanwhile; lookups then scan the tables.
bool Suchindex_Bereitstellen(const QString& datenbank_pfad, const QString& index_pfad,
                             const Indexplan& plan, const std::atomic<bool>& abbrechen,
                             bool neu_bauen = false);

// Names of the index tables inside the cache for a master table: the trigram index and
// the index of single characters and neighbouring pairs.
QString Indexname(const QString& tabelle);
QString Kurzindexname(const QString& tabelle);
