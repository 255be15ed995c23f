#pragma once

#include <QLabel>

// The quiet strip in the free room of the toolbar: what became of the incident sent last and,
// while no send state is shown, one notice of lower rank. Hidden while it has nothing to say.
class Hinweisstreifen : public QLabel {
    Q_OBJECT
public:
    enum class Sendezustand { Keiner, Wartet, Bestaetigt, Fehlgeschlagen };

    explicit Hinweisstreifen(QWidget* parent = nullptr);

    // Shows a send state with its text; Keiner removes it and lets the notice show again.
    void Sendezustand_Zeigen(Sendezustand zustand, const QString& text = {});
    // A notice shown only while no send state is; an empty text removes it.
    void Hinweis_Setzen(const QString& text);

    Sendezustand Zustand() const { return m_Zustand; }
    QString Hinweis() const { return m_Hinweis; }

private:
    void Auffrischen();

    Sendezustand m_Zustand = Sendezustand::Keiner;
    QString m_Sendetext;
    QString m_Hinweis;
};
