/*
 * Small file helpers for tests: reading and writing a whole file, checking that a file is private
 * to its owner, and opening a file to all readers.
 */
#include "support/files.h"

#include <QFile>

QByteArray Datei_Lesen(const QString& pfad) {
    QFile f(pfad);
    // A missing file and an empty file both give an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool Datei_Schreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    // Fails when the file cannot be opened or fewer bytes are written than given.
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size();
}

bool Nur_Eigentuemer_Datei(const QString& pfad) {
    const QFileDevice::Permissions p = QFile::permissions(pfad);
    const QFileDevice::Permissions andere = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    // Both owner read and owner write are required, and any group or other bit fails the check. So
    // 0600 passes and 0640 does not.
    return p.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner) && !(p & andere);
}

bool Fuer_Alle_Lesbar(const QString& pfad) {
    return QFile::setPermissions(pfad, QFile::permissions(pfad) | QFileDevice::ReadGroup |
                                           QFileDevice::ReadOther);
}
