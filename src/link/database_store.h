#pragma once

#include "frame/messages.h"

#include <QByteArray>
#include <QString>
#include <functional>

// What became of a received master database.
struct Speicher_Ergebnis {
    enum Art { Gespeichert, Zu_Kurz, Fehler };
    Art art;
    QString grund; // why it failed, for Fehler
};

// Stores the file bytes of a HIER_MOBIL_DATENBANK answer (keyword TAB size TAB bytes) as
// ziel_pfad. The bytes go to a temporary file beside the target, are flushed and checked
// (length equals the size field, SQLite 3 header) and replace the target in one rename, so
// the old file stays untouched by any failure.
Speicher_Ergebnis Datenbank_Speichern(const QByteArray& antwort, const QString& ziel_pfad);

// Datenbank_Speichern with the user's messages; balken_auf_null runs after a successful store,
// before "Datei übertragen!".
void Datenbank_Schreiben(const QByteArray& antwort, const QString& ziel_pfad, Meldungen& meldungen,
                         const std::function<void()>& balken_auf_null);
