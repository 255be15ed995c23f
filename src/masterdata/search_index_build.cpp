/*
 * Runs Suchindex_Bereitstellen on a std::async thread for the master file's cache path, and shares
 * m_Abbrechen with that thread as its abort flag.
 */
#include "masterdata/search_index_build.h"

Suchindex_Bau::Suchindex_Bau(const QString& datenbank_pfad, const Indexplan& plan, bool neu_bauen)
    : m_Ergebnis(std::async(std::launch::async, [this, datenbank_pfad, plan, neu_bauen] {
          return Suchindex_Bereitstellen(datenbank_pfad, Suchindex_Pfad(datenbank_pfad), plan,
                                         m_Abbrechen, neu_bauen);
      })) {}

Suchindex_Bau::~Suchindex_Bau() {
    m_Abbrechen = true;
    if (m_Ergebnis.valid())
        m_Ergebnis.wait();
}

bool Suchindex_Bau::Fertig() const {
    return m_Ergebnis.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool Suchindex_Bau::Ergebnis() {
    // get() works only once; afterwards valid() is false, so the destructor skips the wait.
    return m_Ergebnis.get();
}
