#pragma once

#include "frame/ansi_text.h"
#include "link/dispatcher.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

// Markers of an answer as bytes, and an answer framed by them.
inline const QByteArray Start_Bytes("\x05");
inline const QByteArray Ende_Bytes("\x02\x02\x02\x03\x03\x03\x04\x04\x04\x04");

inline QByteArray Gerahmt(const QString& text) {
    return Start_Bytes + Ansi_Bytes(text) + Ende_Bytes;
}

// Records the database files the dispatcher would store: the bytes of each, its size field,
// and whether it was dropped.
struct Ablage_Rekorder : Datenbank_Ablage {
    void Beginnen() override { datei.clear(); }
    void Anhaengen(QByteArrayView teil) override { datei += teil.toByteArray(); }
    void Schreiben(qint64 g) override {
        gespeichert.append(std::exchange(datei, {}));
        groessen.append(g);
        if (beim_schreiben)
            beim_schreiben();
    }
    void Verwerfen() override {
        datei.clear();
        ++verworfen;
    }

    QByteArray datei; // bytes of the file arriving now
    QList<QByteArray> gespeichert;
    QList<qint64> groessen;
    int verworfen = 0;
    std::function<void()> beim_schreiben;
};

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
