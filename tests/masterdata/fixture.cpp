/*
 * Supports the master-data lookup tests. It writes a small SQLite database from SQL text, supplies
 * fixture SQL with edge-case rows and collects the lookup rows for every field. Test_Maske keeps
 * texts and choices in maps keyed by group and field number and appends each write to protokoll.
 * Tests then compare the log of what a lookup filled in.
 */
#include "fixture.h"

#include "masterdata/lookup.h"

#include <QFile>
#include <QtTest>
#include <sqlite3.h>

namespace {

// T for incident fields, P for every other group.
QString Name(Feldgruppe gruppe, int nr) {
    return (gruppe == Einsatzfelder ? QStringLiteral("T") : QStringLiteral("P")) +
           QString::number(nr);
}

// The nation fields' list; "DE" sits at position 2.
const QStringList Nationen = {"A", "CH", "DE", "F"};

} // namespace

void Datenbank_Anlegen(const QString& pfad, const QString& sql) {
    // Removes a file left by an earlier run, so the database starts empty.
    QFile::remove(pfad);
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(pfad).constData(), &db), SQLITE_OK);
    char* fehler = nullptr;
    // One transaction with synchronous writes off keeps building fast. sqlite3_exec stops at the
    // first failing statement, so a fault leaves COMMIT unrun.
    const QString alles = "PRAGMA synchronous=OFF; BEGIN;" + sql + "; COMMIT;";
    const int rc = sqlite3_exec(db, alles.toUtf8().constData(), nullptr, nullptr, &fehler);
    // The message is copied before sqlite3_free releases it, and the database is closed before the
    // check, so a failing check still leaves it closed.
    const QString text = QString::fromUtf8(fehler);
    sqlite3_free(fehler);
    sqlite3_close(db);
    QVERIFY2(rc == SQLITE_OK, qPrintable(text));
}

void Test_Maske::Setze_Text(Feldgruppe gruppe, int nr, const QString& text) {
    m_Texte[{gruppe, nr}] = text;
    // Logged, for example, as T7=text.
    protokoll << Name(gruppe, nr) + QLatin1Char('=') + text;
}

int Test_Maske::Auswahl(Feldgruppe gruppe, int nr) const {
    // -1 for a field never chosen.
    return m_Auswahl.value({gruppe, nr}, -1);
}

void Test_Maske::Setze_Auswahl(Feldgruppe gruppe, int nr, int position) {
    m_Auswahl[{gruppe, nr}] = position;
    // mid(1) drops the group letter, so choices log as A42=2 in either group and the two groups
    // cannot be told apart.
    protokoll << QStringLiteral("A%1=%2").arg(Name(gruppe, nr).mid(1)).arg(position);
}

QStringList Test_Maske::Liste(Feldgruppe, int nr) const {
    // Only fields 42, 43 and 63 have a list, the same one in either group.
    return nr == 42 || nr == 43 || nr == 63 ? Nationen : QStringList();
}

void Test_Maske::Setze_Haken(Feldgruppe gruppe, int nr, int zustand) {
    // Check states are only logged, never stored.
    protokoll << QStringLiteral("H%1=%2").arg(Name(gruppe, nr).mid(1)).arg(zustand);
}

// The rows hold edge cases: NULL districts and synonyms, a doubled quote, and two
// tab_dispo_stichworte rows for id_org 120. There is also a Meldebild without a suggestion, and
// suggestions whose id_org is text, a decimal, NULL or a value no keyword row has.
const char* const Fixture_Sql = R"sql(
CREATE TABLE tab_straszen (id INTEGER PRIMARY KEY, Plz TEXT, Ort TEXT, strasze TEXT,
  Stadtteil TEXT, Nord REAL, Ost REAL, synonyme TEXT, Kreis TEXT, Leitstelle TEXT);
INSERT INTO tab_straszen VALUES
 (1, '37073', 'Göttingen', 'Weender Straße', 'Innenstadt', 51.5, 9.9, 'Weender Landstr',
  'LK Göttingen', 'LS Göttingen'),
 (2, '37115', 'Duderstadt', 'Hauptstraße', NULL, 51.51, 10.25, NULL, 'LK Göttingen',
  'LS Göttingen'),
 (3, '37120', 'Bovenden', 'Hauptstraße', 'Lenglern', 51.58, 9.92, 'Alte Heerstraße',
  'LK Göttingen', 'LS Göttingen'),
 (4, '37083', 'Göttingen', 'Rue d''Orsay', 'Geismar', 51.5, 9.95, NULL, 'LK Göttingen',
  'LS Göttingen');
