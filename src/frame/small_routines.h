#pragma once

#include <QString>
#include <QStringList>

// 1 when the file can be opened for reading, 0 otherwise.
qint16 Datei_Vorhanden(const QString& pfad);

// Position of the first entry equal to text without regard to case, or -1.
int Listen_Index(const QStringList& liste, const QString& text);
