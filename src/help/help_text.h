#pragma once

#include <QString>

struct Ordner;

// The help page as HTML: the text shipped with the program, with the unit status table
// (meanings and the changes the program allows) and the program's folders filled in.
QString Hilfe_Html(const Ordner& ordner);
