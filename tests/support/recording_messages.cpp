#include "support/recording_messages.h"

void Meldungs_Rekorder::Zeigen(const QString& text, Symbol symbol) {
    eintraege.append({text, symbol});
}

bool Meldungs_Rekorder::Fragen(const QString& text, Vorgabe vorgabe) {
    eintraege.append({text, Symbol::Frage, vorgabe});
    return m_Antworten.isEmpty() ? false : m_Antworten.takeFirst();
}
