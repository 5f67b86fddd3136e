#include "app/fixtures/ModelFixture.hpp"
#include "app/settings/AppSettings.hpp"
#include "app/shows/ShowNights.hpp"
#include "brain/fixtures/BrainFixture.hpp"
#include "brain/group/shows/ShowPlan.hpp"
#include "content/catalogs/story/ShowCatalog.hpp"
#include "helpers/alerts/HelperAlert.hpp"

#include <gtest/gtest.h>


namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

// One learning show: a quiz of sounds to name, whose rounds the planner draws.
content::ShowCatalog soundsNight() {
    content::JSONValue::Array sounds;
    for (const char* sound : {"a pop", "a boop", "a whoosh", "a honk", "a ding", "a buzz", "a drum", "a bell"})
        sounds.emplace_back(std::string(sound));
    content::ShowCatalog catalog;
    catalog.shows = {{.id = "learn.sounds", .name = "Ear School", .category = "learn", .piece = "quiz",
                      .variant = "sounds", .minCast = 2, .text = {{"sounds", content::JSONValue(std::move(sounds))}}}};
    return catalog;
}

// Three pets out on a Monday at noon (UTC), a learning show, a stage that plays what it is given
// unless told not to, and a note of what the show nights asked for.
struct Evening {
    brain::testing::BrainFixture f;
    AppSettings settings;
    content::ShowCatalog catalog = soundsNight();
    bool stagePlays = true;
    bool helperOn = true;
    std::vector<std::string> played;
    std::vector<helpers::HelperAlert> cards;
    std::vector<std::string> said;
    // "in" for each call of the pets at home onto the stage, "home" for each end of one.
    std::vector<std::string> calls;
    ShowNights nights{port(), core::PCG32::seeded(7, 11)};

    Evening() {
        f.add("Miso");
        f.add("Pip");
        f.add("Bo");
    }
    ShowNights::Port port() {
        return {.household = [this]() -> const brain::Household& { return f.brain.household; },
                .settings = [this]() -> const AppSettings& { return settings; },
                .store = [this](AppSettings stored) { settings = std::move(stored); },
                .catalog = [this]() -> const content::ShowCatalog& { return catalog; },
                .now = [this] { return f.brain.now(); },
                .calendar = [] { return *core::Calendar::inTimeZone("UTC"); },
                .switchedOn = [this] { return helperOn; },
                .facts = [] { return brain::ShowFacts{}; },
                .play = [this](const brain::ShowPlan& plan) {
                    if (stagePlays) played.push_back(plan.show.id);
                    return stagePlays;
                },
                .deliver = [this](const helpers::HelperAlert& alert) { cards.push_back(alert); },
                .speak = [this](const core::Uuid& pet, std::string_view line) {
                    said.push_back(f.pet(pet).name + ": " + std::string(line));
                },
                .callIn = [this](double seconds) {
                    EXPECT_EQ(seconds, ShowNights::callInSeconds);
                    calls.emplace_back("in");
                },
                .endCallIn = [this] { calls.emplace_back("home"); }};
    }
    void at(int hour, int minute = 0) {
        f.advance(brain::testing::BrainFixture::start.adding(((hour - 12) * 60 + minute) * 60.0).since(f.brain.now()));
        nights.showtimeTick();
    }
};

TEST(ShowNights, AtShowtimeOneCardAsksAndWatchPutsTheShowOn) {
    Evening e;
    e.at(12);
    ASSERT_TRUE(e.nights.nextShow());
    EXPECT_EQ(e.nights.nextShow()->around, brain::testing::BrainFixture::start.adding(7 * 3600));
    EXPECT_TRUE(e.cards.empty()) << "not yet";
    e.at(19);
    ASSERT_EQ(e.cards.size(), 1u);
    const helpers::HelperAlert card = e.cards[0];
    EXPECT_EQ(card.helper, "showtime");
    EXPECT_EQ(card.params.at("show"), e.nights.nextShow()->show);
    ASSERT_EQ(card.card.actions.size(), 2u);
    EXPECT_EQ(card.card.actions[0].id, "showWatch");
    EXPECT_EQ(card.card.actions[1].id, "showSkip");
    ASSERT_TRUE(e.nights.pendingShow());
    e.at(19, 5);
    EXPECT_EQ(e.cards.size(), 1u) << "one card an evening";

    EXPECT_TRUE(e.calls.empty());
    e.nights.showCardAction(card, "showWatch");
    EXPECT_EQ(e.played, std::vector<std::string>{card.params.at("show")});
    EXPECT_EQ(e.calls, std::vector<std::string>{"in"}) << "the pets at home come out for the show";
    EXPECT_FALSE(e.nights.pendingShow());
    EXPECT_EQ(e.settings.lastShowtimeDay, "2024-01-08");
    EXPECT_FALSE(e.nights.takePicks().empty()) << "a quiz plans its questions";
    EXPECT_TRUE(e.nights.takePicks().empty()) << "handed over once";
    e.at(19, 10);
    EXPECT_EQ(e.cards.size(), 1u);
    EXPECT_EQ(e.nights.nextShow()->around, brain::testing::BrainFixture::start.adding(31 * 3600)) << "tomorrow";
}

