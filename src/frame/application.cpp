#include "frame/application.h"

Anwendung::Anwendung(Ordner o, Meldungen& m) : ordner(std::move(o)), meldungen(m) {}

// Resets the settings to their defaults, sets Standard_Nation back to DE and clears the send-wait
// flag.
void Grundwerte_Setzen(Anwendung& app) {
    app.einstellungen = Einstellungen();
    app.Standard_Nation = QStringLiteral("DE");
    app.antwort.Warte_Senden = false;
}
