/*
 * Builds a weighted list of styles for an alert and turns a roll into one of them. The generator
 * moves its state on with each roll, so the same starting state gives the same rolls in the same
 * order. The order of the options matters too, because pick walks them in turn and reordering them
 * changes what a roll yields.
 */
#include "helpers/centre/MixedDelivery.hpp"

#include <algorithm>

namespace kobble::helpers {

std::uint64_t MixedRoll::next() {
    state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state;
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31U);
}

std::vector<MixedDelivery::Option> MixedDelivery::options(Urgency urgency, bool fitsABanner) {
    const bool low = urgency == Urgency::low;
    std::vector<Option> options{{low ? DeliveryStyle::peek : DeliveryStyle::walkIn, 3},
                                {low ? DeliveryStyle::walkIn : DeliveryStyle::peek, 1}};
    if (fitsABanner) options.push_back({DeliveryStyle::banner, 2});
    return options;
}

DeliveryStyle MixedDelivery::pick(std::vector<Option> options, std::uint64_t roll,
                                  const std::vector<DeliveryStyle>& recent) {
    // The same style three times running feels like no mix at all.
    if (recent.size() >= 2 && recent[recent.size() - 1] == recent[recent.size() - 2] && options.size() > 1) {
        const DeliveryStyle repeated = recent.back();
        std::erase_if(options, [&](const Option& o) { return o.style == repeated; });
    }
    if (options.empty()) return DeliveryStyle::walkIn;
    std::int64_t total = 0;
    for (const Option& o : options)
        total += o.weight;
    // For weights 3, 1 and 2 a roll of 5 goes from 5 to 2 to 1 by subtraction, and lands on the
    // third option.
    auto r = total >= 1 ? static_cast<std::int64_t>(roll % static_cast<std::uint64_t>(total)) : 0;
    for (const Option& o : options) {
        if (r < o.weight) return o.style;
        r -= o.weight;
    }
    return options.front().style;
}

} // namespace kobble::helpers
