/*
 * The age answer and the pending permissions are tested on a model with a movable clock and fake
 * services. An age answer is kept as a birth month, so its status changes with the clock. Pending
 * permissions follow from the helpers switched on, the network mode, what the user dismissed and
 * the access the sources report. The permission tests share a fixture and change the reported
 * access between checks.
 */
#include "app/fixtures/ModelFakes.hpp"

#include "core/time/Calendar.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kobble::app::KOBBLE_TEST_UNIT {

using test::ModelFixture;

const core::Calendar kUtc = *core::Calendar::inTimeZone("UTC");

TEST(AppModelAge, TheFirstValidAnswerIsStoredAndAgesWithTime) {
    // One minute before April in UTC, so that advancing the clock by 60 seconds changes the month.
    const core::Date march2025 = *kUtc.date(2025, 3, 31, 23, 59);
    ModelFixture f(march2025);
    f.store(1);
    f.make();
    // April 2025 has not begun, so the answer is refused and not stored. The next one therefore
    // still counts as the first.
    EXPECT_EQ(f.model->answerAge(4, 2025, march2025), AgeGate::Status::notAnswered); // next month: not valid
    EXPECT_EQ(f.model->settings().ageAnswer, std::nullopt);

    // Born March 2012: 156 months in March 2025, 157 from April.
    EXPECT_EQ(f.model->answerAge(3, 2012, march2025), AgeGate::Status::tooYoung);
    EXPECT_EQ(f.model->answerAge(1, 1990, march2025), AgeGate::Status::tooYoung); // a later answer is ignored
    EXPECT_EQ(f.model->settings().ageAnswer->birthYear, 2012);
    // Nothing is answered again here: the status is worked out anew from the stored birth month,
    // which is now 157 months back.
    f.clock->advance(60);
    EXPECT_EQ(f.model->ageStatus(), AgeGate::Status::oldEnough);
    // Lets the pending save finish before the stored settings are read.
    f.settle();
    EXPECT_EQ(AppSettings::readStored(**f.db->values().get("settings")).ageAnswer,
              f.model->settings().ageAnswer);
}

// A model with one helper, "weather", that needs the rough location and is switched on. The fakes
// stay reachable so that tests can change the reported access and count the calls.
struct PermissionFixture : ModelFixture {
    std::shared_ptr<test::NotedHelpers> helpers = std::make_shared<test::NotedHelpers>();
    std::shared_ptr<test::NeededHub> needing = std::make_shared<test::NeededHub>();

    struct CountingShell : AppShell {
        int icons = 0;
        int locationPages = 0;
        void refreshStatusIcon() override { ++icons; }
        void openLocationSettings() override { ++locationPages; }
    };
    std::shared_ptr<CountingShell> shell = std::make_shared<CountingShell>();

    PermissionFixture() {
        store(1);
        content::HelperDefinition weather{.id = "weather"};
        weather.needs = "Rough location";
        // The content must hold the helper before make(), which builds the model from it.
        content = test::withHelpers(*content, {weather});
        make({.hub = needing, .helpers = helpers, .shell = shell});
        setSettings([](AppSettings& s) {
            s.connectionChosen = true;
            s.permissionsSkipped = {"calendar"};
        });
        helpers->on = {"weather"};
    }
};

TEST(AppModelPermissions, TheLocationWaitsUntilOnlineAndUngranted) {
    PermissionFixture f;
    // The calendar is never guarded here, so a skipped calendar is not pending.
    EXPECT_EQ(f.model->pendingPermissions(), std::vector<PermissionNeed>{PermissionNeed::location});
    f.needing->now.locationAccess = signals::PermissionStatus::granted;
    EXPECT_TRUE(f.model->pendingPermissions().empty());
    // Back to undecided first, so that the empty list below comes from being offline and not from
    // the grant.
    f.needing->now.locationAccess = signals::PermissionStatus::notDetermined;
    f.setSettings([](AppSettings& s) { s.networkMode = NetworkMode::offline; });
    EXPECT_TRUE(f.model->pendingPermissions().empty());
}

TEST(AppModelPermissions, TheLoopRedrawsTheIconWhenThePendingCountChanges) {
    PermissionFixture f;
    for (int i = 0; i < 10; ++i) f.model->secondTick();
    EXPECT_EQ(f.shell->icons, 1); // the first look always redraws
    f.needing->now.locationAccess = signals::PermissionStatus::granted;
    // The pending count falls from 1 to 0, which gives one more redraw over five ticks, not one
    // for each tick.
    for (int i = 0; i < 5; ++i) f.model->secondTick();
    EXPECT_EQ(f.shell->icons, 2);
}

TEST(AppModelPermissions, AskingDismissingAndARefusal) {
    PermissionFixture f;
    f.model->dismissPermission(PermissionNeed::location);
    EXPECT_TRUE(f.model->pendingPermissions().empty());
    EXPECT_TRUE(f.model->settings().permissionsDismissed.contains("location"));

    // Asking anyway brings it back and switches the waiting helpers on.
    const auto sourcesSet = f.needing->needed.size();
    f.model->requestPermission(PermissionNeed::location);
    EXPECT_EQ(f.helpers->turnedOnFor, std::vector<std::string>{"Rough location"});
    EXPECT_FALSE(f.model->settings().permissionsDismissed.contains("location"));
    EXPECT_EQ(f.needing->needed.size(), sourcesSet + 1);

    f.model->requestPermission(PermissionNeed::calendar);
    EXPECT_FALSE(f.model->settings().permissionsSkipped.contains("calendar"));

    // A refusal only opens the desktop's page; no setting changes.
    f.needing->now.locationAccess = signals::PermissionStatus::denied;
    // The whole settings are compared afterwards, so a change to any field would show.
    const AppSettings before = f.model->settings();
    f.model->requestPermission(PermissionNeed::location);
    EXPECT_EQ(f.shell->locationPages, 1);
    EXPECT_EQ(f.model->settings(), before);
    EXPECT_EQ(f.helpers->turnedOnFor.size(), 2u);
}

} // namespace kobble::app::KOBBLE_TEST_UNIT
