// Builds the entry form's controls at their design positions (twips / 15 = pixels).
#include "appearance/framed_panel.h"
#include "appearance/pictures.h"
#include "entry/caption_field.h"
#include "entry/choice_lists.h"
#include "entry/entry_form.h"
#include "masterdata/autofill_grid.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>

namespace {

// Number of visible entries in a field's drop-down list: Listenstil::Lang gets 31, any other style
// gets 12.
constexpr int Lange_Liste = 31;
constexpr int Kurze_Liste = 12;

// adjustSize runs before move, so the label is sized to its text in a plain or bold Arial and then
// set at its design point in twips. The label is returned so that callers can hand it to Vor_Feld.
QLabel* Beschriftung(QWidget* behaelter, const QString& text, int links, int oben,
                     bool fett = false) {
    auto* label = new QLabel(text, behaelter);
    QFont schrift(QStringLiteral("Arial"));
    schrift.setBold(fett);
    label->setFont(schrift);
    label->adjustSize();
    label->move(Pixel(links), Pixel(oben));
    return label;
}

// A label naming the field on its right: it keeps its design place and ends a little before
// the field, its font made smaller where the text would otherwise run into the field.
void Vor_Feld(QLabel* label, const QWidget* feld) {
    constexpr int Luecke = 2;
    constexpr qreal Kleinste = 6;
    // Width from the label's left edge to 2 pixels before the field. For example, a label at x 280
    // and a field at x 312 get 30 pixels.
    const int breite = feld->x() - Luecke - label->x();
    QFont schrift = label->font();
    // The font shrinks in half-point steps while the text is wider than that room, and stops at 6
    // points even if the text still does not fit.
    while (QFontMetrics(schrift).horizontalAdvance(label->text()) > breite &&
           schrift.pointSizeF() > Kleinste)
        schrift.setPointSizeF(schrift.pointSizeF() - 0.5);
    label->setFont(schrift);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The label takes the field's top and height, so its vertically centred text lines up with the
    // field's line.
    label->setGeometry(label->x(), feld->y(), breite, feld->height());
}

// A frame without caption or border that groups the controls of a patient area.
QGroupBox* Rahmen(QWidget* behaelter) {
    auto* rahmen = new QGroupBox(behaelter);
    rahmen->setFlat(true);
    return rahmen;
}

// The name and the design rectangle are passed on to Platzieren together with the new button.
QPushButton* Knopf(QWidget* behaelter, const QString& name, const QString& text,
                   const QRect& lage) {
    return Platzieren(new QPushButton(text, behaelter), lage, name);
}

QCheckBox* Kontrollkaestchen(QWidget* behaelter, const QString& name, const QString& text,
                             const QRect& lage) {
    return Platzieren(new QCheckBox(text, behaelter), lage, name);
}

// The toolbar: key, caption, picture and tooltip.
struct Werkzeugdefinition {
    QString schluessel;
    QString text;
    QString bild;
    QString hinweis;
};

// The toolbar is built in this order. The key is stored in each action's data; Werkzeug looks
// actions up by it, and Werkzeug_Klick receives it. Hilfe's key is empty.
const QList<Werkzeugdefinition> Werkzeuge{
    {"neu", "(F1) Leeren", "neu", "Maske leeren, Vorbelegung eintragen (F1)"},
    {"aendern", "(F2) ändern", "aendern", "Gesendete Einsätze nachbearbeiten (F2)"},
    {"senden", "(F3) Senden", "senden", "Einsatz an ZORNA senden (F3)"},
    {"settings", "Einstellungen", "einstellungen",
     "Server, Login, Vorbelegung und Stammdatenbank einstellen"},
    {"", "Hilfe", "hilfe", "Hilfe: Tasten, Ablauf, Status, Ablage der Dateien"},
    {"ende", "Programmende", "ende", "Programm beenden"},
};

// Incident fields are named sevText1(nr), and fields of any other group sevPatient(nr). For
// example, incident field 5 becomes "sevText1(5)".
QString Feldname(Feldgruppe gruppe, int nr) {
    return QStringLiteral("%1(%2)")
        .arg(gruppe == Einsatzfelder ? QStringLiteral("sevText1") : QStringLiteral("sevPatient"))
        .arg(nr);
}

} // namespace

