/*
 * Finds trips among the snapshot's calendar events and raises up to two alerts for each: one to
 * pack on the evening before and one to leave in time. A title is first judged by isTrip; its
 * train flag then decides how long before the start the user should leave. The two reminders are
 * tested independently, and each has its own key per event in the fired set, so one does not hold
 * back the other.
 */
#include "helpers/rules/travel/TravelRule.hpp"

#include "content/text/Localization.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/options/LocalDay.hpp"
#include "helpers/options/TextCuts.hpp"
#include "helpers/rules/ContextQueries.hpp"

#include <algorithm>
#include <memory>
#include <unicode/regex.h>

namespace kobble::helpers {

namespace {

constexpr double kTrainLead = 2'700;
constexpr double kEarlyBy = 1'800; // the leaving reminder may come this long before leaving time

// An airline code and one to four digits standing as a word: "BA 117", "U2123". Capitals only.
bool hasFlightCode(const std::string& title) {
    static const std::unique_ptr<icu::RegexPattern> pattern = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::RegexPattern> made(icu::RegexPattern::compile(
            icu::UnicodeString(u"\\b([A-Z]{2}|[A-Z][0-9]|[0-9][A-Z])\\s?[0-9]{1,4}\\b"), 0, status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    if (!pattern) return false;
    UErrorCode status = U_ZERO_ERROR;
    // The matcher refers to this string instead of copying it, so it must be a named variable that
    // outlives the matcher.
    const auto text = icu::UnicodeString::fromUTF8(title);
    std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(text, status));
    // The status is tested before the matcher is used, because a failed creation leaves nothing to
    // call, and again after the search, which can fail too.
    return U_SUCCESS(status) && matcher->find(status) && U_SUCCESS(status);
}

// Turns the "buffer" option into seconds; any text other than the two named here means two hours.
double leadFor(const std::string& buffer) {
    if (buffer == "1 hour") return 3'600;
    if (buffer == "3 hours") return 10'800;
    return 7'200;
}

} // namespace

// A trip word or the plane sign is enough alone. A flight code is weaker evidence, since other
// short codes look the same, so it needs a second hint: "BA 117 to Oslo" counts, a bare "BA 117"
// does not. The train flag does not make an event a trip; it is read for the lead time.
TravelRule::Trip TravelRule::isTrip(const signals::CalendarEvent& event, const std::vector<std::string>& keywords) {
    const std::string lower = lowerText(event.title);
    Trip found{.train = lower.contains("train")};
    if (std::ranges::any_of(keywords, [&](const std::string& word) { return lower.contains(word); })) {
        found.trip = true;
    } else if (event.title.contains("\u2708")) {
        found.trip = true;
    } else if (hasFlightCode(event.title)) {
        found.trip = lower.contains("flight") || event.title.contains("\u2192") || lower.contains(" to ");
    }
    return found;
}

std::vector<HelperAlert> TravelRule::evaluate(const HelperContext& context) {
    const std::vector<std::string> words = keywords(context, "keywords");
    const int evening = HelperOptions::parseTime(context.options.string("evening"));
    const double buffer = leadFor(context.options.string("buffer"));
    // May be empty, in which case the packing reminder is skipped and the leaving one still works.
    const auto tomorrow = context.calendar.addingDays(context.now, 1);
    std::vector<HelperAlert> alerts;
    for (const signals::CalendarEvent& event : context.snapshot.events) {
        if (event.isAllDay) continue;
        const Trip trip = isTrip(event, words);
        if (!trip.trip) continue;
        TextMap params{{"title", event.title}, {"time", context.time(event.start)}};

        // Compares calendar days, not a span of 24 hours: at 20:00, both 06:00 and 23:00 of the
        // next day count as tomorrow. The fired set is asked last, so the key is not touched while
        // another condition fails.
        if (tomorrow && LocalDay::of(event.start, context.calendar).key() == LocalDay::of(*tomorrow, context.calendar).key() &&
            context.minuteOfDay() >= evening && context.active(120) && fired_.once("pack-" + event.id)) {
            CardContent card = context.card(params);
            card.title = content::L("Pack tonight: {title}", params);
            card.body = content::L("Tomorrow at {time}", params);
            // A copy, because the leaving reminder below may still need the parameters without
            // this stage.
            TextMap shown = params;
            shown["stage"] = "pack";
            alerts.push_back(context.alert("travel-pack-" + event.id, Urgency::low, std::move(shown), 14'400,
                                           std::move(card), "helper.travel.pack"));
        }

        // A train has a fixed lead of 45 minutes, whatever the buffer option says. A flight at
        // 10:00 with a two-hour buffer means leaving at 08:00, so the reminder can come from 07:30
        // until the start.
        const core::Date leaving = event.start.adding(-(trip.train ? kTrainLead : buffer));
        // Leaving needs no one at the desk: the pet waits with the card.
        if (context.now >= leaving.adding(-kEarlyBy) && context.now < event.start && fired_.once("leave-" + event.id)) {
            params["leave"] = context.time(leaving);
            CardContent card = context.card(params);
            card.title = content::L("Leave by {leave}", params);
            card.body = content::L("{title} at {time}", params);
            params["stage"] = "leave";
            alerts.push_back(context.alert("travel-leave-" + event.id, Urgency::normal, std::move(params), 7'200,
                                           std::move(card), "helper.travel.leave"));
        }
    }
    return alerts;
}

} // namespace kobble::helpers
