#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <string_view>
#include <variant>

namespace kobble::brain {

// What the user did at the computer over the last `minutes`; the application sends one a minute.
struct ActivitySample {
    double minutes = 1;
    bool active = false;
    bool dark = false;
    bool quietHoursOn = false;

    bool operator==(const ActivitySample&) const = default;
    template <class Self = ActivitySample>
    static constexpr auto fields() {
        return core::fields(core::field("minutes", &Self::minutes), core::field("active", &Self::active),
                            core::field("dark", &Self::dark), core::field("quietHoursOn", &Self::quietHoursOn));
    }
};

// Things the application learns about the user's day as they happen.
namespace fact {

// The number of meetings the user has had today so far.
struct MeetingsToday {
    int count = 0;
    bool operator==(const MeetingsToday&) const = default;
};
struct FocusSessionCompleted {
    bool operator==(const FocusSessionCompleted&) const = default;
};
struct BreakAccepted {
    bool operator==(const BreakAccepted&) const = default;
};
struct LongFullScreenSession {
    bool operator==(const LongFullScreenSession&) const = default;
};

} // namespace fact

using ActivityFact =
    std::variant<fact::MeetingsToday, fact::FocusSessionCompleted, fact::BreakAccepted, fact::LongFullScreenSession>;

} // namespace kobble::brain

KOBBLE_CODEC(kobble::brain::ActivitySample);