// The order is required. Every control lies on the scrolled surface. Fields need the panels from
// m_Bereiche. Logos_Aufbauen connects cmd_breit, so the buttons must exist first. The tab order
// needs all fields and buttons. Anordnen does nothing until Logos_Aufbauen has created the strip.
void Form1::Aufbauen() {
    QWidget* flaeche = Rollbereich_Aufbauen();
    Werkzeugleiste_Aufbauen(flaeche);
    Panels_Aufbauen(flaeche);
    Felder_Aufbauen();
    Knoepfe_Aufbauen();
    Logos_Aufbauen(flaeche);
    Grid_Aufbauen(flaeche);
    Tabreihenfolge_Setzen();
    Hinweise_Setzen();
    Ereignisse_Verbinden();
    Anordnen();
    // From here on, every event of every object in the application first passes the form's
    // eventFilter.
    qApp->installEventFilter(this);
}

void Form1::Werkzeugleiste_Aufbauen(QWidget* flaeche) {
    Coolbar1 = new QToolBar(flaeche);
    Coolbar1->setObjectName(QStringLiteral("Coolbar1"));
    Coolbar1->setMovable(false);
    // The toolbar's entry in m_Teile lets Anordnen size it from the layout, where its width
    // follows the client width.
    m_Teile[std::size_t(Formteil::Coolbar1)] = Coolbar1;
    Coolbar1->setIconSize(QSize(32, 32));
    Coolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const Werkzeugdefinition& w : Werkzeuge) {
        // A separator goes before each entry except the first, since the action list is still
        // empty for the first one.
        if (!Coolbar1->actions().isEmpty())
            Coolbar1->addSeparator();
        QAction* aktion = Coolbar1->addAction(Bild_Symbol(w.bild), w.text);
        aktion->setData(w.schluessel);
        aktion->setToolTip(w.hinweis);
        // The key is captured by value, so each action keeps its own key after the loop.
        connect(aktion, &QAction::triggered, this, [this, s = w.schluessel] { Werkzeug_Klick(s); });
    }
}

// The drop-down grid floats over both panels; it is hidden until a lookup finds rows.
void Form1::Grid_Aufbauen(QWidget* flaeche) {
    // With twips divided by 15, the grid lies at 416, 64 and is 217 by 521 pixels.
    grid_autofill = Platzieren(new Autofill_Grid(flaeche), {6240, 960, 3255, 7815});
    grid_autofill->setObjectName(QStringLiteral("grid_autofill"));
    grid_autofill->hide();
    grid_autofill->raise();
    // The lookup control is created only once the grid exists, since it gets the grid as a
    // reference.
    m_Nachschlagen = new Nachschlage_Steuerung(m_App, *this, *this, *grid_autofill, this);
}

void Form1::Panels_Aufbauen(QWidget* flaeche) {
    Colorful1 = new Colorful(flaeche);
    Colorful3 = new Colorful(flaeche);
    // Only the patient name frame gets a fixed place. Frame_sichtungen is left unplaced here
    // because it is entered in m_Teile and sized by Anordnen.
    frame_patient_name = Platzieren(Rahmen(Colorful3), {240, 840, 9015, 3945});
    Frame_sichtungen = Rahmen(Colorful3);
    // The array's order is the order Panel() indexes by Bereich: the incident panel, the patient
    // name frame, then the triage frame.
    m_Bereiche = {Colorful1, frame_patient_name, Frame_sichtungen};
    m_Teile[std::size_t(Formteil::Colorful1)] = Colorful1;
    m_Teile[std::size_t(Formteil::Colorful3)] = Colorful3;
    m_Teile[std::size_t(Formteil::Frame_sichtungen)] = Frame_sichtungen;
    Colorful1->setObjectName(QStringLiteral("Colorful1"));
    Colorful3->setObjectName(QStringLiteral("Colorful3"));
    frame_patient_name->setObjectName(QStringLiteral("frame_patient_name"));
    Frame_sichtungen->setObjectName(QStringLiteral("Frame_sichtungen"));

    // Only strip 0 takes its rectangle from here; strips 1 to 3 pass an empty one, because
    // Kopfleiste reads their place from the form's layout.
    Kopfleiste(Colorful1, 0, QStringLiteral("Einsatzdaten"), {240, 120, 7695, 615});
    // The key hint "(F8)" is drawn in bold on the patient header strip, at 8280 by 180 twips.
    Beschriftung(Kopfleiste(Colorful3, 1, QStringLiteral("Patient"), {}), QStringLiteral("(F8)"),
                 8280, 180, true);
    // The Sichtungen and Transport strips both lie inside the triage frame.
    Kopfleiste(Frame_sichtungen, 2, QStringLiteral("Sichtungen"), {});
    Kopfleiste(Frame_sichtungen, 3, QStringLiteral("Transport"), {});

    const QList<std::pair<QString, int>> abschnitte{{"M I T T E I L E R  (F5)", 840},
                                                    {"E I N S A T Z O R T  (F6)", 2040},
                                                    {"E R E I G N I S  (F7)", 5040},
                                                    {"Z I E L O R T  (F9)", 7440}};
    for (const auto& [titel, oben] : abschnitte)
        Beschriftung(Colorful1, titel, 240, oben, true);
    Beschriftung(frame_patient_name, QStringLiteral("Geburtsdatum"), 2160, 390);
    Beschriftung(frame_patient_name, QStringLiteral("Alter"), 5160, 390);
    // The blanks space the column titles so that they stand over the date, time, triage officer
    // and category fields below.
    Beschriftung(Frame_sichtungen,
                 QStringLiteral("Datum            Uhrzeit     Sichter                       "
                                "Kategorie"),
                 1440, 1080);
}

