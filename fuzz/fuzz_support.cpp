/*
 * Helpers for the fuzz targets: a failed check prints its reason and aborts, the Qt application is
 * built once per process, and Eingabe hands out the input without ever reading past its end.
 */
#include "fuzz_support.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <cstring>

void Befund(const char* grund) {
    std::fprintf(stderr, "Befund: %s\n", grund);
    std::abort();
}

void Qt_Starten() {
    static int argc = 1;
    static char name[] = "zorna-fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

uint8_t Eingabe::Byte() {
    if (m_Rest == 0)
        return 0;
    --m_Rest;
    return *m_Daten++;
}

QByteArray Eingabe::Bytes(size_t n) {
    n = std::min(n, m_Rest);
    QByteArray b(reinterpret_cast<const char*>(m_Daten), qsizetype(n));
    m_Daten += n;
    m_Rest -= n;
    return b;
}

QByteArray Eingabe::Bis(char trenner) {
    const void* fund = std::memchr(m_Daten, trenner, m_Rest);
    if (!fund)
        return Rest();
    // Example: with remaining bytes "ab\ncd" and separator '\n', n is 2, "ab" is returned and
    // Byte() drops the newline, leaving "cd".
    const size_t n = size_t(static_cast<const uint8_t*>(fund) - m_Daten);
    QByteArray b = Bytes(n);
    Byte();
    return b;
}
