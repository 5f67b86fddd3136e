/*
 * Plays through whole show evenings: a tick of the clock offers a card, the answer starts or skips
 * the show, and the next night is scheduled. Fakes stand in for the stage, the cast and the
 * helpers and record what was asked of them, while the settings show what is remembered. Most of
 * the state sits in one fixture whose clock moves by hand and ticks the show nights after each
 * move. The last test runs on a real model instead, to see the headlines reach the stage.
 */
#include "app/fixtures/FakeDoors.hpp"
#include "app/fixtures/ModelFixture.hpp"
#include "app/glue/cast/CastPresence.hpp"
#include "app/helpers/Helpers.hpp"
#include "app/settings/AppSettings.hpp"
#include "app/shows/ShowNights.hpp"
#include "brain/group/shows/ShowPlan.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/catalogs/story/ShowCatalog.hpp"
#include "helpers/alerts/HelperAlert.hpp"
#include "stage/hooks/ShowEngine.hpp"

#include <gtest/gtest.h>


namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

// One learning show: a quiz of sounds to name, whose rounds the planner draws.
content::ShowCatalog soundsNight() {
    // The list holds more sounds than the two pets a show needs, giving the planner something to
    // draw from.
    content::JSONValue::Array sounds;
    for (const char* sound : {"a pop", "a boop", "a whoosh", "a honk", "a ding", "a buzz", "a drum", "a bell"})
        sounds.emplace_back(std::string(sound));
    content::ShowCatalog catalog;
    catalog.shows = {{.id = "learn.sounds", .name = "Ear School", .category = "learn", .piece = "quiz",
                      .variant = "sounds", .minCast = 2, .text = {{"sounds", content::JSONValue(std::move(sounds))}}}};
    return catalog;
}

// A show engine that plays what it is given unless told not to.
struct ShowStage final : stage::ShowEngine {
    bool plays = true;
    std::vector<std::string> played;
    std::vector<brain::ShowFacts> facts; // of each show it was given
    // The facts are noted even when the show is refused, but the id only when it is accepted, so
    // an empty list of played shows does not mean that the stage was never asked.
    bool playShow(const brain::ShowPlan& plan, bool, double) override {
        facts.push_back(plan.facts);
        if (plays) played.push_back(plan.show.id);
        return plays;
    }
};

// "in" for each call of the pets at home onto the stage, "home" for each end of one.
struct Calls final : CastPresence {
    std::vector<std::string> calls;
    std::vector<brain::Pet> onStageZida() const override { return {}; }
    stage::StagePet stagePet(const brain::Pet& pet) const override { return {.id = pet.id, .name = pet.name}; }
    void callEveryoneIn(double seconds) override {
        // The duration is checked right here on each call, which lets the log hold plain words.
        EXPECT_EQ(seconds, ShowNights::callInSeconds);
        calls.emplace_back("in");
    }
    void endCallIn() override { calls.emplace_back("home"); }
};

// The show night helper on or off; no other helper is.
struct Showtime final : Helpers {
    // A reference, not a copy: flipping the flag in the fixture switches the helper at once. The
    // flag must therefore outlive this object.
    const bool& helperOn;
    explicit Showtime(const bool& on) : helperOn(on) {}
    bool isOn(std::string_view helper) const override { return helperOn && helper == "showtime"; }
};

// Three pets out on a Monday at noon (UTC), a learning show, a stage that plays what it is given
// unless told not to, and a note of what the show nights asked for.
struct Evening {
    test::FakeDoors doors;
    ShowStage stage;
    Calls cast;
    // Declared before the helpers, which are built with a reference to it.
    bool helperOn = true;
    Service<Helpers> helpers{std::make_shared<Showtime>(helperOn)};
    // Comes last because it is built from the doors, helpers and cast above, and it is destroyed
    // before them. The fixed seed makes the draws repeat from run to run.
    ShowNights nights{doors.doors(), helpers, cast, core::PCG32::seeded(7, 11)};

