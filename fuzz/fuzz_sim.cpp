// zorna-sim's handling of requests, on a fresh state each time.
//
// Input: up to eight requests separated by NUL bytes, Windows-1252 as on the wire. A request
// whose fields are not all there gets no answer; every answer starts with a keyword the client
// knows and, but for the database answer, carries no marker that would cut it on the client;
// the database answer announces the master file's size and carries that file.
#include "fuzz_support.h"

#include "frame/ansi_text.h"
#include "link/dispatcher.h"
#include "request_handler.h"
#include "state_store.h"
#include "users.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

namespace {

const QByteArray Start(1, '\x05');
const QByteArray Ende = "\x02\x02\x02\x03\x03\x03\x04\x04\x04\x04";
// A master file that holds the end marker, as a real one may.
const QByteArray Stammdatei = "SQLite format 3" + QByteArray(1, '\0') + Ende + "rest";

struct Umgebung {
    QTemporaryDir ordner;
    Benutzerliste benutzer{ordner.filePath(QStringLiteral("benutzer.txt"))};
    QString stammdaten = ordner.filePath(QStringLiteral("Stammdaten.db3"));
    QSet<QByteArray> schluessel;

    Umgebung() {
        Pruefen(benutzer.Anlegen_Falls_Fehlt(), "cannot write the users file");
        QFile datei(stammdaten);
        Pruefen(datei.open(QIODevice::WriteOnly) && datei.write(Stammdatei) == Stammdatei.size(),
                "cannot write the master file");
        for (const Antwortverteiler::Regel& regel : Antwortverteiler::Tabelle())
            schluessel.insert(Ansi_Bytes(regel.schluessel));
    }
};

Umgebung& Welt() {
    static Umgebung u;
    return u;
}

void Antwort_Pruefen(const Umgebung& u, const Sim_Antwort& a) {
    const QByteArray& antwort = a.text;
    const qsizetype tab = antwort.indexOf('\t');
    const QByteArray wort = tab < 0 ? antwort : antwort.first(tab);
    Pruefen(u.schluessel.contains(wort),
            "an answer starts with a keyword the client does not know");
    if (wort == "HIER_MOBIL_DATENBANK") {
        Pruefen(antwort ==
                        "HIER_MOBIL_DATENBANK\t" + QByteArray::number(Stammdatei.size()) + '\t' &&
                    a.datei && a.datei_bytes == Stammdatei.size(),
                "the database answer does not carry the master file with its size");
        return;
    }
    Pruefen(!antwort.contains(Start) && !antwort.contains(Ende),
            "an answer carries a marker that cuts it on the client");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Qt_Starten();
    Welt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Umgebung& u = Welt();
    Zustands_DB zustand;
    QString fehler;
    Pruefen(zustand.Oeffnen(QStringLiteral(":memory:"), fehler), "cannot open the state database");
    Sim_Zentrale zentrale(u.benutzer, zustand, u.stammdaten, true);

    Eingabe ein(data, size);
    for (int i = 0; i < 8 && !ein.Leer(); ++i) {
        const QByteArray anfrage = ein.Bis('\0');
        const Sim_Ergebnis ergebnis = zentrale.Verarbeiten(Ansi_Text(anfrage));
        if (!Sim_Zentrale::Felder_Vollstaendig(anfrage))
            Pruefen(ergebnis.antworten.isEmpty(), "a request lacking fields was answered");
        for (const Sim_Antwort& antwort : ergebnis.antworten)
            Antwort_Pruefen(u, antwort);
    }
    return 0;
}
