#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>

// Random draws that come out the same on every machine and build for the
// same seed, so a seed can stand for the puzzle it makes. The C++ standard
// fixes the sequence of std::mt19937_64; the library's distributions and
// std::shuffle are left to each library, so the draws here are our own.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed) : engine_(seed) {}

    // A number in [0, bound), each as likely as the others; bound is at
    // least 1. Draws in the engine's top range that would favour the low
    // numbers are thrown back.
    uint64_t Below(uint64_t bound)
    {
        const uint64_t unfair = (0 - bound) % bound;  // 2^64 modulo bound
        uint64_t draw = engine_();
        while (draw < unfair)
            draw = engine_();
        return draw % bound;
    }

    // Puts the items in an order drawn at random, each order as likely
    // (Fisher and Yates).
    template <class T> void Shuffle(T* items, std::size_t count)
    {
        for (std::size_t i = count; i > 1; --i)
            std::swap(items[i - 1], items[Below(i)]);
    }

private:
    std::mt19937_64 engine_;
};
