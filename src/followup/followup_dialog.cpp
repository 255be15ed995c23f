/*
 * Builds and runs the modal dialog for changing an incident already sent. The dialog holds a grid
 * of archived incidents, four action options with two text fields, the unit's call name and
 * status, and a frame of new status options. The constructor places each control at its twip
 * position, styles the dialog, loads the archive rows and makes itself the window of the
 * connection's dispatcher; the destructor hands that role back to the previous window. "holen ..."
 * and "Ausführen" take a snapshot with Stand, pass it to the check functions and send the
 * resulting request through the shared connection under a busy pointer.
 */
#include "followup/followup_dialog.h"

#include "appearance/framed_panel.h"
#include "appearance/library_button.h"
#include "appearance/library_label.h"
#include "appearance/theme.h"
#include "appearance/tooltips.h"
#include "appearance/twips.h"
#include "followup/incident_list.h"
#include "followup/status_meanings.h"
#include "frame/application.h"
#include "frame/number_value.h"
#include "link/archive.h"
#include "link/connection.h"
#include "platform/busy_pointer.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTableWidget>

namespace {

// Design positions in twips (left, top, width, height). The panel and the two buttons stand on
// the window, the heading on the header bar, the status options in their frame, everything
// else on the panel.
// The inner window: the panel with its margins, the buttons below it.
constexpr QRect Fenster{0, 0, 16215, 8655};
constexpr QRect Panel{120, 120, 15975, 7695};
constexpr QRect Kopfleiste{120, 240, 15735, 615};
constexpr QRect Ueberschrift{240, 150, 6000, 315};
constexpr QRect Auswahl_Label{240, 960, 1575, 255};
constexpr QRect Check_alle{2040, 960, 2775, 255};
constexpr QRect Grid_Daten{120, 1320, 15735, 3855};
// One rectangle per action, in the order of Aktions_Arten; Steuerelemente_Anlegen indexes both
// with the same i.
constexpr std::array<QRect, 4> Opt_was{{
    {240, 5280, 2175, 255},
    {240, 5640, 4095, 255},
    {240, 6000, 3735, 255},
    {240, 6480, 3735, 255},
}};
// The tops 5640 and 6000 line up with Opt_was(1) and Opt_was(2), the two text actions.
constexpr std::array<QRect, 2> Text1{{{3120, 5640, 12735, 285}, {3120, 6000, 12735, 285}}};
constexpr std::array<QRect, 2> EM_Beschriftung{{{600, 6840, 900, 255}, {600, 7200, 900, 255}}};
constexpr std::array<QRect, 2> Label_EM{{{1560, 6840, 3480, 255}, {1560, 7200, 1215, 255}}};
constexpr QRect cmd_hole_Status{2880, 7200, 735, 255};
constexpr QRect Status_Rahmen{5160, 6720, 2535, 855};
constexpr QRect cmd_save{7200, 7920, 1695, 615};
constexpr QRect cmd_zurueck{14040, 7920, 1815, 615};

// opt_Status(i) stands in column i / 2 and row i % 2 of its frame: "1 3 7 6" over "2 4 8".
QRect Status_Option_Lage(int i) {
    // Example: i = 4 (status 7) gives column 2 and row 0, so left 240 + 2·570 = 1380 and top 270.
    // i = 5 (status 8) gives left 1380 and top 540.
    return {240 + (i / 2) * 570, 270 + (i % 2) * 270, 495, 255};
}

const std::array<QString, 2> EM_Beschriftungen = {QStringLiteral("Rufname:"),
                                                  QStringLiteral("akt. Status:")};

// The design widths in twips of the grid's ten columns; their captions are the archive's.
const QList<int> Spaltenbreiten = {800, 1800, 800, 1300, 3500, 2000, 3000, 1600, 1600, 1400};
// These index the rows from Archiv_Lesen; Liste_Laden and Zeile_Gewaehlt read the incident ID and
// call name from them.
constexpr int Spalte_ID = 0;
constexpr int Spalte_Rufname = 8;

// The keys are object names set in Steuerelemente_Anlegen; "cmd_zurück" must keep its umlaut to
// match the close button.
const QList<Hinweis> Hinweise{
    {"Grid_Daten", "Einsatz anklicken, um ihn zu wählen"},
    {"cmd_hole_Status", "Aktuellen Status des Fahrzeugs bei ZORNA abfragen"},
    {"cmd_save", "Gewählte Aktion für den gewählten Einsatz an ZORNA senden"},
    {"cmd_zurück", "Dialog schließen (Alt+S, Esc)"},
};

QLabel* Beschriftung(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // Plain text, so a call name with markup characters is shown literally.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QString Feldname(const char* feld, int i) {
    // Example: Feldname("Text1", 1) gives "Text1(1)".
    return QStringLiteral("%1(%2)").arg(QLatin1String(feld)).arg(i);
}

} // namespace

