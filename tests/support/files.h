#pragma once

#include <QByteArray>
#include <QString>

// The whole file's bytes; empty when it cannot be read.
QByteArray Datei_Lesen(const QString& pfad);

// The file can be read and written by its owner and by nobody else.
bool Nur_Eigentuemer_Datei(const QString& pfad);

// Gives group and others read access, as an older program or a copy may have left it.
bool Fuer_Alle_Lesbar(const QString& pfad);

// Writes the bytes as the whole file; false when that fails.
bool Datei_Schreiben(const QString& pfad, const QByteArray& inhalt);