void Form1::Felder_Aufbauen() {
    for (const Felddefinition& d : Feldkatalog()) {
        // Each field is created on the panel its catalogue entry names and placed at its design
        // rectangle.
        auto* feld = Platzieren(new Beschriftetes_Feld(d.art, Panel(d.bereich)), d.lage);
        feld->setObjectName(Feldname(d.gruppe, d.nr));
        // A negative caption width is passed on as -1, and any other width is converted from twips
        // to pixels.
        const int breite = d.beschriftungsbreite < 0 ? -1 : Pixel(d.beschriftungsbreite);
        feld->Setze_Beschriftung(d.beschriftung, breite);
        feld->Setze_Max_Laenge(d.max_laenge);
        if (!d.erlaubte_zeichen.isEmpty())
            feld->Setze_Erlaubte_Zeichen(d.erlaubte_zeichen);
        feld->Setze_Nur_Lesen(d.Hat(Nur_Lesen));
        // A choice field accepts typed text only when its list is chosen by text rather than by
        // position and the field is not read-only.
        if (const Auswahlfeld* wahl = Auswahlfeld_Von(d.gruppe, d.nr))
            feld->Setze_Bearbeitbar(!wahl->per_position && !d.Hat(Nur_Lesen));
        feld->Setze_Sichtbare_Eintraege(d.listenstil == Listenstil::Lang ? Lange_Liste
                                                                         : Kurze_Liste);
        feld->Setze_Text(d.anfangstext);
        feld->setVisible(!d.Hat(Versteckt));
        // Kein_Tab fields can still be clicked into, but their editor takes focus only by click.
        if (d.Hat(Kein_Tab))
            feld->Eingabe()->setFocusPolicy(Qt::ClickFocus);
        // Fields are keyed by group and number for Feld(). A repeated pair in the catalogue
        // replaces the earlier map entry, while both widgets remain on the panel.
        m_Felder[{int(d.gruppe), d.nr}] = feld;
    }
    // The prefix field is not in the catalogue, so Feld() never returns it; it is reached through
    // Prefixfeld().
    txt_Prefix = Platzieren(new Beschriftetes_Feld(Feldart::Text, Frame_sichtungen),
                            {4680, 720, 975, Feldhoehe});
    txt_Prefix->setObjectName(QStringLiteral("txt_Prefix"));
    txt_Prefix->Setze_Max_Laenge(20);
    txt_Prefix->Eingabe()->setFocusPolicy(Qt::ClickFocus);
    // The label starts at 4200 twips (280 px) and the field at 4680 twips (312 px), so Vor_Feld
    // gives the label 30 pixels and shrinks its font if "Prefix:" is wider.
    Vor_Feld(Beschriftung(Frame_sichtungen, QStringLiteral("Prefix:"), 4200, 720), txt_Prefix);
}

