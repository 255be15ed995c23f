// The answer collector and the dispatcher behind it, fed in chunks the input chooses.
//
// Input: byte 0 chooses the mode (even: raw, odd: framed), byte 1 the number k of chunk sizes,
// the next k bytes the sizes (1 to 256, used in turn), the rest the stream.
// Raw: the rest is the stream as it comes from the network; whatever arrives, a file that breaks
// off reports exactly the bytes it passed on.
// Framed: the rest is a list of answers separated by "\n"; one that starts with "D" is a
// database answer whose file is the rest of it. The target frames them as the server does and
// checks that every answer and every file comes out whole, in order, whatever the chunking.
#include "fuzz_support.h"

#include "frame/application.h"
#include "link/dispatcher.h"
#include "link/protocol.h"
#include "link/receiver.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

const QByteArray Start = QByteArray(1, '\x05');
const QByteArray Ende = "\x02\x02\x02\x03\x03\x03\x04\x04\x04\x04";
const QByteArray Datenbank_Wort = "HIER_MOBIL_DATENBANK";
const QByteArray Datenbank_Kopf = Datenbank_Wort + '\t';

// Where the dispatcher stores database files: records them.
struct Ablage : Datenbank_Ablage {
    struct Datei {
        QByteArray bytes;
        qint64 gespeichert = -1; // the size field it was stored with; -1: not stored
    };
    QList<Datei> dateien;
    qint64 verworfen = 0;

    void Beginnen() override { dateien.append(Datei{}); }
    void Anhaengen(QByteArrayView teil) override {
        if (dateien.isEmpty())
            dateien.append(Datei{});
        dateien.last().bytes += teil.toByteArray();
    }
    void Schreiben(qint64 groesse) override {
        if (dateien.isEmpty())
            dateien.append(Datei{});
        dateien.last().gespeichert = groesse;
    }
    void Verwerfen() override { ++verworfen; }
};

struct Umgebung {
    QTemporaryDir programm;
    QTemporaryDir daten;
    Stille_Meldungen meldungen;
    Anwendung app{Ordner{programm.path(), daten.path()}, meldungen};
};

Umgebung& Welt() {
    static Umgebung u;
    return u;
}

// An answer the framed mode can carry: the receiver reads it back unchanged only if it is
// not empty, holds no start character, meets no end marker before its own and does not
// carry the database keyword (the dispatcher would store a file).
bool Tragbar(const QByteArray& text) {
    const qsizetype tab = text.indexOf('\t');
    return !text.isEmpty() && !text.contains(Start[0]) &&
           (text + Ende).indexOf(Ende) == text.size() &&
           text.first(tab < 0 ? text.size() : tab) != Datenbank_Wort;
}

struct Erwartet {
    QByteArray strom;
    QList<QByteArray> antworten;
    QList<QByteArray> dateien;
};

Erwartet Rahmen(const QByteArray& liste) {
    Erwartet e;
    for (const QByteArray& teil : liste.split('\n')) {
        if (teil.startsWith('D')) {
            const QByteArray datei = teil.sliced(1);
            const QByteArray antwort = Datenbank_Kopf + QByteArray::number(datei.size()) + '\t';
            e.strom += Start + antwort + datei + Ende;
            e.antworten.append(antwort);
            e.dateien.append(datei);
        } else if (Tragbar(teil)) {
            e.strom += Start + teil + Ende;
            e.antworten.append(teil);
        }
    }
    return e;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Qt_Starten();
    Welt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Umgebung& u = Welt();
    QFile::remove(u.app.ordner.Log_Pfad());
    Eingabe ein(data, size);
    const bool gerahmt = ein.Byte() & 1;
    QList<int> groessen;
    for (int k = ein.Byte(); k > 0; --k)
        groessen.append(ein.Byte() + 1);
    if (groessen.isEmpty())
        groessen.append(1 << 20);

    const QByteArray rest = ein.Rest();
    const Erwartet erwartet = gerahmt ? Rahmen(rest) : Erwartet{rest, {}, {}};

    Antwortzustand zustand;
    Antwortverteiler verteiler(u.app, zustand, [] {});
    auto* ablage = new Ablage;
    verteiler.Ablage.reset(ablage);
    QList<QByteArray> antworten;
    Daten_Empfaenger empfaenger(zustand, [&](const QByteArray& a) {
        antworten.append(a);
        verteiler.Antwort_Auswerten(a);
    });
    qint64 seit_beginn = 0;
    empfaenger.Datei_Beginnen = [&] {
        seit_beginn = 0;
        verteiler.Datenbank_Beginnen();
    };
    empfaenger.Datei_Teil = [&](QByteArrayView teil) {
        seit_beginn += teil.size();
        verteiler.Datenbank_Teil(teil);
    };
    empfaenger.Datei_Abgebrochen = [&](qint64 empfangen, qint64 groesse) {
        Pruefen(groesse < 0 || empfangen == seit_beginn,
                "a broken-off file reports other bytes than it passed on");
        verteiler.Datenbank_Abgebrochen(empfangen, groesse);
    };
    empfaenger.Zu_Gross = [&](bool datenbank, qint64 grenze) {
        verteiler.Antwort_Zu_Gross(datenbank, grenze);
    };

    for (qsizetype pos = 0, i = 0; pos < erwartet.strom.size(); ++i) {
        const qsizetype n = groessen[i % groessen.size()];
        empfaenger.Daten_Empfangen(erwartet.strom.mid(pos, n));
        pos += n;
    }
    empfaenger.Verbindung_Beendet();
    if (!gerahmt)
        return 0;

    Pruefen(antworten == erwartet.antworten, "framed answers do not come out as they went in");
    Pruefen(ablage->verworfen == 0, "a whole database file was dropped");
    Pruefen(ablage->dateien.size() == erwartet.dateien.size(), "a database file went missing");
    for (qsizetype i = 0; i < erwartet.dateien.size(); ++i) {
        Pruefen(ablage->dateien[i].bytes == erwartet.dateien[i],
                "a database file arrived with other bytes");
        Pruefen(ablage->dateien[i].gespeichert == erwartet.dateien[i].size(),
                "a database file was stored with another size");
    }
    return 0;
}
