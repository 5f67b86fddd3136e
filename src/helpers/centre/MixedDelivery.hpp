#pragma once

#include "helpers/alerts/DeliveryStyle.hpp"
#include "helpers/alerts/Urgency.hpp"

#include <cstdint>
#include <vector>

namespace kobble::helpers {

// The seeded generator of mixed delivery picks (SplitMix64), so a seed replays the same picks.
struct MixedRoll {
    std::uint64_t state = 0;

    std::uint64_t next();

    bool operator==(const MixedRoll&) const = default;
};

// Mixed delivery varies how alerts arrive by a weighted draw among a few styles.
struct MixedDelivery {
    struct Option {
        DeliveryStyle style;
        int weight = 0;
        bool operator==(const Option&) const = default;
    };

    // Walk in or peek (the other way round for low urgency), and a banner when the card fits one.
    static std::vector<Option> options(Urgency urgency, bool fitsABanner);
    // The option the roll lands on, leaving out a style that was picked the last two times.
    static DeliveryStyle pick(std::vector<Option> options, std::uint64_t roll,
                              const std::vector<DeliveryStyle>& recent);
};

} // namespace kobble::helpers
