#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace kobble::episodes {

// What a pet day's check-in gives: the running event's item for the day, or the everyday item
// of the weekday.
struct CheckInReward {
    static constexpr std::string_view rarePrefix = "rare:";
    static constexpr std::string_view mysteryGuest = "Mystery guest";
    // The rare frog of a rare day goes by its name, in every language.
    static constexpr std::string_view rareFrogName = "Sparkle";

    std::string item;
    // The event whose calendar gave the item; none for an everyday item.
    std::optional<std::string> eventID;
    // The event's day index (0 to 7), or the weekday (0 Sunday to 6 Saturday) for an everyday item.
    int index = 0;

    bool isRare() const { return item.starts_with(rarePrefix); }
    bool isMystery() const { return item == mysteryGuest; }

    bool operator==(const CheckInReward&) const = default;

    template <class Self = CheckInReward>
    static constexpr auto fields() {
        return core::fields(core::field("item", &Self::item), core::field("eventID", &Self::eventID),
                            core::field("index", &Self::index));
    }
};

} // namespace kobble::episodes

KOBBLE_CODEC(kobble::episodes::CheckInReward);