    Evening() {
        doors.f.editContent([](content::ContentBundle& content) { content.shows = soundsNight(); });
        doors.stageHooks.install(stage);
        doors.f.add("Miso");
        doors.f.add("Pip");
        doors.f.add("Bo");
    }
    std::vector<helpers::HelperAlert> cards() const {
        std::vector<helpers::HelperAlert> cards;
        for (const auto& [alert, nearPet] : doors.cards) cards.push_back(alert);
        return cards;
    }
    // Gives each line as "name: key", looking the pet up in the household, so the speaker must
    // still be there.
    std::vector<std::string> said() const {
        std::vector<std::string> said;
        for (const auto& [pet, key] : doors.spoken) said.push_back(doors.f.brain.household.pet(pet)->name + ": " + key);
        return said;
    }
    // Takes a time of day, not a duration. The clock starts at noon, so 19:05 is 7 * 60 + 5 = 425
    // minutes, or 25500 seconds, after the start, and the clock advances by whatever is still
    // missing. Calls should go forwards in time. The tick follows at once, as nothing else here
    // makes the show nights look at the clock.
    void at(int hour, int minute = 0) {
        doors.f.advance(brain::testing::BrainFixture::start.adding(((hour - 12) * 60 + minute) * 60.0).since(doors.f.brain.now()));
        nights.showtimeTick();
    }
};

TEST(ShowNights, AtShowtimeOneCardAsksAndWatchPutsTheShowOn) {
    Evening e;
    e.at(12);
    ASSERT_TRUE(e.nights.nextShow());
    // Seven hours after noon is 19:00.
    EXPECT_EQ(e.nights.nextShow()->around, brain::testing::BrainFixture::start.adding(7 * 3600));
    EXPECT_TRUE(e.cards().empty()) << "not yet";
    e.at(19);
    ASSERT_EQ(e.cards().size(), 1u);
    const helpers::HelperAlert card = e.cards()[0];
    EXPECT_EQ(card.helper, "showtime");
    EXPECT_EQ(card.params.at("show"), e.nights.nextShow()->show);
    ASSERT_EQ(card.card.actions.size(), 2u);
    EXPECT_EQ(card.card.actions[0].id, "showWatch");
    EXPECT_EQ(card.card.actions[1].id, "showSkip");
    ASSERT_TRUE(e.nights.pendingShow());
    // The card is still unanswered, and a further tick within the evening must not offer it again.
    e.at(19, 5);
    EXPECT_EQ(e.cards().size(), 1u) << "one card an evening";

    // Offering the card disturbs nobody; the pets are called only once the answer is to watch.
    EXPECT_TRUE(e.cast.calls.empty());
    e.nights.showCardAction(card, "showWatch");
    EXPECT_EQ(e.stage.played, std::vector<std::string>{card.params.at("show")});
    EXPECT_EQ(e.cast.calls, std::vector<std::string>{"in"}) << "the pets at home come out for the show";
    EXPECT_FALSE(e.nights.pendingShow());
    EXPECT_EQ(e.doors.settings.lastShowtimeDay, "2024-01-08");
    // Taking the picks also clears them, so the second call finds none and one show's questions
    // can't be counted twice.
    EXPECT_FALSE(e.nights.takePicks().empty()) << "a quiz plans its questions";
    EXPECT_TRUE(e.nights.takePicks().empty()) << "handed over once";
    e.at(19, 10);
    EXPECT_EQ(e.cards().size(), 1u);
    // 31 hours after noon is 24 + 7, that is 19:00 the next day, although 19:10 is still within
    // tonight's evening.
    EXPECT_EQ(e.nights.nextShow()->around, brain::testing::BrainFixture::start.adding(31 * 3600)) << "tomorrow";
}

