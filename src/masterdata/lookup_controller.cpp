#include "masterdata/lookup_controller.h"

#include "appearance/twips.h"
#include "entry/field_catalogue.h"
#include "frame/application.h"
#include "masterdata/autofill_grid.h"
#include "masterdata/database.h"
#include "masterdata/lookup.h"
#include "masterdata/takeover.h"

#include <QEventLoop>
#include <QTimer>
#include <utility>

namespace {

constexpr int Panel_Oben = -1; // the top of the incident panel
constexpr int Bis_Unten = -1;  // down to the window's lower edge
constexpr int Rand = 60;

// Where the grid goes for a field; an empty field list stands for every other field of
// the group.
struct Platz {
    Feldgruppe gruppe;
    QList<int> felder;
    int oben;
    int hoehe;
};

const QList<Platz> Plaetze = {
    {Einsatzfelder, {1, 29, 31, 34}, Panel_Oben, 7695},
    {Einsatzfelder, {}, 7080, Bis_Unten},
    {Patientenfelder, {22}, Panel_Oben, 7815},
    {Patientenfelder, {}, 5880, Bis_Unten},
};

const Platz& Platz_Fuer(Feldgruppe gruppe, int nr) {
    for (const Platz& p : Plaetze) {
        if (p.gruppe == gruppe && (p.felder.isEmpty() || p.felder.contains(nr)))
            return p;
    }
    return Plaetze.last();
}

bool Ist_Enter(int taste) {
    return taste == Qt::Key_Return || taste == Qt::Key_Enter;
}

// F5 to F12 belong to the form's own handling in the incident fields.
bool Formtaste(Feldgruppe gruppe, int taste) {
    return gruppe == Einsatzfelder && taste >= Qt::Key_F5 && taste <= Qt::Key_F12;
}

// The caller's name looks nothing up and leaves the grid as it is.
bool Laesst_Grid_Stehen(Feldgruppe gruppe, int nr) {
    return gruppe == Einsatzfelder && nr == 12;
}

// Patient fields of the transport line open the grid at the form's left edge.
bool Am_Linken_Rand(int nr) {
    return nr == 20 || nr == 21 || nr == 22;
}

constexpr int Meldebild = 11;
constexpr int Zusatzinfo = 6;

} // namespace

Nachschlage_Steuerung::Nachschlage_Steuerung(Anwendung& app, Einsatzmaske& maske,
                                             Maskenumgebung& umgebung, Autofill_Grid& grid,
                                             QObject* parent)
    : QObject(parent), m_App(app), m_Maske(maske), m_Umgebung(umgebung), m_Grid(grid) {
    connect(&grid, &Autofill_Grid::Zeile_Gewechselt, this,
            &Nachschlage_Steuerung::Zeile_Gewechselt);
    connect(&grid, &Autofill_Grid::Zelle_Geklickt, this,
            [this](int zeile, int) { Zelle_Geklickt(zeile); });
}

void Nachschlage_Steuerung::Feld_Fokus(Feldgruppe gruppe, int nr) {
    m_Feldgruppe = gruppe;
    if (gruppe == Patientenfelder)
        m_Grid.move(Am_Linken_Rand(nr) ? 0 : m_Umgebung.Sichtungen_Links(), m_Grid.y());
    m_Uebernahme_Index = Nachfolger(gruppe, nr);
}

// The release of Enter belongs to the field the focus moves to, which takes the row over under
// its own number; a lookup field's row goes over under its successor wherever the focus goes.
void Nachschlage_Steuerung::Enter_Gedrueckt(Feldgruppe gruppe, int nr) {
    Abwarten(gruppe, nr);
    m_Enter_Erledigt = !m_Grid.isHidden();
    if (!m_Enter_Erledigt)
        return;
    if (Nachschlagefeld_Zu(gruppe, nr)) {
        Uebernehmen(gruppe, Nachfolger(gruppe, nr));
        return;
    }
    const auto naechster = Naechster_Tabschritt(gruppe, nr);
    if (naechster && naechster->ziel == Tabziel::Feld)
        Uebernehmen(naechster->gruppe, naechster->nr);
    else
        Schliessen();
}

void Nachschlage_Steuerung::Uebernehmen(Feldgruppe gruppe, int index) {
    Zeile_Uebernehmen(m_App, m_Maske, gruppe, index, m_Grid.Zeile(m_Grid_Zeile), m_Gewaehlte_ID);
    Schliessen();
}

void Nachschlage_Steuerung::Taste_Losgelassen(Feldgruppe gruppe, int nr, int taste) {
    if (Formtaste(gruppe, taste))
        return;
    const bool enter = Ist_Enter(taste);
    if (enter && std::exchange(m_Enter_Erledigt, false))
        return;
    // Escape closes the grid; its release must not run the lookup that would reopen it.
    if (taste == Qt::Key_Escape) {
        Schliessen();
        return;
    }
    if (!enter && taste != Qt::Key_Up && taste != Qt::Key_Down) {
        if (const Nachschlagefeld* feld = Nachschlagefeld_Zu(gruppe, nr))
            Nachschlagen(gruppe, nr, *feld);
        else if (!Laesst_Grid_Stehen(gruppe, nr))
            Schliessen();
        Platzieren(gruppe, nr);
    } else {
        Abwarten(gruppe, nr);
    }
    if (!m_Grid.isHidden()) {
        if (enter)
            Uebernehmen(gruppe, nr);
        else if (taste == Qt::Key_Up)
            m_Grid.Vorherige_Zeile();
        else if (taste == Qt::Key_Down)
            m_Grid.Naechste_Zeile();
        return;
    }
    if (enter && gruppe == Einsatzfelder && nr == Zusatzinfo)
        m_Umgebung.Fokus_Setzen(Einsatzfelder, Meldebild);
    else if (taste == Qt::Key_Down)
        m_Umgebung.Fokus_Weiter();
    else if (taste == Qt::Key_Up)
        m_Umgebung.Fokus_Zurueck();
}

