#pragma once

#include <QString>

// Every message box of the program goes through this seam, so that tests can read
// the messages and preset the answers without a modal window.
enum class Symbol { Keins, Information, Ausruf, Kritisch, Frage };
// The button of a question that Enter presses.
enum class Vorgabe { Ja, Nein };

class Meldungen {
public:
    virtual ~Meldungen() = default;
    // A modal box with one OK button.
    virtual void Zeigen(const QString& text, Symbol symbol) = 0;
    // A question with Yes and No and the question icon; true for Yes.
    virtual bool Fragen(const QString& text, Vorgabe vorgabe = Vorgabe::Ja) = 0;
};

inline const QString Programm_Titel = QStringLiteral("ZORNA Erfassung");