TEST(ShowNights, NotTonightWaitsForTheNextShowNightAndAPetSaysSo) {
    Evening e;
    // The first tick comes half an hour late and still brings the card, since the evening lasts
    // until 21:30.
    e.at(19, 30);
    ASSERT_EQ(e.cards().size(), 1u);
    helpers::HelperAlert other = e.cards()[0];
    // Without its parameters the card names no show, so even a valid action id must leave the
    // pending one alone.
    other.params.clear();
    e.nights.showCardAction(other, "showSkip");
    EXPECT_TRUE(e.nights.pendingShow()) << "a card without a show changes nothing";
    e.nights.showCardAction(e.cards()[0], "showSkip");
    EXPECT_FALSE(e.nights.pendingShow());
    EXPECT_EQ(e.doors.settings.lastShowAt, e.doors.f.brain.now());
    EXPECT_EQ(e.doors.settings.lastShowtimeDay, "2024-01-08");
    ASSERT_EQ(e.said().size(), 1u);
    // Only the end is compared, which leaves open which of the three pets speaks.
    EXPECT_TRUE(e.said()[0].ends_with(": show.later"));
    EXPECT_TRUE(e.stage.played.empty());
    EXPECT_TRUE(e.cast.calls.empty()) << "nobody is called out for a show that is skipped";
}

TEST(ShowNights, AnUnansweredCardLapsesAndASwitchedOffHelperOrABusyStageStartsNothing) {
    Evening e;
    e.at(19);
    ASSERT_TRUE(e.nights.pendingShow());
    // This tick both drops the pending show and holds back a new card, as the count below
    // confirms.
    e.at(21, 30);
    EXPECT_FALSE(e.nights.pendingShow()) << "the evening is over";
    EXPECT_EQ(e.cards().size(), 1u);

    Evening off;
    off.helperOn = false;
    off.at(19);
    EXPECT_TRUE(off.cards().empty()) << "the show night helper is switched off";
    EXPECT_FALSE(off.nights.nextShow());

    Evening busy;
    busy.stage.plays = false;
    busy.at(19);
    busy.nights.showCardAction(busy.cards()[0], "showWatch");
    // A refused show leaves no day behind and no picks, so the evening does not count as used.
    EXPECT_EQ(busy.doors.settings.lastShowtimeDay, std::nullopt);
    EXPECT_TRUE(busy.nights.takePicks().empty());
    // The pets are called in before the stage has agreed, so a refusal has to be followed by
    // sending them home.
    EXPECT_EQ(busy.cast.calls, (std::vector<std::string>{"in", "home"})) << "called in for nothing, they go back";
}

TEST(ShowNights, TheNextShowNightIsWorkedOutAgainAtOnceWithoutACard) {
    Evening e;
    e.at(19);
    ASSERT_EQ(e.cards().size(), 1u);
    e.nights.showCardAction(e.cards()[0], "showWatch");
    // Called directly, without a tick: the date must move on by itself and no card may appear as a
    // side effect.
    e.nights.updateNextShow();
    ASSERT_TRUE(e.nights.nextShow());
    EXPECT_EQ(e.nights.nextShow()->around, brain::testing::BrainFixture::start.adding(31 * 3600))
        << "tomorrow";
    EXPECT_EQ(e.cards().size(), 1u);

    // The helpers read this flag by reference, so nothing needs to be told about the change.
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
    // The bundle is copied, edited and put back before the model is made, so the model starts with
    // this catalogue.
    auto content = std::make_shared<content::ContentBundle>(*f.content);
    content->shows = soundsNight();
    f.content = content;
    f.store(3);
    ShowStage stage;
    f.modelHooks->install(stage);
    AppModel& model = f.make({.helpers = std::make_shared<News>()});
    model.start();
    f.settle();
    Calls cast;
    ShowNights nights(model.doors(), model.services().helpers, cast, core::PCG32::seeded(7, 11));
    const auto show = content->shows.shows.front().id;
    // A card made by hand is enough, because the show to start is read from its parameters; no
    // tick or earlier offer is needed.
    nights.showCardAction(helpers::HelperAlert{.params = {{"show", show}}}, "showWatch");
    ASSERT_EQ(stage.facts.size(), 1u);
    EXPECT_EQ(stage.facts[0].headlines, (std::vector<std::string>{"Bees vote", "Tides run late"}));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