TEST(ShowNights, NotTonightWaitsForTheNextShowNightAndAPetSaysSo) {
    Evening e;
    e.at(19, 30);
    ASSERT_EQ(e.cards.size(), 1u);
    helpers::HelperAlert other = e.cards[0];
    other.params.clear();
    e.nights.showCardAction(other, "showSkip");
    EXPECT_TRUE(e.nights.pendingShow()) << "a card without a show changes nothing";
    e.nights.showCardAction(e.cards[0], "showSkip");
    EXPECT_FALSE(e.nights.pendingShow());
    EXPECT_EQ(e.settings.lastShowAt, e.f.brain.now());
    EXPECT_EQ(e.settings.lastShowtimeDay, "2024-01-08");
    ASSERT_EQ(e.said.size(), 1u);
    EXPECT_TRUE(e.said[0].ends_with(": show.later"));
    EXPECT_TRUE(e.played.empty());
    EXPECT_TRUE(e.calls.empty()) << "nobody is called out for a show that is skipped";
}

TEST(ShowNights, AnUnansweredCardLapsesAndASwitchedOffHelperOrABusyStageStartsNothing) {
    Evening e;
    e.at(19);
    ASSERT_TRUE(e.nights.pendingShow());
    e.at(21, 30);
    EXPECT_FALSE(e.nights.pendingShow()) << "the evening is over";
    EXPECT_EQ(e.cards.size(), 1u);

    Evening off;
    off.helperOn = false;
    off.at(19);
    EXPECT_TRUE(off.cards.empty()) << "the show night helper is switched off";
    EXPECT_FALSE(off.nights.nextShow());

    Evening busy;
    busy.stagePlays = false;
    busy.at(19);
    busy.nights.showCardAction(busy.cards[0], "showWatch");
    EXPECT_EQ(busy.settings.lastShowtimeDay, std::nullopt);
    EXPECT_TRUE(busy.nights.takePicks().empty());
    EXPECT_EQ(busy.calls, (std::vector<std::string>{"in", "home"})) << "called in for nothing, they go back";
}

TEST(ShowNights, TheNextShowNightIsWorkedOutAgainAtOnceWithoutACard) {
    Evening e;
    e.at(19);
    ASSERT_EQ(e.cards.size(), 1u);
    e.nights.showCardAction(e.cards[0], "showWatch");
    e.nights.updateNextShow();
    ASSERT_TRUE(e.nights.nextShow());
    EXPECT_EQ(e.nights.nextShow()->around, brain::testing::BrainFixture::start.adding(31 * 3600))
        << "tomorrow";
    EXPECT_EQ(e.cards.size(), 1u);

    e.helperOn = false;
    e.nights.updateNextShow();
    EXPECT_FALSE(e.nights.nextShow()) << "switched off, none is scheduled";
}

// The show a show night plans reads the day's headlines the helpers kept.
TEST(ShowNights, TheFactsOnTheModelHoldTheDaysHeadlines) {
    struct News final : Helpers {
        std::vector<std::string> dayHeadlines() const override { return {"Bees vote", "Tides run late"}; }
    };
    test::ModelFixture f;
    f.store(2);
    AppModel& model = f.make({.helpers = std::make_shared<News>()});
    model.start();
    f.settle();
    const ShowNights::Port port = ShowNights::portOf(model, [](const core::Uuid&, std::string_view) {});
    EXPECT_EQ(port.facts().headlines, (std::vector<std::string>{"Bees vote", "Tides run late"}));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
