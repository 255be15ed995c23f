#pragma once

#include "entry/record_access.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>

// The entry form's content as typed: every field's text and choice, the four check boxes and
// the card-number prefix. Never the password: the form does not hold it.
struct Entwurf {
    struct Feld {
        Feldgruppe gruppe;
        int nr;
        QString text;
        int auswahl = -1; // choice fields: the chosen position, -1 for none

        bool operator==(const Feld&) const = default;
    };

    QList<Feld> felder;
    std::array<int, 4> haken{}; // Check_Sonst(0..2), Check_Dispo; 1 ticked
    QString prefix;

    bool operator==(const Entwurf&) const = default;
};

// Reads every field of the catalogue from the form.
QList<Entwurf::Feld> Felder_Lesen(const Einsatzmaske& maske);
// Writes the fields back: a choice field gets its position, then its typed text where that
// differs; numbers that do not exist are skipped.
void Felder_Einsetzen(const QList<Entwurf::Feld>& felder, Einsatzmaske& maske);

// The draft file's content (JSON) and back. A file that is empty, cut, not JSON or from
// another format version gives nothing; entries that do not fit are left out.
QByteArray Entwurf_Kodieren(const Entwurf& entwurf);
std::optional<Entwurf> Entwurf_Dekodieren(const QByteArray& bytes);

// Keeps the draft file in step with the form: written atomically at most Verzoegerung_ms
// after a change while the form holds more than its base content (start-up, cleared or
// confirmed), removed once it holds no more than that. A folder that cannot be written to
// leaves the program without drafts, silently.
class Entwurfsdatei {
public:
    Entwurfsdatei(QString pfad, std::function<Entwurf()> lesen);

    // The draft a former run left behind (it did not end cleanly), if it is worth offering.
    std::optional<Entwurf> Zurueckgelassen() const;

    void Geaendert();
    // What the form holds from now on (or was sent as) is no unsent input.
    void Grundstand_Setzen(const Entwurf& grundstand);
    void Grundstand_Setzen() { Grundstand_Setzen(m_Lesen()); }
    // A clean exit: no draft survives it.
    void Beenden();
    // Writes or removes the file now.
    void Schreiben();

    int Verzoegerung_ms = 2000;

private:
    QString m_Pfad;
    std::function<Entwurf()> m_Lesen;
    Entwurf m_Grundstand;
    QTimer m_Uhr;
};
