#include "ui/helpers/FlightTrips.hpp"

#include "content/text/Localization.hpp"
#include "core/Uuid.hpp"
#include "core/text/Graphemes.hpp"
#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"
#include "helpers/inputs/FlightTrip.hpp"
#include "helpers/lists/OptionList.hpp"
#include "ui/kit/Utf8.hpp"

#include <algorithm>

namespace kobble::ui {

namespace {

std::vector<helpers::FlightTrip> tripsIn(const helpers::HelperPreferences& prefs) {
    const auto options = prefs.setting("flight").options;
    const auto stored = options.find("trips");
    return helpers::FlightTrip::decode(stored == options.end() ? "[]" : stored->second);
}

// Trimmed of white space and line breaks at both ends.
std::string trimmed(std::string_view text) {
    constexpr std::string_view blank = " \t\r\n";
    const auto first = text.find_first_not_of(blank);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(blank) - first + 1));
}

} // namespace

QVariantMap FlightTrips::page() const {
    QVariantList rows;
    for (const helpers::FlightTrip& trip : tripsIn(port_.preferences()))
        rows.append(QVariantMap{{"id", qUtf8(trip.id.text())},
                                {"title", qUtf8(trip.who ? *trip.who + " · " + trip.number : trip.number)},
                                {"number", qUtf8(trip.number)},
                                {"day", qUtf8(port_.fullDate(trip.date).value_or(trip.date))}});
    const core::Date now = port_.now();
    const core::Calendar calendar = port_.calendar();
    const core::Date yesterday = calendar.addingDays(now, -1).value_or(now.adding(-86400));
    return {{"rows", rows},
            {"online", port_.online()},
            {"today", qUtf8(helpers::OptionList::day(now, calendar))},
            {"earliest", qUtf8(helpers::OptionList::day(yesterday, calendar))}};
}

QString FlightTrips::add(const QString& typed, const QString& day, const QString& who) {
    const auto number = helpers::FlightTrip::normalize(stdUtf8(typed), port_.now(), port_.calendar(), port_.locale);
    if (!number) return qUtf8(content::L("That doesn't look like a flight number. Try \"KQ 101\" or \"BA79\"."));
    const std::string date = stdUtf8(day);
    const std::string name = trimmed(stdUtf8(who));
    auto trips = tripsIn(port_.preferences());
    // A flight is followed once a day: the newer entry replaces the older.
    std::erase_if(trips, [&](const auto& trip) { return trip.number == *number && trip.date == date; });
    trips.push_back({.id = port_.newId(),
                     .number = *number,
                     .date = date,
                     .who = name.empty() ? std::nullopt : std::optional(core::firstGraphemes(name, whoLimit))});
    port_.save(helpers::FlightTrip::encode(trips));
    Q_EMIT stored();
    refresh();
    return {};
}

void FlightTrips::remove(const QString& id) {
    auto trips = tripsIn(port_.preferences());
    if (std::erase_if(trips, [&](const auto& trip) { return trip.id.text() == stdUtf8(id); }) == 0) return;
    port_.save(helpers::FlightTrip::encode(trips));
    Q_EMIT stored();
    refresh();
}

} // namespace kobble::ui

#include "moc_FlightTrips.cpp"
