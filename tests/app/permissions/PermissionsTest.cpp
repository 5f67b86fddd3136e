#include "app/permissions/Permissions.hpp"

#include <gtest/gtest.h>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

using N = PermissionNeed;

content::HelperDefinition helper(std::string id, std::optional<std::string> needs) {
    content::HelperDefinition definition;
    definition.id = std::move(id);
    definition.needs = std::move(needs);
    return definition;
}

struct Fixture {
    AppSettings settings;
    content::HelperCatalog helpers;
    std::set<std::string> on;
    bool online = true;
    bool recovery = false;
    bool quietDuringFocus = false;
    signals::PermissionStatus location = signals::PermissionStatus::notDetermined;

    Fixture() {
        settings.onboardingDone = true;
        helpers.helpers = {helper("weather", "Rough location"), helper("meeting", "Calendar"),
                           helper("downloads", "Downloads folder"), helper("battery", std::nullopt)};
    }

    std::vector<N> pending() const {
        return pendingPermissions(PermissionContext{
            .settings = settings,
            .storageRecoveryRequired = recovery,
            .online = online,
            .helpers = helpers,
            .helperOn = [this](const content::HelperDefinition& h) { return on.contains(h.id); },
            .quietDuringFocus = quietDuringFocus,
            .locationAccess = location});
    }
};

TEST(Permissions, OnlyTheLocationIsAskedForOnThisDesktop) {
    for (const N need : allPermissionNeeds)
        EXPECT_EQ(desktopAsks(need), need == N::location) << core::enumId(need);
    Fixture f;
    f.on = {"weather", "meeting", "downloads"};
    f.settings.permissionsSkipped = {"contacts", "reminders"};
    f.quietDuringFocus = true;
    // Calendars, files, contacts and do-not-disturb need no permission here.
    EXPECT_EQ(f.pending(), (std::vector<N>{N::location}));
    EXPECT_EQ(title(N::location), "Rough location");
}

TEST(Permissions, TheLocationIsPendingWhileWantedOnlineAndNotGranted) {
    Fixture f;
    EXPECT_TRUE(f.pending().empty()); // no helper wants it
    f.on = {"weather"};
    EXPECT_EQ(f.pending(), (std::vector<N>{N::location}));
    f.location = signals::PermissionStatus::denied;
    EXPECT_EQ(f.pending(), (std::vector<N>{N::location}));
    f.location = signals::PermissionStatus::granted;
    EXPECT_TRUE(f.pending().empty());
    f.location = signals::PermissionStatus::notDetermined;
    f.online = false;
    EXPECT_TRUE(f.pending().empty());
    f.online = true;
    f.settings.onboardingDone = false;
    EXPECT_TRUE(f.pending().empty());
    f.settings.onboardingDone = true;
    f.recovery = true;
    EXPECT_TRUE(f.pending().empty());
}

TEST(Permissions, SkippedDismissedAndAskedFor) {
    Fixture f;
    f.settings.permissionsSkipped = {"location"};
    EXPECT_EQ(f.pending(), (std::vector<N>{N::location})); // skipped in onboarding: still wanted
    f.settings.permissionsDismissed = {"location"};
    EXPECT_TRUE(f.pending().empty()); // both skipped and dismissed

    f.settings = dismissed(askedFor(f.settings, N::downloads), N::location);
    EXPECT_TRUE(f.settings.permissionsSkipped.empty());
    EXPECT_EQ(f.settings.permissionsDismissed, (std::set<std::string>{"location"}));

    f.on = {"weather"};
    EXPECT_TRUE(f.pending().empty());
    f.settings = undismissed(f.settings, N::location);
    EXPECT_EQ(f.pending(), (std::vector<N>{N::location}));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
