#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

namespace kobble::core {

// The PCG-XSH-RR 64/32 generator with the draws the simulation needs. A plain value: saved with
// the household, it continues exactly where it stopped.
struct PCG32 {
    static constexpr std::uint64_t multiplier = 6364136223846793005ULL;

    std::uint64_t state = 0;
    std::uint64_t increment = 1; // the stream constant, always odd

    // The published pcg32 seeding; the top bit of `sequence` is dropped.
    static PCG32 seeded(std::uint64_t seed, std::uint64_t sequence);

    std::uint32_t next32();
    // Two draws: the first gives the high half.
    std::uint64_t next();
    // In [0, 1). One draw.
    double unit();

    // A value in the closed range lo...hi, one draw for up to 2^32 values (the modulo bias is
    // accepted). Wider ranges take two draws, so they still cover every value. An empty range
    // (hi below lo) has no value to give: it answers lo after one draw, so the number of draws
    // a caller makes does not depend on the bounds.
    template <std::integral I>
    I intIn(I lo, I hi) {
        if (hi < lo) {
            next32();
            return lo;
        }
        const std::uint64_t span = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo);
        return static_cast<I>(static_cast<std::uint64_t>(lo) + offsetUpTo(span));
    }

    // lo + unit() × (hi − lo): below hi unless lo equals hi. One draw.
    double doubleIn(double lo, double hi) { return lo + unit() * (hi - lo); }

    // True with probability p: 0 or less never, 1 or more always. One draw.
    bool chance(double p) { return p > unit(); }

    // A random element; none without a draw for an empty list.
    template <std::ranges::random_access_range R>
    std::optional<std::ranges::range_value_t<R>> pick(const R& items) {
        const auto count = static_cast<std::uint64_t>(std::ranges::size(items));
        if (count == 0) return std::nullopt;
        return *std::next(std::ranges::begin(items), static_cast<std::ptrdiff_t>(next32() % count));
    }

    // Fisher-Yates from the end: count − 1 draws, none for fewer than two elements.
    template <class T>
    std::vector<T> shuffled(std::vector<T> items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            const std::size_t j = next32() % i;
            std::swap(items[i - 1], items[j]);
        }
        return items;
    }

    // A value chosen with probability proportional to its weight; weights of 0 or less are never
    // chosen. None without a draw when no weight is positive.
    template <class T>
    std::optional<T> weighted(const std::vector<std::pair<T, double>>& choices) {
        double total = 0;
        for (const auto& choice : choices)
            total += choice.second > 0 ? choice.second : 0;
        if (!(total > 0)) return std::nullopt;
        double r = unit() * total;
        const std::pair<T, double>* lastPositive = nullptr;
        for (const auto& choice : choices) {
            if (!(choice.second > 0)) continue;
            if (r - choice.second < 0) return choice.first;
            r -= choice.second;
            lastPositive = &choice;
        }
        return lastPositive->first; // rounding left r at the very end
    }

    // Like `weighted` with weights e^((score − best) / temperature); temperatures below 0.01
    // count as 0.01. None without a draw for an empty list.
    template <class T>
    std::optional<T> softmax(const std::vector<std::pair<T, double>>& choices, double temperature) {
        if (choices.empty()) return std::nullopt;
        double best = choices.front().second;
        for (const auto& choice : choices)
            best = std::max(best, choice.second);
        const double t = std::max(temperature, 0.01);
        std::vector<std::pair<T, double>> weights;
        weights.reserve(choices.size());
        for (const auto& [value, score] : choices)
            weights.emplace_back(value, std::exp((score - best) / t));
        return weighted(weights);
    }

    bool operator==(const PCG32&) const = default;
    template <class Self = PCG32>
    static constexpr auto fields() {
        return core::fields(core::field("state", &Self::state), core::field("increment", &Self::increment));
    }

private:
    // A draw in 0...span.
    std::uint64_t offsetUpTo(std::uint64_t span);
};

} // namespace kobble::core

KOBBLE_CODEC(kobble::core::PCG32);
