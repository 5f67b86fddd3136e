#pragma once

#include "core/codec/EnumIds.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <array>
#include <string>
#include <string_view>

namespace kobble::brain {

// Traits a pet picks up from the user's habits.
enum class LearnedID {
    nightOwl,
    earlyBird,
    hatesMondays,
    lovesFocus,
    darkModeFan,
    quietNights,
    breakBuddy,
    gamerBuddy,
    meetingSurvivor,
};

// The English label, never translated (stored in diaries and compared by features).
std::string_view englishLabel(LearnedID id);
// The label in the application's language.
std::string label(LearnedID id);
// The profile sentence that explains where the trait came from, in the application's language.
std::string profileLine(LearnedID id);

struct LearnedTrait {
    LearnedID id = LearnedID::nightOwl;
    // The pet day on which it was learned.
    int dayLearned = 0;

    bool operator==(const LearnedTrait&) const = default;
    template <class Self = LearnedTrait>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id),
                            core::field("dayLearned", &Self::dayLearned));
    }
};

} // namespace kobble::brain

template <>
struct kobble::core::EnumIds<kobble::brain::LearnedID> {
    static constexpr std::array<std::string_view, 9> ids{
        "nightOwl",    "earlyBird",  "hatesMondays", "lovesFocus",      "darkModeFan",
        "quietNights", "breakBuddy", "gamerBuddy",   "meetingSurvivor",
    };
};

KOBBLE_CODEC(kobble::brain::LearnedTrait);
