/*
 * Turns the first followed flight now in the air into the island's model. Flights are tried in the
 * order given, and the first that passes both the status and the progress check ends the search.
 */
#include "app/helpers/FlightIsland.hpp"

#include "content/text/Localization.hpp"
#include "helpers/options/Format.hpp"

#include <algorithm>

namespace kobble::app {
namespace {

constexpr std::string_view kSkyBlue = "#0EA5E9";

} // namespace

std::optional<scene::NotchIslandModel> flightIsland(const std::vector<signals::FlightStatus>& flights, core::Date now,
                                                    std::optional<render::PetLook> pet) {
    for (const signals::FlightStatus& flight : flights) {
        if (flight.status != "departed" && flight.status != "enroute") continue;
        const auto progress = flight.progress(now);
        // Unknown progress and both ends are passed over: 0.4 is shown, while 0 and 1 are not.
        if (!progress || *progress <= 0 || *progress >= 1) continue;
        // Without an arrival time `now` stands in, which gives zero time left; a flight past its
        // arrival time is held at zero too.
        const double arrives = flight.arrival.best().value_or(now.secondsSince1970);
        const std::string left = helpers::Format::hours(std::max(arrives - now.secondsSince1970, 0.0));
        std::string route;
        for (const std::string* code : {&flight.departure.iata, &flight.arrival.iata}) {
            // An empty code is skipped, so the arrow stands only between two codes: "OSL" and
            // "BGO" give "OSL → BGO", "OSL" alone stays "OSL".
            if (code->empty()) continue;
            if (!route.empty()) route += " \u2192 ";
            route += *code;
        }
        // Moving `pet` inside the loop is sound because this return ends it.
        return scene::NotchIslandModel{
            .title = route.empty() ? flight.number : flight.number + " \u00B7 " + route,
            .detail = content::L("{hours} h to go", {{"hours", left}}),
            .symbol = "airplane",
            .progress = progress,
            .pet = std::move(pet),
            .mood = core::Mood::happy,
            .compact = left,
            .compactDetail = content::L("to land"),
            .accent = std::string(kSkyBlue),
        };
    }
    return std::nullopt;
}

} // namespace kobble::app
