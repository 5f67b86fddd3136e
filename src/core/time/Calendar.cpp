#include "core/time/Calendar.hpp"

#include "core/time/HostZoneMark.hpp"

#include <unicode/gregocal.h>
#include <unicode/timezone.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <mutex>

namespace kobble::core {

struct Calendar::Zone {
    std::unique_ptr<icu::TimeZone> timeZone;
    // Never used itself, only copied: making a calendar resolves its locale's week data and
    // costs twenty times a copy, which a feed of thousands of dates pays for each.
    std::unique_ptr<const icu::GregorianCalendar> prototype;
};

namespace {

std::unique_ptr<const icu::GregorianCalendar> prototypeIn(const icu::TimeZone& zone) {
    UErrorCode status = U_ZERO_ERROR;
    auto prototype = std::make_unique<icu::GregorianCalendar>(zone, icu::Locale::getRoot(), status);
    if (U_FAILURE(status)) return nullptr;
    prototype->setSkippedWallTimeOption(UCAL_WALLTIME_NEXT_VALID);
    prototype->setRepeatedWallTimeOption(UCAL_WALLTIME_FIRST);
    return prototype;
}

// ICU calendars are not thread-safe, so each question gets its own copy; copying is a const use
// of the prototype, which ICU allows from any thread.
std::unique_ptr<icu::GregorianCalendar> makeCalendar(const icu::GregorianCalendar* prototype, Date date) {
    if (prototype == nullptr) return nullptr;
    std::unique_ptr<icu::GregorianCalendar> calendar(prototype->clone());
    if (!calendar) return nullptr;
    UErrorCode status = U_ZERO_ERROR;
    calendar->setTime(date.secondsSince1970 * 1000.0, status);
    return U_SUCCESS(status) ? std::move(calendar) : nullptr;
}

Date dateOf(const icu::GregorianCalendar& calendar) {
    UErrorCode status = U_ZERO_ERROR;
    const UDate millis = calendar.getTime(status);
    return Date{millis / 1000.0};
}

int fieldOf(const icu::GregorianCalendar& calendar, UCalendarDateFields field) {
    UErrorCode status = U_ZERO_ERROR;
    return calendar.get(field, status);
}

} // namespace

Calendar Calendar::current() {
    // Asked several times every second: looking the system's zone up reads the zone files and
    // loads its rules, and making its calendar costs more still, so both are made again only once
    // what names the zone has changed. TZ costs nothing to read; the zone file is looked at again
    // only every few seconds, so a zone set anew shows within them.
    constexpr auto lookAtZoneFileEvery = std::chrono::seconds(10);
    static std::mutex guard;
    static std::shared_ptr<const Zone> last;
    static HostZoneMark lastMark;
    static std::chrono::steady_clock::time_point zoneFileSeen;
    const char* tz = std::getenv("TZ");
    const auto now = std::chrono::steady_clock::now();
    const std::lock_guard lock(guard);
    const bool sameTZ = tz ? lastMark.tz == tz : !lastMark.tz;
    if (last && sameTZ && now - zoneFileSeen < lookAtZoneFileEvery) return Calendar(last);
    const HostZoneMark mark = hostZoneMark();
    zoneFileSeen = now;
    if (last && mark == lastMark) return Calendar(last);
    lastMark = mark;
    std::unique_ptr<icu::TimeZone> host(icu::TimeZone::detectHostTimeZone());
    if (last) {
        icu::UnicodeString hostId, lastId;
        host->getID(hostId);
        last->timeZone->getID(lastId);
        if (lastId == hostId) return Calendar(last);
    }
    auto zone = std::make_shared<Zone>();
    zone->timeZone = std::move(host);
    zone->prototype = prototypeIn(*zone->timeZone);
    last = zone;
    return Calendar(std::move(zone));
}

std::optional<Calendar> Calendar::inTimeZone(const std::string& zoneId) {
    auto tz = std::unique_ptr<icu::TimeZone>(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zoneId)));
    if (!tz || *tz == icu::TimeZone::getUnknown()) return std::nullopt;
    auto zone = std::make_shared<Zone>();
    zone->timeZone = std::move(tz);
    zone->prototype = prototypeIn(*zone->timeZone);
    return Calendar(std::move(zone));
}

