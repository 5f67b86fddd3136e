#pragma once

#include "core/Uuid.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kobble::helpers {

// The user's state that helpers read besides the signals. The application model owns the live
// copy and hands one to every evaluation pass; rules only read it. It has no stored form of its
// own: its pieces come from the reminder table, the settings and the helper preferences.
struct HelperState {
    // A running focus or study session.
    struct Focus {
        std::string task;
        core::Date startedAt;
        core::Date endsAt; // of the current phase: the session, or a study round or break
        std::optional<core::Date> pausedAt;
        bool isStudy = false;
        int round = 1;
        int rounds = 1;
        bool onBreak = false;

        // Seconds left in the current phase, frozen while paused; never below 0.
        double left(core::Date at) const;

        bool operator==(const Focus&) const = default;
    };

    struct QuickReminder {
        core::Uuid id;
        std::string text;
        core::Date dueAt;
        core::Date askedAt;
        // "weekly", "weekdays", or any other text for every day; none for a one-off.
        std::optional<std::string> repeats;

        // The first date of the series after both `after` and `now`; none when it does not repeat.
        static std::optional<core::Date> next(core::Date after, const std::optional<std::string>& repeats,
                                              core::Date now, const core::Calendar& calendar);

        bool operator==(const QuickReminder&) const = default;
        template <class Self = QuickReminder>
        static constexpr auto fields() {
            return core::fields(core::field("id", &Self::id), core::field("text", &Self::text),
                                core::field("dueAt", &Self::dueAt), core::field("askedAt", &Self::askedAt),
                                core::field("repeats", &Self::repeats));
        }
    };

    // A fact a helper may tell, with its topic id.
    struct FactItem {
        std::string topic;
        std::string text;
        bool operator==(const FactItem&) const = default;
    };

    struct QuietWindow {
        int from = 22 * 60; // minutes of the day
        int to = 8 * 60;
        bool operator==(const QuietWindow&) const = default;
    };

    std::optional<Focus> focus;
    std::vector<QuickReminder> reminders;
    std::set<std::string> lateNights;                       // day keys of recent late evenings
    std::vector<std::pair<std::string, double>> usageToday; // seconds per application
    std::map<std::string, double> fullScreenSecondsToday;   // by front application
    std::vector<std::string> tomorrowTop3;
    QuietWindow quietHours;
    bool quietHoursOn = true;
    std::optional<core::Date> onBreakUntil;
    std::optional<std::string> careAskedDay;
    std::set<std::string> reportsSent; // "daily-<day key>", "weekly-<week key>"
    std::vector<FactItem> facts;

    // Whether `date` lies in the quiet window: over midnight when `to` is before `from`; a window
    // whose ends meet is empty.
    bool inQuietHours(core::Date date, const core::Calendar& calendar) const;

    // Only what the views show counts: the usage names but not their seconds, and not the
    // full-screen times, quiet window, care day, sent reports or facts.
    bool operator==(const HelperState& other) const;
};

} // namespace kobble::helpers

KOBBLE_CODEC(kobble::helpers::HelperState::QuickReminder);
