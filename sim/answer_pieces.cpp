/*
 * Turns the server's answers into the pieces the connection writes, applying the fault modes of
 * Stoerungen in order: no pieces at all, a replaced keyword, a raised size field, then either half
 * of the last answer followed by a close, or pieces of stueck_bytes with pauses between them.
 */
#include "answer_pieces.h"

#include "frame/ansi_text.h"
#include "link/protocol.h"

#include <algorithm>

namespace {

// The size field of a database answer raised by Uebertriebene_Bytes; other answers unchanged.
void Groesse_Uebertreiben(QByteArray& text) {
    const QByteArray kopf = Ansi_Bytes(Protokoll::HIER_MOBIL_DATENBANK + Protokoll::Feldtrenner);
    const qsizetype tab = text.indexOf('\t', kopf.size());
    if (!text.startsWith(kopf) || tab < 0)
        return;
    // Example: a size field of 5000 becomes 6000; a field that is not a number reads as 0 and
    // becomes 1000.
    const qint64 groesse = text.sliced(kopf.size(), tab - kopf.size()).toLongLong();
    text.replace(kopf.size(), tab - kopf.size(), QByteArray::number(groesse + Uebertriebene_Bytes));
}

} // namespace

QList<Sendestueck> Sendestuecke(const QList<Sim_Antwort>& antworten, const Stoerungen& s) {
    QList<Sendestueck> stuecke;
    if (s.nie_antworten)
        return stuecke;
    for (qsizetype i = 0; i < antworten.size(); ++i) {
        const Sim_Antwort& a = antworten[i];
        QByteArray text = a.text;
        if (s.unbekanntes_stichwort)
            text.replace(0, text.contains('\t') ? text.indexOf('\t') : text.size(),
                         Unbekanntes_Stichwort);
        if (s.groesse_uebertreiben)
            Groesse_Uebertreiben(text);
        const QByteArray start = Ansi_Bytes(Protokoll::Nachricht_Start);
        const QByteArray ende = Ansi_Bytes(Protokoll::Nachricht_Ende);
        const bool geschnitten = s.stueck_bytes > 0 || s.mitten_schliessen;
        if (a.datei && !geschnitten) {
            stuecke.append({start + text, a.pause_ms});
            stuecke.append({{}, 0, false, a.datei, a.datei_bytes});
            stuecke.append({ende});
            continue;
        }
        if (a.datei)
            text += a.datei->read(a.datei_bytes);
        const QByteArray ganz = start + text + ende;
        // Closing mid-answer cuts the last answer, so a download breaks inside the file.
        if (s.mitten_schliessen && i == antworten.size() - 1) {
            // Half the framed bytes, rounded down, go out and the connection closes after them;
            // for 21 framed bytes that is 10.
            stuecke.append({ganz.left(ganz.size() / 2), a.pause_ms, true});
            return stuecke;
        }
        const qsizetype groesse = s.stueck_bytes > 0 ? s.stueck_bytes : ganz.size();
        // Example: 25 framed bytes with stueck_bytes 10 give pieces of 10, 10 and 5; only the
        // first waits the answer's own pause, the later ones stueck_pause_ms.
        for (qsizetype ab = 0; ab < ganz.size(); ab += groesse)
            stuecke.append({ganz.mid(ab, groesse), ab == 0 ? a.pause_ms : s.stueck_pause_ms});
    }
    return stuecke;
}
