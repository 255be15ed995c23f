#pragma once

#include <QByteArray>

// The first 16 bytes of every SQLite 3 database file.
inline const QByteArray Sqlite_Kopf("SQLite format 3\0", 16);

// A database file to transfer: the SQLite header, then every byte value and tabs, laenge bytes.
inline QByteArray Inhalt(qsizetype laenge) {
    QByteArray b = Sqlite_Kopf;
    for (int i = 0; b.size() < laenge; ++i)
        b.append(i % 3 == 0 ? '\t' : char(i % 256));
    return b.left(laenge);
}
