#pragma once

#include "frame/messages.h"

#include <QByteArrayView>
#include <QSaveFile>
#include <QString>
#include <functional>

class Anwendung;
class Antwortverteiler;

// What became of a received master database.
struct Speicher_Ergebnis {
    enum Art { Gespeichert, Zu_Kurz, Fehler };
    Art art;
    QString grund; // why it failed, for Fehler
};

// A master database arriving as ziel_pfad: its bytes go to a temporary file beside the target
// as they come; once complete they are checked (length equals the announced size, SQLite 3
// header), flushed and replace the target in one rename, so any failure, or a file never
// completed, leaves the old one untouched.
class Datenbank_Eingang {
public:
    explicit Datenbank_Eingang(const QString& ziel_pfad);

    void Anhaengen(QByteArrayView teil);
    // Checks and stores; the temporary file is gone afterwards either way.
    Speicher_Ergebnis Abschliessen(qint64 groesse);

private:
    QSaveFile m_Datei;
    QString m_Fehler;  // the first failure to open or write
    QByteArray m_Kopf; // the first bytes, for the header check
    qint64 m_Laenge = 0;
};

// The whole file at once, through Datenbank_Eingang.
Speicher_Ergebnis Datenbank_Speichern(QByteArrayView inhalt, qint64 groesse,
                                      const QString& ziel_pfad);

// The user's messages for a stored or refused file; balken_auf_null runs after a successful
// store, before "Datei übertragen!".
void Ergebnis_Melden(const Speicher_Ergebnis& e, const QString& ziel_pfad, Meldungen& meldungen,
                     const std::function<void()>& balken_auf_null);

// Datenbank_Speichern with the user's messages.
void Datenbank_Schreiben(QByteArrayView inhalt, qint64 groesse, const QString& ziel_pfad,
                         Meldungen& meldungen, const std::function<void()>& balken_auf_null);

// Lets the dispatcher store database answers as Stammdaten.db3 in the program folder while
// they arrive, resetting the progress bar of the window open at that moment.
void Datenbank_Speicher_Anschliessen(Antwortverteiler& verteiler, Anwendung& app);
