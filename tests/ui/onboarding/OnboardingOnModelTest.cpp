/*
 * Runs the onboarding's view model against a real application model, with fakes only at the edges,
 * to check what the follow step does about loading teams and what choosing a screenshots folder
 * stores. The fake service keeps each request's callback until the test answers it, or fails it
 * before the request returns. The fake chooser answers at once. Two counters carry the checks: how
 * often the service was asked, and the view model's revision, which must stand still while the
 * step is idle.
 */
#include "app/fixtures/ModelFixture.hpp"
#include "app/scores/HouseholdSport.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "core/Uuid.hpp"
#include "ui/fixtures/FakeLanguageChoice.hpp"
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
    // Counts each request in asked, then either fails it on the spot or keeps its callback in
    // waiting, where a test answers it by calling it.
    struct Service final : app::Scores {
        std::vector<std::function<void(std::optional<app::ScoresReply>)>> waiting;
        bool configured = true;
        bool failsAtOnce = false; // as a refused connection does
        int asked = 0;
        bool listsTeams() const override { return configured; }
        void fetchTeams(const std::string&, std::function<void(std::optional<app::ScoresReply>)> done) override {
            ++asked;
            // Calls back before fetchTeams has returned, so the caller meets the failure while it
            // is still in the middle of asking. A load that starts another load from there would
            // show up in asked.
            if (failsAtOnce) return done(std::nullopt);
            waiting.push_back(std::move(done));
        }
    };
    struct Chooser final : app::FileChooser {
        // Starts out as a desktop without a chooser; a test that wants a folder puts the path here
        // before it asks.
        app::FileChosen answer = std::unexpected(app::FileChooserError::unavailable);
        void choose(const app::FileAsk&, std::function<void(app::FileChosen)> done) override { done(answer); }
    };
    // The order of these members matters: each one uses those above it, and they are destroyed in
    // reverse, so the views go first and the screen last.
    test::PanelOnScreen screen;
    std::shared_ptr<Service> scores = std::make_shared<Service>();
    std::shared_ptr<Chooser> chooser = std::make_shared<Chooser>();
    app::test::ModelFixture f;
    // The comma makes store run before make, and the reference binds to the model that make
    // returns. scores and chooser must already exist here, as they are handed over as its
    // services.
    app::AppModel& model = (f.store(0, std::nullopt, false), f.make({.scores = scores, .files = chooser}));
    app::HouseholdSport sport{model, model.services().scores};
    test::FakeLanguageChoice language;
    OnboardingViews views{screen.router, model, model.services(), sport, language};

    // The window on the follow step, online.
    void showFollowStep() {
        f.setSettings([](app::AppSettings& s) { s.connectionChosen = true; });
        OnboardingModel& onboarding = views.model();
        screen.router.door().open(app::windows::Onboarding{});
        // The screen's helpers look things up in this window, so it is set before the first of
        // them is used.
        screen.window = screen.router.window("onboarding");
        // The flow holds the user back until three pets are picked and, when online, until the
        // usage question is answered, so both are settled before the steps are walked.
        for (const char* id : {"tabs", "barnaby", "gerald"}) onboarding.flow().togglePick(id);
        onboarding.flow().setUsageAnswer(false);
        // The limit of 20 ends the loop should a step refuse to move on; the tests then fail on
        // their check of the step instead of hanging.
        for (int guard = 0; onboarding.step() != "follow" && guard < 20; ++guard) onboarding.next();
        screen.settle();
    }
    // Turns of the event loop with nothing happening, as an idle step has.
    void idle(int turns) {
        for (int i = 0; i < turns; ++i) QCoreApplication::processEvents();
        screen.settle();
    }
    // The follow step's notice once the step has settled; null when none shows.
    QQuickItem* settledNotice() {
        showFollowStep();
        // A few turns give the step time to ask for its teams and to show how that went.
        idle(5);
        QQuickItem* notice = screen.find("teamsProblem");
        return notice != nullptr && notice->isVisible() ? notice : nullptr;
    }
    // Closes the window and delivers its deferred deletion while the views and models it draws
    // from still exist; the members are destroyed after this body.
    ~OnModel() {
        screen.router.close("onboarding");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST(OnboardingOnModel, TheFollowStepListsALeaguesTeamsOnceTheyCome) {
    OnModel on;
    OnboardingModel& onboarding = on.views.model();
    on.f.setSettings([](app::AppSettings& s) { s.connectionChosen = true; });
    EXPECT_FALSE(onboarding.teams("PL", "")["loading"].toBool());
    // Drawing the step reads the teams, so a read that also asked for them would start a load with
    // each redraw. Only loadTeams may ask.
    EXPECT_EQ(on.scores->asked, 0) << "reading the teams never asks for them";
    onboarding.loadTeams("PL");
    QVariantMap shown = onboarding.teams("PL", "");
    EXPECT_TRUE(shown["loading"].toBool());
    ASSERT_EQ(on.scores->waiting.size(), 1u);
    onboarding.loadTeams("PL");
    EXPECT_EQ(on.scores->waiting.size(), 1u) << "asked once while it loads";

    const int before = onboarding.revision();
    // Answers the request by hand with two teams, which ends the loading state.
    on.scores->waiting[0](app::ScoresReply{
        200, R"({"teams":[{"id":"57","name":"Harbour City FC","short":"Harbour","tla":"HAR"},)"
             R"({"id":"61","name":"Hill Rovers","short":"Rovers","tla":"HIL"}]})"});
    QCoreApplication::sendPostedEvents();
    EXPECT_GT(onboarding.revision(), before) << "the step redraws";
    // "rov" keeps one of the two teams whatever the case of the letters, and the row carries the
    // short name "Rovers", not "Hill Rovers".
    shown = onboarding.teams("PL", "rov");
    EXPECT_FALSE(shown["loading"].toBool());
    ASSERT_EQ(shown["teams"].toList().size(), 1);
    EXPECT_EQ(shown["teams"].toList()[0].toMap()["name"].toString(), "Rovers");
    EXPECT_TRUE(onboarding.pickTeam("PL", "61"));
    EXPECT_EQ(onboarding.followedTeamNames(), "Rovers");
}

TEST(OnboardingOnModel, OfflineTheTeamsSayWhy) {
    OnModel on;
    // The connection counts as chosen, but the mode is offline: the step must explain itself
    // without sending a request, and offers no retry, since the same mode would stop that too.
    on.f.setSettings([](app::AppSettings& s) {
        s.connectionChosen = true;
        s.networkMode = app::NetworkMode::offline;
    });
    on.views.model().loadTeams("PL");
    const QVariantMap shown = on.views.model().teams("PL", "");
    EXPECT_EQ(shown["problem"].toString(), "Live scores need Online mode (Settings › Privacy).");
    EXPECT_FALSE(shown["canRetry"].toBool());
    EXPECT_TRUE(on.scores->waiting.empty());
}

// A load that fails at once used to redraw the step, whose redraw loaded again: a core held at
// full use for as long as the step showed, and every click and key queued behind it.
TEST(OnboardingOnModel, AFailedLoadIsAskedOnceAndTheIdleStepStaysStill) {
    OnModel on;
    on.scores->failsAtOnce = true;
    QQuickItem* problem = on.settledNotice();
    ASSERT_EQ(on.views.model().step(), "follow");
    // Taken once the failure has been shown. Fifty idle turns later both this and the number of
    // requests must be the same, which a redraw that loads again would break.
    const int settled = on.views.model().revision();
    on.idle(50);
    EXPECT_EQ(on.views.model().revision(), settled) << "nothing changed, nothing redrawn";
    EXPECT_EQ(on.scores->asked, 1) << "the league shown is asked for once";
    ASSERT_NE(problem, nullptr);
    EXPECT_EQ(problem->property("text").toString(), "The teams can't load right now. Check your connection and try again.");

    ASSERT_TRUE(on.screen.click("noticeRetry", Qt::LeftButton, problem)) << "the notice offers to try again";
    on.idle(5);
    EXPECT_EQ(on.scores->asked, 2);
    // The retry itself may raise the revision, so the quiet period after it is measured from a new
    // starting value.
    const int again = on.views.model().revision();
    on.idle(50);
    EXPECT_EQ(on.views.model().revision(), again) << "still again after the second try";
    EXPECT_EQ(on.scores->asked, 2);
    on.screen.keep("onboarding-follow-failed");
}

TEST(OnboardingOnModel, WithoutAServiceTheFollowStepSaysSoAndAsksNothing) {
    OnModel on;
    // Set before the step opens, because the number of requests is checked from its first moment
    // on. A service that lists no teams must not be asked even once.
    on.scores->configured = false;
    QQuickItem* problem = on.settledNotice();
    ASSERT_EQ(on.views.model().step(), "follow");
    EXPECT_EQ(on.scores->asked, 0);
    ASSERT_NE(problem, nullptr);
    EXPECT_EQ(problem->property("text").toString(), QString::fromUtf8(app::ScoreTeams::unservedText))
        << "not a connection to check";
    EXPECT_FALSE(on.screen.find("noticeRetry", problem)) << "trying again cannot help";
    on.screen.keep("onboarding-follow-unserved");
}

TEST(OnboardingOnModel, TheScreenshotsFolderComesFromTheChooserOrTheStepSaysWhyNot) {
    OnModel on;
    OnboardingModel& onboarding = on.views.model();
    // The chooser's starting answer is an error, so a notice appears and the setting stays unset.
    onboarding.pickScreenshotsFolder();
    EXPECT_NE(onboarding.folderNotice(), "") << "no chooser on this desktop";
    EXPECT_FALSE(on.model.settings().screenshotsFolder);

    // The random part keeps runs from sharing a folder. The last part, "Shots", is what the
    // settings are expected to hold afterwards, rather than the whole path.
    const auto folder = std::filesystem::temp_directory_path() / ("kobble-onboarding-" + core::Uuid::random().text()) / "Shots";
    std::filesystem::create_directories(folder);
    on.chooser->answer = folder.string();
    onboarding.pickScreenshotsFolder();
    EXPECT_EQ(onboarding.folderNotice(), "");
    EXPECT_EQ(on.model.settings().screenshotsFolder, "Shots");
    EXPECT_EQ(onboarding.value("screenshotsFolder").toString(), "Shots");
    // With an error code the removal doesn't throw, so a failed clean-up can't fail the test.
    // Removing the parent takes "Shots" along with it.
    std::error_code ignored;
    std::filesystem::remove_all(folder.parent_path(), ignored);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
