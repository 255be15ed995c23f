/*
 * Builds the entry form's main window and gives the rest of the program access to its captioned
 * fields by group and number. The constructor builds the widgets, loads colours, master data,
 * settings and lists, and then offers the draft. This order matters because the draft's base is
 * whatever the form holds once loading is done. The accessors treat an unknown group and number as
 * an absent field: reads give an empty value and writes do nothing. Closing is refused while
 * sending does not allow it, and a close that goes ahead removes the draft.
 */
#include "entry/entry_form.h"

#include "appearance/framed_panel.h"
#include "appearance/theme.h"
#include "entry/caption_field.h"
#include "entry/choice_lists.h"
#include "entry/notice_strip.h"
#include "frame/application.h"
#include "masterdata/database.h"
#include "masterdata/master_status.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>

namespace {

std::pair<int, int> Schluessel(Feldgruppe gruppe, int nr) {
    // The key under which m_Felder holds each field.
    return {int(gruppe), nr};
}

const QString Karten_Nr_Prefix_Schluessel = QStringLiteral("KARTEN_NR_PREFIX");

} // namespace

Form1::Form1(Anwendung& app, Form1_Anschluesse anschluesse, QWidget* parent)
    : QMainWindow(parent), m_App(app), m_Anschluesse(std::move(anschluesse)), m_Verbindung(app),
      m_Versand(app), m_Entwurf(app.ordner.Entwurf_Pfad(), [this] { return Entwurf_Lesen(); }) {
    setWindowTitle(Programm_Titel);
    Aufbauen();
    Laden();
    Entwurf_Anbieten();
}

// Closing the window moves the focus away from the fields; their notifications must not
// reach a form that is half destroyed.
Form1::~Form1() {
    // The application-wide filter and connections are dropped too, so events arriving during
    // destruction no longer reach this window.
    qApp->removeEventFilter(this);
    disconnect(qApp, nullptr, this, nullptr);
    for (const auto& [schluessel, feld] : m_Felder)
        disconnect(feld, nullptr, this, nullptr);
}

void Form1::Laden() {
    Farben_Setzen(m_App.palette);
    Design_Anwenden(this, m_App.palette);
    Grundwerte_Setzen(m_App);
    Stammdaten_Oeffnen(m_App);
    Stammdaten_Hinweis_Setzen();
    m_App.Einstellungs_Datei().Einstellungen_Laden(m_App.einstellungen);
    txt_Prefix->Setze_Text(m_App.einstellungen.Prefix_Wert);
    // The grid's columns were set up when grid_autofill was built.
    Listen_Einfuellen();
    // The card number is not prefilled: the prefix stands beside it and goes in front when sent.
    txt_Prefix->Setze_Text(
        m_App.Einstellungs_Datei().Einstellung_Lesen(Karten_Nr_Prefix_Schluessel));
    Fokusfarben_Setzen();
}

// Without a usable master database the lookups find nothing; the strip says so quietly.
void Form1::Stammdaten_Hinweis_Setzen() {
    const bool brauchbar = Stammdaten_Stand_Lesen(m_App.ordner.Stammdaten_Pfad()).brauchbar;
    m_Streifen->Hinweis_Setzen(brauchbar ? QString() : Keine_Stammdaten_Hinweis);
}

// Clearing first lets this run again without adding entries twice. A Keine field ends up empty,
// and Ein_Leerer gets one blank entry. Every entry of Auswahlfelder must name a field built in
// Aufbauen, since the pointer is used without a check.
void Form1::Listen_Einfuellen() {
    for (const Auswahlfeld& wahl : Auswahlfelder()) {
        Beschriftetes_Feld* feld = Feld(wahl.gruppe, wahl.nr);
        feld->Liste_Leeren();
        for (const QString& eintrag : Listen_Eintraege(wahl.liste))
            feld->Eintrag_Hinzufuegen(eintrag);
    }
}

void Form1::Fokusfarben_Setzen() {
    const QColor gelb = QColor::fromRgb(m_App.palette.Fokus);
    // Fields for which Hat_Fokusfarbe is false keep an invalid focus colour, so their background
    // does not change when focused. The prefix field always gets the colour.
    for (const auto& [schluessel, feld] : m_Felder)
        if (Hat_Fokusfarbe(Feldgruppe(schluessel.first), schluessel.second))
            feld->setFocusBackColor(gelb);
    txt_Prefix->setFocusBackColor(gelb);
}

void Form1::closeEvent(QCloseEvent* event) {
    // An ignored event leaves the window open.
    if (!m_Versand.Beenden_Erlaubt()) {
        event->ignore();
        return;
    }
    m_Verbindung.Schliessen();
    // A clean exit removes the draft, so the next start offers nothing.
    m_Entwurf.Beenden();
    event->accept();
}

// Gives nullptr for a group and number no field was built for. The methods below turn that into an
// empty text, -1, an empty list or no action.
Beschriftetes_Feld* Form1::Feld(Feldgruppe gruppe, int nr) const {
    const auto it = m_Felder.find(Schluessel(gruppe, nr));
    return it == m_Felder.end() ? nullptr : it->second;
}

QString Form1::Text(Feldgruppe gruppe, int nr) const {
    const Beschriftetes_Feld* feld = Feld(gruppe, nr);
    return feld ? feld->Text() : QString();
}

void Form1::Setze_Text(Feldgruppe gruppe, int nr, const QString& text) {
    if (Beschriftetes_Feld* feld = Feld(gruppe, nr))
        feld->Setze_Text(text);
}

int Form1::Auswahl(Feldgruppe gruppe, int nr) const {
    const Beschriftetes_Feld* feld = Feld(gruppe, nr);
    return feld ? feld->Auswahl() : -1;
}

void Form1::Setze_Auswahl(Feldgruppe gruppe, int nr, int position) {
    if (Beschriftetes_Feld* feld = Feld(gruppe, nr))
        feld->Setze_Auswahl(position);
}

QStringList Form1::Liste(Feldgruppe gruppe, int nr) const {
    const Beschriftetes_Feld* feld = Feld(gruppe, nr);
    return feld ? feld->Liste() : QStringList();
}

void Form1::Setze_Haken(Feldgruppe gruppe, int nr, int zustand) {
    if (Beschriftetes_Feld* feld = Feld(gruppe, nr))
        feld->Setze_Haken(zustand);
}

void Form1::Fokus_Weiter() {
    focusNextChild();
}

void Form1::Fokus_Zurueck() {
    focusPreviousChild();
}

void Form1::Fokus_Setzen(Feldgruppe gruppe, int nr) {
    if (Beschriftetes_Feld* feld = Feld(gruppe, nr))
        feld->Eingabe()->setFocus(Qt::OtherFocusReason);
}

QRect Form1::Einsatzpanel() const {
    // In the coordinates of Colorful1's parent, as QWidget::geometry gives them.
    return Colorful1->geometry();
}

int Form1::Sichtungen_Links() const {
    // Measured from the left edge of Frame_sichtungen's parent.
    return Frame_sichtungen->x();
}

QSize Form1::Innengroesse() const {
    return Colorful1->parentWidget()->size();
}
