/*
 * Reads the users file, whose lines hold a login, a password and a database flag separated by
 * tabs. If the file is missing, it is created with one demo entry. Pruefen reads the file again on
 * every call, so edits take effect without a restart.
 */
#include "users.h"

#include <QFile>
#include <QTextStream>

bool Benutzerliste::Anlegen_Falls_Fehlt() const {
    // An existing file is left as it is, even when it cannot be read.
    if (QFile::exists(m_Pfad))
        return true;
    QFile datei(m_Pfad);
    // Passwords stand in it in plain text: created for its owner alone.
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::NewOnly,
                    QFile::ReadOwner | QFile::WriteOwner))
        return false;
    QTextStream aus(&datei);
    aus << "# Login\tPasswort\tDatenbank laden (1 = ja, 0 = nein)\n"
        << "demo\tdemo\t1\n";
    return true;
}

Benutzer_Recht Benutzerliste::Pruefen(const QString& login, const QString& passwort) const {
    QFile datei(m_Pfad);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text))
        return Benutzer_Recht::Keins;
    QTextStream ein(&datei);
    while (!ein.atEnd()) {
        const QStringList teile = ein.readLine().split(u'\t');
        // Lines with fewer than two fields and comment lines are skipped; the first line that
        // matches decides.
        if (teile.size() < 2 || teile[0].startsWith(u'#'))
            continue;
        if (teile[0] == login && teile[1] == passwort)
            return teile.value(2).trimmed() == u"1" ? Benutzer_Recht::Datenbank
                                                    : Benutzer_Recht::Erfassen;
    }
    return Benutzer_Recht::Keins;
}
