/*
 * Sends ended shows to ShowGlue, through the stage's reports or by calling showEnded, and checks
 * what it does with them: an input for the brain, a cheer for a right pick, learning results in
 * the settings and a card about what was learned. ShowDesk is the rig the tests share; it holds
 * fake doors and surroundings that note what the glue asks for. Cheers and cards are asked for as
 * delayed jobs, so nothing is said or shown before a test calls runJobs(). The rig also notes how
 * many inputs the brain had at certain steps, which lets the last test check their order.
 */
#include "app/fixtures/FakeDoors.hpp"
#include "app/fixtures/FakeStageFeatureSurroundings.hpp"
#include "app/glue/shows/ShowGlue.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/fixtures/BrainFixture.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/BrainInput.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/catalogs/story/ShowCatalog.hpp"
#include "helpers/alerts/HelperAlert.hpp"
#include "persistence/database/AppDatabase.hpp"
#include "stage/shows/ShowReports.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

// Takes one digit only, 0 to 9: the last group has eleven zeros and needs exactly one more. With
// more digits the text is no longer a UUID in the standard form.
core::Uuid numbered(int n) { return *core::Uuid::parse("00000000-0000-0000-0000-00000000000" + std::to_string(n)); }

// The glue on the brain itself, with a learning quiz and a game in its catalogue; what it asked
// for later waits in `jobs` until the test runs it, and what it said and showed is noted.
struct ShowDesk {
    FakeDoors doors;
    // This and the other references below point into doors or around, so each of those two must be
    // declared ahead of the references into it.
    brain::testing::BrainFixture& f = doors.f;
    // Star is added before Pip, which makes Star the first pet out when a show has no winner.
    core::Uuid star = f.add("Star");
    core::Uuid pip = f.add("Pip");
    AppSettings& settings = doors.settings;
    FakeStageFeatureSurroundings around;
    std::vector<int>& picks = around.picks;
    std::vector<brain::BrainInput>& acted = doors.acted;
    std::vector<std::pair<double, std::function<void()>>>& jobs = around.jobs;
    int& callInsEnded = around.callInsEnded;
    // How many inputs had reached the brain as the picks were taken and as the next show night
    // was worked out, each time.
    std::vector<std::size_t> picksTaken;
    std::vector<std::size_t> nextShows;
    stage::StageReports reports;

    ShowDesk() {
        // The callback holds a pointer to this rig, so the rig has to stay where it was built
        // while the surroundings can still call it.
        around.noted = [this](std::string_view what) {
            (what == "picks" ? picksTaken : nextShows).push_back(acted.size());
        };
        // Inputs are carried out as well as noted, so a test can find the recorded show in the
        // household.
        doors.runInputs = true;
        // Each rig has a database of its own in memory, so kept() starts from an empty history.
        doors.database = *persistence::AppDatabase::inMemory();
        // Only the learning show has a "learned" text, the line that later appears on its card.
        f.editContent([](content::ContentBundle& content) {
            content.shows.shows = {{.id = "contest.bake", .name = "Bake Off", .category = "food", .piece = "contest"},
                                   {.id = "learn.bees", .name = "Buzz School", .category = "learn", .piece = "quiz",
                                    .text = {{"learned", content::JSONValue(std::string("Bees dance."))}}}};
        });
    }
    std::vector<double> waits() const {
        std::vector<double> seconds;
        for (const auto& job : jobs) seconds.push_back(job.first);
        return seconds;
    }
    void runJobs() {
        // Runs the jobs in the order they were asked for, whatever their delays, then empties the
        // list so that later checks see new jobs only.
        for (auto& job : jobs) job.second();
        jobs.clear();
    }
    // Who said what: "Name: key".
    std::vector<std::string> said() const {
        std::vector<std::string> lines;
        for (const auto& [pet, key] : doors.spoken) lines.push_back(f.pet(pet).name + ": " + key);
        return lines;
    }
    // The cards handed straight to the stage.
    std::vector<helpers::HelperAlert> shown() const {
        std::vector<helpers::HelperAlert> cards;
        for (const auto& [card, nearPet] : doors.cards) cards.push_back(card);
        return cards;
    }
    // The cards kept in the helpers' history.
    std::size_t kept() const { return doors.database->helpers().history(10).value().size(); }
};

TEST(ShowGlue, WhatTheStagePlayedIsRecordedAndAStoppedShowIsHandedOnToo) {
    ShowDesk d;
    {
        // The glue lives only within this block, so it is already destroyed when the last report
        // of the test is sent.
        ShowGlue glue(d.doors.doors(), d.around, d.reports);
        const brain::ShowOutcome won{.show = "contest.bake", .name = "Bake Off", .winners = {d.star}, .finished = true};
        d.reports.send(stage::report::ShowEnded{won});
        brain::ShowOutcome stopped = won;
        stopped.finished = false;
        stopped.winners.clear();
        d.reports.send(stage::report::ShowEnded{stopped});
        // Both ends reach the brain as inputs, but only the finished show is written to the
        // household's log, which is why one record is expected further down.
        ASSERT_EQ(d.acted.size(), 2u);
        EXPECT_EQ(d.acted[1], brain::BrainInput{brain::input::ShowPlayed{stopped}});
        EXPECT_EQ(d.callInsEnded, 2) << "the pets called in go home after either end";
        EXPECT_TRUE(d.jobs.empty()) << "no right pick to cheer, nothing learned";
    }
    ASSERT_TRUE(d.f.brain.household.shows);
    ASSERT_EQ(d.f.brain.household.shows->records.size(), 1u);
    EXPECT_EQ(d.f.brain.household.shows->records[0].winners, std::vector{d.star});
    d.reports.send(stage::report::ShowEnded{brain::ShowOutcome{.finished = true}});
    EXPECT_EQ(d.acted.size(), 2u) << "a glue that went hears nothing";
}

