/*
 * A 24-bit generator. A negative argument reseeds from the float's bits; any nonzero argument then
 * advances one multiply-and-add step; zero returns the last value again. Results lie in [0, 1).
 */
#include "frame/random_generator.h"

#include <bit>

float Zufallsgenerator::Naechster(float x) {
    if (x != 0.0f) {
        if (x < 0.0f) {
            const std::uint32_t b = std::bit_cast<std::uint32_t>(x);
            Saat = (b + (b >> 24)) & 0xFFFFFFu;
        }
        Saat = std::uint32_t((std::uint64_t(Saat) * 0x43FD43FDull + 0xC39EC3ull) & 0xFFFFFFull);
    }
    return float(Saat) / 16777216.0f;
}

void Zufallsgenerator::Mischen(double x) {
    // Folds the double's upper 32 bits into bits 8 to 23 of Saat, keeping its lowest byte.
    const auto h = std::int32_t(std::bit_cast<std::uint64_t>(x) >> 32);
    const std::uint32_t l = std::uint32_t((h & 0xFFFF) ^ (h >> 16)) << 8;
    Saat = (Saat & 0xFF0000FFu) | l;
}
