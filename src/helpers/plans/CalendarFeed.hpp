#pragma once

#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"

#include <cstddef>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::helpers {

// The reader of the calendar feeds the school planner follows: a learning platform's assignment
// feed or any other iCalendar file, read into a short list of dated items. Pure functions, safe
// on any thread. Recurring events are never expanded.
struct CalendarFeed {
    static constexpr std::size_t maxItems = 400;
    static constexpr std::size_t maxBytes = 2'000'000; // UTF-8 bytes of the whole file
    static constexpr double lookBack = 3 * 86400.0;    // oldest due time kept, before now
    static constexpr double lookAhead = 240 * 86400.0; // latest due time kept, after now

    enum class Kind {
        canvas,   // a learning platform's assignments: identifiers start "event-assignment-"
        calendar, // any other calendar
    };

    struct Item {
        std::string uid;
        std::string title;                 // cleaned, 1 to 120 characters
        std::optional<std::string> course; // at most 60 characters
        core::Date due;
        std::optional<std::string> link; // https with a host
        bool operator==(const Item&) const = default;
    };

    struct Parsed {
        Kind kind = Kind::calendar;
        std::vector<Item> items; // by due time, oldest first
        bool operator==(const Parsed&) const = default;
    };

    // Why a whole file was refused. A refused file gives no items at all, so nothing of it is
    // merged: a broken file never half-updates the plan.
    struct [[nodiscard]] Refusal {
        enum class Reason {
            tooLarge,         // more than maxBytes
            notCalendar,      // no "BEGIN:VCALENDAR", a NUL, nesting no calendar has, or nothing libical
                              // can read (a cut-off download)
            absurdRecurrence, // an unreadable rule, or one repeating more often than hourly
        };
        Reason reason;
        std::string uid; // the event at fault, when one is
        bool operator==(const Refusal&) const = default;
    };

    // Why a typed text is no feed address.
    enum class AddressProblem {
        unreadable, // no link, a line break inside, or a host no browser opens
        tooLong,    // more than 2048 characters
        insecure,   // "http:", which would send the link and the calendar unencrypted
        localFile,  // a "file:" link or a path on this computer
        notHttps,   // any other scheme, or none
        bareHost,   // no host, or a machine name without a dot
        userName,   // a user name or password before the host
    };
    // The feed address for what the user typed: "webcal://" and "webcals://" become "https://";
    // only https with a dotted host and no user name; the fragment dropped.
    static std::expected<std::string, AddressProblem> address(std::string_view text);
    static Kind detect(std::string_view url, std::string_view text);
    // The kind is detected from the text when not given. `calendar` gives the zone of dates
    // without one and the day of date-only values.
    [[nodiscard]] static std::expected<Parsed, Refusal> parse(std::string_view text, std::optional<Kind> kind,
                                                              core::Date now, const core::Calendar& calendar);
    // A trailing bracketed course name taken off a title: "Essay [ENG 2]" gives "Essay", "ENG 2".
    struct Split {
        std::string title;
        std::optional<std::string> course;
        bool operator==(const Split&) const = default;
    };
    static Split split(std::string_view title);
};

} // namespace kobble::helpers
