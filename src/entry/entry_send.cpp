// Einsatz_Senden: the incident request to ZORNA and the archive line beside it.
#include "entry/caption_field.h"
#include "entry/date_fields.h"
#include "entry/entry_form.h"
#include "entry/notice_strip.h"
#include "frame/application.h"
#include "platform/busy_pointer.h"

namespace {

// Field numbers in Einsatzfelder; a send with either of them empty asks the user first.
constexpr int Strasse = 4;
constexpr int Meldebild = 11;

// A date or time that is none goes out only when the user says so; No is the default.
bool Daten_Bestaetigt(Meldungen& meldungen, const Einsatzmaske& maske) {
    // An empty list means no date or time field failed the check, so no question is asked.
    const QStringList felder = Ungueltige_Datumsfelder(maske);
    return felder.isEmpty() ||
           meldungen.Fragen(QStringLiteral("Kein gültiges Datum oder keine gültige Uhrzeit in: ") +
                                felder.join(QStringLiteral(", ")) +
                                QStringLiteral("\r\nEinsatz trotzdem absenden?"),
                            Vorgabe::Nein);
}

} // namespace

void Form1::Einsatz_Senden() {
    // Nothing happens while a send is busy, or when Nochmals_Erlaubt rejects this content. The
    // content is the same text Erfassung_Bauen stores as inhalt, so an unchanged form gives an
    // equal string.
    if (m_Versand.Beschaeftigt() ||
        !m_Versand.Nochmals_Erlaubt(Erfassungsinhalt(*this, txt_Prefix->Text(), Merker_Lesen())))
        return;
    const bool vollstaendig =
        !Text(Einsatzfelder, Strasse).isEmpty() && !Text(Einsatzfelder, Meldebild).isEmpty();
    if (!vollstaendig && !m_App.meldungen.Fragen(QStringLiteral("Einsatz absenden?")))
        return;
    if (!Daten_Bestaetigt(m_App.meldungen, *this))
        return;
    // Passed as a callable, so m_Versand decides when the request, archive line and time stamp are
    // built.
    const auto bauen = [this] {
        return Erfassung_Bauen(*this, txt_Prefix->Text(), m_App.einstellungen, Merker_Lesen(),
                               m_App.Jetzt());
    };
    // Only Keine_Verbindung is reported here. Every other outcome shows through Sendestand_Zeigen,
    // which is connected to Stand_Geaendert.
    if (Wartend([&] { return m_Versand.Senden(bauen); }) ==
        Einsatzversand::Ergebnis::Keine_Verbindung)
        m_App.meldungen.Zeigen(QStringLiteral("Keine Verbindung zu ZORNA am Host: <") +
                                   m_App.einstellungen.Server_Host + QStringLiteral("> Port 4750"),
                               Symbol::Keins);
}

void Form1::Sendestand_Zeigen() {
    using Art = Sendestand::Art;
    using Z = Hinweisstreifen::Sendezustand;
    const Sendestand& stand = m_Versand.Stand();
    // A one-to-one mapping; any Art other than Keiner, Wartet and Bestaetigt shows as
    // Fehlgeschlagen.
    const Z zustand = stand.art == Art::Keiner       ? Z::Keiner
                      : stand.art == Art::Wartet     ? Z::Wartet
                      : stand.art == Art::Bestaetigt ? Z::Bestaetigt
                                                     : Z::Fehlgeschlagen;
    m_Streifen->Sendezustand_Zeigen(zustand, Sendestand_Text(stand));
}
