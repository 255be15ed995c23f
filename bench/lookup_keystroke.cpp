// One keystroke of a lookup: the query (two for a street field) and filling the grid's
// rows, on a master database of a million streets, with and without the search index.
#include "masterdata/autofill_grid.h"
#include "masterdata/database.h"
#include "masterdata/lookup.h"
#include "synthetic_db.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

struct Stammdaten {
    std::shared_ptr<Datenbank> ohne_index = std::make_shared<Datenbank>();
    std::shared_ptr<Datenbank> mit_index = std::make_shared<Datenbank>();
};

Stammdaten& Daten() {
    static Stammdaten daten = [] {
        Stammdaten d;
        QDir().mkpath(ZORNA_BENCH_DATA);
        const QString pfad = QStringLiteral(ZORNA_BENCH_DATA "/Stammdaten.db3");
        QElapsedTimer uhr;
        if (!QFileInfo::exists(pfad)) {
            uhr.start();
            Synthetische_Stammdaten(pfad, {1000000, 100000, 20000});
            std::fprintf(stderr, "generated %s in %lld ms\n", qPrintable(pfad), uhr.elapsed());
        }
        d.ohne_index->Oeffnen(pfad);
        uhr.start();
        d.mit_index->Oeffnen(pfad, Suchindex_Plan());
        std::fprintf(stderr, "search index ready in %lld ms\n", uhr.elapsed());
        return d;
    }();
    return daten;
}

void Tastendruck(benchmark::State& state, Feldgruppe gruppe, int feld, QString text, bool index) {
    const Nachschlagefeld& f = *Nachschlagefeld_Zu(gruppe, feld);
    const auto& db = index ? Daten().mit_index : Daten().ohne_index;
    Autofill_Grid grid;
    for (auto _ : state)
        grid.Zeilen_Setzen(*Nachschlage_Zeilen(db, f, text));
    state.counters["rows"] = grid.rowCount();
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication anwendung(argc, argv);
    struct Fall {
        const char* name;
        int feld;
        QString text;
    };
    const Fall faelle[] = {
        {"street/many", 4, Viele_Treffer}, {"street/few", 4, Wenige_Treffer},
        {"street/none", 4, Keine_Treffer}, {"place/many", 8, QStringLiteral("dorf")},
        {"place/few", 8, Wenige_Treffer},  {"place/none", 8, Keine_Treffer},
    };
    for (bool index : {false, true}) {
        for (const Fall& fall : faelle) {
            const std::string name = std::string(index ? "indexed/" : "plain/") + fall.name;
            benchmark::RegisterBenchmark(name.c_str(), Tastendruck, Einsatzfelder, fall.feld,
                                         fall.text, index)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
