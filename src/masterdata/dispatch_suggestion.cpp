#include "masterdata/dispatch_suggestion.h"

#include "frame/application.h"
#include "frame/number_value.h"
#include "masterdata/database.h"

#include <QLocale>
#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr int Meldebild = 11;
constexpr int Stichwort = 10;
constexpr int Prio = 16;
constexpr int Sonderrechte = 15;

// A whole text read as a number with optional fraction, rounded; empty when it is not one.
std::optional<qint32> Ganzzahl_Text(const QString& text) {
    bool gut = false;
    const double wert = QLocale::c().toDouble(text.trimmed(), &gut);
    if (!gut || !std::isfinite(wert))
        return std::nullopt;
    const double gerundet = Runden_Gerade(wert);
    if (gerundet < std::numeric_limits<qint32>::min() ||
        gerundet > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(gerundet);
}

} // namespace

void Dispo_Vorschlag(Anwendung& app, Einsatzmaske& maske, qint32 gewaehlte_id) {
    if (maske.Text(Einsatzfelder, Meldebild).isEmpty() || gewaehlte_id <= 0)
        return;
    // Only the first suggestion row counts, and two keyword rows already mean "not one":
    // a table of millions of matching rows is never read whole.
    Ergebnis_Tabelle tabelle;
    if (Abfrage(app.Stammdaten_DB, tabelle,
                QStringLiteral("SELECT * FROM dispo_vorschlaege WHERE id_rechts = %1 LIMIT 1")
                    .arg(gewaehlte_id)) < 1)
        return;
    const std::optional<qint32> organisation = Ganzzahl_Text(tabelle.Zelle(3, 0));
    if (!organisation)
        return;
    if (Abfrage(app.Stammdaten_DB, tabelle,
                QStringLiteral("SELECT * FROM tab_dispo_Stichworte WHERE id_org = %1 LIMIT 2")
                    .arg(*organisation)) != 1)
        return;
    maske.Setze_Text(Einsatzfelder, Stichwort, tabelle.Zelle(1, 0));
    maske.Setze_Auswahl(Einsatzfelder, Prio, Ganzzahlwert(tabelle.Zelle(4, 0)));
    maske.Setze_Haken(Einsatzfelder, Sonderrechte, Ganzzahlwert(tabelle.Zelle(5, 0)) == 1 ? 1 : 0);
}
