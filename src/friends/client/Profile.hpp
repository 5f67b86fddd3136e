#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "friends/records/SameRecord.hpp"
#include "friends/records/HouseholdSummary.hpp"

#include <string>

namespace kobble::friends {

// The household's public profile, as the profile update sends it.
struct Profile {
    std::string displayName;
    HouseholdSummary summary;

    bool operator==(const Profile& other) const { return sameRecord(*this, other); }
    template <class Self = Profile>
    static constexpr auto fields() {
        return core::fields(core::field("displayName", &Self::displayName),
                            core::field("summary", &Self::summary));
    }
};

} // namespace kobble::friends

KOBBLE_CODEC(kobble::friends::Profile);
