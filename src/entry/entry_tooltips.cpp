// The entry form's tooltips: every button, and every field whose caption does not say what
// it holds or that has a key or a hidden gesture.
#include "appearance/tooltips.h"
#include "entry/entry_form.h"

namespace {

// Added to the tooltip of each field whose double click fills in the current date and time,
// through Schnellfuellen.
const QString Doppelklick_Jetzt = QStringLiteral("; Doppelklick: Datum und Uhrzeit von jetzt");

QList<Hinweis> Hinweise() {
    // Each entry pairs a control's name, with its array index in parentheses, with its text.
    // sevText1 numbers are Einsatzfelder and sevPatient numbers are Patientenfelder. The keys in
    // parentheses must match Sprungtasten: F5 is 12, F6 is 4, F7 is 11, F8 is patient 1 and F9 is
    // 29.
    QList<Hinweis> h{
        {"cmd_breit", "Schmale Maske (nur Einsatzdaten) oder breite Maske (mit Patient)"},
        {"cmd_hilfe2", "Ohne Funktion; die Hilfe öffnet „Hilfe“ in der Werkzeugleiste"},
        {"cmd_ort(0)",
         "Plz, Ort, Straße, Hausnummer und Zusatzinfo des Einsatzorts als Wohnort eintragen"},
        {"cmd_ort(1)",
         "Plz, Ort, Straße, Hausnummer und Str-Zusatz des Zielorts als Wohnort eintragen"},
        {"cmd_add_gebdat", "Ohne Funktion"},
        {"Command1", "Prefix der Karten-Nr speichern"},
        {"cmd_diff(0)", "TP-Zeit 5 Minuten früher (leer: jetzt minus 5 Minuten)"},
        {"cmd_diff(1)", "TP-Zeit 5 Minuten später (leer: jetzt plus 5 Minuten)"},
        {"txt_Prefix", "Prefix der Karten-Nr; der Knopf daneben speichert ihn"},
        {"sevText1(12)", "Name des Mitteilers (F5)"},
        {"sevText1(20)", "Koordinate Nord des Einsatzorts (aus den Stammdaten)"},
        {"sevText1(21)", "Koordinate Ost des Einsatzorts (aus den Stammdaten)"},
        {"sevText1(4)", "Straße des Einsatzorts (F6); Vorschläge beim Tippen"},
        {"sevText1(5)", "Hausnummer des Einsatzorts"},
        {"sevText1(8)", "Ort des Einsatzorts; Vorschläge beim Tippen"},
        {"sevText1(42)", "Nation des Einsatzorts"},
        {"sevText1(24)", "Einsatzort außerhalb geschlossener Ortschaften"},
        {"sevText1(25)", "Straßennummer außerhalb geschlossener Ortschaften"},
        {"sevText1(11)", "Meldebild (F7); Vorschläge beim Tippen"},
        {"sevText1(16)", "Priorität"},
        {"sevText1(15)", "Sonderrechte"},
        {"sevText1(29)", "Zielobjekt (F9); Vorschläge beim Tippen"},
        {"sevText1(30)", "Abteilung am Zielort"},
        {"sevText1(32)", "Hausnummer am Zielort"},
        {"sevText1(34)", "Ort des Zielorts; Vorschläge beim Tippen"},
        {"sevText1(43)", "Nation des Zielorts"},
        {"sevPatient(1)", "Nachname des Patienten (F8)"},
        {"sevPatient(0)", "Vorname des Patienten"},
        {"sevPatient(3)", "Geburtsdatum; das Alter wird beim Verlassen berechnet"},
        {"sevPatient(23)", "Alter in Jahren"},
        {"sevPatient(6)", "Wohnort des Patienten"},
        {"sevPatient(63)", "Nation des Wohnorts"},
        {"sevPatient(8)", "Hausnummer des Patienten"},
        {"sevPatient(18)", "Zeit des Transports" + Doppelklick_Jetzt},
        {"sevPatient(20)", "Verbleib des Patienten" + Doppelklick_Jetzt},
    };
    // Uses the catalogue's triage numbering, 47 + 4 * zeile for a row's date. The second row
    // (zeile 1) therefore covers 51 date, 52 time, 53 officer and 54 category.
    for (int zeile = 0; zeile < 4; ++zeile) {
        const int nr = 47 + 4 * zeile;
        // Gives the prefixes "1. Sichtung: " to "4. Sichtung: ", which match the captions of the
        // catalogue's row date fields.
        const QString sichtung = QString::number(zeile + 1) + QStringLiteral(". Sichtung: ");
        const auto feld = [](int n) { return QStringLiteral("sevPatient(%1)").arg(n); };
        h << Hinweis{feld(nr), sichtung + "Datum; Doppelklick: heute"}
          << Hinweis{feld(nr + 1), sichtung + "Uhrzeit; Doppelklick: jetzt"}
          << Hinweis{feld(nr + 2), sichtung + "Sichter"}
          << Hinweis{feld(nr + 3), sichtung + "Kategorie"};
    }
    return h;
}

} // namespace

// The scope operator calls the free function from appearance/tooltips.h, not this member, so there
// is no recursion.
void Form1::Hinweise_Setzen() {
    ::Hinweise_Setzen(this, Hinweise());
}
