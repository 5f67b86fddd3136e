#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/time/Date.hpp"

#include <optional>
#include <string>

namespace kobble::signals {

// One occurrence of an event of the user's calendars.
struct CalendarEvent {
    // Unique within one list: the calendar source writes the item's id, "@" and the start in whole
    // seconds, so each occurrence of a repeating event has its own.
    std::string id;
    std::string title;
    core::Date start;
    core::Date end;
    bool isAllDay = false;
    bool isFree = false;      // free time: it does not make the user busy
    bool declined = false;    // the user declined the invitation
    bool notAnswered = false; // the user has not answered the invitation yet
    std::string calendarID;
    std::string calendarTitle;
    std::optional<std::string> location;
    std::optional<std::string> videoURL; // the meeting link found in the event's texts

    bool operator==(const CalendarEvent&) const = default;

    // Seconds from start to end; negative when the end comes first.
    double duration() const { return end.since(start); }

    template <class Self = CalendarEvent>
    static constexpr auto fields() {
        return core::fields(
            core::field("id", &Self::id), core::field("title", &Self::title),
            core::field("start", &Self::start), core::field("end", &Self::end),
            core::field("isAllDay", &Self::isAllDay), core::field("isFree", &Self::isFree),
            core::field("declined", &Self::declined), core::field("notAnswered", &Self::notAnswered),
            core::field("calendarID", &Self::calendarID), core::field("calendarTitle", &Self::calendarTitle),
            core::field("location", &Self::location), core::field("videoURL", &Self::videoURL));
    }
};

} // namespace kobble::signals

KOBBLE_CODEC(kobble::signals::CalendarEvent);
