/*
 * Both folders come straight from Qt: the generic writable data location and the executable's
 * directory.
 */
#include "platform/user_folders.h"

#include <QCoreApplication>
#include <QStandardPaths>

QString Anwendungsdaten_Ordner() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString Programm_Ordner_Ermitteln() {
    return QCoreApplication::applicationDirPath();
}
