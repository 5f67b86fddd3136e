#pragma once

#include "core/Record.hpp"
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
    static constexpr auto fields() {
        return core::fields(core::field("id", &PhoneBlock::id), core::field("blocker", &PhoneBlock::blocker),
                            core::field("blocked", &PhoneBlock::blocked),
                            core::field("day", &PhoneBlock::day), core::field("until", &PhoneBlock::until),
                            core::field("burnerPosted", &PhoneBlock::burnerPosted));
    }
};

} // namespace kobble::brain
