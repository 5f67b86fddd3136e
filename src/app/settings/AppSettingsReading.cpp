#include "app/settings/AppSettings.hpp"
#include "app/settings/KeyReader.hpp"
#include "app/settings/TomorrowTop3.hpp"
#include "app/shows/ShowLearning.hpp"
#include "core/codec/Json.hpp"

#include <algorithm>

// Reading a stored record: key by key, then the defaults that follow from other keys and the
// migrations of older records.
namespace kobble::app {

namespace {

// Flags added after onboarding existed: a user who finished onboarding has seen all of them.
constexpr bool AppSettings::*kOnboardingFlags[] = {
    &AppSettings::starterHidden,     &AppSettings::helperIntroShown, &AppSettings::welcomeShown,
    &AppSettings::holdIntroShown,    &AppSettings::homeLayoutChosen, &AppSettings::firstSurpriseDone,
    &AppSettings::firstEpisodeShown, &AppSettings::connectionChosen,
};

void applyDerivedDefaults(AppSettings& s, const KeyReport<AppSettings>& report) {
    for (auto flag : kOnboardingFlags) {
        if (report.keptDefault(flag)) s.*flag = s.onboardingDone;
    }
    if (report.keptDefault(&AppSettings::firstPingSent)) s.firstPingSent = s.lastUsagePing.has_value();
}

// Replay moments were once on by default; a record from before the move has them turned off once.
void moveReplayMoments(AppSettings& s, const KeyReport<AppSettings>& report) {
    const bool moved = !report.keptDefault(&AppSettings::offerMomentsMoved) && s.offerMomentsMoved;
    if (!moved) s.offerMoments = false;
    s.offerMomentsMoved = true;
}

// Version 1 had a household tile where the pet settings now are; version 2 could store an empty
// list meaning "the defaults". From version 3 an empty list is the user's choice.
void migratePinnedTiles(AppSettings& s, const KeyReport<AppSettings>& report) {
    const std::int64_t version = report.keptDefault(&AppSettings::homeTilesVersion) ? 1 : s.homeTilesVersion;
    if (version >= AppSettings::currentTilesVersion) return;
    if (version <= 1)
        std::ranges::replace(s.pinnedTiles, std::string("app-household"), std::string("app-petSettings"));
    if (s.pinnedTiles.empty()) s.pinnedTiles = AppSettings::defaultPinnedTiles();
    s.homeTilesVersion = AppSettings::currentTilesVersion;
}

} // namespace

} // namespace kobble::app

namespace kobble::core {

app::AppSettings JsonCodec<app::AppSettings>::decode(const Json& j) {
    app::AppSettings settings;
    const auto report = app::readKeys(j, settings, app::AppSettings::logCategory);
    app::applyDerivedDefaults(settings, report);
    app::moveReplayMoments(settings, report);
    settings.showtimeHour = std::clamp<std::int64_t>(settings.showtimeHour, 0, 23);
    settings.learnHistory = app::ShowLearning::bounded(settings.learnHistory);
    // The player takes a float: a stored 1e308 would overflow the conversion.
    settings.volume = std::clamp(settings.volume, 0.0, 1.0);
    settings.tomorrowTop3 = app::boundedTopThree(std::move(settings.tomorrowTop3));
    app::migratePinnedTiles(settings, report);
    return settings;
}

} // namespace kobble::core
