#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class Anwendung;

// Appends id TAB lnr TAB zeile CR LF to Log.dat in Windows-1252; false when it could not be
// written whole.
bool Archiv_Schreiben(const Anwendung& app, qint32 lnr, qint32 id, const QString& zeile);

// The captions of the ten columns of a listed archive line.
inline const QStringList Archiv_Spalten{"id",      "Zeit",      "ENr",     "Login",
                                        "EOrt",    "Meldebild", "Patient", "KartenNummer",
                                        "Rufname", "TPNummer"};

// The rows behind Liste_Laden, ten cells each, in file order: every line when alle is true,
// else only the lines sent on heute. A missing file gives no rows; a line lacking fields
// gives empty cells.
QList<QStringList> Archiv_Lesen(const QString& pfad, bool alle, const QDate& heute);
