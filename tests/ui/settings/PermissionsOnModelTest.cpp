/*
 * Checks the permission states that the settings surroundings report on a real model. Whatever
 * access the signal hub has found for downloads and contacts must come through unchanged, while
 * location has to match the model's own answer and calendar is always granted.
 */
#include "app/fixtures/ModelFixture.hpp"
#include "app/packs/ContentPacks.hpp"
#include "ui/fixtures/DesktopLessSettings.hpp"
#include "ui/fixtures/FakeBackups.hpp"

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

// The Privacy tab's downloads and contacts are what their sources found, not "Allowed" because
// no permission guards them here; the location stays the portal's answer.
TEST(PermissionsOnModel, DownloadsAndContactsAreWhatTheirSourcesFound) {
    using enum signals::PermissionStatus;
    for (const auto found : {notDetermined, granted, denied}) {
        app::test::ModelFixture f;
        f.store(1);
        // Both are set before the model is made, and each pass uses a new fixture so that no
        // finding carries over.
        f.hub->now.downloadsAccess = found;
        f.hub->now.contactsAccess = found;
        app::AppModel& model = f.make();
        const app::ContentPacks packs;
        test::FakeBackups backups;
        const auto states = test::DesktopLessSettings(model, packs, backups).permissions();
        const auto of = [&](app::PermissionNeed need) {
            // The states are a list of pairs, searched by need. A need missing from it gives
            // `nullopt`, which fails the comparisons with a status below instead of reading past
            // the end.
            const auto state = std::ranges::find(states, need, &std::pair<app::PermissionNeed, signals::PermissionStatus>::first);
            return state == states.end() ? std::optional<signals::PermissionStatus>() : state->second;
        };
        const std::string said(core::enumId(found));
        EXPECT_EQ(of(app::PermissionNeed::downloads), found) << said;
        EXPECT_EQ(of(app::PermissionNeed::contacts), found) << said;
        EXPECT_EQ(of(app::PermissionNeed::location), model.permissionStatus(app::PermissionNeed::location)) << said;
        EXPECT_EQ(of(app::PermissionNeed::calendar), granted) << "linked feeds, which nothing guards";
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
