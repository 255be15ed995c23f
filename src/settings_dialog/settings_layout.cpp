/*
 * Builds the list of every control on the settings dialog, the keyboard order and the indexed
 * control names that both use. Elemente_Bauen lists the fixed controls first, with each container
 * ahead of the controls placed in it, and then appends a caption and an input field for each row
 * from Felder. Form2_Elemente builds that list once, on first use, and hands every caller the same
 * list. Text1_Name and Opt_EOrt_Name produce the names that the element list and Form2_Tabfolge
 * share, so the two stay matched only through these helpers.
 */
#include "settings_dialog/settings_layout.h"

namespace {

using A = Element_Art;

// One row of Text1 fields: its caption and its top in twips within the left panel; left edge and
// width are set in Elemente_Bauen.
struct Feldzeile {
    QString beschriftung;
    int oben;
};

// Text1(0..14): the captions and tops of the fields.
QList<Feldzeile> Felder() {
    // Rows 0 to 2 are server, login and password; Elemente_Bauen makes row 2 the hidden-text
    // field.
    QList<Feldzeile> f{{QStringLiteral("Computername / IP:"), 1440},
                       {QStringLiteral("Login:"), 2400},
                       {QStringLiteral("Passwort:"), 2760}};
    // Twelve prefill captions; with the three rows above they give Text1(0) to Text1(14), the 15
    // fields that Form2_Tabfolge counts.
    const QStringList vorbelegung{
        "PLZ:",       "Ort:",       "Stadtteil:",  "Straße:", "HNr:",        "Objekt:",
        "Meldebild:", "Stichwort:", "Rufname EM:", "Kreis:",  "Leitstelle:", "Ziel-Arbeitsplatz:"};
    // Prefill rows are 360 twips apart: "Ort:" (i = 1) sits at 5040 and the last (i = 11) at 8640,
    // so with its 285-twip field it ends at 8925, inside the 9375-twip left panel.
    for (int i = 0; i < vorbelegung.size(); ++i)
        f.append({vorbelegung[i], 4680 + 360 * i});
    return f;
}

// The list order is the build order: panels and the status frame come before the controls whose
// container they are, and the fields are appended last because the left panel is already listed.
QList<Form2_Element> Elemente_Bauen() {
    // These strings are the container names used in the elements' fourth member, so they must
    // match the panel and frame names exactly.
    const QString links = QStringLiteral("Panel_Links");
    const QString rechts = QStringLiteral("Panel_Rechts");
    const QString status = QStringLiteral("Frame_Status");
    // The panels sit side by side (left ends at 7215, right starts at 7440) and end at 9495; the
    // two buttons with an empty container belong to the window and sit below them at 9600.
    QList<Form2_Element> e{
        {A::Panel, links, {}, {}, {240, 120, 6975, 9375}},
        {A::Panel, rechts, {}, {}, {7440, 120, 5175, 9375}},
        {A::Kopfleiste, "Kopf_Links", "Einstellungen", links, {120, 120, 6735, 735}},
        {A::Ueberschrift, "Label_Server", "ZORNA Server", links, {600, 960, 0, 0}},
        {A::Beschriftung, "Label_Version", Versionstext(), links, {5880, 960, 0, 0}},
        {A::Ueberschrift,
         "Label_Anmeldung",
         "Anmeldedaten für ZORNA (erforderlich)",
         links,
         {600, 2040, 0, 0}},
        {A::Knopf, "cmd_Test", "Verbindung und Login testen", links, {5280, 2400, 1455, 615}},
        {A::Ueberschrift, "Label_Einsatzdaten", "Einsatzdaten", links, {600, 3480, 0, 0}},
        {A::Option, Opt_EOrt_Name(0), "Einsatzdaten nicht vorbelegen", links, {720, 3840, 0, 0}},
        {A::Option,
         Opt_EOrt_Name(1),
         "Neuen Einsatz mit festen Einsatzdaten vorbelegen",
         links,
         {720, 4200, 0, 0}},
        {A::Kopfleiste, "Kopf_Rechts", "Stammdaten ", rechts, {120, 120, 4935, 735}},
        {A::Beschriftung, "Label_Stammdaten_Stand", {}, rechts, {480, 960, 4095, 480}},
        {A::Knopf,
         "cmd_Stammdaten",
         "Stammdatenbank von ZORNA jetzt  hierher übertragen",
         rechts,
         {480, 1560, 4095, 735}},
        {A::Beschriftung,
         "Label_Autovervollstaendigung",
         "(für die Autovervollständigung)",
         rechts,
         {720, 2400, 0, 0}},
        {A::Rahmen, status, "Status", rechts, {480, 3120, 4095, 1815}},
        {A::Beschriftung, "Label_Erzeugen", "Erzeugen der DB auf ZORNA:", status, {240, 360, 0, 0}},
        {A::Beschriftung, "Label_Status", {}, status, {240, 600, 3615, 255}},
        {A::Linie, "Line_Status", {}, status, {120, 960, 3735, 30}},
        {A::Beschriftung, "Label_Uebertragen", "Übertragen", status, {240, 1200, 0, 0}},
        {A::Balken, "sevProgressBar1", {}, status, {240, 1440, 3615, 255}},
        {A::Knopf, "cmd_save", "&Speichern", {}, {3480, 9600, 1695, 615}},
        {A::Knopf, "cmd_zurück", "&Schließen", {}, {10680, 9600, 1815, 615}},
    };
    const QList<Feldzeile> felder = Felder();
    for (int i = 0; i < felder.size(); ++i) {
        const int oben = felder[i].oben;
        // Captions are named "Label_Text1(i)"; the first three sit at 720 and the prefill captions
        // at 1080, further in, like the prefill options.
        e.append({A::Beschriftung,
                  "Label_" + Text1_Name(i),
                  felder[i].beschriftung,
                  links,
                  {i <= 2 ? 720 : 1080, oben, 0, 0}});
        // Every field starts at 2400 and is 2775 wide, ending at 5175, just left of cmd_Test at
        // 5280, which shares the login row's top.
        e.append(
            {i == 2 ? A::Passwort : A::Eingabe, Text1_Name(i), {}, links, {2400, oben, 2775, 285}});
    }
    return e;
}

} // namespace

// The function-local static is built on the first call only; later calls return a reference to the
// same list, which lives until the program ends.
const QList<Form2_Element>& Form2_Elemente() {
    static const QList<Form2_Element> elemente = Elemente_Bauen();
    return elemente;
}

// The version parts come from build-time macros; the leading space is part of the text.
QString Versionstext() {
    return QStringLiteral(" V %1.%2.%3")
        .arg(ZORNA_VERSION_MAJOR)
        .arg(ZORNA_VERSION_MINOR)
        .arg(ZORNA_VERSION_PATCH);
}

// The loop count of 15 must equal the number of rows from Felder, and "cmd_zurück" must match the
// element's name, umlaut included.
QStringList Form2_Tabfolge() {
    QStringList folge{Opt_EOrt_Name(0), Opt_EOrt_Name(1)};
    for (int i = 0; i < 15; ++i)
        folge.append(Text1_Name(i));
    folge << "cmd_Test"
          << "cmd_save"
          << "cmd_Stammdaten"
          << "cmd_zurück";
    return folge;
}

// Text1_Name(3) gives "Text1(3)"; the tests find controls by these exact names.
QString Text1_Name(int i) {
    return QStringLiteral("Text1(%1)").arg(i);
}

QString Opt_EOrt_Name(int i) {
    return QStringLiteral("Opt_EOrt(%1)").arg(i);
}
