// Log.dat, the archive of sent incidents: listed whatever it holds, and a line written to it
// is listed after everything that was there.
//
// Input: 4 bytes of the id, 4 of the LNr, the archive line up to "\n" (CR dropped: the program
// never writes one into a line), then the file's former content.
#include "fuzz_support.h"

#include "frame/ansi_text.h"
#include "frame/application.h"
#include "frame/date_format.h"
#include "link/archive.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstring>

namespace {

struct Umgebung {
    QTemporaryDir programm;
    QTemporaryDir daten;
    Stille_Meldungen meldungen;
    Anwendung app{Ordner{programm.path(), daten.path()}, meldungen};
};

qint32 Zahl(Eingabe& ein) {
    qint32 wert = 0;
    const QByteArray b = ein.Bytes(sizeof wert);
    std::memcpy(&wert, b.constData(), size_t(b.size()));
    return wert;
}

bool Schreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile datei(pfad);
    return datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size();
}

// True when every row of teil occurs in alle, in the same order.
bool Teilfolge(const QList<QStringList>& teil, const QList<QStringList>& alle) {
    qsizetype j = 0;
    for (const QStringList& zeile : teil) {
        while (j < alle.size() && alle[j] != zeile)
            ++j;
        if (j++ == alle.size())
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Umgebung u;
    const QString pfad = u.app.ordner.Log_Pfad();
    const QDate heute(2024, 5, 17);
    Eingabe ein(data, size);
    const qint32 id = Zahl(ein);
    const qint32 lnr = Zahl(ein);
    const QString zeile = Ansi_Text(ein.Bis('\n')).remove(u'\r');
    Pruefen(Schreiben(pfad, ein.Rest()), "cannot write Log.dat");

    const QList<QStringList> vorher = Archiv_Lesen(pfad, true, heute);
    for (const QStringList& z : vorher)
        Pruefen(z.size() == Archiv_Spalten.size(), "a listed row has not one cell per column");
    Pruefen(Teilfolge(Archiv_Lesen(pfad, false, heute), vorher),
            "today's rows are not rows of the whole list");

    Archiv_Schreiben(u.app, lnr, id, zeile);
    const QList<QStringList> nachher = Archiv_Lesen(pfad, true, heute);
    Pruefen(nachher.size() == vorher.size() + 1, "a written line is not listed as one more row");
    Pruefen(nachher.first(vorher.size()) == vorher, "writing a line changed the rows before it");
    Pruefen(nachher.last().value(0) == QString::number(id) &&
                nachher.last().value(2) == QString::number(lnr),
            "the written row lists another id or LNr");
    return 0;
}
