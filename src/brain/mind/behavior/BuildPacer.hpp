#pragma once

#include "brain/household/BuildRate.hpp"
#include "brain/pets/ActivityLevel.hpp"
#include "core/time/Date.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <vector>

namespace kobble::brain {

// Keeps the pets' window-building projects rare: the earliest time the next may start, a cap per
// 24 hours, and a pause after the desktop was quiet. One per stage, held in memory only.
struct BuildPacer {
    static constexpr double silence = 300;            // seconds without a behaviour choice
    static constexpr double settleAfterSilence = 600; // seconds the next build waits after one
    static constexpr double window = 86400;           // the span the daily cap counts
    // Where `notBefore` stands while building is off: no build starts before it, and no
    // arithmetic on an infinite gap is needed to get there.
    static constexpr core::Date never = core::Date::fromSeconds(64092211200); // 4001-01-01

    core::Date notBefore;
    std::vector<core::Date> starts; // oldest first
    std::optional<core::Date> lastAsked;

    template <class Generator>
    BuildPacer(core::Date launchedAt, BuildRate rate, ActivityLevel activity, Generator& random)
        : notBefore(launchedAt) {
        settle(launchedAt, rate, activity, random);
    }

    // The spacing between two builds in seconds; none when building is off.
    static std::optional<double> gap(BuildRate rate, ActivityLevel activity) {
        const auto minimum = minimumGap(rate);
        if (!minimum) return std::nullopt;
        return *minimum * buildGapFactor(activity);
    }

    // Re-spaces the next build after a change of setting; may move it earlier.
    template <class Generator>
    void settle(core::Date at, BuildRate rate, ActivityLevel activity, Generator& random) {
        const auto g = gap(rate, activity);
        const double r = drawClosed(random, 0.33, 0.5);
        if (!g) {
            notBefore = never;
            return;
        }
        core::Date candidate = at.adding(r * *g);
        if (!starts.empty()) candidate = std::max(candidate, starts.back().adding(*g));
        notBefore = candidate;
    }

    void noteActive(core::Date at);
    void holdOff(core::Date until) { notBefore = std::max(notBefore, until); }
    bool mayBuild(core::Date at, BuildRate rate) const;

    template <class Generator>
    void didBuild(core::Date at, BuildRate rate, ActivityLevel activity, Generator& random) {
        std::erase_if(starts, [&](core::Date s) { return !(at.since(s) < window); });
        starts.push_back(at);
        const double r = drawClosed(random, 1.0, 1.5);
        const auto g = gap(rate, activity);
        notBefore = std::max(notBefore, g ? at.adding(*g * r) : never);
    }

    bool operator==(const BuildPacer&) const = default;

private:
    template <class Generator>
    static double drawClosed(Generator& random, double lo, double hi) {
        std::uniform_real_distribution<double> draw(lo, std::nextafter(hi, std::numeric_limits<double>::infinity()));
        return std::min(draw(random), hi);
    }
};

} // namespace kobble::brain
