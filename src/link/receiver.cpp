#include "link/receiver.h"

#include "frame/ansi_text.h"
#include "link/dispatcher.h"
#include "link/protocol.h"
#include "link/response_state.h"

#include <QScopedValueRollback>
#include <cctype>
#include <utility>

namespace {

const QByteArray Start = Ansi_Bytes(Protokoll::Nachricht_Start);
const QByteArray Ende = Ansi_Bytes(Protokoll::Nachricht_Ende);
const QByteArray Datenbank_Kopf =
    Ansi_Bytes(Protokoll::HIER_MOBIL_DATENBANK + Protokoll::Feldtrenner);
const QByteArray Gerahmter_Kopf = Start + Datenbank_Kopf;
constexpr qsizetype Hoechste_Stellen = 18; // more digits than this cannot be a file size

bool Vollstaendig(const QByteArray& chunk) {
    return chunk.size() >= Ende.size() && chunk.startsWith(Start) && chunk.endsWith(Ende);
}

} // namespace

Daten_Empfaenger::Daten_Empfaenger(Antwortzustand& zustand, Auswerten auswerten)
    : m_Zustand(zustand), m_Auswerten(std::move(auswerten)) {
    m_Nachlauf.setSingleShot(true);
    QObject::connect(&m_Nachlauf, &QTimer::timeout, [this] { Abbrechen(); });
}

Daten_Empfaenger::Daten_Empfaenger(Antwortzustand& zustand, Antwortverteiler& verteiler)
    : Daten_Empfaenger(zustand,
                       [&verteiler](const QByteArray& a) { verteiler.Antwort_Auswerten(a); }) {
    Fortschritt_Maximum = [&verteiler](qint64 w) {
        if (verteiler.Fenster())
            verteiler.Fenster()->Fortschritt_Maximum(w);
    };
    Fortschritt_Wert = [&verteiler](qint64 w) {
        if (verteiler.Fenster())
            verteiler.Fenster()->Fortschritt_Wert(w);
    };
    Datei_Beginnen = [&verteiler] { verteiler.Datenbank_Beginnen(); };
    Datei_Teil = [&verteiler](QByteArrayView teil) { verteiler.Datenbank_Teil(teil); };
    Datei_Abgebrochen = [&verteiler](qint64 empfangen, qint64 groesse) {
        verteiler.Datenbank_Abgebrochen(empfangen, groesse);
    };
    Zu_Gross = [&verteiler](bool datenbank, qint64 grenze) {
        verteiler.Antwort_Zu_Gross(datenbank, grenze);
    };
}

void Daten_Empfaenger::Leeren() {
    m_Zustand.Empfangs_Puffer.clear();
    m_Ohne_Groesse = false;
    m_Gesucht = 0;
    Datei_Zuruecksetzen();
}

void Daten_Empfaenger::Datei_Zuruecksetzen() {
    m_Zustand.DB_Empfang = false;
    m_Datei = Datei::Keine;
    m_Groessenfeld.clear();
    m_Groesse = -1;
    m_Geschrieben = 0;
    m_Schluss.clear();
    m_Nachlauf.stop();
}

void Daten_Empfaenger::Zuruecksetzen() {
    Abbrechen();
    Leeren();
    m_Verworfen = false;
}

void Daten_Empfaenger::Verbindung_Beendet() {
    if (m_Beschaeftigt)
        m_Beendet_Nachholen = true;
    else
        Abbrechen();
}

// A database answer that was arriving ends here: its file is dropped and the loss reported.
void Daten_Empfaenger::Abbrechen() {
    if (!m_Zustand.DB_Empfang)
        return;
    const bool nach_groesse = m_Datei != Datei::Keine;
    const qint64 empfangen = nach_groesse ? m_Geschrieben : m_Zustand.Empfangs_Puffer.size();
    const qint64 groesse = nach_groesse ? m_Groesse : -1;
    Leeren();
    if (Datei_Abgebrochen)
        Datei_Abgebrochen(empfangen, groesse);
}

// An answer past its bound: dropped with whatever else was collected, and reported once.
void Daten_Empfaenger::Ueberlauf(qint64 grenze) {
    const bool datenbank = m_Zustand.DB_Empfang;
    Leeren();
    m_Verworfen = true;
    if (Zu_Gross)
        Zu_Gross(datenbank, grenze);
}

void Daten_Empfaenger::Daten_Empfangen(const QByteArray& chunk) {
    m_Nachlauf.stop();
    if (m_Verworfen)
        return;
    QByteArray& puffer = m_Zustand.Empfangs_Puffer;
    // A chunk that is complete by itself replaces whatever was collected, except inside a
    // file, whose bytes may look like anything.
    if (m_Datei == Datei::Keine && Vollstaendig(chunk)) {
        Leeren();
        puffer = chunk;
    } else {
        puffer += chunk;
    }
    Verarbeiten();
    if (std::exchange(m_Beendet_Nachholen, false))
        Abbrechen();
}

