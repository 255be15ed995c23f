// Einsatz_Senden: the incident request to ZORNA and the archive line beside it.
#include "entry/caption_field.h"
#include "entry/entry_form.h"
#include "frame/application.h"
#include "platform/busy_pointer.h"

namespace {

constexpr int Strasse = 4;
constexpr int Meldebild = 11;

} // namespace

void Form1::Einsatz_Senden() {
    const bool vollstaendig =
        !Text(Einsatzfelder, Strasse).isEmpty() && !Text(Einsatzfelder, Meldebild).isEmpty();
    if (!vollstaendig && !m_App.meldungen.Fragen(QStringLiteral("Einsatz absenden?")))
        return;
    const Sanduhr sanduhr;
    const Verbindung::Ergebnis ergebnis = m_Verbindung.Verbinden();
    if (ergebnis == Verbindung::Ergebnis::Belegt)
        return;
    if (ergebnis != Verbindung::Ergebnis::Verbunden) {
        m_App.meldungen.Zeigen(QStringLiteral("Keine Verbindung zu ZORNA am Host: <") +
                                   m_App.einstellungen.Server_Host + QStringLiteral("> Port 4750"),
                               Symbol::Keins);
        return;
    }
    const Erfassung erfassung = Erfassung_Bauen(*this, txt_Prefix->Text(), m_App.einstellungen,
                                                Merker_Lesen(), m_App.Jetzt());
    m_App.antwort.Archiv_Zeile = erfassung.archiv_zeile;
    m_Verbindung.Senden(erfassung.anfrage);
}
