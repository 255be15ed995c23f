#pragma once

#include <QList>
#include <QRect>
#include <QString>

// The kinds of control on the settings dialog.
enum class Element_Art {
    Panel,        // Colorful
    Kopfleiste,   // Colorful2 with a centred caption
    Ueberschrift, // bold label
    Beschriftung, // label
    Eingabe,      // one-line text field
    Passwort,     // text field showing "*"
    Option,
    Knopf,
    Rahmen, // captioned frame
    Linie,  // thin 3-D separator
    Balken  // progress bar
};

// One control: its kind, name, caption, the container it sits in (empty: the window) and
// its place in twips relative to that container. A size of 0 x 0 takes the natural size.
struct Form2_Element {
    Element_Art art;
    QString name;
    QString text;
    QString in;
    QRect twips;
};

// Every control of Form2, containers before their contents.
const QList<Form2_Element>& Form2_Elemente();

// The window's inner size in twips.
inline constexpr int Form2_Breite = 12855;
inline constexpr int Form2_Hoehe = 10455;

// " V " + major.minor.revision of this build.
QString Versionstext();

// The keyboard order: the prefill options, Text1(0) … Text1(14), the test button, "&Speichern",
// the database button, "&Schließen".
QStringList Form2_Tabfolge();

QString Text1_Name(int i);
QString Opt_EOrt_Name(int i);
