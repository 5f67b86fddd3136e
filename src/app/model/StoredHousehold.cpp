/*
 * Gathers the stored household in a fixed order: open the database, check and load the household,
 * read the settings, then the latest episode. A failure ends the read and hands back what came
 * before it. The typed error is kept beside the log text, and the user's message is later chosen
 * from it.
 */
#include "app/model/StoredHousehold.hpp"

#include "app/model/AppModel.hpp"
#include "content/text/Localization.hpp"

#include <string_view>

namespace kobble::app {

StoredHousehold StoredHousehold::read(const Opener& open) {
    StoredHousehold stored;
    // Runs at most once in a read, since each failure is followed by a return; that keeps the
    // recorded failure the first one.
    auto failed = [&](std::string_view what, const persistence::StoreError& error) {
        stored.failure = std::string(what) + ": " + error.describe();
        stored.error = error;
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
    auto settings = stored.db->values().get("settings");
    if (!settings) {
        failed("The settings could not be read", settings.error());
        return stored;
    }
    // Tells settings that were read but never saved from settings that were not reached: the text
    // is empty in both cases.
    stored.settingsRead = true;
    stored.settings = *std::move(settings);
    if (auto episode = stored.db->episodes().latest(); !episode) {
        failed("The latest episode could not be read", episode.error());
    } else {
        stored.latestEpisode = *std::move(episode);
    }
    return stored;
}

std::string StoredHousehold::failureText() const {
    using Case = persistence::PersistenceError::Case;
    // Only these two refusals speak in their own words. Other refusals, and a call with no error
    // at all, go on to the general storage text.
    if (const auto* refused = error ? error->persistence() : nullptr;
        refused && (refused->kind == Case::emptyFile || refused->kind == Case::newerVersion)) {
        return refused->description();
    }
    if (const auto* database = error ? error->database() : nullptr; database && database->isCorrupt()) {
        return content::L("Your saved household file is damaged. Your data has been kept. Restore a backup or import "
                          "an export to recover it.");
    }
    return content::L(AppModel::storageFailureText);
}

} // namespace kobble::app
