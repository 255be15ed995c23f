#pragma once

#include "entry/draft.h"
#include "entry/entry_layout.h"
#include "entry/field_catalogue.h"
#include "entry/incident_request.h"
#include "entry/incident_sending.h"
#include "entry/record_access.h"
#include "link/connection.h"
#include "masterdata/lookup_controller.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <map>

class Anwendung;
class Autofill_Grid;
class Beschriftetes_Feld;
class Colorful;
class Colorful2;
class Hilfefenster;
class Hinweisstreifen;
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolBar;

// The two modal dialogs the entry form opens; an empty hook opens nothing.
struct Form1_Anschluesse {
    std::function<void()> Folgedialog_Oeffnen; // F2, "(F2) ändern"
    // "Einstellungen": closes the master database, shows the dialog, opens the database again.
    std::function<void()> Einstellungsdialog_Oeffnen;
};

// The entry form: the main window. It holds one incident and one patient in its numbered
// fields, owns the one connection to ZORNA and the lookup grid, and performs the whole
// start-up when created.
class Form1 : public QMainWindow, public Einsatzmaske, public Maskenumgebung {
    Q_OBJECT
public:
    explicit Form1(Anwendung& app, Form1_Anschluesse anschluesse = {}, QWidget* parent = nullptr);
    ~Form1() override;

    // The record, by array and number.
    QString Text(Feldgruppe gruppe, int nr) const override;
    void Setze_Text(Feldgruppe gruppe, int nr, const QString& text) override;
    int Auswahl(Feldgruppe gruppe, int nr) const override;
    void Setze_Auswahl(Feldgruppe gruppe, int nr, int position) override;
    QStringList Liste(Feldgruppe gruppe, int nr) const override;
    void Setze_Haken(Feldgruppe gruppe, int nr, int zustand) override;

    // The field widget, or nullptr for a number that does not exist.
    Beschriftetes_Feld* Feld(Feldgruppe gruppe, int nr) const;
    Beschriftetes_Feld* Prefixfeld() const { return txt_Prefix; }
    QCheckBox* Check_Sonst(int i) const { return m_Check_Sonst.at(i); }
    QCheckBox* Check_Dispo() const { return m_Check_Dispo; }
    QToolBar* Werkzeugleiste() const { return Coolbar1; }
    // The toolbar button of a key (neu, aendern, senden, settings, ende), or nullptr.
    QAction* Werkzeug(const QString& schluessel) const;
    // The extra buttons by their tab stop.
    QWidget* Steuerelement(Tabziel ziel) const;
    QPushButton* Prefix_Knopf() const { return Command1; }
    QWidget* Panel(Bereich bereich) const { return m_Bereiche.at(int(bereich)); }
    // The control of a part that follows the window size (nullptr for the client area).
    QWidget* Teil(Formteil teil) const { return m_Teile.at(std::size_t(teil)); }
    QLabel* Img_logo() const { return m_Img_logo; }
    // The strip between the toolbar's buttons and the logo: the send state and quiet notices.
    Hinweisstreifen* Streifen() const { return m_Streifen; }
    // The help window once "Hilfe" opened it, else nullptr.
    Hilfefenster* Hilfe() const { return m_Hilfe; }

    // What the lookup needs besides the fields.
    void Fokus_Weiter() override;
    void Fokus_Zurueck() override;
    void Fokus_Setzen(Feldgruppe gruppe, int nr) override;
    QRect Einsatzpanel() const override;
    int Sichtungen_Links() const override;
    QSize Innengroesse() const override;

    Verbindung& Winsock() { return m_Verbindung; }
    // Incidents travel on connections of their own, each until its answer.
    Einsatzversand& Versand() { return m_Versand; }
    Autofill_Grid* Grid() const { return grid_autofill; }
    Form1_Anschluesse& Anschluesse() { return m_Anschluesse; }

    void Maske_Leeren();
    void Einsatz_Senden();

    // The form's content as the draft file keeps it, and back.
    Entwurf Entwurf_Lesen() const;
    void Entwurf_Einsetzen(const Entwurf& entwurf);
    Entwurfsdatei& Entwurfs_Datei() { return m_Entwurf; }

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Aufbauen();
    QWidget* Rollbereich_Aufbauen();
    void Panels_Aufbauen(QWidget* flaeche);
    void Felder_Aufbauen();
    void Knoepfe_Aufbauen();
    void Werkzeugleiste_Aufbauen(QWidget* flaeche);
    void Logos_Aufbauen(QWidget* flaeche);
    Colorful2* Kopfleiste(QWidget* behaelter, int n, const QString& titel, const QRect& twips);
    void Grid_Aufbauen(QWidget* flaeche);
    void Tabreihenfolge_Setzen();
    void Hinweise_Setzen();
    void Ereignisse_Verbinden();
    void Laden();
    void Listen_Einfuellen();
    void Fokusfarben_Setzen();
    void Entwurf_Anbieten();

    void Funktionstaste(int taste);
    void Werkzeug_Klick(const QString& schluessel);
    void Einstellungen_Oeffnen();
    void Stammdaten_Hinweis_Setzen();
    void Hilfe_Zeigen();
    void Anordnen();
    void Streifen_Platzieren();
    void Sendestand_Zeigen();
    void Breite_Umschalten(bool schmal);
    void Patient_Zeigen(QWidget* fokus);
    void Mindestgroesse_Setzen(bool schmal);
    void Groesse_Setzen(QSize groesse);
    void Fokus_Zeigen(QWidget* alt, QWidget* neu);
    void Grid_Verbergen();
    void Schnellfuellen(int nr);
    void Alter_Setzen();
    void Karten_Nr_Betreten();
    void TP_Zeit_Schieben(int minuten);
    void Prefix_Speichern();
    Merker Merker_Lesen() const;

    Anwendung& m_App;
    Form1_Anschluesse m_Anschluesse;
    Verbindung m_Verbindung;
    Einsatzversand m_Versand;
    Entwurfsdatei m_Entwurf;
    Entwurf m_Gesendet; // the content of the last send, base content once it is confirmed

    std::map<std::pair<int, int>, Beschriftetes_Feld*> m_Felder;
    QScrollArea* m_Rollbereich = nullptr;
    std::array<QWidget*, 3> m_Bereiche{};
    QToolBar* Coolbar1 = nullptr;
    Autofill_Grid* grid_autofill = nullptr;
    Nachschlage_Steuerung* m_Nachschlagen = nullptr;
    Colorful* Colorful1 = nullptr;
    Colorful* Colorful3 = nullptr;
    QGroupBox* frame_patient_name = nullptr;
    QGroupBox* Frame_sichtungen = nullptr;
    std::array<QWidget*, std::size_t(Formteil::Anzahl)> m_Teile{};
    Formlagen m_Lagen = Design_Lagen();
    QLabel* m_Img_logo = nullptr;
    Hinweisstreifen* m_Streifen = nullptr;
    Beschriftetes_Feld* txt_Prefix = nullptr;
    std::array<QCheckBox*, 3> m_Check_Sonst{};
    QCheckBox* m_Check_Dispo = nullptr;
    std::array<QPushButton*, 2> cmd_ort{};
    std::array<QPushButton*, 2> cmd_diff{};
    QPushButton* cmd_add_gebdat = nullptr;
    QPushButton* cmd_hilfe2 = nullptr;
    QPushButton* cmd_breit = nullptr;
    QPushButton* Command1 = nullptr;
    Hilfefenster* m_Hilfe = nullptr;
};
