/*
 * Two helpers: a file counts as present when it opens for reading, and a list search compares
 * case-insensitively and returns the first match.
 */
#include "frame/small_routines.h"

#include <QFile>

qint16 Datei_Vorhanden(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? 1 : 0;
}

int Listen_Index(const QStringList& liste, const QString& text) {
    for (int i = 0; i < liste.size(); ++i)
        if (liste[i].compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}
