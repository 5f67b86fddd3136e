#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

namespace kobble::brain {

// One pet blocking another on the phones.
struct PhoneBlock {
    core::Uuid id;
    core::Uuid blocker;
    core::Uuid blocked;
    int day = 0;
    // In force while the household's day is before this one.
    int until = 0;
    // The blocked pet already answered with its one burner post.
    bool burnerPosted = false;

    bool operator==(const PhoneBlock&) const = default;
    template <class Self = PhoneBlock>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("blocker", &Self::blocker),
                            core::field("blocked", &Self::blocked),
                            core::field("day", &Self::day), core::field("until", &Self::until),
                            core::field("burnerPosted", &Self::burnerPosted));
    }
};

} // namespace kobble::brain

KOBBLE_CODEC(kobble::brain::PhoneBlock);
