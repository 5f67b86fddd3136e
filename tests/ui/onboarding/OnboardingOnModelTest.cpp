#include "app/fixtures/ModelFixture.hpp"
#include "core/Uuid.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/onboarding/OnboardingViews.hpp"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <filesystem>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

// The onboarding's view model on a real application model, whose scores service and file chooser
// answer when the test says.
struct OnModel {
    struct Service final : app::Scores {
        std::vector<std::function<void(std::optional<app::ScoresReply>)>> waiting;
        void fetchTeams(const std::string&, std::function<void(std::optional<app::ScoresReply>)> done) override {
            waiting.push_back(std::move(done));
        }
    };
    struct Chooser final : app::FileChooser {
        app::FileChosen answer = std::unexpected(app::FileChooserError::unavailable);
        void choose(const app::FileAsk&, std::function<void(app::FileChosen)> done) override { done(answer); }
    };
    test::PanelOnScreen screen;
    std::shared_ptr<Service> scores = std::make_shared<Service>();
    std::shared_ptr<Chooser> chooser = std::make_shared<Chooser>();
    app::test::ModelFixture f;
    app::AppModel& model = (f.store(0, std::nullopt, false), f.make({.scores = scores, .files = chooser}));
    OnboardingViews views{screen.router, model, {}};
};

TEST(OnboardingOnModel, TheFollowStepListsALeaguesTeamsOnceTheyCome) {
    OnModel on;
    OnboardingModel& onboarding = on.views.model();
    on.f.setSettings([](app::AppSettings& s) { s.connectionChosen = true; });
    QVariantMap shown = onboarding.teams("PL", "");
    EXPECT_TRUE(shown["loading"].toBool());
    ASSERT_EQ(on.scores->waiting.size(), 1u);
    (void)onboarding.teams("PL", "");
    EXPECT_EQ(on.scores->waiting.size(), 1u) << "asked once while it loads";

    const int before = onboarding.revision();
    on.scores->waiting[0](app::ScoresReply{
        200, R"({"teams":[{"id":"57","name":"Harbour City FC","short":"Harbour","tla":"HAR"},)"
             R"({"id":"61","name":"Hill Rovers","short":"Rovers","tla":"HIL"}]})"});
    QCoreApplication::sendPostedEvents();
    EXPECT_GT(onboarding.revision(), before) << "the step redraws";
    shown = onboarding.teams("PL", "rov");
    EXPECT_FALSE(shown["loading"].toBool());
    ASSERT_EQ(shown["teams"].toList().size(), 1);
    EXPECT_EQ(shown["teams"].toList()[0].toMap()["name"].toString(), "Rovers");
    EXPECT_TRUE(onboarding.pickTeam("PL", "61"));
    EXPECT_EQ(onboarding.followedTeamNames(), "Rovers");
}

TEST(OnboardingOnModel, OfflineTheTeamsSayWhy) {
    OnModel on;
    on.f.setSettings([](app::AppSettings& s) {
        s.connectionChosen = true;
        s.networkMode = app::NetworkMode::offline;
    });
    const QVariantMap shown = on.views.model().teams("PL", "");
    EXPECT_EQ(shown["problem"].toString(), "Live scores need Online mode (Settings › Privacy).");
    EXPECT_TRUE(on.scores->waiting.empty());
}

TEST(OnboardingOnModel, TheScreenshotsFolderComesFromTheChooserOrTheStepSaysWhyNot) {
    OnModel on;
    OnboardingModel& onboarding = on.views.model();
    onboarding.pickScreenshotsFolder();
    EXPECT_NE(onboarding.folderNotice(), "") << "no chooser on this desktop";
    EXPECT_FALSE(on.model.settings().screenshotsFolder);

    const auto folder = std::filesystem::temp_directory_path() / ("kobble-onboarding-" + core::Uuid::random().text()) / "Shots";
    std::filesystem::create_directories(folder);
    on.chooser->answer = folder.string();
    onboarding.pickScreenshotsFolder();
    EXPECT_EQ(onboarding.folderNotice(), "");
    EXPECT_EQ(on.model.settings().screenshotsFolder, "Shots");
    EXPECT_EQ(onboarding.value("screenshotsFolder").toString(), "Shots");
    std::error_code ignored;
    std::filesystem::remove_all(folder.parent_path(), ignored);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