void Form1::Knoepfe_Aufbauen() {
    cmd_breit = Knopf(Colorful1, "cmd_breit", QString(), {7440, 840, 495, 255});
    // The pressed state means narrow mode. Logos_Aufbauen connects its toggled signal to
    // Breite_Umschalten.
    cmd_breit->setCheckable(true);
    cmd_breit->setIcon(Bild_Symbol(QStringLiteral("breit")));
    cmd_hilfe2 = Knopf(Colorful1, "cmd_hilfe2", QStringLiteral("?"), {7440, 4200, 495, Feldhoehe});
    cmd_ort[0] = Knopf(frame_patient_name, "cmd_ort(0)", QStringLiteral("Wohnort wie Einsatzort"),
                       {6480, 1200, 2175, 615});
    cmd_ort[1] = Knopf(frame_patient_name, "cmd_ort(1)", QStringLiteral("Wohnort wie Zielort"),
                       {6480, 2040, 2175, 615});
    for (QPushButton* ort : cmd_ort)
        ort->setIcon(Bild_Symbol(QStringLiteral("wohnort")));
    cmd_add_gebdat = Knopf(frame_patient_name, "cmd_add_gebdat", QStringLiteral("+ GebDat"),
                           {5520, 3600, 855, 375});
    Command1 = Knopf(Frame_sichtungen, "Command1", QString(), {5640, 720, 615, Feldhoehe});
    Command1->setIcon(Bild_Symbol(QStringLiteral("speichern")));
    // cmd_diff(0) is the -5 button and cmd_diff(1) the +5 button; Steuerelement maps the tab stops
    // the same way.
    cmd_diff[0] =
        Knopf(Frame_sichtungen, "cmd_diff(0)", QStringLiteral("-5"), {3480, 3960, 375, Feldhoehe});
    cmd_diff[1] =
        Knopf(Frame_sichtungen, "cmd_diff(1)", QStringLiteral("+5"), {3840, 3960, 375, Feldhoehe});
    for (QPushButton* ausser_tab : {cmd_hilfe2, Command1})
        ausser_tab->setFocusPolicy(Qt::ClickFocus);

    const QStringList sonst{"Schädel-Hirn-Trauma", "Kind", "Verbrennung"};
    const std::array<int, 3> oben{1320, 1680, 2040};
    // The three checkboxes stand 360 twips, or 24 pixels, apart in one column.
    for (int i = 0; i < 3; ++i)
        m_Check_Sonst[i] =
            Kontrollkaestchen(Frame_sichtungen, QStringLiteral("Check_Sonst(%1)").arg(i), sonst[i],
                              {6720, oben[i], 2295, 255});
    m_Check_Dispo = Kontrollkaestchen(Frame_sichtungen, "Check_Dispo",
                                      QStringLiteral("Fzg zum Einsatz auch gleich disponieren"),
                                      {1320, 4680, 3615, 255});
}

// Tabziel::Feld yields nullptr, because fields are reached through Feld() with the step's group
// and number.
QWidget* Form1::Steuerelement(Tabziel ziel) const {
    switch (ziel) {
    case Tabziel::Check_Sonst_0:
        return m_Check_Sonst[0];
    case Tabziel::Check_Sonst_1:
        return m_Check_Sonst[1];
    case Tabziel::Check_Sonst_2:
        return m_Check_Sonst[2];
    case Tabziel::Knopf_Gebdat:
        return cmd_add_gebdat;
    case Tabziel::Knopf_Plus5:
        return cmd_diff[1];
    case Tabziel::Knopf_Minus5:
        return cmd_diff[0];
    case Tabziel::Knopf_Wohnort_Einsatzort:
        return cmd_ort[0];
    case Tabziel::Knopf_Wohnort_Zielort:
        return cmd_ort[1];
    case Tabziel::Knopf_Breit:
        return cmd_breit;
    case Tabziel::Check_Dispo:
        return m_Check_Dispo;
    case Tabziel::Feld:
        break;
    }
    return nullptr;
}

// A field is ordered as its box, which hands the focus and its policy on to the editor: the
// box moves together with the editor, so no box stays behind as a stray stop in the ring.
void Form1::Tabreihenfolge_Setzen() {
    QWidget* vorher = nullptr;
    for (const Tabschritt& schritt : Tabreihenfolge()) {
        // Every step must resolve to an existing field or control, since the widget is used
        // without a check.
        QWidget* w = schritt.ziel == Tabziel::Feld ? Feld(schritt.gruppe, schritt.nr)
                                                   : Steuerelement(schritt.ziel);
        // Strong focus is set for every stop in the order, so a control placed in it gets Tab
        // focus even if it was set to click-only before.
        w->setFocusPolicy(Qt::StrongFocus);
        // Each stop is chained after the previous one; the first stop has no predecessor.
        if (vorher)
            setTabOrder(vorher, w);
        vorher = w;
    }
}

QAction* Form1::Werkzeug(const QString& schluessel) const {
    // Separators are skipped because their data reads as an empty string, which would otherwise
    // match the Hilfe entry's empty key.
    for (QAction* aktion : Coolbar1->actions())
        if (!aktion->isSeparator() && aktion->data().toString() == schluessel)
            return aktion;
    return nullptr;
}
