/*
 * Compares each flight in the snapshot with what was told about it before and makes alerts for
 * what is new. A flight that has landed or taken off is dealt with ahead of the departure checks
 * and ends its turn there, so they do not see it. Steps told once are held in fired_; gates,
 * delays and the time of the last progress note have maps by flight id, because they can be told
 * more than once. The alerts of one flight take their texts from the one params map in its
 * FlightNews.
 */
#include "helpers/rules/travel/FlightRule.hpp"

#include "content/text/Localization.hpp"
#include "helpers/inputs/FlightTrip.hpp"
#include "helpers/options/Format.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/options/LocalDay.hpp"
#include "helpers/rules/RuleNumbers.hpp"

#include "core/time/ClockTexts.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace kobble::helpers {

namespace {

constexpr double kFlightNewsValid = 3'600;
constexpr int kLongestOffset = 18 * 60; // minutes: beyond this no zone exists

using signals::FlightStatus;

// One flight's news in one pass: the texts every alert of it is filled from.
struct FlightNews {
    // Borrowed for one turn of the loop; only params is the struct's own.
    const FlightStatus& flight;
    const HelperContext& context;
    TextMap params;
    std::vector<HelperAlert>& alerts;

    // stage serves as a params entry, as part of the alert id and as the end of the last argument.
    // The minute in the id keeps a second delay or gate change apart from an earlier one.
    void tell(const std::string& stage, Urgency urgency, const std::string& title, const std::string& body) {
        params["stage"] = stage;
        CardContent card = context.card(params);
        card.title = title;
        card.body = body;
        alerts.push_back(context.alert("flight-" + flight.id() + "-" + stage + "-" + minutesStamp(context.now),
                                       urgency, params, kFlightNewsValid, std::move(card), "helper.flight." + stage));
    }
    // Fills from params as they are now, so left, minutes or gate must be set before the text that
    // uses them.
    std::string text(std::string_view key) const { return content::L(key, params); }
};

// An unknown time counts as not passed.
bool hasPassed(std::optional<double> time, core::Date now) {
    return time && *time <= now.secondsSince1970;
}

} // namespace

std::string FlightRule::local(std::optional<double> time, std::optional<int> offset, const HelperContext& context) {
    if (!time) return {};
    if (!offset || std::abs(*offset) > kLongestOffset) return context.time(core::Date{*time});
    // The sign is split off first so that hours and minutes both come out positive: -210 gives
    // GMT-03:30.
    const int minutes = std::abs(*offset);
    const auto airport = core::Calendar::inTimeZone(
        fmt::format("GMT{}{:02}:{:02}", *offset < 0 ? '-' : '+', minutes / 60, minutes % 60));
    if (!airport) return context.time(core::Date{*time});
    return core::ClockTexts{.calendar = *airport, .locale = context.locale}.time(core::Date{*time});
}

