#pragma once

#include "entry/record_access.h"

#include <QObject>
#include <QRect>
#include <QSize>
#include <optional>

class Anwendung;
class Autofill_Grid;
class Ergebnis_Tabelle;
struct Nachschlagefeld;

// What the lookup needs from the entry form besides its fields: moving the focus and the
// geometry the grid is placed by (pixels in the form's coordinates).
class Maskenumgebung {
public:
    virtual ~Maskenumgebung() = default;
    virtual void Fokus_Weiter() = 0;  // as the Tab key
    virtual void Fokus_Zurueck() = 0; // as Shift+Tab
    virtual void Fokus_Setzen(Feldgruppe gruppe, int nr) = 0;
    virtual QRect Einsatzpanel() const = 0;   // Colorful1, the incident panel
    virtual int Sichtungen_Links() const = 0; // left edge of Frame_sichtungen
    virtual QSize Innengroesse() const = 0;   // the entry window's inner size
};

// The key, focus and click rules of the autocomplete: a key release in an entry field
// looks its text up, Up and Down move in the grid, Enter or a click takes the current row
// over into the form, Escape closes the grid. While the search index is not ready, the
// lookup scans off the UI thread and the grid shows its rows only if the field still holds
// the text they were found for; meanwhile the grid is hidden, and Enter, Up and Down wait
// briefly for the rows of the text in the field (without them they act as without a grid).
class Nachschlage_Steuerung : public QObject {
    Q_OBJECT
public:
    Nachschlage_Steuerung(Anwendung& app, Einsatzmaske& maske, Maskenumgebung& umgebung,
                          Autofill_Grid& grid, QObject* parent = nullptr);

    // An entry field got the keyboard focus.
    void Feld_Fokus(Feldgruppe gruppe, int nr);
    // Enter was pressed in an entry field, before the form moves the focus on. With the
    // grid open, its current row is taken over under the lookup field's successor number, or
    // for any other field under the number of the field next in the tab order, and the
    // release of this Enter is left alone, whichever control it reaches.
    void Enter_Gedrueckt(Feldgruppe gruppe, int nr);
    // A key (Qt::Key) was released in an entry field.
    void Taste_Losgelassen(Feldgruppe gruppe, int nr, int taste);

    int Aktive_Feldgruppe() const { return m_Feldgruppe; }
    int Uebernahme_Index() const { return m_Uebernahme_Index; }
    int Grid_Zeile() const { return m_Grid_Zeile; }
    qint32 Gewaehlte_ID() const { return m_Gewaehlte_ID; }

    // How long a key that acts on the grid waits for the rows of a scan, in milliseconds.
    static constexpr int Wartezeit = 1500;

signals:
    // The scan for the text in the field has ended: its rows are shown or dropped.
    void Suche_Beendet();

private:
    // A scan running for the text of a field.
    struct Wartende_Suche {
        Feldgruppe gruppe;
        int nr;
        QString text;
    };

    void Nachschlagen(Feldgruppe gruppe, int nr, const Nachschlagefeld& feld);
    void Gefunden(const Wartende_Suche& suche, const Nachschlagefeld& feld,
                  const QList<Ergebnis_Tabelle>& tabellen);
    void Zeigen(const Nachschlagefeld& feld, const QList<QStringList>& zeilen);
    void Abwarten(Feldgruppe gruppe, int nr);
    void Verwerfen();
    void Schliessen();
    void Platzieren(Feldgruppe gruppe, int nr);
    void Zeile_Gewechselt(int zeile);
    void Zelle_Geklickt(int zeile);
    void Uebernehmen(Feldgruppe gruppe, int index);

    Anwendung& m_App;
    Einsatzmaske& m_Maske;
    Maskenumgebung& m_Umgebung;
    Autofill_Grid& m_Grid;

    int m_Feldgruppe = 0;
    int m_Uebernahme_Index = 0;
    int m_Grid_Zeile = 0;
    qint32 m_Gewaehlte_ID = 0;
    int m_Suchspalte = 2; // the grid column the last lookup's rows are picked by
    bool m_Enter_Erledigt = false;
    std::optional<Wartende_Suche> m_Wartend;
};
