#pragma once

#include "link/dispatcher.h"

#include <QDialog>
#include <QHash>

class Anwendung;
class Verbindung;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

// Form2 "Einstellungen": server, login, password and the prefill values; the connection test
// and the start of the master database download, whose progress it shows. Modal.
class Form2 : public QDialog, public Antwort_Fenster {
    Q_OBJECT
public:
    Form2(Anwendung& app, Verbindung& verbindung, QWidget* parent = nullptr);
    ~Form2() override;

    QLineEdit* Text1(int i) const;
    QRadioButton* Opt_EOrt(int i) const;
    QPushButton* cmd_Test() const;
    QPushButton* cmd_save() const;
    QPushButton* cmd_Stammdaten() const;
    QPushButton* cmd_zurueck() const;
    QLabel* Label_Version() const;
    QLabel* Label_Status() const;
    // Date and size of the master database in the program folder, or that there is none.
    QLabel* Label_Stammdaten_Stand() const;
    QProgressBar* sevProgressBar1() const;

    // How long the connection test waits for ANTWORT0/ANTWORT1.
    int Antwort_Grenze_ms = 5000;

    void Status_Setzen(const QString& text) override;
    void Fortschritt_Maximum(qint64 wert) override;
    void Fortschritt_Wert(qint64 wert) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Aufbauen();
    void Laden();
    void Stammdaten_Stand_Zeigen();
    void Speichern();
    void Verbindung_Testen();
    void Stammdaten_Holen();
    // True when connected; otherwise the message for a missing connection is shown, unless
    // another requester is still waiting or the dialog was closed meanwhile.
    bool Verbinden();
    enum class Warteende { Antwort, Zeit_Um, Geschlossen, Verworfen };
    Warteende Auf_Antwort_Warten();

    template <typename T> T* Element(const QString& name) const;

    Anwendung& m_App;
    Verbindung& m_Verbindung;
    Antwort_Fenster* m_Vorheriges_Fenster;
    QHash<QString, QWidget*> m_Elemente;
    bool m_Verbindet = false; // inside Verbinden: closing the dialog ends its connection wait
    QString m_Verworfen;      // the message of an answer dropped during the connection test
};
