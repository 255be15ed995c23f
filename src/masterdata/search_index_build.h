#pragma once

#include "masterdata/search_index.h"

#include <atomic>
#include <future>

// Checks or builds the search index on a thread of its own with its own SQLite
// connection, so nobody waits for it. Destroying it stops the work and waits for the end.
class Suchindex_Bau {
public:
    Suchindex_Bau(const QString& datenbank_pfad, const Indexplan& plan, bool neu_bauen);
    ~Suchindex_Bau();
    Suchindex_Bau(const Suchindex_Bau&) = delete;
    Suchindex_Bau& operator=(const Suchindex_Bau&) = delete;

    bool Fertig() const;
    // Waits for the end; true when the index is ready to be attached.
    bool Ergebnis();

private:
    std::atomic<bool> m_Abbrechen{false};
    std::future<bool> m_Ergebnis;
};
