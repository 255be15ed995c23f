#include "link/receiver.h"

#include "frame/ansi_text.h"
#include "link/dispatcher.h"
#include "link/protocol.h"
#include "link/response_state.h"

#include <cctype>
#include <utility>

namespace {

const QByteArray Start = Ansi_Bytes(Protokoll::Nachricht_Start);
const QByteArray Ende = Ansi_Bytes(Protokoll::Nachricht_Ende);
const QByteArray Datenbank_Kopf =
    Ansi_Bytes(Protokoll::HIER_MOBIL_DATENBANK + Protokoll::Feldtrenner);
constexpr qsizetype Hoechste_Stellen = 18;           // more digits than this cannot be a file size
constexpr qint64 Hoechste_Reserve = qint64(1) << 28; // a lying size must not reserve more

bool Vollstaendig(const QByteArray& chunk) {
    return chunk.size() >= Ende.size() && chunk.startsWith(Start) && chunk.endsWith(Ende);
}

} // namespace

Daten_Empfaenger::Daten_Empfaenger(Antwortzustand& zustand, Auswerten auswerten)
    : m_Zustand(zustand), m_Auswerten(std::move(auswerten)) {}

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
}

void Daten_Empfaenger::Zuruecksetzen() {
    m_Zustand.Empfangs_Puffer.clear();
    m_Zustand.DB_Empfang = false;
    m_Antwortanfang = -1;
    m_Dateianfang = -1;
    m_Groesse = 0;
    m_Ohne_Groesse = false;
}

void Daten_Empfaenger::Daten_Empfangen(const QByteArray& chunk) {
    QByteArray& puffer = m_Zustand.Empfangs_Puffer;
    qsizetype such_ab = 0;
    // A chunk that is complete by itself replaces whatever was collected, except inside a
    // file, whose bytes may look like anything.
    if (m_Dateianfang < 0 && Vollstaendig(chunk)) {
        Zuruecksetzen();
        puffer = chunk;
    } else {
        such_ab = qMax<qsizetype>(0, puffer.size() - Datenbank_Kopf.size());
        puffer += chunk;
    }
    if (m_Dateianfang < 0 && !m_Ohne_Groesse)
        Datenbank_Kopf_Lesen(such_ab);
    if (m_Zustand.DB_Empfang)
        Datenbank_Fortschritt();
    if (m_Dateianfang >= 0) {
        const qsizetype marke = m_Dateianfang + m_Groesse;
        if (puffer.size() < marke + Ende.size())
            return;
        if (puffer.sliced(marke, Ende.size()) == Ende) {
            Datenbank_Abschliessen();
            return;
        }
        // The size was wrong: from here on the answer ends at its markers, as any other.
        m_Dateianfang = -1;
        m_Ohne_Groesse = true;
    }
    if (!puffer.endsWith(Ende))
        return;
    QByteArray text = std::exchange(puffer, {});
    Zuruecksetzen();
    Aufteilen_Und_Auswerten(std::move(text));
}

// Finds the database answer's start and reads its size once the second tab has arrived.
void Daten_Empfaenger::Datenbank_Kopf_Lesen(qsizetype ab) {
    const QByteArray& puffer = m_Zustand.Empfangs_Puffer;
    if (m_Antwortanfang < 0) {
        const qsizetype kopf = puffer.indexOf(Datenbank_Kopf, ab);
        if (kopf < 0)
            return;
        m_Zustand.DB_Empfang = true;
        if (kopf == 0 || puffer[kopf - 1] != Start[0]) {
            m_Ohne_Groesse = true;
            return;
        }
        m_Antwortanfang = kopf - 1;
    }
    const qsizetype ziffern = m_Antwortanfang + 1 + Datenbank_Kopf.size();
    qsizetype tab = ziffern;
    while (tab < puffer.size() && tab - ziffern <= Hoechste_Stellen &&
           std::isdigit(static_cast<unsigned char>(puffer[tab])))
        ++tab;
    if (tab == puffer.size())
        return; // the size is still arriving
    if (puffer[tab] != '\t' || tab == ziffern || tab - ziffern > Hoechste_Stellen) {
        m_Ohne_Groesse = true;
        return;
    }
    m_Groesse = puffer.sliced(ziffern, tab - ziffern).toLongLong();
    m_Dateianfang = tab + 1;
    m_Zustand.Empfangs_Puffer.reserve(
        qMin<qint64>(m_Dateianfang + m_Groesse + Ende.size(), Hoechste_Reserve));
    if (Fortschritt_Maximum)
        Fortschritt_Maximum(m_Groesse);
}

// The bar shows the file's bytes so far, so that it ends exactly at its maximum, the size.
void Daten_Empfaenger::Datenbank_Fortschritt() {
    if (!Fortschritt_Wert)
        return;
    const qint64 laenge = m_Zustand.Empfangs_Puffer.size();
    Fortschritt_Wert(m_Dateianfang < 0 ? laenge
                                       : qBound<qint64>(0, laenge - m_Dateianfang, m_Groesse));
}

// The answers before the database answer, the database answer itself (handed on without a
// copy), then whatever followed it, collected afresh.
void Daten_Empfaenger::Datenbank_Abschliessen() {
    const QByteArray text = std::exchange(m_Zustand.Empfangs_Puffer, {});
    const qsizetype anfang = m_Antwortanfang;
    const qsizetype marke = m_Dateianfang + m_Groesse;
    Zuruecksetzen();
    if (anfang > 0)
        Aufteilen_Und_Auswerten(text.first(anfang));
    m_Auswerten(QByteArray::fromRawData(text.constData() + anfang + 1, marke - anfang - 1));
    const QByteArray rest = text.sliced(marke + Ende.size());
    if (!rest.isEmpty())
        Daten_Empfangen(rest);
}

// Splits at every end marker; each piece but the last loses its start character and is
// handed on, pieces of one character or none are skipped.
void Daten_Empfaenger::Aufteilen_Und_Auswerten(QByteArray text) {
    qsizetype anfang = 0;
    for (qsizetype ende = text.indexOf(Ende); ende >= 0;
         anfang = ende + Ende.size(), ende = text.indexOf(Ende, anfang)) {
        if (ende - anfang > 1)
            m_Auswerten(text.sliced(anfang + 1, ende - anfang - 1));
    }
}
