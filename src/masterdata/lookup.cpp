/*
 * Turns the text typed into a lookup field into Suchanfrage values, runs them either in order or
 * through the search index only, and maps each result table into grid rows. Tables keep query
 * order: the first uses the layout of the field's kind, every later one uses the object layout.
 * Suchindex_Plan runs the same query builder on sample texts to learn what the index must cover.
 */
#include "masterdata/lookup.h"

#include "frame/template_text.h"
#include "masterdata/database.h"

namespace {

const QStringList Ortsspalten = {"Plz", "Ort", "Stadtteil"};
constexpr int Objekt_Grenze = 50;

// Text before the first # and text between the first and a second # (or the end).
QString Teil(const QString& t, int nummer) {
    return t.section(QLatin1Char('#'), nummer, nummer);
}

Suchanfrage Erste_Anfrage(const Nachschlagefeld& feld, const Suchart& art, const QString& t) {
    // With a # and a column for it, the place columns match the part before the # and the kind's
    // column matches the part after it, as one compound. Otherwise the field's columns match the
    // whole text.
    if (!art.rautenspalte.isEmpty() && t.contains(QLatin1Char('#')))
        return {feld.tabelle, {{{Ortsspalten, Teil(t, 0)}, {{art.rautenspalte}, Teil(t, 1)}}}};
    return {feld.tabelle, {{{feld.spalten, t}}}};
}

Suchanfrage Objekt_Anfrage(const QString& t) {
    if (!t.contains(QLatin1Char('#')))
        return {Objekt_Tabelle, {{{{"Name", "Strasze", "synonyme"}, t}}}, Objekt_Grenze};
    // With a #, there are two alternatives: name or synonyms against the whole text, or postcode
    // and town against the part before the # combined with the street against the part after it.
    return {
        Objekt_Tabelle,
        {{{{"Name", "synonyme"}, t}}, {{{"Plz", "Ort"}, Teil(t, 0)}, {{"Strasze"}, Teil(t, 1)}}},
        Objekt_Grenze};
}

} // namespace

QList<Suchanfrage> Nachschlage_Anfragen(const Nachschlagefeld& feld, const QString& t) {
    const Suchart* art = Suchart_Zu(feld.suchart);
    if (!art)
        return {};
    QList<Suchanfrage> anfragen{Erste_Anfrage(feld, *art, t)};
    if (art->mit_objekten)
        anfragen << Objekt_Anfrage(t);
    return anfragen;
}

QList<QStringList> Zeilen_Aus(const Nachschlagefeld& feld,
                              const QList<Ergebnis_Tabelle>& tabellen) {
    const Suchart* art = Suchart_Zu(feld.suchart);
    QList<QStringList> zeilen;
    for (int i = 0; i < tabellen.size(); ++i) {
        const QStringList& layout = i == 0 ? art->zeile : Objekt_Zeile;
        for (int r = 0; r < tabellen[i].Zeilenzahl(); ++r) {
            QStringList zeile;
            for (const QString& zelle : layout)
                zeile << Vorlage_Fuellen(zelle, [&](int f) { return tabellen[i].Zelle(f, r); });
            zeilen << zeile;
        }
    }
    return zeilen;
}

std::optional<QList<QStringList>> Nachschlage_Zeilen(const std::shared_ptr<Datenbank>& db,
                                                     const Nachschlagefeld& feld,
                                                     const QString& t) {
    if (t.size() < feld.mindestlaenge)
        return std::nullopt;
    QList<Ergebnis_Tabelle> tabellen;
    for (const Suchanfrage& anfrage : Nachschlage_Anfragen(feld, t)) {
        // A failed query still keeps its empty table, so positions stay aligned with the layouts
        // that Zeilen_Aus picks by index.
        if (Suchen(db, tabellen.emplace_back(), anfrage) == 0)
            tabellen.last().Leeren();
    }
    return Zeilen_Aus(feld, tabellen);
}

std::optional<QList<QStringList>> Index_Zeilen(const std::shared_ptr<Datenbank>& db,
                                               const Nachschlagefeld& feld, const QString& t) {
    if (!db)
        return QList<QStringList>{};
    QList<Ergebnis_Tabelle> tabellen;
    for (const Suchanfrage& anfrage : Nachschlage_Anfragen(feld, t)) {
        // One query that would need a scan discards all of them, so no partial rows are returned.
        if (!db->Ueber_Index(tabellen.emplace_back(), anfrage))
            return std::nullopt;
    }
    return Zeilen_Aus(feld, tabellen);
}

Indexplan Suchindex_Plan() {
    Indexplan plan;
    const auto aufnehmen = [&plan](const Suchanfrage& anfrage) {
        auto it = std::find_if(plan.begin(), plan.end(), [&](const Indextabelle& t) {
            // Tables and columns are compared case-insensitively, and the first spelling met is
            // the one kept.
            return t.tabelle.compare(anfrage.tabelle, Qt::CaseInsensitive) == 0;
        });
        if (it == plan.end())
            it = plan.insert(plan.end(), {anfrage.tabelle, {}});
        for (const Musterverbund& verbund : anfrage.alternativen) {
            for (const Spaltenmuster& muster : verbund) {
                for (const QString& spalte : muster.spalten) {
                    if (!it->spalten.contains(spalte, Qt::CaseInsensitive))
                        it->spalten << spalte;
                }
            }
        }
    };
    for (const Nachschlagefeld& feld : Nachschlagefelder()) {
        // The texts "t" and "o#t" reach both branches of Erste_Anfrage and Objekt_Anfrage.
        for (const QString& t : {QStringLiteral("t"), QStringLiteral("o#t")}) {
            for (const Suchanfrage& anfrage : Nachschlage_Anfragen(feld, t))
                aufnehmen(anfrage);
        }
    }
    return plan;
}