Form3::Form3(Anwendung& app, Verbindung& verbindung, QWidget* parent)
    : QDialog(parent), m_App(app), m_Verbindung(verbindung),
      m_Voriges_Fenster(verbindung.Verteiler().Fenster()) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Ändern"));
    setModal(true);
    setFixedSize(Pixel_Rechteck(Fenster).size());
    Steuerelemente_Anlegen();
    Design_Anwenden(this, m_App.palette);
    Liste_Einrichten();
    Liste_Laden();
    m_Verbindung.Verteiler().Fenster_Setzen(this);
    // m_Fragt is true only while Senden runs. Closing during the connection attempt cancels it;
    // closing at any other time leaves the connection alone.
    connect(this, &QDialog::finished, this, [this] {
        if (m_Fragt)
            m_Verbindung.Verbinden_Abbrechen();
    });
}

Form3::~Form3() {
    m_Verbindung.Verteiler().Fenster_Setzen(m_Voriges_Fenster);
}

void Form3::Steuerelemente_Anlegen() {
    auto* panel = Platzieren(new Colorful(this), Panel);
    auto* kopf = Platzieren(new Colorful2(panel), Kopfleiste);
    auto* ueberschrift =
        Platzieren(new Bibliotheks_Label(QStringLiteral("Einsatzdaten ändern"), kopf), Ueberschrift,
                   QStringLiteral("Ueberschrift"));
    QFont fett = ueberschrift->font();
    fett.setBold(true);
    fett.setPointSize(12);
    ueberschrift->setFont(fett);

    Platzieren(Beschriftung(QStringLiteral("Einsatz auswählen:"), panel), Auswahl_Label);
    m_Check_alle =
        Platzieren(new QCheckBox(QStringLiteral("Alle anzeigen (sonst nur heute)"), panel),
                   Check_alle, QStringLiteral("Check_alle"));
    // Each click reloads the list at once, for all days or only today.
    connect(m_Check_alle, &QCheckBox::clicked, this, &Form3::Liste_Laden);

    m_Grid_Daten = Platzieren(new Einsatzliste(panel), Grid_Daten, QStringLiteral("Grid_Daten"));
    connect(m_Grid_Daten, &Einsatzliste::Zeile_Gewaehlt, this,
            [this](int zeile) { Zeile_Gewaehlt(zeile + 1); });

    m_Opt_was = new QButtonGroup(this);
    // Button ids equal the index into Aktions_Arten; with nothing checked, checkedId gives -1,
    // which the checks refuse.
    for (int i = 0; i < int(Aktions_Arten.size()); ++i)
        m_Opt_was->addButton(Platzieren(new QRadioButton(Aktions_Arten[i].caption, panel),
                                        Opt_was[i], Feldname("Opt_was", i)),
                             i);
    for (int i = 0; i < int(m_Text1.size()); ++i)
        m_Text1[i] = Platzieren(new QLineEdit(panel), Text1[i], Feldname("Text1", i));
    for (int i = 0; i < int(m_Label_EM.size()); ++i) {
        Platzieren(Beschriftung(EM_Beschriftungen[i], panel), EM_Beschriftung[i]);
        m_Label_EM[i] =
            Platzieren(Beschriftung(QString(), panel), Label_EM[i], Feldname("Label_EM", i));
    }
    auto* holen = Platzieren(new Bibliotheks_Knopf(QStringLiteral("holen ..."), panel),
                             cmd_hole_Status, QStringLiteral("cmd_hole_Status"));
    connect(holen, &Bibliotheks_Knopf::clicked, this, &Form3::Status_Holen);

    auto* rahmen = Platzieren(new QGroupBox(QStringLiteral("Neuer Status"), panel), Status_Rahmen);
    m_opt_Status = new QButtonGroup(this);
    // Id i stands for Status_Optionen[i], e.g. id 4 sends status 7.
    for (int i = 0; i < int(Status_Optionen.size()); ++i) {
        const qint16 status = Status_Optionen[i];
        auto* option = Platzieren(new QRadioButton(QString::number(status), rahmen),
                                  Status_Option_Lage(i), Feldname("opt_Status", i));
        option->setToolTip(
            QStringLiteral("Status %1: %2").arg(status).arg(Status_Bedeutung(status)));
        m_opt_Status->addButton(option, i);
    }

    auto* ausfuehren = Platzieren(new Bibliotheks_Knopf(QStringLiteral("Ausführen"), this),
                                  cmd_save, QStringLiteral("cmd_save"));
    connect(ausfuehren, &Bibliotheks_Knopf::clicked, this, &Form3::Ausfuehren);
    auto* schliessen = Platzieren(new Bibliotheks_Knopf(QStringLiteral("&Schließen"), this),
                                  cmd_zurueck, QStringLiteral("cmd_zurück"));
    connect(schliessen, &Bibliotheks_Knopf::clicked, this, &QDialog::reject);
    // Enter in a text field must not close the dialog.
    ausfuehren->setAutoDefault(false);
    schliessen->setAutoDefault(false);
    holen->setAutoDefault(false);
    // Runs last, once every control named in Hinweise exists.
    Hinweise_Setzen(this, Hinweise);
}

