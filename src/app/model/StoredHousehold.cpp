#include "app/model/StoredHousehold.hpp"

#include <string_view>

namespace kobble::app {

StoredHousehold StoredHousehold::read(const Opener& open) {
    StoredHousehold stored;
    auto failed = [&](std::string_view what, const auto& error) {
        stored.failure = std::string(what) + ": " + error.describe();
    };
    if (auto opened = open(); !opened) {
        failed("The household database could not be opened", opened.error());
    } else {
        stored.db = *std::move(opened);
    }
    if (!stored.db) return stored;
    auto household = stored.db->loadCheckedHousehold();
    if (!household) {
        failed("The household database failed its check", household.error());
        return stored;
    }
    stored.household = *std::move(household);
    auto settings = stored.db->value("settings");
    if (!settings) {
        failed("The settings could not be read", settings.error());
        return stored;
    }
    stored.settingsRead = true;
    stored.settings = *std::move(settings);
    if (auto episode = stored.db->latestEpisode(); !episode) {
        failed("The latest episode could not be read", episode.error());
    } else {
        stored.latestEpisode = *std::move(episode);
    }
    return stored;
}

} // namespace kobble::app
