#include "frame/folders.h"

#include <QDir>
#include <QFileInfo>

// The folder is checked after mkpath, so a folder that could not be created also falls back to the
// program folder.
QString Daten_Ordner_Ermitteln(const QString& anwendungsdaten, const QString& programm_ordner) {
    if (anwendungsdaten.isEmpty())
        return programm_ordner;
    const QString ordner = anwendungsdaten + QStringLiteral("/zorna_extern");
    QDir().mkpath(ordner);
    return QFileInfo(ordner).isDir() ? ordner : programm_ordner;
}
