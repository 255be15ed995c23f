/*
 * Builds, on first use, the fixed list of the entry form's fields and the Tab order through them,
 * and answers lookups on both. Each field comes from F with its group, number, caption, length
 * limit, kind, flags, container and twip rectangle; the four triage rows are generated in a loop
 * rather than written out. Feldkatalog and Tabreihenfolge keep their lists in function-local
 * statics, and Felddefinition_Von and Naechster_Tabschritt search those lists from the front.
 * Hat_Fokusfarbe is a separate rule by number that does not consult the catalogue.
 */
#include "entry/field_catalogue.h"

#include <algorithm>

namespace {

// Short aliases so that each catalogue row fits on one line.
constexpr Feldgruppe E = Einsatzfelder;
constexpr Feldgruppe P = Patientenfelder;
constexpr Feldart Text = Feldart::Text;
constexpr Feldart Memo = Feldart::Memo;
constexpr Feldart Datum = Feldart::Datum;
constexpr Feldart Zeit = Feldart::Zeit;
constexpr Feldart Wahl = Feldart::Auswahl;
constexpr Feldart Haken = Feldart::Haken;
constexpr Bereich Ep = Bereich::Einsatzpanel;
constexpr Bereich Pn = Bereich::Patient_Name;
constexpr Bereich Si = Bereich::Sichtungen;
constexpr int H = Feldhoehe;
// Most hidden fields also leave the Tab chain; 37 to 40, 52 and 53 carry only Versteckt, yet none
// of them appears in the order built below either.
constexpr int Verdeckt = Versteckt | Kein_Tab;
// Hidden fields get a negative left edge and a top of 0.
constexpr int Aussen = -3000;    // hidden fields lie left of the panel
constexpr int Zeilenhoehe = 240; // triage rows

// Fills Felddefinition in member order. The defaults mean any character is allowed, there is no
// start text, the caption is as wide as its text and the list style is Lang.
Felddefinition F(Feldgruppe gruppe, int nr, const QString& beschriftung, int max_laenge,
                 Feldart art, int flags, Bereich bereich, QRect lage, const QString& erlaubt = {},
                 const QString& anfangstext = {}, int beschriftungsbreite = -1,
                 Listenstil stil = Listenstil::Lang) {
    return Felddefinition{gruppe, nr,      beschriftung, max_laenge,          art, flags, bereich,
                          lage,   erlaubt, anfangstext,  beschriftungsbreite, stil};
}

QList<Felddefinition> Katalog_Bauen() {
    // Felddefinition_Von returns the first match, so each group and number pair must appear only
    // once, or the later entry can never be found.
    QList<Felddefinition> k{
        // Caller.
        F(E, 12, "Name", 50, Text, 0, Ep, {240, 1200, 7695, H}),
        F(E, 13, "Telefon", 20, Text, 0, Ep, {240, 1560, 7695, H}),
        // Incident location.
        F(E, 20, "Nord", 50, Text, Kein_Tab, Ep, {3960, 2040, 1935, H}),
        F(E, 21, "Ost", 50, Text, Kein_Tab, Ep, {6000, 2040, 1935, H}),
        F(E, 4, "Straße", 50, Text, 0, Ep, {240, 2400, 6615, H}),
        F(E, 5, "", 10, Text, 0, Ep, {5520, 2400, 2415, H}, "", "", 1320),
        F(E, 7, "Plz / Ort", 5, Text, 0, Ep, {240, 2760, 2415, H}),
        F(E, 8, "", 50, Text, 0, Ep, {2760, 2760, 4335, H}),
        F(E, 42, "", 5, Wahl, Nur_Lesen, Ep, {7200, 2760, 735, H}),
        F(E, 9, "Objekt", 50, Text, 0, Ep, {240, 3120, 7695, H}),
        F(E, 6, "Zusatzinfo", 50, Text, 0, Ep, {240, 3480, 7695, H}),
        F(E, 19, "Stadtteil", 50, Text, 0, Ep, {240, 3840, 7695, H}),
        F(E, 24, "außerhalb.g.O.", 5, Wahl, 0, Ep, {240, 4200, 2415, H}),
        F(E, 25, "Nr", 10, Text, 0, Ep, {2400, 4200, 1575, H}),
        F(E, 26, "Abt.", 10, Text, 0, Ep, {4080, 4200, 1455, H}),
        F(E, 27, "Station", 10, Text, 0, Ep, {5640, 4200, 1695, H}),
        F(E, 50, "Kreis", 50, Text, 0, Ep, {240, 4560, 3735, H}),
        F(E, 51, "Leitstelle", 50, Text, 0, Ep, {4080, 4560, 3855, H}),
        // Event.
        F(E, 11, "Meldebild", 50, Text, 0, Ep, {240, 5400, 5895, H}),
        F(E, 16, "Prio", 0, Wahl, 0, Ep, {6240, 5400, 1695, H}, "", "", -1, Listenstil::Kurz),
        F(E, 10, "Stichwort", 50, Text, 0, Ep, {240, 5760, 6975, H}),
        F(E, 15, "SR", 0, Haken, 0, Ep, {7320, 5760, 555, H}),
        F(E, 14, "Vermerk", 0, Memo, 0, Ep, {240, 6120, 7695, 1125}),
        // Destination.
        F(E, 29, "Zielobjekt / Abt", 50, Text, 0, Ep, {240, 7770, 5055, H}),
        F(E, 30, "", 50, Text, 0, Ep, {5400, 7770, 2535, H}),
        F(E, 31, "ZielStr / HNr", 50, Text, 0, Ep, {240, 8160, 6495, H}),
        F(E, 32, "", 10, Text, 0, Ep, {6840, 8160, 1095, H}),
        F(E, 44, "Str-Zusatz", 50, Text, 0, Ep, {240, 8550, 7695, H}),
        F(E, 33, "Ziel-PLZ / Ort", 5, Text, 0, Ep, {240, 8925, 2295, H}),
        F(E, 34, "", 50, Text, 0, Ep, {2640, 8925, 4335, H}),
        F(E, 43, "", 5, Wahl, Nur_Lesen, Ep, {7080, 8925, 855, H}),
        F(E, 1, "Ziel-Arbeitsplatz", 50, Text, 0, Ep, {120, 9600, 3135, H}),
        // Hidden incident fields: carried in the record and the request only.
        F(E, 0, "", 10, Text, Verdeckt | Nur_Lesen, Ep, {Aussen, 0, 1935, H}),
        F(E, 17, "obj_id", 0, Text, Verdeckt, Ep, {Aussen, 0, 1935, H}),
        F(E, 18, "monat", 0, Text, Verdeckt, Ep, {Aussen, 0, 1935, H}),
        F(E, 22, "", 50, Text, Verdeckt, Ep, {Aussen, 0, 1935, H}),
        F(E, 23, "objekt-ID", 50, Text, Verdeckt, Ep, {Aussen, 0, 1935, H}),
        F(E, 28, "", 10, Text, Verdeckt | Nur_Lesen, Ep, {Aussen, 0, 1935, H}),
        F(E, 35, "Nord:", 50, Text, Verdeckt, Ep, {Aussen, 0, 1935, H}),
        F(E, 36, "Ost:", 50, Text, Verdeckt, Ep, {Aussen, 0, 1935, H}),
        F(E, 37, "Stichwort B / R", 50, Text, Versteckt, Ep, {Aussen, 0, 1935, H}),
        F(E, 38, "", 50, Text, Versteckt, Ep, {Aussen, 0, 1935, H}),
        F(E, 39, "Melder", 30, Text, Versteckt, Ep, {Aussen, 0, 1935, H}),
        F(E, 40, "", 50, Text, Versteckt, Ep, {Aussen, 0, 1935, H}),
        F(E, 41, "zie-ID", 50, Text, Verdeckt, Ep, {Aussen, 0, 1935, H}),
        F(E, 52, "Stichwort T / I", 50, Text, Versteckt, Ep, {Aussen, 0, 1935, H}),
        F(E, 53, "", 50, Text, Versteckt, Ep, {Aussen, 0, 1935, H}),
        // Patient: personal data.
        F(P, 1, "Nachn/Vorn", 30, Text, 0, Pn, {0, 0, 3855, H}),
        F(P, 0, "", 30, Text, 0, Pn, {4080, 0, 2295, H}),
        F(P, 2, "Geschl.", 0, Wahl, 0, Pn, {0, 390, 1935, H}, "", "", -1, Listenstil::Kurz),
        F(P, 3, "", 10, Datum, 0, Pn, {3480, 390, 1455, H}),
        F(P, 23, "", 3, Text, 0, Pn, {5880, 390, 495, H}, "0123456789"),
        F(P, 4, "Telefon", 20, Text, 0, Pn, {0, 780, 6375, H}),
        F(P, 5, "Wohnort", 5, Text, 0, Pn, {0, 1170, 2295, H}),
        F(P, 6, "", 50, Text, 0, Pn, {2400, 1170, 3015, H}),
        F(P, 63, "", 5, Wahl, 0, Pn, {5520, 1170, 855, H}, "", "", -1, Listenstil::Kurz),
        F(P, 7, "Straße", 30, Text, 0, Pn, {0, 1560, 5415, H}),
        F(P, 8, "", 10, Text, 0, Pn, {5520, 1560, 855, H}),
        F(P, 101, "Str-Zusatz", 30, Text, 0, Pn, {0, 1920, 6375, H}),
        F(P, 108, "Stadtteil", 50, Text, 0, Pn, {0, 2310, 6375, H}),
        F(P, 9, "Bemerkung", 0, Memo, 0, Pn, {0, 2700, 6375, 510}),
        F(P, 71, "Krankenk.", 30, Text, 0, Pn, {0, 3240, 6375, H}),
        F(P, 25, "Vers.-Nr", 50, Text, 0, Pn, {0, 3630, 5415, H}),
        // Triage area.
        F(P, 21, "Karten-Nr", 30, Text, 0, Si, {120, 720, 3855, H}),
        F(P, 20, "Verbleib:", 30, Text, 0, Si, {120, 2400, 6135, H}),
        // Transport.
        F(P, 17, "TPNummer", 20, Text, 0, Si, {0, 3600, 4215, H}),
        F(P, 18, "TP-Zeit", 16, Text, 0, Si, {0, 3960, 3495, H}),
        F(P, 10, "Transport-Art", 0, Wahl, 0, Si, {4680, 3960, 4215, H}),
        F(P, 22, "Rufname", 30, Text, 0, Si, {0, 4320, 4215, H}),
        F(P, 27, "Arztname", 50, Text, 0, Si, {4680, 4320, 4215, H}),
        F(P, 24, "", 50, Wahl, Verdeckt, Si, {Aussen, 0, 1935, H}),
    };
    // The four triage rows: date (with the row caption), time, officer, category.
    for (int zeile = 0; zeile < 4; ++zeile) {
        // Row zeile owns numbers 47 + 4 * zeile to 50 + 4 * zeile: row 1 is 47 to 50 and row 4 is
        // 59 to 62. The tooltips and the Tab order use the same scheme.
        const int nr = 47 + 4 * zeile;
        // Rows are 240 twips apart and 240 high, so they touch. Row 3 starts at 1320 + 2 * 240 =
        // 1800, and row 4 ends at 2280, above Verbleib at 2400.
        const int oben = 1320 + zeile * Zeilenhoehe;
        const QString titel = QString::number(zeile + 1) + QStringLiteral(". Sichtung");
        // Only the date field carries the row caption, for example "2. Sichtung"; the other three
        // fields of the row have none.
        k.append(F(P, nr, titel, 10, Datum, 0, Si, {120, oben, 2295, Zeilenhoehe}));
        // The time field allows five characters and starts out as "00:00".
        k.append(F(P, nr + 1, "", 5, Zeit, 0, Si, {2400, oben, 615, Zeilenhoehe}, "", "00:00"));
        k.append(F(P, nr + 2, "", 30, Text, 0, Si, {3000, oben, 1575, Zeilenhoehe}));
        k.append(F(P, nr + 3, "", 0, Wahl, 0, Si, {4560, oben, 1695, Zeilenhoehe}));
    }
    return k;
}

QList<Tabschritt> Tabreihenfolge_Bauen() {
    QList<Tabschritt> r;
    // Incident fields in form order, from caller to destination; E 34 is left out here and comes
    // after the transport fields.
    for (int nr : {12, 13, 4,  5,  7,  8,  42, 9,  6,  19, 24, 25, 26, 27, 50,
                   51, 11, 16, 10, 15, 14, 29, 30, 31, 32, 44, 33, 43, 1})
        r.append({Tabziel::Feld, E, nr});
    for (int nr : {1, 0, 2, 3, 23, 4, 5, 6, 63, 7, 8, 101, 108, 9, 71, 25, 21})
        r.append({Tabziel::Feld, P, nr});
    // The four triage rows in row order, each as date, time, officer and category.
    for (int nr = 47; nr <= 62; ++nr)
        r.append({Tabziel::Feld, P, nr});
    r.append({Tabziel::Feld, P, 20});
    for (Tabziel z : {Tabziel::Check_Sonst_0, Tabziel::Check_Sonst_1, Tabziel::Check_Sonst_2})
        r.append({z});
    for (int nr : {17, 18, 10, 22, 27})
        r.append({Tabziel::Feld, P, nr});
    r.append({Tabziel::Feld, E, 34});
    for (Tabziel z : {Tabziel::Knopf_Gebdat, Tabziel::Knopf_Plus5, Tabziel::Knopf_Minus5,
                      Tabziel::Knopf_Wohnort_Einsatzort, Tabziel::Knopf_Wohnort_Zielort,
                      Tabziel::Knopf_Breit, Tabziel::Check_Dispo})
        r.append({z});
    return r;
}

} // namespace