// The index answers at once; a scan runs in the background, and the grid stays hidden until
// the rows of this text come.
void Nachschlage_Steuerung::Nachschlagen(Feldgruppe gruppe, int nr, const Nachschlagefeld& feld) {
    Verwerfen();
    const QString text = m_Maske.Text(gruppe, nr);
    if (text.size() < feld.mindestlaenge) {
        m_Grid.hide();
        return;
    }
    if (const auto zeilen = Index_Zeilen(m_App.Stammdaten_DB, feld, text)) {
        Zeigen(feld, *zeilen);
        return;
    }
    m_Grid.hide();
    const Wartende_Suche suche{gruppe, nr, text};
    m_Wartend = suche;
    m_App.Stammdaten_DB->Im_Hintergrund_Suchen(
        Nachschlage_Anfragen(feld, text), this,
        [this, suche, feld = &feld](const QList<Ergebnis_Tabelle>& tabellen) {
            Gefunden(suche, *feld, tabellen);
        });
}

void Nachschlage_Steuerung::Gefunden(const Wartende_Suche& suche, const Nachschlagefeld& feld,
                                     const QList<Ergebnis_Tabelle>& tabellen) {
    if (!m_Wartend || m_Wartend->gruppe != suche.gruppe || m_Wartend->nr != suche.nr ||
        m_Wartend->text != suche.text)
        return;
    // The text may have been set meanwhile without a key.
    if (m_Maske.Text(suche.gruppe, suche.nr) != suche.text)
        return Verwerfen();
    m_Wartend.reset();
    Zeigen(feld, Zeilen_Aus(feld, tabellen));
    if (!m_Grid.isHidden())
        m_Grid.Spalte_Zeigen(m_Suchspalte);
    emit Suche_Beendet();
}

void Nachschlage_Steuerung::Zeigen(const Nachschlagefeld& feld, const QList<QStringList>& zeilen) {
    const Suchart* art = Suchart_Zu(feld.suchart);
    if (art->id_verbergen)
        m_Grid.ID_Verbergen();
    m_Grid.Breiten_Setzen(art->breiten);
    m_Suchspalte = art->suchspalte;
    m_Grid.Zeilen_Setzen(zeilen);
    if (zeilen.isEmpty()) {
        m_Grid.hide();
        return;
    }
    m_Grid.Erste_Zeile();
    m_Grid.show();
    m_Grid.raise();
}

// Other input waits meanwhile, as it would behind a scan on this thread. Rows that come too
// late, or of another field than the key's, are dropped: they never open the grid after the
// key has acted without them.
void Nachschlage_Steuerung::Abwarten(Feldgruppe gruppe, int nr) {
    if (!m_Wartend)
        return;
    if (m_Wartend->gruppe != gruppe || m_Wartend->nr != nr)
        return Verwerfen();
    QEventLoop schleife;
    connect(this, &Nachschlage_Steuerung::Suche_Beendet, &schleife, &QEventLoop::quit);
    QTimer::singleShot(Wartezeit, &schleife, &QEventLoop::quit);
    schleife.exec(QEventLoop::ExcludeUserInputEvents);
    Verwerfen();
}

void Nachschlage_Steuerung::Verwerfen() {
    if (!std::exchange(m_Wartend, std::nullopt))
        return;
    if (m_App.Stammdaten_DB)
        m_App.Stammdaten_DB->Hintergrund_Abbrechen();
    emit Suche_Beendet();
}

void Nachschlage_Steuerung::Schliessen() {
    Verwerfen();
    m_Grid.hide();
}

void Nachschlage_Steuerung::Platzieren(Feldgruppe gruppe, int nr) {
    const Platz& platz = Platz_Fuer(gruppe, nr);
    const QRect panel = m_Umgebung.Einsatzpanel();
    const QSize fenster = m_Umgebung.Innengroesse();
    const QRect vorher = m_Grid.geometry();
    const int oben = platz.oben == Panel_Oben ? panel.top() : Pixel(platz.oben);
    const int hoehe = platz.hoehe == Bis_Unten ? fenster.height() - vorher.top() - Pixel(Rand)
                                               : Pixel(platz.hoehe);
    const int breite = fenster.width() - vorher.left() - Pixel(Rand);
    m_Grid.setGeometry(panel.left(), oben, qMax(0, breite), qMax(0, hoehe));
    // In a narrow window the grid is narrow too: it scrolls to the column rows are picked by.
    if (!m_Grid.isHidden())
        m_Grid.Spalte_Zeigen(m_Suchspalte);
    m_Grid.update();
}

void Nachschlage_Steuerung::Zeile_Gewechselt(int zeile) {
    m_Grid_Zeile = zeile;
    m_Gewaehlte_ID = Zeilen_ID(m_Grid.Zeile(zeile));
}

void Nachschlage_Steuerung::Zelle_Geklickt(int zeile) {
    Zeile_Gewechselt(zeile);
    // A click is no key release: an Enter release still awaited (it may have gone to a
    // control outside the entry fields) must not swallow it.
    m_Enter_Erledigt = false;
    const Feldgruppe gruppe = m_Feldgruppe == Einsatzfelder ? Einsatzfelder : Patientenfelder;
    Taste_Losgelassen(gruppe, m_Uebernahme_Index, Qt::Key_Return);
    m_Gewaehlte_ID = Zeilen_ID(m_Grid.Zeile(zeile));
}
