/*
 * Fills a fresh SQLite file with random but repeatable places, streets and objects for lookup
 * tests of a chosen size. One seeded mt19937 drives every choice, so the same seed yields the same
 * rows. Names are built from syllables and endings, and a few rows per table get a fixed name that
 * tests can search for. Schreiber holds the connection and one prepared statement, which it
 * rebinds and steps for each row.
 */
#include "synthetic_db.h"

#include <QFile>
#include <QStringList>
#include <random>
#include <sqlite3.h>

namespace {

const QStringList Silben = {"Lin",   "den",    "Ah",    "orn",   "Bir",   "ken",    "Ei",
                            "chen",  "Mühl",   "bach",  "Kirch", "Berg",  "Tal",    "Feld",
                            "Wie",   "sen",    "Rosen", "Gar",   "Schul", "Brun",   "nen",
                            "Heide", "Kreuz",  "Stein", "Wald",  "Hof",   "Sonnen", "Buchen",
                            "Erlen", "Tannen", "Öl",    "Äcker", "Über",  "gau",    "Hain"};
const QStringList Endungen = {"straße", "weg",   "gasse", "allee",
                              "ring",   "platz", "steig", "Straße"};
// Three of the eight prefixes are empty, so three in eight street names get none.
const QStringList Vorsaetze = {"", "", "", "Am ", "An der ", "Im ", "Zum ", "Alte "};
const QStringList Ortsendungen = {"hausen", "dorf", "feld", "rode", "heim", "stedt", "berg", "au"};
const QStringList Objektarten = {"Grundschule",  "Gymnasium",  "Klinikum",
                                 "Seniorenheim", "Sporthalle", "Feuerwache",
                                 "Kindergarten", "Apotheke",   "Rathaus"};

using Zufall = std::mt19937;

QString Wahl(Zufall& z, const QStringList& liste) {
    // Picks uniformly over the whole list, which must not be empty.
    return liste[std::uniform_int_distribution<int>(0, int(liste.size()) - 1)(z)];
}

QString Wort(Zufall& z, int silben) {
    QString wort;
    for (int i = 0; i < silben; ++i)
        wort += Wahl(z, Silben);
    // Only the first letter is upper case and the rest lower, so inner syllables lose their
    // capital: Lin plus Kirch gives Linkirch.
    return wort.left(1).toUpper() + wort.mid(1).toLower();
}

struct Schreiber {
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    // Finalizing a null statement does nothing, so the destructor is harmless after the explicit
    // finalize at the end.
    ~Schreiber() { sqlite3_finalize(stmt); }

    void Vorbereiten(const char* sql) {
        // Each new statement replaces the previous one, which is released first.
        sqlite3_finalize(stmt);
        sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    }
    // Empty text is stored as NULL and numbers as numbers, so LIKE meets every kind.
    void Zeile(const QStringList& werte) {
        for (int i = 0; i < werte.size(); ++i) {
            bool ganz = false, zahl = false;
            const qlonglong n = werte[i].toLongLong(&ganz);
            const double d = werte[i].toDouble(&zahl);
            // text is a local buffer, so SQLITE_TRANSIENT below makes SQLite copy it.
            const QByteArray text = werte[i].toUtf8();
            // The checks run in order: empty becomes NULL, then integer, then any number, else
            // text. So "37073" is stored as an integer and a coordinate as a real.
            if (werte[i].isEmpty())
                sqlite3_bind_null(stmt, i + 1);
            else if (ganz)
                sqlite3_bind_int64(stmt, i + 1, n);
            else if (zahl)
                sqlite3_bind_double(stmt, i + 1, d);
            else
                sqlite3_bind_text(stmt, i + 1, text.constData(), int(text.size()),
                                  SQLITE_TRANSIENT);
        }
        // The step writes the row; the reset lets the same statement take the next row, with every
        // parameter bound again.
        sqlite3_step(stmt);
        sqlite3_reset(stmt);
    }
};

// Every n-th row of a table is special: n spreads a handful of them over the whole table.
bool Besondere_Zeile(int i, int anzahl) {
    // For 100 rows the step is 20, so i = 19, 39, 59, 79 and 99 are special: five in all. Below
    // ten rows the step is 1 and every row is special.
    return (i + 1) % qMax(1, anzahl / 5) == 0;
}

QString Koordinate(Zufall& z, double basis) {
    // Gives the basis plus or minus 0.5, with five decimals.
    return QString::number(basis + std::uniform_real_distribution<double>(-0.5, 0.5)(z), 'f', 5);
}

} // namespace

