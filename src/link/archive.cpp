/*
 * Keeps the archive of sent records in Log.dat. Archiv_Schreiben appends one CR LF terminated
 * record, and Archiv_Lesen turns the file's lines back into the ten display cells named by
 * Archiv_Spalten. Fields are separated by Protokoll::Feldtrenner.
 */
#include "link/archive.h"

#include "frame/ansi_text.h"
#include "frame/application.h"
#include "frame/crypt_text.h"
#include "frame/date_format.h"
#include "frame/owner_only.h"
#include "link/protocol.h"

#include <QFile>

namespace {

// The file's last line lacks its CR (LF) end, as after a write cut short: a record appended
// to it would join that line.
bool Letzte_Zeile_Offen(QFile& datei) {
    // An empty file has no open line; a one-byte file is checked from offset 0.
    if (datei.size() == 0 || !datei.seek(qMax<qint64>(0, datei.size() - 2)))
        return false;
    const QByteArray schluss = datei.read(2);
    // Example: an end of "x\r" or "\r\n" counts as closed, while "ab" or "a\n" counts as open.
    return !schluss.endsWith('\r') && !schluss.endsWith("\r\n");
}

} // namespace

bool Archiv_Schreiben(const Anwendung& app, qint32 lnr, qint32 id, const QString& zeile) {
    QFile datei(app.ordner.Log_Pfad());
    if (!datei.open(QIODevice::ReadWrite | QIODevice::Append))
        return false;
    datei.setPermissions(Nur_Eigentuemer);
    // A cut-off last line is closed first, so the new record starts a line of its own.
    const QString anfang = Letzte_Zeile_Offen(datei) ? QStringLiteral("\r\n") : QString();
    const QByteArray satz =
        Ansi_Bytes(anfang + QString::number(id) + Protokoll::Feldtrenner + QString::number(lnr) +
                   Protokoll::Feldtrenner + zeile + QStringLiteral("\r\n"));
    return datei.write(satz) == satz.size() && datei.flush();
}

namespace {

// Lines end at CR LF or at a lone CR; empty lines are skipped.
QList<QByteArray> Zeilen(const QByteArray& inhalt) {
    QList<QByteArray> zeilen;
    qsizetype anfang = 0;
    while (anfang < inhalt.size()) {
        // A lone LF is not a line end. Example: "a\r\r\nb" yields "a" and "b", and the empty line
        // between them is skipped.
        qsizetype ende = inhalt.indexOf('\r', anfang);
        if (ende < 0)
            ende = inhalt.size();
        if (ende > anfang)
            zeilen.append(inhalt.mid(anfang, ende - anfang));
        anfang = ende + 1;
        if (anfang < inhalt.size() && inhalt[anfang] == '\n')
            ++anfang;
    }
    return zeilen;
}

QStringList Zellen(const QStringList& f) {
    // Field 4 and the decrypted field 5 are lists split at Protokoll::Listentrenner; missing parts
    // come out empty.
    const QStringList e = f.value(4).split(Protokoll::Listentrenner);
    const QStringList p = Text_Entschluesseln(f.value(5)).split(Protokoll::Listentrenner);
    // Records are written as id, then lnr, so the ENr column takes field 1 and Zeit takes field 2.
    return {f.value(0),
            f.value(2),
            f.value(1),
            f.value(3),
            e.value(4) + u' ' + e.value(5) + QStringLiteral(", ") + e.value(8),
            e.value(11),
            p.value(1) + QStringLiteral(", ") + p.value(0) + QStringLiteral(", ") + p.value(3),
            p.value(21),
            p.value(22),
            p.value(17)};
}

} // namespace

QList<QStringList> Archiv_Lesen(const QString& pfad, bool alle, const QDate& heute) {
    QList<QStringList> zeilen;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return zeilen;
    const QString tag = Kurzdatum(heute);
    for (const QByteArray& zeile : Zeilen(datei.readAll())) {
        const QStringList f = Ansi_Text(zeile).split(Protokoll::Feldtrenner);
        // Field 2 decides the day: it must begin with heute as Kurzdatum formats it.
        if (alle || f.value(2).startsWith(tag))
            zeilen.append(Zellen(f));
    }
    return zeilen;
}
