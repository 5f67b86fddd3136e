#include "helpers/plans/CalendarFeed.hpp"

#include "core/text/Ascii.hpp"
#include "core/text/Url.hpp"
#include "helpers/links/HttpsAddress.hpp"
#include "helpers/links/ZidaLink.hpp"
#include "helpers/options/TextCuts.hpp"

#include <libical/ical.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <map>
#include <memory>
#include <set>

namespace kobble::helpers {

namespace {

using Refusal = CalendarFeed::Refusal;

constexpr std::size_t maxUidLength = 200;
constexpr int maxTitle = 120;
constexpr int maxCourse = 60;
constexpr std::size_t maxAddressLength = 2048;
constexpr std::size_t maxDepth = 16; // a calendar, an event and its alarm nest three deep

struct FreeComponent {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, FreeComponent>;

std::string_view withoutBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// libical frees a component tree recursively, so a file nesting components tens of thousands
// deep could exhaust a worker's stack; no calendar program nests more than a few. An END closes
// only the component it names, so this never counts shallower than libical nests.
bool nestsTooDeep(std::string_view text) {
    std::vector<std::string_view> open;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find_first_of("\r\n", at), text.size());
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view name = line.substr(0, std::min(line.find(';'), colon));
        const std::string_view component = withoutBlanks(line.substr(colon + 1));
        if (core::sameIgnoringAsciiCase(name, "begin")) {
            open.push_back(component);
            if (open.size() > maxDepth) return true;
        } else if (core::sameIgnoringAsciiCase(name, "end") && !open.empty() &&
                   core::sameIgnoringAsciiCase(open.back(), component)) {
            open.pop_back();
        }
    }
    return false;
}

bool hasLineBreak(std::string_view text) {
    for (const std::string_view mark : {"\n", "\v", "\f", "\r", "\u0085", "\u2028", "\u2029"})
        if (text.find(mark) != std::string_view::npos) return true;
    return false;
}

std::size_t scalarCount(std::string_view text) {
    return std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

// Every VEVENT of every calendar in the file, in file order.
std::vector<icalcomponent*> eventsOf(icalcomponent* root) {
    std::vector<icalcomponent*> calendars;
    if (icalcomponent_isa(root) == ICAL_VCALENDAR_COMPONENT) {
        calendars.push_back(root);
    } else {
        for (auto* c = icalcomponent_get_first_component(root, ICAL_VCALENDAR_COMPONENT); c != nullptr;
             c = icalcomponent_get_next_component(root, ICAL_VCALENDAR_COMPONENT))
            calendars.push_back(c);
    }
    std::vector<icalcomponent*> events;
    for (auto* calendar : calendars)
        for (auto* e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); e != nullptr;
             e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT))
            events.push_back(e);
    return events;
}

std::string uidOf(icalcomponent* event) {
    const char* uid = icalcomponent_get_uid(event);
    return uid != nullptr ? uid : "";
}

// libical drops a property it cannot read and leaves an error note naming it in its place.
bool droppedProperty(icalcomponent* event, std::string_view name) {
    const std::string mark = " in " + std::string(name) + " property";
    for (auto* note = icalcomponent_get_first_property(event, ICAL_XLICERROR_PROPERTY); note != nullptr;
         note = icalcomponent_get_next_property(event, ICAL_XLICERROR_PROPERTY)) {
        const char* text = icalproperty_get_xlicerror(note);
        if (text != nullptr && std::string_view(text).find(mark) != std::string_view::npos) return true;
    }
    return false;
}

// A rule that repeats every few seconds or minutes would flood a school plan; no school or
// course calendar needs one.
bool absurdRecurrence(icalcomponent* event) {
    if (droppedProperty(event, "RRULE")) return true;
    for (auto* rule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY); rule != nullptr;
         rule = icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY)) {
        const icalrecurrencetype recurrence = icalproperty_get_rrule(rule);
        if (recurrence.freq == ICAL_NO_RECURRENCE || recurrence.freq == ICAL_SECONDLY_RECURRENCE ||
            recurrence.freq == ICAL_MINUTELY_RECURRENCE || recurrence.interval < 1)
            return true;
    }
    return false;
}

// Calendars by zone name, made once per file.
class Zones {
public:
    explicit Zones(const core::Calendar& user) : user_(user) {}

    const core::Calendar& of(const char* zoneId) {
        if (zoneId == nullptr) return user_;
        auto found = known_.find(zoneId);
        if (found == known_.end()) found = known_.emplace(zoneId, core::Calendar::inTimeZone(zoneId)).first;
        return found->second ? *found->second : user_;
    }

private:
    const core::Calendar& user_;
    std::map<std::string, std::optional<core::Calendar>, std::less<>> known_;
};

