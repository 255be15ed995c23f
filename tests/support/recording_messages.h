#pragma once

#include "frame/messages.h"

#include <QList>

// Records every message instead of showing it; questions take preset answers
// (No when none is left), so no test ever blocks on a modal box. A message shown while the
// busy pointer is set fails the running test.
class Meldungs_Rekorder : public Meldungen {
public:
    struct Eintrag {
        QString text;
        Symbol symbol;
        Vorgabe vorgabe = Vorgabe::Ja; // questions: the button Enter presses
    };

    void Zeigen(const QString& text, Symbol symbol) override;
    bool Fragen(const QString& text, Vorgabe vorgabe = Vorgabe::Ja) override;

    void Naechste_Antwort(bool ja) { m_Antworten.append(ja); }
    QString Letzter_Text() const { return eintraege.isEmpty() ? QString() : eintraege.last().text; }

    QList<Eintrag> eintraege;

private:
    QList<bool> m_Antworten;
};