const QList<Felddefinition>& Feldkatalog() {
    // A function-local static is built by the first call, so every later call returns a reference
    // to the same list for the rest of the run.
    static const QList<Felddefinition> katalog = Katalog_Bauen();
    return katalog;
}

const Felddefinition* Felddefinition_Von(Feldgruppe gruppe, int nr) {
    const auto& k = Feldkatalog();
    // A linear search over the whole catalogue; an unknown group or number yields nullptr.
    const auto it = std::find_if(k.begin(), k.end(), [&](const Felddefinition& f) {
        return f.gruppe == gruppe && f.nr == nr;
    });
    return it == k.end() ? nullptr : &*it;
}

const QList<Tabschritt>& Tabreihenfolge() {
    static const QList<Tabschritt> reihenfolge = Tabreihenfolge_Bauen();
    return reihenfolge;
}

std::optional<Tabschritt> Naechster_Tabschritt(Feldgruppe gruppe, int nr) {
    const auto& r = Tabreihenfolge();
    const auto it = std::find_if(r.begin(), r.end(), [&](const Tabschritt& s) {
        // Only Feld steps can match, so a check box or button has no successor that can be looked
        // up here.
        return s.ziel == Tabziel::Feld && s.gruppe == gruppe && s.nr == nr;
    });
    if (it == r.end())
        return std::nullopt;
    // The order wraps: after the last stop, Check_Dispo, comes the first, E 12. For example, the
    // step after E 1 is P 1, and the step after P 20 is Check_Sonst_0.
    return std::next(it) == r.end() ? r.first() : *std::next(it);
}

bool Hat_Fokusfarbe(Feldgruppe gruppe, int nr) {
    // Patient numbers 0 to 71 qualify, so Str-Zusatz (101) and Stadtteil (108) get no focus
    // colour.
    if (gruppe == Patientenfelder)
        return nr >= 0 && nr <= 71;
    // Any incident number missing from this list returns true, including numbers that are not in
    // the catalogue.
    static const QList<int> ohne{16, 19, 26, 28, 30, 31, 32, 33, 34, 35,
                                 36, 37, 38, 39, 40, 41, 42, 43, 44};
    return !ohne.contains(nr);
}