// Most feeds write their times in UTC, which needs no calendar: a large feed's thousands of
// starts are read without making a calendar for each.
std::optional<core::Date> utcStart(const icaltimetype& t) {
    using namespace std::chrono;
    const year_month_day day{year{t.year}, month{static_cast<unsigned>(t.month)}, std::chrono::day{static_cast<unsigned>(t.day)}};
    if (!day.ok()) return std::nullopt;
    const auto since1970 = sys_days{day}.time_since_epoch() + hours{t.hour} + minutes{t.minute} + seconds{t.second};
    return core::Date::fromSeconds(static_cast<double>(duration_cast<seconds>(since1970).count()));
}

// A date alone is due at the end of that day; a time in UTC, in its named zone, or else in the
// user's zone. None when the event has no start, or one that libical could not read (it drops the
// property then) or that names no real moment: such an event is skipped, and the rest are read.
std::optional<core::Date> startOf(icalcomponent* event, Zones& zones) {
    icalproperty* start = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    if (start == nullptr) return std::nullopt;
    const icaltimetype t = icalproperty_get_dtstart(start);
    if (icaltime_is_null_time(t)) return std::nullopt;
    if (t.is_date) return zones.of(nullptr).date(t.year, t.month, t.day, 23, 59, 0);
    if (t.hour > 23 || t.minute > 59 || t.second > 60) return std::nullopt;
    if (icaltime_is_utc(t) && t.year >= 1) return utcStart(t);
    const icalparameter* zone = icalproperty_get_first_parameter(start, ICAL_TZID_PARAMETER);
    const char* zoneId = icaltime_is_utc(t) ? "UTC" : zone != nullptr ? icalparameter_get_tzid(zone) : nullptr;
    return zones.of(zoneId).date(t.year, t.month, t.day, t.hour, t.minute, t.second);
}

std::optional<std::string> cleaned(const char* text, int max) {
    if (text == nullptr) return std::nullopt;
    // A line break inside a title reads as a space; other control characters go.
    std::string spaced(text);
    std::ranges::replace_if(spaced, [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return ZidaLink::clean(spaced, max);
}

// The first non-empty category, for calendars that file an event's course there.
std::optional<std::string> firstCategory(icalcomponent* event) {
    for (auto* p = icalcomponent_get_first_property(event, ICAL_CATEGORIES_PROPERTY); p != nullptr;
         p = icalcomponent_get_next_property(event, ICAL_CATEGORIES_PROPERTY)) {
        const char* value = icalproperty_get_categories(p);
        std::string_view rest = value != nullptr ? value : "";
        while (!rest.empty()) {
            const auto comma = std::min(rest.find(','), rest.size());
            if (auto piece = cleaned(std::string(rest.substr(0, comma)).c_str(), maxCourse)) return piece;
            rest.remove_prefix(std::min(comma + 1, rest.size()));
        }
    }
    return std::nullopt;
}

std::optional<std::string> linkOf(icalcomponent* event) {
    auto* url = icalcomponent_get_first_property(event, ICAL_URL_PROPERTY);
    const char* value = url != nullptr ? icalproperty_get_url(url) : nullptr;
    return value != nullptr ? ZidaLink::httpsLink(trimBlanks(value)) : std::nullopt;
}

bool cancelled(icalcomponent* event) {
    auto* status = icalcomponent_get_first_property(event, ICAL_STATUS_PROPERTY);
    const char* value = status != nullptr ? icalproperty_get_value_as_string(status) : nullptr;
    return value != nullptr && upperText(value) == "CANCELLED";
}

struct Reading {
    CalendarFeed::Kind kind;
    core::Date now;
    std::set<std::string, std::less<>> seen;
};

// `due` is the event's start, none when it has none that can be read.
std::optional<CalendarFeed::Item> itemOf(icalcomponent* event, std::optional<core::Date> due, Reading& reading) {
    using Kind = CalendarFeed::Kind;
    const std::string uid = uidOf(event);
    if (uid.empty() || uid.size() > maxUidLength) return std::nullopt;
    const char* summary = icalcomponent_get_summary(event);
    if (summary == nullptr) return std::nullopt;
    if (!due) return std::nullopt;
    if (reading.kind == Kind::canvas && !uid.starts_with("event-assignment-")) return std::nullopt;
    if (reading.kind == Kind::calendar &&
        (icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY) != nullptr || cancelled(event)))
        return std::nullopt;
    if (!reading.seen.insert(uid).second) return std::nullopt;
    if (due->since(reading.now) < -CalendarFeed::lookBack || due->since(reading.now) > CalendarFeed::lookAhead)
        return std::nullopt;

    auto [title, course] = CalendarFeed::split(cleaned(summary, INT_MAX).value_or(""));
    if (reading.kind == Kind::calendar) {
        if (title.size() > 7 && lowerText(std::string_view(title).substr(title.size() - 7)) == " is due")
            title = trimBlanks(std::string_view(title).substr(0, title.size() - 7));
        if (!course) course = firstCategory(event);
    }
    auto shown = ZidaLink::clean(title, maxTitle);
    if (!shown) return std::nullopt;
    return CalendarFeed::Item{
        .uid = uid, .title = std::move(*shown), .course = std::move(course), .due = *due, .link = linkOf(event)};
}

} // namespace

