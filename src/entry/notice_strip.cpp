/*
 * Drives a label that shows either the state of the last send or, while no send state is set, a
 * notice of lower rank. Both setters store their part and call Auffrischen. Auffrischen picks the
 * text by the current state, restyles the label, copies the text into the tooltip and hides the
 * label when that text is empty.
 */
#include "entry/notice_strip.h"

namespace {

using Z = Hinweisstreifen::Sendezustand;

// Background and frame of each state; the notice is plain grey text.
QString Stil(Z zustand) {
    const auto farben = [](const char* hinten, const char* rand) {
        return QStringLiteral("QLabel { font: 8pt \"Arial\"; color: black; background: %1; "
                              "border: 1px solid %2; padding: 1px 4px; }")
            .arg(QLatin1String(hinten), QLatin1String(rand));
    };
    switch (zustand) {
    case Z::Wartet:
        return farben("#fff4ce", "#d9b44a");
    case Z::Bestaetigt:
        return farben("#dff6dd", "#6bb26b");
    case Z::Fehlgeschlagen:
        return farben("#fde7e9", "#d0646e");
    case Z::Keiner:
        break;
    }
    return QStringLiteral("QLabel { font: 8pt \"Arial\"; color: #505050; background: transparent; "
                          "border: none; padding: 1px 4px; }");
}

} // namespace

Hinweisstreifen::Hinweisstreifen(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("lbl_Hinweis"));
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setFocusPolicy(Qt::NoFocus);
    // Starts hidden, because both texts are empty until a setter runs Auffrischen.
    hide();
}

void Hinweisstreifen::Sendezustand_Zeigen(Sendezustand zustand, const QString& text) {
    m_Zustand = zustand;
    // With Keiner the passed text is dropped, so Auffrischen falls back to the notice.
    m_Sendetext = zustand == Sendezustand::Keiner ? QString() : text;
    Auffrischen();
}

void Hinweisstreifen::Hinweis_Setzen(const QString& text) {
    m_Hinweis = text;
    Auffrischen();
}

// A text too long for the strip is clipped; the tooltip always holds all of it.
void Hinweisstreifen::Auffrischen() {
    // While a send state is set, the notice is kept but not shown. It returns unchanged once the
    // state goes back to Keiner.
    const QString text = m_Zustand == Sendezustand::Keiner ? m_Hinweis : m_Sendetext;
    setStyleSheet(Stil(m_Zustand));
    setText(text);
    setToolTip(text);
    setVisible(!text.isEmpty());
}
