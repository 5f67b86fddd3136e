#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "friends/records/SameRecord.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace kobble::friends {

// One pet as a household publishes it.
struct PetSummary {
    std::string name;
    std::string kind; // the raw name of its kind, "cat"
    std::string coat;
    std::string mood;                // the raw name of its mood, "happy"
    std::vector<std::string> outfit; // item ids in the household's order

    bool operator==(const PetSummary& other) const { return sameRecord(*this, other); }
    template <class Self = PetSummary>
    static constexpr auto fields() {
        return core::fields(core::field("name", &Self::name), core::field("kind", &Self::kind),
                            core::field("coat", &Self::coat), core::field("mood", &Self::mood),
                            core::field("outfit", &Self::outfit));
    }
};

// What a household publishes about itself: sent as the household builds it, and a friend's comes
// back inside its `Friend`. Pets in another order make another summary.
struct HouseholdSummary {
    std::vector<PetSummary> zida; // present pets: not in the box, not away on a visit
    std::string mood;             // "calm", "fine", "tense" or "chaos"
    std::int64_t beefs = 0;       // pairs of pets labelled beef

    bool operator==(const HouseholdSummary& other) const { return sameRecord(*this, other); }
    template <class Self = HouseholdSummary>
    static constexpr auto fields() {
        return core::fields(core::field("zida", &Self::zida), core::field("mood", &Self::mood),
                            core::field("beefs", &Self::beefs));
    }
};

} // namespace kobble::friends

KOBBLE_CODEC(kobble::friends::PetSummary);
KOBBLE_CODEC(kobble::friends::HouseholdSummary);
