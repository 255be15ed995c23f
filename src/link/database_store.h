#pragma once

#include "frame/messages.h"

#include <QByteArrayView>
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

// Stores the file bytes of a database answer as ziel_pfad. They go to a temporary file beside
// the target, are checked (length equals the announced size, SQLite 3 header), flushed and
// replace the target in one rename, so any failure leaves the old file untouched.
Speicher_Ergebnis Datenbank_Speichern(QByteArrayView inhalt, qint64 groesse,
                                      const QString& ziel_pfad);

// Datenbank_Speichern with the user's messages; balken_auf_null runs after a successful store,
// before "Datei übertragen!".
void Datenbank_Schreiben(QByteArrayView inhalt, qint64 groesse, const QString& ziel_pfad,
                         Meldungen& meldungen, const std::function<void()>& balken_auf_null);

// Lets the dispatcher store database answers as Stammdaten.db3 in the program folder,
// resetting the progress bar of the window open at that moment.
void Datenbank_Speicher_Anschliessen(Antwortverteiler& verteiler, Anwendung& app);
