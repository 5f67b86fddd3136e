#pragma once

#include "core/time/Date.hpp"

#include <memory>
#include <optional>
#include <string>

namespace kobble::core {

// A Gregorian calendar in one time zone: the questions the simulation asks about local days.
// Immutable and safe to share between threads.
class Calendar {
public:
    // The user's calendar: the system time zone as it is now (TZ at once; a zone file set anew
    // within ten seconds).
    static Calendar current();
    // A calendar in the named IANA time zone; none when the zone is unknown.
    static std::optional<Calendar> inTimeZone(const std::string& zoneId);

    std::string timeZoneId() const;

    // Midnight (or the first existing time) of the local day that holds `date`.
    Date startOfDay(Date date) const;
    // The wall-clock time at `date` in this zone, counted as seconds since 1970 as if it were UTC:
    // one offset look-up, for counting local days where speed matters.
    double localSeconds(Date date) const;
    int hour(Date date) const;
    // 1 Sunday ... 7 Saturday.
    int weekday(Date date) const;
    // The same local time `days` calendar days later (earlier when negative), daylight-saving safe.
    std::optional<Date> addingDays(Date date, int days) const;
    // Whole calendar days from the local day of `from` to the local day of `to`.
    int daysBetween(Date from, Date to) const;
    // The time hour:minute:second on the local day of `day`: the next existing time inside a
    // daylight-saving gap, the first of two when the time repeats.
    std::optional<Date> atTime(Date day, int hour, int minute, int second) const;
    // The local time hour:minute:second on year-month-day (month 1 to 12); none for a date that
    // does not exist (month 13, 31 April). Gaps and repeats as in `atTime`.
    std::optional<Date> date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) const;

private:
    struct Zone;
    explicit Calendar(std::shared_ptr<const Zone> zone) : zone_(std::move(zone)) {}
    std::shared_ptr<const Zone> zone_;
};

} // namespace kobble::core
