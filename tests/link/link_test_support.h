#pragma once

#include "frame/ansi_text.h"
#include "link/dispatcher.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Markers of an answer as bytes, and an answer framed by them.
inline const QByteArray Start_Bytes("\x05");
inline const QByteArray Ende_Bytes("\x02\x02\x02\x03\x03\x03\x04\x04\x04\x04");

inline QByteArray Gerahmt(const QString& text) {
    return Start_Bytes + Ansi_Bytes(text) + Ende_Bytes;
}

// Records what the dispatcher writes into a dialog.
struct Fenster_Rekorder : Antwort_Fenster {
    void Status_Setzen(const QString& text) override { status = text; }
    void Einsatzmittel_Status_Setzen(const QString& text) override { einsatzmittel = text; }
    void Fortschritt_Maximum(qint64 wert) override { maximum = wert; }
    void Fortschritt_Wert(qint64 wert) override { werte.append(wert); }

    QString status;
    QString einsatzmittel;
    qint64 maximum = -1;
    QList<qint64> werte;
};
