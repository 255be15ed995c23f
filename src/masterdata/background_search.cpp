/*
 * Keeps one pending request and one worker thread that runs it. Suchen and Abbrechen raise a
 * counter under the mutex and interrupt the worker's running statement. The worker compares the
 * counter before each query and again before handing over, and the queued hand-over on the main
 * thread compares it once more. The worker opens its own connection when it takes its first
 * request and keeps it until the destructor ends the loop.
 */
#include "masterdata/background_search.h"

#include "masterdata/database.h"

#include <QCoreApplication>

Hintergrundsuche::Hintergrundsuche(const QString& pfad)
    : m_Pfad(pfad), m_Thread([this] { Laufen(); }) {}

Hintergrundsuche::~Hintergrundsuche() {
    {
        const std::lock_guard lock(m_Mutex);
        // Interrupting here keeps join from waiting for a long scan.
        Vorige_Beenden();
        m_Ende = true;
    }
    m_Signal.notify_one();
    m_Thread.join();
}

// Called with the mutex held: the running request is no longer the newest, and its statement
// stops at once. The next statement of the worker starts uninterrupted.
quint64 Hintergrundsuche::Vorige_Beenden() {
    m_Auftrag.reset();
    if (m_Verbindung)
        m_Verbindung->Unterbrechen();
    // With request 3 running, a new Suchen makes the counter 4, so Aktuell(3) fails and the worker
    // stops.
    return ++*m_Nummer;
}

void Hintergrundsuche::Suchen(const QList<Suchanfrage>& anfragen, QObject* ziel, Fertig fertig) {
    {
        const std::lock_guard lock(m_Mutex);
        const quint64 nummer = Vorige_Beenden();
        m_Auftrag = Auftrag{nummer, anfragen, ziel, std::move(fertig)};
    }
    m_Signal.notify_one();
}

void Hintergrundsuche::Abbrechen() {
    const std::lock_guard lock(m_Mutex);
    Vorige_Beenden();
}

// Checked once more where it is handed over: a newer request may come before that.
void Hintergrundsuche::Uebergeben(const Auftrag& auftrag, const QList<Ergebnis_Tabelle>& tabellen) {
    // The lambda holds its own reference to the counter, so the counter stays readable after this
    // object is gone. ziel is a QPointer and reads null once the target is destroyed.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [nummer = m_Nummer, auftrag, tabellen] {
            if (*nummer == auftrag.nummer && auftrag.ziel)
                auftrag.fertig(tabellen);
        },
        Qt::QueuedConnection);
}

void Hintergrundsuche::Abwarten() {
    std::unique_lock lock(m_Mutex);
    m_Leerlauf.wait(lock, [this] { return !m_Auftrag && !m_Beschaeftigt; });
}

void Hintergrundsuche::Laufen() {
    Datenbank verbindung;
    bool offen = false;
    std::unique_lock lock(m_Mutex);
    for (;;) {
        m_Signal.wait(lock, [this] { return m_Ende || m_Auftrag; });
        if (m_Ende)
            break;
        const Auftrag auftrag = *std::exchange(m_Auftrag, std::nullopt);
        m_Beschaeftigt = true;
        lock.unlock();
        // The connection is opened without a plan, so no index build starts. A failed open is
        // tried again on the next request, and until then every query returns no rows.
        if (!offen && verbindung.Oeffnen(m_Pfad)) {
            offen = true;
            const std::lock_guard offen_lock(m_Mutex);
            // This is set under the mutex because Vorige_Beenden reads it from the calling thread.
            m_Verbindung = &verbindung;
        }
        QList<Ergebnis_Tabelle> tabellen;
        for (const Suchanfrage& anfrage : auftrag.anfragen) {
            if (!Aktuell(auftrag.nummer))
                break;
            Ergebnis_Tabelle& tabelle = tabellen.emplace_back();
            if (verbindung.Abfrage(tabelle, Such_Sql(anfrage), Such_Parameter(anfrage)) == 0)
                tabelle.Leeren();
        }
        lock.lock();
        if (Aktuell(auftrag.nummer))
            Uebergeben(auftrag, tabellen);
        m_Beschaeftigt = false;
        m_Leerlauf.notify_all();
    }
    m_Verbindung = nullptr;
}
