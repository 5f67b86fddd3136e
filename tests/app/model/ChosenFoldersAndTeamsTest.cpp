/*
 * Folder choices and team loading are tested on a model whose chooser, signal sources and scores
 * service are scripted. A chosen folder takes two paths: its full path is kept as a bookmark and
 * handed to the sources, while its last name goes into the settings or a helper's options.
 * Cancelling, failing or giving something that is no folder must leave both untouched. Team
 * loading goes through the model's own scores service, and only when online.
 */
#include "app/fixtures/ModelFakes.hpp"
#include "app/scores/HouseholdSport.hpp"
#include "core/Uuid.hpp"
#include "signals/SourceConfig.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kobble::app::KOBBLE_TEST_UNIT {

using test::ModelFixture;

// The desktop's chooser, answering what the test scripted, and the sources as they were told.
struct Desktop {
    // Keeps the configurations in the order they arrive, so told.back() is what the sources
    // currently work with.
    struct Sources final : test::ScriptedHub {
        std::vector<signals::SourceConfig> told;
        void setNeeded(signals::SignalKinds, const signals::SourceConfig& config) override { told.push_back(config); }
    };
    struct Service final : Scores {
        std::vector<std::string> asked;
        std::optional<ScoresReply> reply;
        bool listsTeams() const override { return true; }
        void fetchTeams(const std::string& league, std::function<void(std::optional<ScoresReply>)> done) override {
            asked.push_back(league);
            // Answers within the call, so tests can check the result right after load() returns.
            done(reply);
        }
    };
    std::shared_ptr<test::ScriptedChooser> chooser = std::make_shared<test::ScriptedChooser>();
    std::shared_ptr<Sources> sources = std::make_shared<Sources>();
    std::shared_ptr<Service> scores = std::make_shared<Service>();
    ModelFixture f;
    // The random part keeps runs at the same time, or leftovers of an earlier one, from sharing a
    // folder.
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("kobble-shots-" + core::Uuid::random().text());

    Desktop() {
        std::filesystem::create_directories(folder / "Shots");
        f.store(3);
        f.make({.hub = sources, .scores = scores, .files = chooser});
    }
    ~Desktop() {
        // This overload reports a failure instead of throwing, which a destructor must not do.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::optional<std::string> kept() const {
        const auto bookmark = f.db->bookmarks().of(ChosenFolders::screenshotsBookmark);
        // A failed read and a missing bookmark both come back as nothing. The bytes of a bookmark
        // are the plain text of the path.
        if (!bookmark || !*bookmark) return std::nullopt;
        return std::string((*bookmark)->begin(), (*bookmark)->end());
    }
    // Picks the folder as the onboarding does: the name of what comes back goes into the settings.
    std::optional<FileChosen> pick() {
        // Stays empty if the callback never runs, which is different from an answer that holds no
        // path.
        std::optional<FileChosen> chosen;
        f.model->folders().pickScreenshotsFolder("/home/ada/Desktop", [&](FileChosen answer) {
            chosen = answer;
            // Two checks are needed: the first fails when the chooser reported an error, the
            // second when the user cancelled. Only then is there a path, of which ".../Shots"
            // gives "Shots".
            if (answer && *answer)
                f.setSettings([&](AppSettings& s) { s.screenshotsFolder = std::filesystem::path(**answer).filename().string(); });
        });
        return chosen;
    }
};

TEST(AppModelFolders, AChosenScreenshotsFolderIsWatchedByItsPath) {
    Desktop d;
    const std::string shots = (d.folder / "Shots").string();
    // The slash at the end must be dropped, since filename() of a path ending in one is empty and
    // no name would reach the settings.
    d.chooser->answer = shots + "/";
    EXPECT_EQ(d.pick(), FileChosen(shots));
    ASSERT_EQ(d.chooser->asked.size(), 1u);
    EXPECT_EQ(d.chooser->asked[0].kind, FileAsk::Kind::folder);
    EXPECT_EQ(d.chooser->asked[0].acceptLabel, "Watch for screenshots");
    EXPECT_EQ(d.chooser->asked[0].startFolder, "/home/ada/Desktop");
    EXPECT_EQ(d.kept(), shots);
    ASSERT_FALSE(d.sources->told.empty());
    EXPECT_EQ(d.sources->told.back().screenshotsBookmark, shots);

    // Another folder of the same name: the settings do not change, the source still follows.
    std::filesystem::create_directories(d.folder / "elsewhere" / "Shots");
    const std::string other = (d.folder / "elsewhere" / "Shots").string();
    // Both folders are called "Shots", so the name in the settings stays equal. The sources must
    // be told because the path changed, not because the settings did.
    d.chooser->answer = other;
    EXPECT_EQ(d.pick(), FileChosen(other));
    EXPECT_EQ(d.sources->told.back().screenshotsBookmark, other);
}

