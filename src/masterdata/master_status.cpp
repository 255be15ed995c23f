/*
 * Reads the master database file's state for the settings dialog: size and modification time come
 * from the file system, and usability from opening the file and looking for any table the lookup
 * catalogue searches. Stand_Text turns that state into one German line.
 */
#include "masterdata/master_status.h"

#include "frame/date_format.h"
#include "masterdata/database.h"
#include "masterdata/lookup_catalogue.h"

#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <algorithm>

namespace {

bool Hat_Nachschlagetabelle(const QString& pfad) {
    Datenbank db;
    // A file SQLite cannot open counts as unusable rather than as an error.
    if (!db.Oeffnen(pfad))
        return false;
    Ergebnis_Tabelle tabellen;
    db.Abfrage(tabellen,
               QStringLiteral("SELECT lower(name) FROM sqlite_master WHERE type = 'table'"));
    QSet<QString> namen;
    for (int zeile = 0; zeile < tabellen.Zeilenzahl(); ++zeile)
        namen << tabellen.Zelle(0, zeile);
    // Names are lowered on both sides, so "TAB_Orte" matches "tab_orte"; one matching table is
    // enough.
    return std::any_of(
        Nachschlagefelder().begin(), Nachschlagefelder().end(),
        [&](const Nachschlagefeld& f) { return namen.contains(f.tabelle.toLower()); });
}

} // namespace

Stammdaten_Stand Stammdaten_Stand_Lesen(const QString& pfad) {
    const QFileInfo info(pfad);
    Stammdaten_Stand stand;
    stand.vorhanden = info.isFile();
    // A missing file skips the open, leaving size 0 and brauchbar false.
    if (!stand.vorhanden)
        return stand;
    stand.groesse = info.size();
    stand.geaendert = info.lastModified();
    stand.brauchbar = Hat_Nachschlagetabelle(pfad);
    return stand;
}

QString Stand_Text(const Stammdaten_Stand& stand) {
    if (!stand.vorhanden)
        return QStringLiteral("Keine Stammdatenbank vorhanden");
    // One decimal in SI units (powers of 1000) with German separators.
    const QString groesse =
        QLocale(QLocale::German).formattedDataSize(stand.groesse, 1, QLocale::DataSizeSIFormat);
    return QStringLiteral("%1 vom %2, %3")
        .arg(stand.brauchbar ? QStringLiteral("Stammdatenbank")
                             : QStringLiteral("Unbrauchbare Stammdatenbank"),
             Datum_Und_Uhrzeit(stand.geaendert), groesse);
}
