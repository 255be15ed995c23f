/*
 * Copies a chosen grid row into an entry form, following the take-over steps listed for a field
 * group and index. Each step fills its template from the row's columns and then writes text, a
 * list selection, a check box or a nation, or runs the dispatch suggestion.
 */
#include "masterdata/takeover.h"

#include "frame/application.h"
#include "frame/number_value.h"
#include "frame/small_routines.h"
#include "frame/template_text.h"
#include "masterdata/dispatch_suggestion.h"
#include "masterdata/lookup.h"

namespace {

void Nation_Setzen(Einsatzmaske& maske, Feldgruppe gruppe, int feld, const QString& code) {
    // Selects the list position that Listen_Index returns for the code in that field's list.
    maske.Setze_Auswahl(gruppe, feld, Listen_Index(maske.Liste(gruppe, feld), code));
}

} // namespace

void Zeile_Uebernehmen(Anwendung& app, Einsatzmaske& maske, Feldgruppe gruppe, int index,
                       const QStringList& zeile, qint32 gewaehlte_id) {
    const Uebernahme* uebernahme = Uebernahme_Zu(gruppe, index);
    if (!uebernahme)
        return;
    // Grid columns count from 1.
    const auto spalte = [&zeile](int nummer) { return zeile.value(nummer - 1); };
    for (const Uebernahme_Schritt& schritt : uebernahme->schritte) {
        // The value is filled for every step, even for kinds that then ignore it.
        const QString wert = Vorlage_Fuellen(schritt.wert, spalte);
        switch (schritt.art) {
        case Schritt_Art::Text:
            maske.Setze_Text(gruppe, schritt.feld, wert);
            break;
        case Schritt_Art::Nation_Standard:
            Nation_Setzen(maske, gruppe, schritt.feld, app.Standard_Nation);
            break;
        case Schritt_Art::Nation:
            Nation_Setzen(maske, gruppe, schritt.feld, wert);
            break;
        case Schritt_Art::Auswahl:
            maske.Setze_Auswahl(gruppe, schritt.feld, Ganzzahlwert(wert));
            break;
        case Schritt_Art::Haken:
            maske.Setze_Haken(gruppe, schritt.feld, Ganzzahlwert(wert));
            break;
        case Schritt_Art::Dispo_Vorschlag:
            Dispo_Vorschlag(app, maske, gewaehlte_id);
            break;
        }
    }
}

qint32 Zeilen_ID(const QStringList& zeile) {
    return Ganzzahlwert(zeile.value(0));
}
