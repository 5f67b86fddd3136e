#pragma once

#include "content/catalogs/pets/Motion.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/codec/Record.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::stage {

// The reaction a pet plays at an alert's card. Delivery itself tells only `deliverBox` apart (the
// pet carries a box on its way); the alert reactions play the rest.
enum class AlertReaction {
    present, outOfSteam, fanSelf, umbrella, shiver, sip, stretch, lookFar, tapWatch, celebrate, uhOh,
    waveArms, deliverBox, searchSignal, squeeze, yawn, readNews, brightIdea, cheer, standGuard, report,
    reportDue, chargeUp, packBag, statusBoard,
};

// How a pet reacts to one alert, from the alert's style.
struct AlertLook {
    AlertReaction reaction = AlertReaction::present;
    std::optional<std::string> sign;
    std::string accent; // a colour, "#RRGGBB"
    std::optional<content::Motion> motion;

    bool operator==(const AlertLook&) const = default;
    template <class Self = AlertLook>
    static constexpr auto fields() {
        return core::fields(core::field("reaction", &Self::reaction), core::field("sign", &Self::sign),
                            core::field("accent", &Self::accent), core::field("motion", &Self::motion));
    }
};

} // namespace kobble::stage

template <>
struct kobble::core::EnumIds<kobble::stage::AlertReaction> {
    static constexpr std::array<std::string_view, 25> ids{
        "present",  "outOfSteam", "fanSelf",      "umbrella", "shiver",     "sip",       "stretch",
        "lookFar",  "tapWatch",   "celebrate",    "uhOh",     "waveArms",   "deliverBox", "searchSignal",
        "squeeze",  "yawn",       "readNews",     "brightIdea", "cheer",    "standGuard", "report",
        "reportDue", "chargeUp",  "packBag",      "statusBoard",
    };
};

KOBBLE_CODEC(kobble::stage::AlertLook);
