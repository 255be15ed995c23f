// The lookups of the entry form over a small fixed master database: through the search index
// they give exactly the rows of the plain statement, and the index stays in use.
//
// Input: byte 0 picks the lookup field, the rest is the typed text (UTF-8).
#include "fuzz_support.h"

#include "masterdata/database.h"
#include "masterdata/lookup.h"
#include "synthetic_db.h"

#include <QTemporaryDir>

namespace {

struct Stammdaten {
    QTemporaryDir ordner;
    std::shared_ptr<Datenbank> mit_index = std::make_shared<Datenbank>();
    std::shared_ptr<Datenbank> ohne_index = std::make_shared<Datenbank>();

    Stammdaten() {
        const QString pfad = ordner.filePath(QStringLiteral("Stammdaten.db3"));
        Synthetische_Stammdaten(pfad, {300, 80, 20});
        Pruefen(ohne_index->Oeffnen(pfad), "cannot open the master database");
        Pruefen(mit_index->Oeffnen(pfad, Suchindex_Plan()) && mit_index->Suchindex_Abwarten(),
                "cannot build the search index");
    }
};

Stammdaten& Daten() {
    static Stammdaten d;
    return d;
}

// The searched tables the index covers.
QStringList Indiziert(const Datenbank& db) {
    QStringList tabellen;
    for (const Indextabelle& t : Suchindex_Plan())
        if (db.Indiziert(t.tabelle))
            tabellen << t.tabelle;
    return tabellen;
}

const QStringList& Anfangs_Indiziert() {
    static const QStringList tabellen = Indiziert(*Daten().mit_index);
    return tabellen;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Qt_Starten();
    Pruefen(!Anfangs_Indiziert().isEmpty(), "the search index covers no table");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Stammdaten& d = Daten();
    Eingabe ein(data, size);
    const QList<Nachschlagefeld>& felder = Nachschlagefelder();
    const Nachschlagefeld& feld = felder[ein.Byte() % felder.size()];
    const QString text = QString::fromUtf8(ein.Rest());

    const auto mit = Nachschlage_Zeilen(d.mit_index, feld, text);
    const auto ohne = Nachschlage_Zeilen(d.ohne_index, feld, text);
    Pruefen(mit == ohne, "the search index gives other rows than the plain statement");
    Pruefen(Indiziert(*d.mit_index) == Anfangs_Indiziert(),
            "a typed text made the search index fail");
    return 0;
}
