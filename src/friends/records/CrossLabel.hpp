#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "friends/records/SameRecord.hpp"

#include <string>

namespace kobble::friends {

// A relationship label between a pet of one household and a pet of another. Pets of other
// households are known by name only: no pet id crosses households. A host ending a visit names
// its own pet in `pet` and the guest in `otherPet`; the guest's household finds the labels about
// its pet by `otherPet`.
struct CrossLabel {
    std::string pet;            // the recording household's pet
    std::string otherPet;       // the other household's pet
    std::string otherHousehold; // the other household's display name as the recorder knew it
    std::string label;

    bool operator==(const CrossLabel& other) const { return sameRecord(*this, other); }
    template <class Self = CrossLabel>
    static constexpr auto fields() {
        return core::fields(core::field("pet", &Self::pet), core::field("otherPet", &Self::otherPet),
                            core::field("otherHousehold", &Self::otherHousehold),
                            core::field("label", &Self::label));
    }
};

} // namespace kobble::friends

KOBBLE_CODEC(kobble::friends::CrossLabel);