CREATE TABLE tab_orte (id INTEGER PRIMARY KEY, plz TEXT, ort TEXT);
INSERT INTO tab_orte VALUES (1, '37115', 'Duderstadt'), (2, '34346', 'Hann. Münden');
CREATE TABLE tab_objekte (id INTEGER PRIMARY KEY, Name TEXT, Plz TEXT, Ort TEXT,
  Stadtteil TEXT, Strasze TEXT, Hausnr TEXT, Nord REAL, Ost REAL, synonyme TEXT,
  Kategorie TEXT, alarm_id TEXT);
INSERT INTO tab_objekte VALUES
 (1, 'Universitätsmedizin', '37075', 'Göttingen', 'Weende', 'Robert-Koch-Straße', '40',
  51.55, 9.94, 'Klinikum', 'KH', 'KH01'),
 (2, 'Grundschule Bovenden', '37120', 'Bovenden', NULL, 'Hauptstraße', '5', 51.587, 9.926,
  NULL, 'Schule', 'SCH07');
CREATE TABLE tab_dispo_stichworte (id INTEGER PRIMARY KEY, Stichwort TEXT,
  Bezeichnung TEXT, id_org INTEGER, Prio INTEGER, Sonderrechte INTEGER);
INSERT INTO tab_dispo_stichworte VALUES (1, 'RD 2', 'Notfall mit Notarzt', 102, 2, 1),
 (2, 'KTP', 'Krankentransport', 106, 3, 0), (3, 'TH 1', 'Hilfe', 113, 1, 2),
 (4, 'B 1', 'Kleinbrand', 120, 2, 1), (5, 'B 1a', 'Kleinbrand', 120, 2, 1);
CREATE TABLE tab_dispo_meldebilder (id INTEGER PRIMARY KEY, Meldebild TEXT,
  id_vorschlag INTEGER);
INSERT INTO tab_dispo_meldebilder VALUES (1, 'Atemnot', 201), (2, 'Unklare Lage', NULL);
CREATE TABLE dispo_vorschlaege (id INTEGER PRIMARY KEY, Bezeichnung TEXT, id_rechts INTEGER,
  id_org);
INSERT INTO dispo_vorschlaege VALUES (1, 'Atemnot', 201, 102), (2, 'Transport', 217, 106),
 (3, 'Transport 2', 217, 113), (4, 'kaputt', 230, 'x'), (5, 'ohne Stichwort', 240, 999),
 (6, 'doppelt', 250, 120), (7, 'Sonderrechte 2', 260, 113), (8, 'Bruch', 270, '102.5'),
 (9, 'leer', 280, NULL);
CREATE TABLE tab_straszen_ago (id INTEGER PRIMARY KEY, Ort1 TEXT, Ort2 TEXT,
  ausserorts TEXT, Str_Nr TEXT, Abschnitt TEXT, Station TEXT, Nord REAL, Ost REAL);
INSERT INTO tab_straszen_ago VALUES (1, 'Au', 'Bach', 'ja', 'A 7', 'AS 72', 'km 303',
  51.575, 9.905);
CREATE TABLE dispo_fahrzeuge (id INTEGER PRIMARY KEY, Rufname TEXT, Typ TEXT, Wache TEXT);
INSERT INTO dispo_fahrzeuge VALUES (1, 'Rettung Göttingen 1/83-1', 'RTW', 'Weende');
CREATE TABLE tab_Arztnamen (id INTEGER PRIMARY KEY, Name TEXT, Fachrichtung TEXT, Ort TEXT);
INSERT INTO tab_Arztnamen VALUES (1, 'Dr. Anna Becker', 'Anästhesie', 'Göttingen');
)sql";

QList<QList<QStringList>> Alle_Zeilen(const std::shared_ptr<Datenbank>& db,
                                      const QStringList& texte) {
    QList<QList<QStringList>> alle;
    for (const QString& text : texte) {
        // Fields come in Nachschlagefelder order within each text. A lookup without result adds an
        // empty list, which looks the same as one that found no rows.
        for (const Nachschlagefeld& feld : Nachschlagefelder())
            alle << Nachschlage_Zeilen(db, feld, text).value_or(QList<QStringList>{});
    }
    return alle;
}
