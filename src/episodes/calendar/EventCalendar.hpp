#pragma once

#include "content/catalogs/story/EventCatalog.hpp"
#include "core/time/Calendar.hpp"
#include "core/codec/Codec.hpp"
#include "core/time/Date.hpp"
#include "core/codec/Record.hpp"
#include "episodes/calendar/CheckInReward.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kobble::episodes {

// The household's two-week rhythm of events. Counted in pet days from the anchor, every block of
// 14 days starts the catalog's next event, which runs on day indexes 0 to 7; the other six days
// have none. A pure value: the caller passes the moment and the calendar to read it in.
class EventCalendar {
public:
    // A calendar date without time or zone: the day on which block 0 begins.
    struct Anchor {
        int year = 0;
        int month = 0; // 1 to 12
        int day = 0;
        bool operator==(const Anchor&) const = default;
    };

    // A Sunday, so events begin on every other Sunday.
    static constexpr Anchor householdAnchor{2026, 10, 11};
    static constexpr int daysPerBlock = 14;
    static constexpr int lastDayIndex = 7;
    static constexpr int finaleDayIndex = 5;
    // How far `next` looks ahead, in days.
    static constexpr int lookAheadDays = 16;

    // The event running at a moment.
    struct ActiveEvent {
        content::EventDefinition event;
        // 04:00 local time on the event's first pet day.
        core::Date start;
        int dayIndex = 0;

        // Eight days of 86,400 s, not adjusted for daylight saving.
        core::Date end() const { return start.adding(8 * 86400.0); }
        bool isFinaleDay() const { return dayIndex == finaleDayIndex; }
        bool finaleDone() const { return dayIndex > finaleDayIndex; }
        // The name inside a sentence: the given short name, else the name without " Week".
        std::string shortName() const;
        // The item of the day; a day past the end of the list takes the last item, and an event
        // without items has none.
        std::optional<std::string> todaysEntry() const;

        bool operator==(const ActiveEvent&) const = default;

        template <class Self = ActiveEvent>
        static constexpr auto fields() {
            return core::fields(core::field("event", &Self::event), core::field("start", &Self::start),
                                core::field("dayIndex", &Self::dayIndex));
        }
    };

    EventCalendar(const content::EventCatalog& catalog, Anchor anchor);

    const std::vector<content::EventDefinition>& events() const { return events_; }
    // The everyday items, Sunday first.
    const std::vector<std::string>& everyday() const { return everyday_; }
    const Anchor& anchor() const { return anchor_; }

    std::optional<ActiveEvent> active(core::Date at, const core::Calendar& calendar) const;
    // The next event start within the following 16 days; the given day itself is never one.
    std::optional<ActiveEvent> next(core::Date after, const core::Calendar& calendar) const;
    // The latest event whose last day (day index 7) lies before the moment's pet day, on that
    // last day; none without events.
    std::optional<ActiveEvent> lastEnded(core::Date at, const core::Calendar& calendar) const;
    // The check-in reward of the moment's pet day; none when the list it comes from is empty.
    std::optional<CheckInReward> reward(core::Date at, const core::Calendar& calendar) const;

private:
    // 04:00 on the anchor day; the start of 1970 when the calendar cannot form it.
    core::Date anchorStart(const core::Calendar& calendar) const;
    std::optional<ActiveEvent> active(core::Date at, const core::Calendar& calendar,
                                      core::Date anchorStart) const;
    ActiveEvent occurrence(std::size_t event, int week, int dayIndex, core::Date anchorStart,
                           const core::Calendar& calendar, core::Date fallback) const;

    std::vector<content::EventDefinition> events_;
    std::vector<std::string> everyday_;
    Anchor anchor_;
};

} // namespace kobble::episodes

KOBBLE_CODEC(kobble::episodes::EventCalendar::ActiveEvent);
