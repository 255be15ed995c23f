/*
 * Turns a snapshot of the follow-up dialog into either a request for ZORNA or a refusal message
 * with its symbol. Ausfuehren_Pruefen checks the chosen incident and action, then dispatches
 * through the Aktions_Arten table, whose entries pair an option caption with a check function.
 * Status_Holen_Pruefen is the separate path for fetching the unit's current status. Every check
 * returns a Pruefung built by Zulassen or Ablehnung, so a refusal carries an empty request and an
 * allowed request carries an empty message.
 */
#include "followup/followup_actions.h"

#include "followup/status_transitions.h"
#include "frame/number_value.h"
#include "frame/settings.h"
#include "link/requests.h"

#include <cmath>
#include <limits>

namespace {

const QString Erst_Auswaehlen = QStringLiteral("Erst einen Einsatz auswählen");
const QString Kein_EM = QStringLiteral("Kein EM von hier zu diesem Einsatz eingesetzt");

Pruefung Ablehnung(const QString& text, Symbol symbol) {
    return {QString(), text, symbol};
}

Pruefung Zulassen(const QString& anfrage) {
    return {anfrage, QString(), Symbol::Keins};
}

// A rounded number as decimal text, however large it is.
QString Zahl_Text(double wert) {
    // Below 9e18 the value fits qint64 and prints as an integer, e.g. 3.0 gives "3". Larger values
    // are printed in fixed notation with no decimals, so the conversion never leaves qint64's
    // range.
    if (std::abs(wert) < 9e18)
        return QString::number(qint64(wert));
    return QString::number(wert, 'f', 0);
}

Pruefung Abschliessen(const Aenderungs_Stand& s, const Einstellungen& e) {
    return Zulassen(Anfrage_Einsatzende(s.Auswahl_ID, e.Login, e.Passwort));
}

// Feld selects Texte[0] or Texte[1] and Bauen selects the request builder, so one template serves
// both text actions of the table.
template <int Feld, QString (*Bauen)(qint32, const QString&, const QString&, const QString&)>
Pruefung Text_Senden(const Aenderungs_Stand& s, const Einstellungen& e) {
    if (s.Texte[Feld].isEmpty())
        return Ablehnung(QStringLiteral("Kein Text!"), Symbol::Ausruf);
    return Zulassen(Bauen(s.Auswahl_ID, e.Login, e.Passwort, s.Texte[Feld]));
}

Pruefung Status_Aendern(const Aenderungs_Stand& s, const Einstellungen& e) {
    // The option index is checked against the table before it is used; -1, meaning nothing is
    // selected, is refused here.
    if (s.Status_Option < 0 || s.Status_Option >= int(Status_Optionen.size()))
        return Ablehnung(QStringLiteral("Kein Status ausgewählt"), Symbol::Information);
    const qint16 neu = Status_Optionen[s.Status_Option];
    if (s.Rufname_Anzeige.isEmpty())
        return Ablehnung(Kein_EM, Symbol::Information);
    if (s.Status_Anzeige.isEmpty())
        return Ablehnung(QStringLiteral("Erst den aktuellen Status holen"), Symbol::Information);
    // A leading number beyond 16 bits has no place in the table and is refused like any other.
    const double aktuell = Runden_Gerade(Zahlenwert(s.Status_Anzeige));
    // The range is compared as a double before the cast to qint16, which keeps the cast in range.
    // For example, a display of "70000" fails passt and is refused, with the number printed by
    // Zahl_Text. A result of 0 from Statuswechsel_Erlaubt is refused the same way.
    const bool passt = aktuell >= std::numeric_limits<qint16>::min() &&
                       aktuell <= std::numeric_limits<qint16>::max();
    if (!passt || Statuswechsel_Erlaubt(qint16(aktuell), neu) == 0)
        return Ablehnung(QStringLiteral("Statuswechsel von: %1 nach %2 ist nicht möglich")
                             .arg(Zahl_Text(aktuell))
                             .arg(neu),
                         Symbol::Information);
    return Zulassen(
        Anfrage_Statusaenderung(s.Auswahl_ID, e.Login, e.Passwort, s.Auswahl_Rufname, neu));
}

} // namespace

// Index i is the button id of Opt_was(i) in the dialog, and Ausfuehren_Pruefen indexes this array
// by that id, so the order must match the options.
const std::array<Aktions_Art, 4> Aktions_Arten = {{
    {QStringLiteral("Einsatz abschließen"), Abschliessen},
    {QStringLiteral("Maßnahme/Rückmeldung zufügen:"), Text_Senden<0, Anfrage_Text>},
    {QStringLiteral("Verbleib des Patienten ändern:"), Text_Senden<1, Anfrage_Verbleib>},
    {QStringLiteral("Status des eingesetzten Einsatzmittels ändern:"), Status_Aendern},
}};

Pruefung Status_Holen_Pruefen(const Aenderungs_Stand& s, const Einstellungen& e) {
    // An ID below 1 counts as no incident chosen; the snapshot's default of 0 falls under this.
    if (s.Auswahl_ID < 1)
        return Ablehnung(Erst_Auswaehlen, Symbol::Information);
    if (s.Rufname_Anzeige.isEmpty())
        return Ablehnung(Kein_EM, Symbol::Information);
    // Uses the call name shown in Label_EM(0), while a status change sends Auswahl_Rufname.
    return Zulassen(Anfrage_Status(s.Auswahl_ID, e.Login, e.Passwort, s.Rufname_Anzeige));
}

Pruefung Ausfuehren_Pruefen(const Aenderungs_Stand& s, const Einstellungen& e) {
    if (s.Auswahl_ID < 1)
        return Ablehnung(Erst_Auswaehlen, Symbol::Information);
    // Checked after the incident, so the missing incident is reported first when both are missing.
    if (s.Aktion < 0 || s.Aktion >= int(Aktions_Arten.size()))
        return Ablehnung(QStringLiteral("Eine Aktion auswählen"), Symbol::Information);
    return Aktions_Arten[s.Aktion].pruefen(s, e);
}
