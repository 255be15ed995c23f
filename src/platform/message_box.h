#pragma once

#include "frame/messages.h"

class QWidget;

// Shows the program's messages as modal message boxes titled "ZORNA Erfassung".
class Nachrichtenfenster : public Meldungen {
public:
    void Zeigen(const QString& text, Symbol symbol) override;
    bool Fragen(const QString& text, Vorgabe vorgabe = Vorgabe::Ja) override;
};