// Hands on every complete answer at the front of the buffer and streams the file of a
// database answer, until only an incomplete rest is left.
void Daten_Empfaenger::Verarbeiten() {
    const QScopedValueRollback beschaeftigt(m_Beschaeftigt, true);
    QByteArray& puffer = m_Zustand.Empfangs_Puffer;
    for (;;) {
        if (m_Datei != Datei::Keine) {
            if (!Datei_Weiter())
                break;
            continue;
        }
        // The buffer starts where an answer starts; only one that starts with the keyword is a
        // database answer, whatever text an answer carries.
        if (!m_Ohne_Groesse && puffer.startsWith(Gerahmter_Kopf)) {
            if (!Datenbank_Kopf_Lesen())
                break;
            continue;
        }
        const qsizetype ende = puffer.indexOf(Ende, m_Gesucht);
        if (ende < 0) {
            m_Gesucht = qMax<qsizetype>(0, puffer.size() - Ende.size() + 1);
            // Start character, the longest answer and all but the last byte of an end marker.
            if (puffer.size() > Start.size() + Hoechste_Antwort + Ende.size() - 1)
                Ueberlauf(Hoechste_Antwort);
            break;
        }
        if (!Auswerten_Bis(ende))
            break;
    }
    // An answer without a readable size is collected whole; the bar shows its length.
    if (m_Zustand.DB_Empfang && m_Datei == Datei::Keine && Fortschritt_Wert)
        Fortschritt_Wert(puffer.size());
}

// The piece before the end marker at ende loses its start character and is handed on;
// pieces of one character or none are skipped. false when the piece is past the bound.
// The buffer loses its front in place, so many answers in one chunk cost no copies of the rest.
bool Daten_Empfaenger::Auswerten_Bis(qsizetype ende) {
    if (ende - Start.size() > Hoechste_Antwort) {
        Ueberlauf(Hoechste_Antwort);
        return false;
    }
    QByteArray& puffer = m_Zustand.Empfangs_Puffer;
    const QByteArray stueck = puffer.first(ende);
    puffer.remove(0, ende + Ende.size());
    m_Gesucht = 0;
    m_Ohne_Groesse = false;
    m_Zustand.DB_Empfang = false;
    if (stueck.size() > 1)
        m_Auswerten(stueck.sliced(1));
    return true;
}

// The buffer starts with a database answer. Reads its size once the second tab has arrived;
// false while the size is still arriving, or when it announces more than the bound.
bool Daten_Empfaenger::Datenbank_Kopf_Lesen() {
    QByteArray& puffer = m_Zustand.Empfangs_Puffer;
    m_Gesucht = 0;
    m_Zustand.DB_Empfang = true;
    const qsizetype ziffern = Gerahmter_Kopf.size();
    qsizetype tab = ziffern;
    while (tab < puffer.size() && tab - ziffern <= Hoechste_Stellen &&
           std::isdigit(static_cast<unsigned char>(puffer[tab])))
        ++tab;
    if (tab == puffer.size())
        return false;
    if (puffer[tab] != '\t' || tab == ziffern || tab - ziffern > Hoechste_Stellen) {
        m_Ohne_Groesse = true; // collected whole, the end marker decides
        return true;
    }
    m_Groessenfeld = puffer.sliced(ziffern, tab - ziffern);
    m_Groesse = m_Groessenfeld.toLongLong();
    if (m_Groesse > Hoechste_Datenbank) {
        Ueberlauf(Hoechste_Datenbank);
        return false;
    }
    m_Geschrieben = 0;
    m_Schluss.clear();
    m_Datei = Datei::Nach_Groesse;
    puffer.remove(0, tab + 1);
    if (Datei_Beginnen)
        Datei_Beginnen();
    if (Fortschritt_Maximum)
        Fortschritt_Maximum(m_Groesse);
    return true;
}

// Passes on the file's bytes that are there; true once the answer is complete. A file that
// runs on past the bound after its size is dropped.
bool Daten_Empfaenger::Datei_Weiter() {
    const QByteArray& puffer = m_Zustand.Empfangs_Puffer;
    if (m_Datei == Datei::Nach_Groesse) {
        Datei_Schreiben(qMin<qint64>(m_Groesse - m_Geschrieben, puffer.size()));
        if (Fortschritt_Wert)
            Fortschritt_Wert(m_Geschrieben);
        if (m_Geschrieben < m_Groesse) {
            // The end marker came before the announced size: unless more follows soon, the
            // transfer is broken off.
            if (m_Schluss == Ende)
                m_Nachlauf.start(Nachlauf_ms);
            return false;
        }
        if (puffer.size() < Ende.size() && Ende.startsWith(puffer))
            return false;
        if (puffer.startsWith(Ende)) {
            Datei_Fertig();
            return true;
        }
        m_Datei = Datei::Nach_Marke; // the size was too small: the end marker decides
    }
    const qsizetype ende = puffer.indexOf(Ende);
    const qsizetype n = ende >= 0 ? ende : qMax<qsizetype>(0, puffer.size() - Ende.size() + 1);
    if (m_Geschrieben + n > Hoechste_Datenbank) {
        Ueberlauf(Hoechste_Datenbank);
        return false;
    }
    Datei_Schreiben(n);
    if (Fortschritt_Wert)
        Fortschritt_Wert(m_Geschrieben);
    if (ende < 0)
        return false;
    Datei_Fertig();
    return true;
}

void Daten_Empfaenger::Datei_Schreiben(qsizetype n) {
    if (n <= 0)
        return;
    QByteArray& puffer = m_Zustand.Empfangs_Puffer;
    const QByteArrayView teil(puffer.constData(), n);
    if (Datei_Teil)
        Datei_Teil(teil);
    m_Geschrieben += n;
    m_Schluss.append(teil.last(qMin(n, Ende.size())));
    m_Schluss = m_Schluss.right(Ende.size());
    puffer.remove(0, n);
}

// The buffer starts with the end marker that closes the file: the answer goes to the
// dispatcher without the file's bytes, which have been passed on already.
void Daten_Empfaenger::Datei_Fertig() {
    QByteArray& puffer = m_Zustand.Empfangs_Puffer;
    puffer.remove(0, Ende.size());
    const QByteArray antwort = Datenbank_Kopf + m_Groessenfeld + '\t';
    Datei_Zuruecksetzen();
    m_Gesucht = 0;
    m_Auswerten(antwort);
}
