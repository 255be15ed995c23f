#pragma once

#include <QString>
#include <array>

// The in-memory settings; settings.dat is read into them once at start-up.
struct Einstellungen {
    QString Server_Host = QStringLiteral("localhost");
    qint16 Server_Port = 4750;
    QString Login;
    QString Passwort; // plain in memory, scrambled in the file
    qint16 Vorbeleg_Aktiv = 0;
    std::array<QString, 15> Vorbeleg_Werte; // 0 to 11 are loaded and saved
    QString Prefix_Wert;
};

// What the settings dialog saves.
struct Dialog_Einstellungen {
    QString Server_Host;
    QString Login;
    QString Passwort;
    bool Vorbelegen = false;
    std::array<QString, 12> Vorbeleg_Werte;
};

// Access to section MOBIL of one settings.dat with the "_" TAB ... "_ENDEZEICHEN" wrapping.
class Einstellungsdatei {
public:
    explicit Einstellungsdatei(QString settings_pfad) : m_Pfad(std::move(settings_pfad)) {}

    QString Einstellung_Lesen(const QString& schluessel) const;
    // The writes return what the user must be told (a file kept aside, a failure), else empty.
    QString Einstellung_Schreiben(const QString& schluessel, const QString& wert) const;

    void Einstellungen_Laden(Einstellungen& e) const;
    // Sets the dialog's values in the order of the key table and writes the file once, then
    // takes them over in memory.
    QString Einstellungen_Speichern(const Dialog_Einstellungen& d, Einstellungen& e) const;
    // The prefix button: Prefix_Wert := text, stored under PREFIX.
    QString Prefix_Speichern(const QString& prefix, Einstellungen& e) const;

private:
    QString m_Pfad;
};