std::expected<std::string, CalendarFeed::AddressProblem> CalendarFeed::address(std::string_view text) {
    using Problem = AddressProblem;
    std::string trimmed = trimWhite(text);
    if (scalarCount(trimmed) > maxAddressLength) return std::unexpected(Problem::tooLong);
    if (hasLineBreak(trimmed)) return std::unexpected(Problem::unreadable);
    if (core::startsIgnoringAsciiCase(trimmed, "webcals://")) trimmed.replace(0, 10, "https://");
    else if (core::startsIgnoringAsciiCase(trimmed, "webcal://")) trimmed.replace(0, 9, "https://");
    const auto url = core::Url::read(trimmed, core::Url::Reading::loose);
    if (!url) return std::unexpected(Problem::unreadable);
    if (url->scheme == "file" ||
        (url->scheme.empty() && (trimmed.starts_with('/') || trimmed.starts_with('~'))))
        return std::unexpected(Problem::localFile);
    if (url->scheme == "http") return std::unexpected(Problem::insecure);
    if (url->scheme != "https") return std::unexpected(Problem::notHttps);
    if (!url->authority || url->host.find('.') == std::string::npos)
        return std::unexpected(Problem::bareHost);
    if (url->hasUserInfo) return std::unexpected(Problem::userName);
    // Kept as typed but for the fragment, which the server never sees.
    auto address = httpsAddress(std::string_view(trimmed).substr(0, trimmed.find('#')));
    if (!address) return std::unexpected(Problem::unreadable);
    return *std::move(address);
}

CalendarFeed::Kind CalendarFeed::detect(std::string_view url, std::string_view text) {
    if (lowerText(core::Url::read(url, core::Url::Reading::loose).value_or(core::Url{}).path).find("/feeds/calendars/") != std::string::npos) return Kind::canvas;
    return text.find("UID:event-assignment-") != std::string_view::npos ? Kind::canvas : Kind::calendar;
}

CalendarFeed::Split CalendarFeed::split(std::string_view title) {
    std::string trimmed = trimBlanks(title);
    const auto open = trimmed.rfind('[');
    if (!trimmed.ends_with(']') || open == std::string::npos) return {std::move(trimmed), std::nullopt};
    std::string head = trimBlanks(std::string_view(trimmed).substr(0, open));
    if (head.empty()) return {std::move(trimmed), std::nullopt};
    const auto course = ZidaLink::clean(std::string_view(trimmed).substr(open + 1, trimmed.size() - open - 2), maxCourse);
    return {std::move(head), course};
}

std::expected<CalendarFeed::Parsed, Refusal> CalendarFeed::parse(std::string_view text, std::optional<Kind> kind,
                                                                 core::Date now, const core::Calendar& calendar) {
    const Kind resolved = kind.value_or(detect("", text));
    if (text.size() > maxBytes) return std::unexpected(Refusal{Refusal::Reason::tooLarge, {}});
    // A NUL would end libical's reading there and leave the rest of the file unread.
    if (text.find("BEGIN:VCALENDAR") == std::string_view::npos || text.find('\0') != std::string_view::npos)
        return std::unexpected(Refusal{Refusal::Reason::notCalendar, {}});
    if (nestsTooDeep(text)) return std::unexpected(Refusal{Refusal::Reason::notCalendar, {}});
    const Component root(icalparser_parse_string(std::string(text).c_str()));
    if (!root) return std::unexpected(Refusal{Refusal::Reason::notCalendar, {}});

    // The rules are checked before any item is taken, so a refused file gives nothing.
    const auto events = eventsOf(root.get());
    for (auto* event : events)
        if (absurdRecurrence(event))
            return std::unexpected(Refusal{Refusal::Reason::absurdRecurrence, uidOf(event)});

    Zones zones(calendar);
    Reading reading{.kind = resolved, .now = now, .seen = {}};
    Parsed parsed{.kind = resolved, .items = {}};
    for (std::size_t i = 0; i < events.size() && parsed.items.size() < maxItems; ++i)
        if (auto item = itemOf(events[i], startOf(events[i], zones), reading)) parsed.items.push_back(std::move(*item));
    std::ranges::stable_sort(parsed.items, {}, &Item::due);
    return parsed;
}

} // namespace kobble::helpers
