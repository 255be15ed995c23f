#pragma once

#include "followup/followup_actions.h"
#include "link/connection.h"
#include "link/dispatcher.h"

#include <QDialog>
#include <array>

class Anwendung;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class Einsatzliste;

// "Ändern": lists the archived incidents, fetches the status of the unit sent from here and
// carries out the four follow-up actions on the chosen incident. While it exists it is the
// dispatcher's window, so STATUS_IST_HIER and STATUS_GEÄNDERT write its Label_EM(1).
class Form3 : public QDialog, public Antwort_Fenster {
    Q_OBJECT
public:
    Form3(Anwendung& app, Verbindung& verbindung, QWidget* parent = nullptr);
    ~Form3() override;

    void Einsatzmittel_Status_Setzen(const QString& text) override;

    qint32 Auswahl_ID() const { return m_Auswahl_ID; }
    QString Auswahl_Rufname() const { return m_Auswahl_Rufname; }

private:
    void Steuerelemente_Anlegen();
    void Liste_Einrichten();
    void Liste_Laden();
    void Zeile_Gewaehlt(int r);
    QString Zelle(int zeile, int spalte) const;
    void Status_Holen();
    void Ausfuehren();
    void Anfragen(const Pruefung& pruefung);
    Verbindung::Ergebnis Senden(const QString& anfrage);
    Aenderungs_Stand Stand() const;

    Anwendung& m_App;
    Verbindung& m_Verbindung;
    Antwort_Fenster* m_Voriges_Fenster;
    bool m_Fragt = false; // inside Senden: closing the dialog ends its connection wait

    qint32 m_Auswahl_ID = 0;
    QString m_Auswahl_Rufname;

    QCheckBox* m_Check_alle = nullptr;
    Einsatzliste* m_Grid_Daten = nullptr;
    QButtonGroup* m_Opt_was = nullptr;
    QButtonGroup* m_opt_Status = nullptr;
    std::array<QLineEdit*, 2> m_Text1{};
    std::array<QLabel*, 2> m_Label_EM{};
};

// F2 and the toolbar key "aendern" of the entry form: shows the dialog modally and discards it.
void Aenderung_Zeigen(Anwendung& app, Verbindung& verbindung, QWidget* parent);
