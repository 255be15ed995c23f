#pragma once

#include "masterdata/result_table.h"
#include "masterdata/search_query.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class Datenbank;

// Runs the plain statements of lookups on a thread and a read-only connection of its own, so
// that scanning a large table never holds up typing. Only the newest request counts: a new
// one interrupts the statement of the one before, whose tables are never handed over.
class Hintergrundsuche {
public:
    // The tables of the queries in their order; a failed query leaves its table empty.
    using Fertig = std::function<void(const QList<Ergebnis_Tabelle>&)>;

    explicit Hintergrundsuche(const QString& pfad);
    ~Hintergrundsuche();
    Hintergrundsuche(const Hintergrundsuche&) = delete;
    Hintergrundsuche& operator=(const Hintergrundsuche&) = delete;

    // fertig runs on the main thread while ziel lives, unless a newer request or Abbrechen
    // comes first.
    void Suchen(const QList<Suchanfrage>& anfragen, QObject* ziel, Fertig fertig);
    void Abbrechen();
    // Waits until every request has been handed over or dropped (tests and benchmarks).
    void Abwarten();

private:
    struct Auftrag {
        quint64 nummer;
        QList<Suchanfrage> anfragen;
        QPointer<QObject> ziel;
        Fertig fertig;
    };

    void Laufen();
    void Uebergeben(const Auftrag& auftrag, const QList<Ergebnis_Tabelle>& tabellen);
    quint64 Vorige_Beenden();
    bool Aktuell(quint64 nummer) const { return *m_Nummer == nummer; }

    const QString m_Pfad;
    // Shared with the hand-over, which may run after this object has gone.
    const std::shared_ptr<std::atomic<quint64>> m_Nummer =
        std::make_shared<std::atomic<quint64>>(0);
    std::mutex m_Mutex;
    std::condition_variable m_Signal;
    std::condition_variable m_Leerlauf;
    std::optional<Auftrag> m_Auftrag;
    bool m_Beschaeftigt = false;
    Datenbank* m_Verbindung = nullptr; // while the worker has it open
    bool m_Ende = false;
    std::thread m_Thread;
};
