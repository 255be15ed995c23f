#pragma once

#include "frame/messages.h"

#include <QByteArray>
#include <QList>
#include <cstdint>
#include <cstdlib>

// A finding: the property a target checks does not hold. Prints the reason and aborts, so
// libFuzzer stores the input that led here.
[[noreturn]] void Befund(const char* grund);

inline void Pruefen(bool gilt, const char* grund) {
    if (!gilt)
        Befund(grund);
}

// The Qt application object that timers, files and SQLite need; made once per process.
void Qt_Starten();

// Counts the messages instead of showing them.
class Stille_Meldungen : public Meldungen {
public:
    void Zeigen(const QString&, Symbol) override { ++gezeigt; }
    bool Fragen(const QString&, Vorgabe) override { return false; }
    int gezeigt = 0;
};

// Reads the fuzz input front to back; past its end every read gives zeros and empty bytes.
class Eingabe {
public:
    Eingabe(const uint8_t* daten, size_t groesse) : m_Daten(daten), m_Rest(groesse) {}
    bool Leer() const { return m_Rest == 0; }
    uint8_t Byte();
    // At most n bytes.
    QByteArray Bytes(size_t n);
    // Bytes up to the next separator (dropped) or the end of the input.
    QByteArray Bis(char trenner);
    QByteArray Rest() { return Bytes(m_Rest); }

private:
    const uint8_t* m_Daten;
    size_t m_Rest;
};
