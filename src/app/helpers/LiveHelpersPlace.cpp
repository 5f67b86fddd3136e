/*
 * Turns the place typed in the weather helper's options into the sources' place, and warns once
 * while the same unusable text stays.
 */
#include "app/helpers/LiveHelpers.hpp"

#include "app/helpers/UserPlace.hpp"
#include "core/Log.hpp"
#include "helpers/options/HelperOptions.hpp"

#include <utility>

namespace kobble::app {

// Written whether or not the weather helper is on: other helpers (the sunset) read the place too.
void LiveHelpers::placeConfig(signals::SourceConfig& config) const {
    const content::HelperDefinition* weather = centre_.catalog().helper("weather");
    if (!weather) return;
    const std::string text = helpers::HelperOptions(*weather, centre_.preferences().setting("weather").options).string("place");
    const auto place = readUserPlace(text);
    if (place) config.place = *place;
    if (place || place.error() == PlaceProblem::empty) {
        toldUnusablePlace_.clear();
        return;
    }
    // The exchange remembers the new text and returns the old one: a first "Berlin" differs from
    // the empty memory and is logged, a second equals it and stays silent. Clearing above lets it
    // be logged again later.
    if (std::exchange(toldUnusablePlace_, text) == text) return;
    core::log(core::LogLevel::warning, "helpers",
              "The weather's place is not a latitude and longitude like 52.5, 13.4; the desktop's location is "
              "asked instead.");
}

} // namespace kobble::app
