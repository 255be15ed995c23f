#pragma once

#include <QString>

enum class Benutzer_Recht { Keins, Erfassen, Datenbank };

// The users file of the stand-in server: one line per user, "login TAB password TAB d" where
// d is 1 when the user may download the master database. Lines starting with "#" are
// comments. The file is read at every check, so it can be edited while the server runs.
class Benutzerliste {
public:
    explicit Benutzerliste(QString pfad) : m_Pfad(std::move(pfad)) {}

    // Writes the file with the user demo / demo (download allowed) when it is missing.
    bool Anlegen_Falls_Fehlt() const;
    Benutzer_Recht Pruefen(const QString& login, const QString& passwort) const;
    const QString& Pfad() const { return m_Pfad; }

private:
    QString m_Pfad;
};
