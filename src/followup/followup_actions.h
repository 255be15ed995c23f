#pragma once

#include "frame/messages.h"

#include <QString>
#include <array>

struct Einstellungen;

// The status each option opt_Status(0..6) sends; its caption is the digit.
inline constexpr std::array<qint16, 7> Status_Optionen = {1, 2, 3, 4, 7, 8, 6};

// What the follow-up dialog holds when "holen ..." or "Ausführen" is clicked.
struct Aenderungs_Stand {
    qint32 Auswahl_ID = 0;
    QString Auswahl_Rufname;
    QString Rufname_Anzeige;      // caption of Label_EM(0)
    QString Status_Anzeige;       // caption of Label_EM(1)
    int Aktion = -1;              // first selected Opt_was, -1 for none
    std::array<QString, 2> Texte; // Text1(0) and Text1(1)
    int Status_Option = -1;       // selected opt_Status, -1 for none
};

// The outcome of the checks: the request to send, or the refusal to show instead.
struct Pruefung {
    QString anfrage;
    QString meldung;
    Symbol symbol = Symbol::Keins;

    bool Abgelehnt() const { return !meldung.isEmpty(); }
};

// One follow-up action: the caption of its option and the checks that build its request.
struct Aktions_Art {
    QString caption;
    Pruefung (*pruefen)(const Aenderungs_Stand& stand, const Einstellungen& e);
};

// The four actions in the order of their options Opt_was(0..3).
extern const std::array<Aktions_Art, 4> Aktions_Arten;

// The message for a requester of the follow-up dialog that finds no connection.
inline const QString Keine_Verbindung_Meldung = QStringLiteral("Keine Verbindung zu ZORNA");

// The checks of "holen ...": an incident chosen, a unit sent from here; then MOBILE_GET_STATUS.
Pruefung Status_Holen_Pruefen(const Aenderungs_Stand& stand, const Einstellungen& e);

// The checks of "Ausführen" in their order, then the request of the chosen action.
Pruefung Ausfuehren_Pruefen(const Aenderungs_Stand& stand, const Einstellungen& e);
