#pragma once

#include <QByteArray>
#include <QString>

// The whole file's bytes; empty when it cannot be read.
QByteArray Datei_Lesen(const QString& pfad);

// Writes the bytes as the whole file; false when that fails.
bool Datei_Schreiben(const QString& pfad, const QByteArray& inhalt);