void Synthetische_Stammdaten(const QString& pfad, Synthetische_Groesse groesse, unsigned saat) {
    QFile::remove(pfad);
    Zufall z(saat);
    Schreiber s;
    sqlite3_open(QFile::encodeName(pfad).constData(), &s.db);
    // Journal and synchronous writes are off, and one transaction wraps all inserts. The columns
    // have no declared type, so each value keeps the type it was bound with.
    sqlite3_exec(s.db,
                 "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN;"
                 "CREATE TABLE tab_straszen (id INTEGER PRIMARY KEY, Plz, Ort, strasze, Stadtteil,"
                 " Nord, Ost, synonyme, Kreis, Leitstelle);"
                 "CREATE TABLE tab_orte (id INTEGER PRIMARY KEY, plz, ort);"
                 "CREATE TABLE tab_objekte (id INTEGER PRIMARY KEY, Name, Plz, Ort, Stadtteil,"
                 " Strasze, Hausnr, Nord, Ost, synonyme, Kategorie, alarm_id);",
                 nullptr, nullptr, nullptr);

    QStringList orte, plz;
    s.Vorbereiten("INSERT INTO tab_orte VALUES (?1, ?2, ?3)");
    for (int i = 0; i < groesse.orte; ++i) {
        const QString ort = Besondere_Zeile(i, groesse.orte)
                                ? QStringLiteral("Zwetschgenhausen")
                                : Wort(z, 1 + i % 2) + Wahl(z, Ortsendungen);
        orte << ort;
        // Postcodes fall in 10000..99998; i = 1 gives 17919.
        plz << QString::number(10000 + (i * 7919) % 89999);
        s.Zeile({QString::number(i + 1), plz.last(), ort});
    }

    s.Vorbereiten("INSERT INTO tab_straszen VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
    // With no places the distribution still needs a valid range, hence qMax; it is then never
    // drawn.
    std::uniform_int_distribution<int> ortswahl(0, qMax(0, int(orte.size()) - 1));
    for (int i = 0; i < groesse.strassen; ++i) {
        // o = -1 makes value() return empty strings, which are stored as NULL.
        const int o = orte.isEmpty() ? -1 : ortswahl(z);
        const QString name = Besondere_Zeile(i, groesse.strassen)
                                 ? QStringLiteral("Zwetschgenallee")
                                 : Wahl(z, Vorsaetze) + Wort(z, 1 + i % 3) + Wahl(z, Endungen);
        // Every eleventh street, starting with the first, gets a synonym.
        const QString synonym = i % 11 == 0 ? Wort(z, 2) + QStringLiteral("er Str.") : QString();
        // Every fourth street, starting with the first, has no district.
        s.Zeile({QString::number(i + 1), plz.value(o), orte.value(o), name,
                 i % 4 == 0 ? QString() : Wort(z, 2), Koordinate(z, 51.5), Koordinate(z, 9.9),
                 synonym, QStringLiteral("Kreis ") + Wort(z, 1), QStringLiteral("Leitstelle Süd")});
    }

    s.Vorbereiten(
        "INSERT INTO tab_objekte VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)");
    for (int i = 0; i < groesse.objekte; ++i) {
        const int o = orte.isEmpty() ? -1 : ortswahl(z);
        const QString art = Wahl(z, Objektarten);
        const QString name = Besondere_Zeile(i, groesse.objekte)
                                 ? QStringLiteral("Zwetschgenmarkt")
                                 : art + QLatin1Char(' ') + Wort(z, 2);
        // House numbers cycle through 1..120. Every seventh object takes the first four letters of
        // its kind as synonym. Alarm ids are A plus i in six digits, so i = 42 gives A000042.
        s.Zeile({QString::number(i + 1), name, plz.value(o), orte.value(o), Wort(z, 2),
                 Wort(z, 2) + Wahl(z, Endungen), QString::number(1 + i % 120), Koordinate(z, 51.5),
                 Koordinate(z, 9.9), i % 7 == 0 ? art.left(4) : QString(), art,
                 QStringLiteral("A%1").arg(i, 6, 10, QLatin1Char('0'))});
    }
    sqlite3_exec(s.db, "COMMIT", nullptr, nullptr, nullptr);
    // The statement is finalized before closing, since sqlite3_close does not close a connection
    // while statements remain. Nulling stmt leaves the destructor nothing to do.
    sqlite3_finalize(s.stmt);
    s.stmt = nullptr;
    sqlite3_close(s.db);
}