void Form3::Liste_Einrichten() {
    // Updates pause while the header is rebuilt and resume at the end.
    m_Grid_Daten->setUpdatesEnabled(false);
    m_Grid_Daten->verticalHeader()->hide();
    QFont fett = m_Grid_Daten->horizontalHeader()->font();
    fett.setBold(true);
    m_Grid_Daten->horizontalHeader()->setFont(fett);
    // One column per archive column; Spaltenbreiten supplies ten widths for them.
    m_Grid_Daten->setColumnCount(int(Archiv_Spalten.size()));
    m_Grid_Daten->setHorizontalHeaderLabels(Archiv_Spalten);
    m_Grid_Daten->setUpdatesEnabled(true);
}

// The rows are rebuilt; the chosen incident stays chosen and is highlighted while listed.
void Form3::Liste_Laden() {
    // The checkbox state and today's date go to Archiv_Lesen, so the unchecked box lists only
    // today's incidents.
    m_Grid_Daten->Zeilen_Setzen(
        Archiv_Lesen(m_App.ordner.Log_Pfad(), m_Check_alle->isChecked(), m_App.Jetzt().date()),
        Spaltenbreiten);
    // An ID of 0 or less means nothing is chosen, so no row is marked. Otherwise the first row
    // whose ID cell reads as that number is highlighted and the search stops.
    for (int zeile = 0; zeile < m_Grid_Daten->rowCount(); ++zeile)
        if (m_Auswahl_ID > 0 && Ganzzahlwert(Zelle(zeile, Spalte_ID)) == m_Auswahl_ID) {
            m_Grid_Daten->Zeile_Markieren(zeile);
            break;
        }
}

QString Form3::Zelle(int zeile, int spalte) const {
    const QTableWidgetItem* item = m_Grid_Daten->item(zeile, spalte);
    // A missing cell reads as empty.
    return item ? item->text() : QString();
}

void Form3::Zeile_Gewaehlt(int r) {
    // r counts from 1. Zero, a negative value or a row past the last is ignored, so the earlier
    // choice stays.
    if (r <= 0 || r > m_Grid_Daten->rowCount())
        return;
    // The call name shown in Label_EM(0) is what the checks later read as Rufname_Anzeige.
    m_Auswahl_ID = Ganzzahlwert(Zelle(r - 1, Spalte_ID));
    m_Auswahl_Rufname = Zelle(r - 1, Spalte_Rufname);
    m_Label_EM[0]->setText(m_Auswahl_Rufname);
}

void Form3::Einsatzmittel_Status_Setzen(const QString& text) {
    // An empty text makes "Ausführen" refuse a status change until the status is fetched again.
    m_Label_EM[1]->setText(text);
}

Aenderungs_Stand Form3::Stand() const {
    Aenderungs_Stand s;
    s.Auswahl_ID = m_Auswahl_ID;
    s.Auswahl_Rufname = m_Auswahl_Rufname;
    s.Rufname_Anzeige = m_Label_EM[0]->text();
    s.Status_Anzeige = m_Label_EM[1]->text();
    s.Aktion = m_Opt_was->checkedId();
    s.Texte = {m_Text1[0]->text(), m_Text1[1]->text()};
    s.Status_Option = m_opt_Status->checkedId();
    return s;
}

void Form3::Status_Holen() {
    Anfragen(Status_Holen_Pruefen(Stand(), m_App.einstellungen));
}

void Form3::Ausfuehren() {
    Anfragen(Ausfuehren_Pruefen(Stand(), m_App.einstellungen));
}

void Form3::Anfragen(const Pruefung& pruefung) {
    // A refusal is only shown; nothing is sent.
    if (pruefung.Abgelehnt()) {
        m_App.meldungen.Zeigen(pruefung.meldung, pruefung.symbol);
        return;
    }
    // Only Keine_Verbindung produces a message here.
    if (Senden(pruefung.anfrage) == Verbindung::Ergebnis::Keine_Verbindung)
        m_App.meldungen.Zeigen(Keine_Verbindung_Meldung, Symbol::Information);
}

// Connects and sends under the busy pointer. Closing the dialog meanwhile gives the connection
// attempt up: nothing is sent and nothing is reported.
Verbindung::Ergebnis Form3::Senden(const QString& anfrage) {
    // Both guards undo themselves on return: the pointer is restored and m_Fragt goes back to its
    // earlier value.
    const Sanduhr sanduhr;
    const QScopedValueRollback fragt(m_Fragt, true);
    return m_Verbindung.Anfrage(anfrage);
}

void Aenderung_Zeigen(Anwendung& app, Verbindung& verbindung, QWidget* parent) {
    // exec blocks until the dialog closes; the dialog's destructor then restores the dispatcher's
    // previous window.
    Form3 dialog(app, verbindung, parent);
    dialog.exec();
}
