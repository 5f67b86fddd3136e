#include "core/PCG32.hpp"

#include "core/codec/Json.hpp"

#include <bit>
#include <limits>

namespace kobble::core {

PCG32 PCG32::seeded(std::uint64_t seed, std::uint64_t sequence) {
    PCG32 generator;
    generator.increment = (sequence << 1u) | 1u;
    generator.state = (seed + generator.increment) * multiplier + generator.increment;
    return generator;
}

std::uint32_t PCG32::next32() {
    const std::uint64_t old = state;
    state = old * multiplier + increment;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<int>(old >> 59u);
    return std::rotr(xorShifted, rotation);
}

std::uint64_t PCG32::next() {
    const std::uint64_t high = next32();
    return (high << 32u) | next32();
}

double PCG32::unit() {
    return next32() * 0x1p-32;
}

std::uint64_t PCG32::offsetUpTo(std::uint64_t span) {
    constexpr std::uint64_t oneDrawSpan = std::numeric_limits<std::uint32_t>::max();
    if (span <= oneDrawSpan) return next32() % (span + 1);
    if (span == std::numeric_limits<std::uint64_t>::max()) return next();
    return next() % (span + 1);
}

} // namespace kobble::core

KOBBLE_CODEC_DEFINE(kobble::core::PCG32);
