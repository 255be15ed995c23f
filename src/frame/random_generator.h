#pragma once

#include <cstdint>

// The runtime's pseudo-random generator, bit-exact with the one the ZORNA server
// uses to unscramble; a 24-bit linear congruential seed.
class Zufallsgenerator {
public:
    // next(x): x < 0 reseeds from x's bit pattern; x != 0 steps; x == 0 repeats.
    float Naechster(float x = 1.0f);
    // Mixes the upper half of x's double bit pattern into the seed.
    void Mischen(double x);

private:
    std::uint32_t Saat = 0x50000;
};
