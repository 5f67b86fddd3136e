/*
 * Turns text parts into 64-bit seeds and builds a day's generator from them. Equal parts in equal
 * order give equal seeds, so reordering them changes every later roll.
 */
#include "brain/random/Seed.hpp"

namespace kobble::brain {

namespace {

constexpr std::uint64_t kOffsetBasis = 14695981039346656037ULL;
constexpr std::uint64_t kPrime = 1099511628211ULL;
constexpr std::uint8_t kSeparator = 0xFF; // never a byte of UTF-8 text

template <class Parts>
std::uint64_t fnv1a(const Parts& parts) {
    std::uint64_t h = kOffsetBasis;
    for (std::string_view part : parts) {
        // The cast matters where char is signed: a byte above 0x7F would otherwise widen with its
        // high bits set and change the hash.
        for (const char c : part)
            h = (h ^ static_cast<std::uint8_t>(c)) * kPrime;
        h = (h ^ kSeparator) * kPrime;
    }
    return h;
}

} // namespace

std::uint64_t Seed::hash(std::initializer_list<std::string_view> parts) {
    return fnv1a(parts);
}

std::uint64_t Seed::hash(const std::vector<std::string>& parts) {
    return fnv1a(parts);
}

core::PCG32 Seed::generator(const core::Uuid& household, int day, std::string_view stream) {
    const std::string dayText = std::to_string(day);
    return core::PCG32::seeded(hash({household.text(), dayText, stream}), hash({stream}));
}

std::string Seed::streamKey(std::string_view stream, int day) {
    return std::string(stream) + "#" + std::to_string(day);
}

} // namespace kobble::brain