std::vector<HelperAlert> FlightRule::evaluate(const HelperContext& context) {
    const std::vector<FlightTrip> trips = FlightTrip::decode(context.options.string("trips"));
    const core::Date now = context.now;
    std::vector<HelperAlert> alerts;
    for (const FlightStatus& flight : context.snapshot.flights) {
        const std::string id = flight.id();
        const auto trip = std::ranges::find_if(
            trips, [&](const FlightTrip& t) { return t.number == flight.number && t.date == flight.date; });
        const std::string who = trip != trips.end() && trip->who ? *trip->who : "";
        const auto& from = flight.departure;
        const auto& to = flight.arrival;
        FlightNews news{flight, context, {}, alerts};
        news.params = {
            {"number", who.empty() ? flight.number
                                   : content::L("{who}'s flight {number}", {{"who", who}, {"number", flight.number}})},
            {"flightNumber", flight.number},
            {"who", who},
            {"aircraft", flight.aircraft.value_or("")},
            {"from", from.city.empty() ? from.iata : from.city},
            {"to", to.city.empty() ? to.iata : to.city},
            {"fromCode", from.iata},
            {"toCode", to.iata},
            {"departs", local(from.best(), from.offset, context)},
            {"lands", local(to.best(), to.offset, context)},
            {"flight", id},
        };

        if (flight.status == "canceled" && fired_.once(id + "-canceled")) {
            news.tell("canceled", Urgency::urgent, news.text(content::LK("{number} was canceled")), news.text(content::LK("{from} → {to}")));
            continue;
        }
        if (flight.status == "diverted" && fired_.once(id + "-diverted")) {
            news.tell("diverted", Urgency::urgent, news.text(content::LK("{number} was diverted")),
                      news.text(content::LK("It won't land in {to} as planned")));
            continue;
        }
        if (flight.status == "landed" || flight.status == "arrived" || hasPassed(to.actual, now)) {
            // once() is asked inside the branch, so a landed flight ends its turn here even when
            // it was told before.
            if (fired_.once(id + "-landed"))
                news.tell("landed", Urgency::normal, news.text(content::LK("{number} landed in {to}")), news.text(content::LK("{lands} local time")));
            continue;
        }
        if (flight.status == "departed" || flight.status == "enroute" || hasPassed(from.actual, now)) {
            if (fired_.once(id + "-departed")) {
                news.tell("departed", Urgency::normal, news.text(content::LK("{number} took off")), news.text(content::LK("Lands in {to} at {lands}")));
                progressNoted_[id] = now.secondsSince1970;
                continue;
            }
            const auto progress = flight.progress(now);
            const auto noted = progressNoted_.find(id);
            // fired_ is kept across runs but this map is not, so after a restart a flight in the
            // air has no entry and counts as having waited long enough.
            const double since = noted == progressNoted_.end() ? std::numeric_limits<double>::infinity()
                                                               : now.secondsSince1970 - noted->second;
            if (progress && *progress > 0.1 && *progress < 0.92 && since >= 7'200 && context.active(120)) {
                progressNoted_[id] = now.secondsSince1970;
                // 5,000 s left rounds to 4,800 s, and 250 s would round to 0, so it becomes 60.
                // With no arrival time the result is 60 too.
                const double left = std::max(to.best().value_or(now.secondsSince1970) - now.secondsSince1970, 60.0);
                // To ten minutes, with its unit; a flight about to land still has a minute.
                news.params["left"] = Format::duration(std::max(std::round(left / 600) * 600, 60.0));
                news.params["percent"] = digits(rounded(*progress * 100));
                news.tell("enroute", Urgency::low, news.text(content::LK("{number}: {left} to {to}")),
                          news.text(content::LK("{percent}% of the way there")));
            }
            continue;
        }
        // Without a scheduled departure neither the delay nor the time left can be worked out, and
        // the gate and boarding news are passed over too.
        if (!from.scheduled) continue;
        const double scheduled = *from.scheduled;
        // Measured to the scheduled time, so a delay does not shift the windows below; it turns
        // negative once that time is past.
        const double ahead = scheduled - now.secondsSince1970;

        // Told from 18:00, minute 1080, and by calendar day rather than by hours ahead. fired_ is
        // asked last so that waiting for the user does not use up the key.
        if (const auto tomorrow = context.calendar.addingDays(now, 1);
            tomorrow && LocalDay::of(core::Date{scheduled}, context.calendar).key() == LocalDay::of(*tomorrow, context.calendar).key() &&
            context.minuteOfDay() >= 1080 && context.active(120) && fired_.once(id + "-tomorrow"))
            news.tell("tomorrow", Urgency::low, news.text(content::LK("{number} tomorrow at {departs}")), news.text(content::LK("{from} → {to}")));

        // More than 20 and up to 24 hours ahead; if the user is away for that whole stretch, the
        // notice is left out.
        if (ahead > 72'000 && ahead <= 86'400 && context.active(120) && fired_.once(id + "-checkin"))
            news.tell("checkin", Urgency::low, news.text(content::LK("Check-in for {number} is usually open now")),
                      news.text(content::LK("Departs {departs} from {from}")));

        if (from.revised) {
            const long long delay = truncated((*from.revised - scheduled) / 60);
            const auto told = delays_.find(id);
            const long long before = told == delays_.end() ? 0 : told->second;
            // A first delay is told from 15 minutes, a later one when it has grown by at least 10
            // since: after 20, 28 is silent and 30 is told. A shrinking delay is not told and
            // leaves the old value in place.
            if (delay >= 15 && delay - before >= 10) {
                delays_[id] = delay;
                news.params["minutes"] = digits(delay);
                news.tell("delayed", Urgency::normal, news.text(content::LK("{number} delayed {minutes} min")),
                          news.text(content::LK("Now departs {departs}")));
            }
        }

        if (from.gate && ahead < 21'600) {
            const auto known = gates_.find(id);
            if (known == gates_.end() || known->second != *from.gate) {
                // A missing entry makes this the first gate; the same gate seen again is silent.
                const bool change = known != gates_.end();
                gates_[id] = *from.gate;
                news.params["gate"] = *from.gate;
                news.params["terminal"] = from.terminal.value_or("");
                const std::string body = from.terminal ? content::L("Terminal {terminal}", {{"terminal", *from.terminal}})
                                                       : news.text(content::LK("Departs {departs}"));
                if (change)
                    news.tell("gateChange", Urgency::normal, news.text(content::LK("Gate change for {number}: now {gate}")), body);
                else
                    news.tell("gate", Urgency::normal, news.text(content::LK("{number}: gate {gate}")), body);
            }
        }

        if (flight.status == "boarding" && fired_.once(id + "-boarding")) {
            const std::string body = from.gate ? content::L("Gate {gate}", {{"gate", *from.gate}})
                                               : news.text(content::LK("Departs {departs}"));
            news.tell("boarding", Urgency::urgent, news.text(content::LK("{number} is boarding")), body);
        }
    }
    return alerts;
}

} // namespace kobble::helpers