std::string Calendar::timeZoneId() const {
    icu::UnicodeString id;
    zone_->timeZone->getID(id);
    std::string out;
    id.toUTF8String(out);
    return out;
}

Date Calendar::startOfDay(Date date) const {
    auto calendar = makeCalendar(zone_->prototype.get(), date);
    if (!calendar) return date;
    const int year = fieldOf(*calendar, UCAL_YEAR);
    const int month = fieldOf(*calendar, UCAL_MONTH);
    const int day = fieldOf(*calendar, UCAL_DATE);
    calendar->clear();
    calendar->set(year, month, day, 0, 0, 0);
    return dateOf(*calendar);
}

double Calendar::localSeconds(Date date) const {
    UErrorCode status = U_ZERO_ERROR;
    int32_t raw = 0;
    int32_t dst = 0;
    zone_->timeZone->getOffset(date.secondsSince1970 * 1000.0, false, raw, dst, status);
    if (U_FAILURE(status)) return date.secondsSince1970;
    return date.secondsSince1970 + (raw + dst) / 1000.0;
}

int Calendar::hour(Date date) const {
    auto calendar = makeCalendar(zone_->prototype.get(), date);
    return calendar ? fieldOf(*calendar, UCAL_HOUR_OF_DAY) : 0;
}

int Calendar::weekday(Date date) const {
    auto calendar = makeCalendar(zone_->prototype.get(), date);
    return calendar ? fieldOf(*calendar, UCAL_DAY_OF_WEEK) : 1;
}

std::optional<Date> Calendar::addingDays(Date date, int days) const {
    auto calendar = makeCalendar(zone_->prototype.get(), date);
    if (!calendar) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    calendar->add(UCAL_DATE, days, status);
    if (U_FAILURE(status)) return std::nullopt;
    return dateOf(*calendar);
}

int Calendar::daysBetween(Date from, Date to) const {
    auto a = makeCalendar(zone_->prototype.get(), from);
    auto b = makeCalendar(zone_->prototype.get(), to);
    if (!a || !b) return 0;
    return fieldOf(*b, UCAL_JULIAN_DAY) - fieldOf(*a, UCAL_JULIAN_DAY);
}

std::optional<Date> Calendar::atTime(Date day, int hour, int minute, int second) const {
    auto calendar = makeCalendar(zone_->prototype.get(), day);
    if (!calendar) return std::nullopt;
    const int year = fieldOf(*calendar, UCAL_YEAR);
    const int month = fieldOf(*calendar, UCAL_MONTH);
    const int date = fieldOf(*calendar, UCAL_DATE);
    calendar->clear();
    calendar->set(year, month, date, hour, minute, second);
    UErrorCode status = U_ZERO_ERROR;
    const UDate millis = calendar->getTime(status);
    if (U_FAILURE(status)) return std::nullopt;
    return Date{millis / 1000.0};
}

std::optional<Date> Calendar::date(int year, int month, int day, int hour, int minute, int second) const {
    auto calendar = makeCalendar(zone_->prototype.get(), Date{0});
    if (!calendar) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    // The day is checked strictly at noon, which no daylight-saving gap holds; the time itself is
    // then set leniently so a gap gives the next valid time as everywhere else.
    calendar->clear();
    calendar->setLenient(false);
    calendar->set(year, month - 1, day, 12, 0, 0);
    calendar->getTime(status);
    if (U_FAILURE(status)) return std::nullopt;
    calendar->clear();
    calendar->setLenient(true);
    calendar->set(year, month - 1, day, hour, minute, second);
    const UDate millis = calendar->getTime(status);
    if (U_FAILURE(status)) return std::nullopt;
    return Date{millis / 1000.0};
}

} // namespace kobble::core
