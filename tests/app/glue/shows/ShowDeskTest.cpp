/*
 * Checks how a request for a show by id becomes either a plan handed to the stage or a sentence
 * saying why not, and how past shows are told. Desk joins a brain fixture, a small catalogue and
 * FakeShows, and its start() passes them all to ShowDesk::start. A started show is read back from
 * the plans FakeShows kept; a refusal comes back as the unexpected side of the result.
 */
#include "app/glue/shows/ShowDesk.hpp"
#include "brain/fixtures/BrainFixture.hpp"
#include "brain/group/shows/ShowPlan.hpp"
#include "stage/hooks/ShowEngine.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

// A stage that takes or refuses every show, keeping what it was handed.
struct FakeShows final : stage::ShowEngine {
    std::optional<std::string> refusal;
    std::vector<brain::ShowPlan> played;
    std::vector<double> speeds;
    bool playShow(const brain::ShowPlan& plan, bool, double speed) override {
        // A refused show leaves nothing in either list, so played and speeds keep matching
        // positions.
        if (refusal) return false;
        played.push_back(plan);
        speeds.push_back(speed);
        return true;
    }
    std::optional<std::string> showRefusal() const override { return refusal; }
};

struct Desk {
    brain::testing::BrainFixture f;
    FakeShows stage;
    // A fixed seed makes the choices drawn from it the same in every run.
    core::PCG32 rng = core::PCG32::seeded(3, 9);
    content::ShowCatalog catalog = [] {
        content::ShowCatalog made;
        // The minimum cast of two is what the tests play on: one free pet is too few, two are just
        // enough.
        made.shows.push_back({.id = "race.desk", .name = "Desk Dash", .category = "game", .piece = "race", .minCast = 2});
        return made;
    }();
    std::expected<std::string, std::string> start(std::string_view id, double speed = 1,
                                                  const brain::ShowFacts& facts = {}) {
        return ShowDesk::start(f.brain.household, catalog, stage, rng, id, true, speed, facts);
    }
};

TEST(ShowDesk, ACastOfTheHouseholdsOwnFreePetsPutsTheShowOn) {
    Desk d;
    const auto a = d.f.add("Miso"), b = d.f.add("Pip"), stray = d.f.add("Stray"), boxed = d.f.add("Boxed");
    // The stray and the boxed pet are both in the household but may not be cast, which leaves Miso
    // and Pip to fill the two places.
    d.f.pet(stray).isStray = true;
    d.f.pet(boxed).status = brain::PetStatus{brain::petstatus::InBox{}};
    EXPECT_EQ(d.start("race.desk", 4), "Curtain up: Desk Dash!");
    ASSERT_EQ(d.stage.played.size(), 1u);
    const auto cast = d.stage.played[0].cast();
    // Compared as sets, because the order of the cast is not part of what is checked.
    EXPECT_EQ(std::set(cast.begin(), cast.end()), (std::set{a, b}));
    EXPECT_TRUE(d.stage.played[0].full);
    EXPECT_EQ(d.stage.speeds[0], 4);
    const brain::ShowFacts facts{.weather = "Sunny, 20°C", .meetings = 3};
    d.start("race.desk", 1, facts);
    EXPECT_EQ(d.stage.played.back().facts, facts) << "the day's facts travel with the plan";
}

TEST(ShowDesk, WhatStopsAShowIsSaidInWords) {
    Desk d;
    d.f.add("Miso");
    using Refused = std::unexpected<std::string>;
    EXPECT_EQ(d.start("race.desk"), Refused("Not enough of the pets are free to put on Desk Dash."));
    // With a second pet the cast is large enough, so the refusals from here on must have another
    // cause.
    d.f.add("Pip");
    d.catalog.shows.push_back(
        {.id = "quiz.desk", .name = "Desk Quiz", .category = "quiz", .piece = "quiz", .minCast = 2});
    EXPECT_EQ(d.start("opera.night"),
              Refused("There is no show by that name. The shows are: race.desk, quiz.desk."));
    // One value below the range, one above and NaN. NaN is false in every ordered comparison, so a
    // check that only asks whether the speed is too low or too high would let it through.
    for (const double speed : {0.1, 11.0, std::nan("")})
        EXPECT_EQ(d.start("race.desk", speed), Refused("The speed is a number from 0.25 to 10.")) << speed;
    // The stage gives its reason in a technical form, and only the kind of reason reaches the
    // user: details such as "300 pt" must not appear in the sentence.
    const std::pair<std::string, std::string> refusals[] = {
        {"busy: hidden [call], show false, surprise false, scene false, opp false", "The stage is busy; try again in a moment."},
        {"no stage: cast 0 of 2", "None of the show's cast is out on the desktop."},
        {"too narrow: 300 pt", "There is no floor wide enough for a show."}};
    for (const auto& [why, said] : refusals) {
        d.stage.refusal = why;
        EXPECT_EQ(d.start("race.desk"), Refused(said));
    }
    d.catalog.shows.clear();
    EXPECT_EQ(d.start("race.desk"), Refused("There is no show by that name.")) << "and no list of none";
    EXPECT_TRUE(d.stage.played.empty());
}

TEST(ShowDesk, TheLastFiveShowsAreToldNewestFirst) {
    Desk d;
    EXPECT_EQ(ShowDesk::recent(d.f.brain.household, d.catalog), "The pets have not put on a show yet.");
    const auto miso = d.f.add("Miso"), pip = d.f.add("Pip");
    brain::ShowLog log;
    // Odd days hold a show from the catalogue and even days one that is not in it, which is told
    // by its id. Of the seven records, days 7 to 3 are told and days 2 and 1 drop off.
    for (int day = 1; day <= 7; ++day) log.records.push_back({.show = day % 2 ? "race.desk" : "gone.show", .day = day, .winners = {}});
    // The third winner is no pet of the household, so it is left out and the line names Miso and
    // Pip only.
    log.records.back().winners = {miso, pip, core::Uuid::random()};
    d.f.brain.household.shows = log;
    EXPECT_EQ(ShowDesk::recent(d.f.brain.household, d.catalog),
              "Desk Dash, day 7: won by Miso, Pip\ngone.show, day 6\nDesk Dash, day 5\ngone.show, day 4\nDesk Dash, day 3");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
