/*
 * Keeps the list of followed flights and describes it for the view. The trips live as one encoded
 * text in the "trips" option of the "flight" helper, not in this object: page() decodes it, while
 * add() and remove() decode it, change the list and write the whole text back through save().
 * After a successful write both emit `stored` and then refresh the view.
 */
#include "ui/helpers/FlightTrips.hpp"

#include "app/doors/HouseholdReads.hpp"
#include "app/doors/OnlineState.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/catalogs/helpers/HelperCatalog.hpp"
#include "content/text/Localization.hpp"
#include "core/Uuid.hpp"
#include "core/text/Graphemes.hpp"
#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"
#include "helpers/inputs/FlightTrip.hpp"
#include "helpers/lists/OptionList.hpp"
#include "helpers/prefs/HelperPreferences.hpp"
#include "ui/helpers/HelperSettingChange.hpp"
#include "ui/kit/Utf8.hpp"

#include <algorithm>

namespace kobble::ui {

namespace {

// The options are held in a local so that the iterator stays valid until the text is decoded. A
// missing option reads as "[]", an empty list.
std::vector<helpers::FlightTrip> tripsIn(const helpers::HelperPreferences& prefs) {
    const auto options = prefs.setting("flight").options;
    const auto stored = options.find("trips");
    return helpers::FlightTrip::decode(stored == options.end() ? "[]" : stored->second);
}

// Trimmed of white space and line breaks at both ends.
std::string trimmed(std::string_view text) {
    constexpr std::string_view blank = " \t\r\n";
    const auto first = text.find_first_not_of(blank);
    // Without this test a text of blanks alone would make substr throw, as npos lies beyond its
    // end.
    if (first == std::string_view::npos) return {};
    // For "  Ann \n" the first kept index is 2 and the last is 4, so 4 - 2 + 1 = 3 characters
    // remain.
    return std::string(text.substr(first, text.find_last_not_of(blank) - first + 1));
}

} // namespace

FlightTrips::FlightTrips(const app::Doors& doors, HelperWindowsSurroundings& surroundings, QObject* parent)
    : RevisionModel(parent), household_(doors.household), changes_(doors.changes), clock_(doors.clock), online_(doors.online),
      surroundings_(surroundings) {}

void FlightTrips::save(const std::string& trips, bool turnOn) {
    // A helper not released yet stays off whatever it is told.
    const auto* helper = household_.helperCatalog().helper("flight");
    const auto& prefs = household_.preferences();
    // Worked out before the change, from the preferences as they stand. A helper that is missing
    // from the catalogue, already on or waiting is left as it is, and no path here turns one off.
    const bool wake = turnOn && helper && !prefs.isOn(*helper) && !prefs.isWaiting(*helper);
    changeHelperSetting(household_, changes_, "flight", [&](helpers::HelperSetting& setting) {
        setting.options["trips"] = trips;
        if (wake) setting.on = true;
    });
}

QVariantMap FlightTrips::page() const {
    QVariantList rows;
    // A trip for Ann on KQ101 is titled "Ann · KQ101", one without a name just "KQ101". A date
    // that fullDate cannot put into words is shown as stored.
    for (const helpers::FlightTrip& trip : tripsIn(household_.preferences()))
        rows.append(QVariantMap{{"id", qUtf8(trip.id.text())},
                                {"title", qUtf8(trip.who ? *trip.who + " · " + trip.number : trip.number)},
                                {"number", qUtf8(trip.number)},
                                {"day", qUtf8(surroundings_.fullDate(trip.date).value_or(trip.date))}});
    // Read once, so "today" and "earliest" cannot fall on either side of midnight.
    const core::Date now = clock_.now();
    const core::Calendar calendar = clock_.calendar();
    // Goes back by the calendar, since a day can last 23 or 25 hours when the clocks change; 86400
    // seconds serve only if the calendar has no answer.
    const core::Date yesterday = calendar.addingDays(now, -1).value_or(now.adding(-86400));
    return {{"rows", rows},
            {"online", online_.online()},
            {"today", qUtf8(helpers::OptionList::day(now, calendar))},
            {"earliest", qUtf8(helpers::OptionList::day(yesterday, calendar))}};
}

// Returns the message to show, or an empty string once the trip is stored. A number that
// normalize() rejects ends the call before anything is read or written.
QString FlightTrips::add(const QString& typed, const QString& day, const QString& who) {
    const auto number = helpers::FlightTrip::normalize(stdUtf8(typed), clock_.now(), clock_.calendar(), surroundings_.locale());
    if (!number) return qUtf8(content::L("That doesn't look like a flight number. Try \"KQ 101\" or \"BA79\"."));
    const std::string date = stdUtf8(day);
    const std::string name = trimmed(stdUtf8(who));
    auto trips = tripsIn(household_.preferences());
    // A flight is followed once a day: the newer entry replaces the older.
    std::erase_if(trips, [&](const auto& trip) { return trip.number == *number && trip.date == date; });
    // The replacement gets a new id, goes to the end of the list and keeps nothing of the old
    // entry: adding the same flight and day again with a blank name drops the earlier name.
    trips.push_back({.id = surroundings_.newId(),
                     .number = *number,
                     .date = date,
                     .who = name.empty() ? std::nullopt : std::optional(core::firstGraphemes(name, whoLimit))});
    // Following a flight asks for its news: with the helper off nothing would fetch or tell it.
    save(helpers::FlightTrip::encode(trips), true);
    Q_EMIT stored();
    refresh();
    return {};
}

void FlightTrips::remove(const QString& id) {
    auto trips = tripsIn(household_.preferences());
    // An id that matches nothing ends here, with no write and no signal.
    if (std::erase_if(trips, [&](const auto& trip) { return trip.id.text() == stdUtf8(id); }) == 0) return;
    // Removing a trip must not wake a helper the user has turned off, hence false.
    save(helpers::FlightTrip::encode(trips), false);
    Q_EMIT stored();
    refresh();
}

} // namespace kobble::ui

#include "moc_FlightTrips.cpp"
