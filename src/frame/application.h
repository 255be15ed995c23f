#pragma once

#include "appearance/palette.h"
#include "frame/folders.h"
#include "frame/messages.h"
#include "frame/settings.h"
#include "link/response_state.h"

#include <QDateTime>
#include <functional>
#include <memory>

class Datenbank;

// The process-wide state: created once by main (or by each test) and handed to whoever
// needs it, so nothing lives in mutable globals.
class Anwendung {
public:
    Anwendung(Ordner ordner, Meldungen& meldungen);

    Einstellungen einstellungen;
    Ordner ordner;
    Antwortzustand antwort;
    Farbpalette palette;
    QString Standard_Nation = QStringLiteral("DE");
    std::shared_ptr<Datenbank> Stammdaten_DB; // empty: no master data
    Meldungen& meldungen;
    std::function<QDateTime()> Jetzt = [] { return QDateTime::currentDateTime(); };

    Einstellungsdatei Einstellungs_Datei() const {
        return Einstellungsdatei(ordner.Settings_Pfad());
    }
};

// The start-up defaults: server, nation code, send flag (the settings file is read after).
void Grundwerte_Setzen(Anwendung& app);
