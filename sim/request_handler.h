#pragma once

#include "state_store.h"
#include "users.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// How a request field is read and shown in the log.
enum class Feldart {
    Klar,         // plain text
    Freitext,     // plain text that may name a patient; runs to the end of the request
    Einsatz_Id,   // id of an incident the server created
    Login,        // the login, plain
    Passwort,     // the password, scrambled
    Anmeldeblock, // login, tab, password, scrambled as one text
    Liste,        // values each followed by the list separator, scrambled
};

struct Feld {
    const char* name;
    Feldart art;
};

// One answer in ANSI bytes without its markers, and how long to wait before sending it. The
// database answer's text is followed by the first datei_bytes bytes of the open file datei,
// which go out from the disk as the client takes them instead of being held in memory.
struct Sim_Antwort {
    QByteArray text;
    int pause_ms = 0;
    std::shared_ptr<QFile> datei = {};
    qint64 datei_bytes = 0;
};

// The answers to one request, and a note for the log when the request could not be served.
// angemeldet: the login passed, so every field sits where its keyword puts it.
struct Sim_Ergebnis {
    QList<Sim_Antwort> antworten;
    QString hinweis;
    bool angemeldet = false;
};

struct Anfrage {
    QStringList felder; // felder[0] is the first field after the keyword
    QString login;
    qint64 id = 0; // 0: the request names no incident
    Benutzer_Recht recht = Benutzer_Recht::Keins;
};

class Sim_Zentrale;

// One request the stand-in server knows: its fields, the answer to a wrong login and the
// action that serves it.
struct Anfrage_Art {
    QString stichwort;
    QList<Feld> felder;
    QString antwort_login_falsch;
    Sim_Ergebnis (Sim_Zentrale::*aktion)(const Anfrage&);
};

// The server side of the protocol: turns one request text into its answers and keeps the
// state in the users file and the state database.
class Sim_Zentrale {
public:
    Sim_Zentrale(const Benutzerliste& benutzer, Zustands_DB& zustand, QString stammdaten_datei,
                 bool schnell);

    Sim_Ergebnis Verarbeiten(const QString& text);

    static const Anfrage_Art* Art_Suchen(const QString& stichwort);
    // True when the received bytes hold a known keyword and at least all of its fields.
    static bool Felder_Vollstaendig(const QByteArray& bytes);

private:
    static std::optional<QString> Anmeldung_Lesen(const Anfrage_Art& art, Anfrage& a);
    Sim_Ergebnis Testknopf(const Anfrage& a);
    Sim_Ergebnis Datenbank_Senden(const Anfrage& a);
    Sim_Ergebnis Einsatz_Erfassen(const Anfrage& a);
    Sim_Ergebnis Status_Holen(const Anfrage& a);
    Sim_Ergebnis Status_Aendern(const Anfrage& a);
    Sim_Ergebnis Text_Zufuegen(const Anfrage& a);
    Sim_Ergebnis Verbleib_Aendern(const Anfrage& a);
    Sim_Ergebnis Einsatz_Beenden(const Anfrage& a);

    static const QList<Anfrage_Art>& Arten();

    const Benutzerliste& m_Benutzer;
    Zustands_DB& m_Zustand;
    QString m_Stammdaten_Datei;
    int m_Schritt_Pause_ms;
};