TEST(ShowGlue, ARightPickIsCheeredByTheWinnerElseTheFirstPetOut) {
    const struct {
        const char* what;
        std::vector<core::Uuid> winners;
        bool finished;
        std::optional<bool> youGotIt;
        std::vector<std::string> said;
    } rows[] = {
        {"no winner: the first pet out", {}, true, true, {"Star: show.youGotIt"}},
        {"the first winner", {numbered(2)}, true, true, {"Pip: show.youGotIt"}},
        {"a wrong pick", {}, true, false, {}},
        {"no pick", {}, true, std::nullopt, {}},
        {"cut short", {}, false, true, {}},
    };
    for (const auto& row : rows) {
        ShowDesk d;
        std::vector<core::Uuid> winners;
        for (const auto& winner : row.winners) winners.push_back(winner == numbered(2) ? d.pip : winner);
        ShowGlue glue(d.doors.doors(), d.around, d.reports);
        glue.showEnded({.show = "contest.bake", .winners = winners, .finished = row.finished, .youGotIt = row.youGotIt});
        // A cheer is one job 1.5 seconds ahead. The rows with nothing to say must not even ask for
        // a job.
        EXPECT_EQ(d.waits(), row.said.empty() ? std::vector<double>{} : std::vector<double>{1.5}) << row.what;
        EXPECT_TRUE(d.said().empty()) << "not before its time";
        d.runJobs();
        EXPECT_EQ(d.said(), row.said) << row.what;
    }
}

TEST(ShowGlue, ALearningQuizKeepsItsResultsAndAFinishedOneShowsWhatWasLearned) {
    ShowDesk d;
    ShowGlue glue(d.doors.doors(), d.around, d.reports);
    // Question 0 was answered wrongly and question 2 rightly. The card counts the answers, so it
    // says 1 of 2 although there are three picks.
    d.picks = {0, 2, -1};
    d.settings.learnHistory = {{"learn.bees#0", 2}};
    glue.showEnded({.show = "learn.bees", .finished = true, .answers = std::map<int, bool>{{0, false}, {2, true}}});
    // The answers are filed under show id, "#" and question number. A wrong answer takes the
    // stored 2 down to 0, and a right one puts a new entry straight at 2.
    EXPECT_EQ(d.settings.learnHistory, (std::map<std::string, std::int64_t>{{"learn.bees#0", 0}, {"learn.bees#2", 2}}));
    EXPECT_EQ(d.waits(), std::vector<double>{3});
    EXPECT_TRUE(d.shown().empty());
    d.runJobs();
    ASSERT_EQ(d.shown().size(), 1u);
    // The same card goes two ways, to the stage and into the helpers' history, so one is expected
    // in each.
    EXPECT_EQ(d.kept(), 1u);
    const helpers::HelperAlert card = d.shown()[0];
    EXPECT_EQ(card.helper, "showtime");
    EXPECT_TRUE(card.dedupeKey.starts_with("learned-learn.bees-"));
    EXPECT_EQ(card.urgency, helpers::Urgency::low);
    // The card is good for ten minutes from its creation.
    EXPECT_EQ(card.validUntil.since(card.createdAt), 600);
    EXPECT_EQ(card.card.body, "You got 1 of 2.\n\u2022 Bees dance.");

    glue.showEnded({.show = "learn.bees", .finished = false, .answers = std::map<int, bool>{{1, true}}});
    EXPECT_EQ(d.settings.learnHistory.at("learn.bees#1"), 2) << "cut short: the questions answered";
    EXPECT_TRUE(d.jobs.empty()) << "a show cut short gets no card";
    glue.showEnded({.show = "learn.gone", .finished = true});
    EXPECT_TRUE(d.jobs.empty()) << "a show no longer in the catalogue teaches nothing";
    // Three calls to showEnded, three inputs: being cut short or missing from the catalogue does
    // not keep a show from the brain.
    EXPECT_EQ(d.acted.size(), 3u) << "but every show reaches the brain";
}

// Whatever show ends, its planned questions are taken, so a later show never reads them, and the
// next show night is worked out again once the brain has the show.
TEST(ShowGlue, EveryShowEndTakesThePlannedQuestionsAndWorksOutTheNextShowNight) {
    // One finished game, one learning quiz cut short and one show the catalogue does not know: the
    // ends at which the glue could stop early and skip a step.
    for (const brain::ShowOutcome& outcome : {brain::ShowOutcome{.show = "contest.bake", .finished = true},
                                              brain::ShowOutcome{.show = "learn.bees"},
                                              brain::ShowOutcome{.show = "learn.gone", .finished = true}}) {
        ShowDesk d;
        d.picks = {1};
        ShowGlue glue(d.doors.doors(), d.around, d.reports);
        d.reports.send(stage::report::ShowEnded{outcome});
        // The number is how many inputs the brain had at that moment, and the single entry means
        // the step ran once. So the picks are taken at 0 inputs, and the next show night is worked
        // out at 1.
        EXPECT_EQ(d.picksTaken, std::vector<std::size_t>{0}) << outcome.show << ": before the brain hears";
        EXPECT_EQ(d.nextShows, std::vector<std::size_t>{1}) << outcome.show << ": once the brain has it";
        EXPECT_EQ(d.acted.size(), 1u) << outcome.show;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