TEST(AppModelFolders, ACancelledChoiceOrAPathThatIsNoFolderKeepsWhatWas) {
    const FileChosen unavailable = std::unexpected(FileChooserError::unavailable);
    struct Case {
        const char* what;
        std::function<FileChosen(const std::filesystem::path&)> answer;
        // What the caller gets back. A chooser error is passed on as it is, while a path that is
        // no existing absolute folder looks the same as a cancelled choice.
        FileChosen handedOn;
    };
    const Case cases[] = {
        {"cancelled", [](const auto&) { return FileChosen(std::nullopt); }, FileChosen(std::nullopt)},
        {"no chooser", [&](const auto&) { return unavailable; }, unavailable},
        {"gone", [](const auto& folder) { return FileChosen((folder / "gone").string()); }, FileChosen(std::nullopt)},
        {"relative", [](const auto&) { return FileChosen(std::string("Shots")); }, FileChosen(std::nullopt)},
    };
    for (const Case& c : cases) {
        // A new desktop for each case, so nothing kept by one can hide a failure in the next.
        Desktop d;
        d.chooser->answer = c.answer(d.folder);
        EXPECT_EQ(d.pick(), c.handedOn) << c.what;
        EXPECT_EQ(d.kept(), std::nullopt) << c.what;
        EXPECT_FALSE(d.f.model->settings().screenshotsFolder) << c.what;
    }
}

TEST(AppModelFolders, StoppingTheScreenshotsFolderForgetsItsPathAndItsName) {
    Desktop d;
    d.chooser->answer = (d.folder / "Shots").string();
    // This only shows that the callback ran, since a cancelled choice would pass too. The settings
    // are checked next for that reason.
    ASSERT_TRUE(d.pick());
    ASSERT_TRUE(d.f.model->settings().screenshotsFolder);
    d.f.model->folders().clearScreenshotsFolder();
    EXPECT_EQ(d.kept(), std::nullopt) << "the path is no longer kept";
    EXPECT_FALSE(d.f.model->settings().screenshotsFolder);
    ASSERT_FALSE(d.sources->told.empty());
    EXPECT_EQ(d.sources->told.back().screenshotsBookmark, std::nullopt) << "the source stops watching";
}

// A chooser still open when the model goes: its answer then keeps no folder and tells no one.
TEST(AppModelFolders, AnAnswerOnceTheModelIsGoneKeepsNothing) {
    // Holds on to the callback instead of answering, so the test can answer after the model has
    // been destroyed.
    struct OpenChooser final : FileChooser {
        std::function<void(FileChosen)> waiting;
        void choose(const FileAsk&, std::function<void(FileChosen)> done) override { waiting = std::move(done); }
    };
    const auto chooser = std::make_shared<OpenChooser>();
    ModelFixture f;
    f.store(1);
    f.make({.files = chooser});
    bool told = false;
    f.model->folders().pickExportFolder([&told] { told = true; });
    ASSERT_TRUE(chooser->waiting);
    f.model.reset();
    // The folder exists and would be accepted otherwise, so only the missing model can be why
    // nothing is kept.
    chooser->waiting(std::filesystem::temp_directory_path().string());
    EXPECT_FALSE(told);
    const auto kept = f.db->bookmarks().of(ChosenFolders::exportBookmark);
    // First that the read worked, then that it found no bookmark.
    ASSERT_TRUE(kept);
    EXPECT_FALSE(*kept);
}

TEST(HouseholdSport, TeamsLoadFromTheModelsScoresServiceOnlyOnline) {
    Desktop d;
    d.scores->reply = ScoresReply{200, R"({"teams":[{"id":"57","name":"Harbour City FC","short":"Harbour","tla":"HAR"}]})"};
    // The service comes from the model, so it is the same fake whose requests are counted below.
    HouseholdSport sport(*d.f.model, d.f.model->services().scores);
    std::optional<ScoreTeamsLoad> ended;
    // The callback is still run when offline, but the service must not be asked.
    sport.teams.load("PL", false, [&](ScoreTeamsLoad load) { ended = load; });
    EXPECT_EQ(ended, ScoreTeamsLoad::offline) << "no connection chosen yet";
    EXPECT_TRUE(d.scores->asked.empty());

    d.f.setSettings([](AppSettings& s) { s.connectionChosen = true; });
    // The same league again: the offline result must not be remembered as an answer. This time
    // exactly one request goes out.
    sport.teams.load("PL", false, [&](ScoreTeamsLoad load) { ended = load; });
    EXPECT_EQ(ended, ScoreTeamsLoad::loaded);
    EXPECT_EQ(d.scores->asked, std::vector<std::string>{"PL"});
    ASSERT_EQ(sport.teams.of("PL").teams.size(), 1u);
    EXPECT_FALSE(sport.teams.problem());
}

} // namespace kobble::app::KOBBLE_TEST_UNIT
