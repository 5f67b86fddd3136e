/*
 * Checks the cards that the stage shows for a stray or a visiting guest: their texts, buttons and
 * revision, and what the buttons do. A test places a visitor in the household or the friends
 * service, then asks through the controller's reports, the way the stage does, and VisitorCards
 * builds the answer. Clock and time zone are fixed, so the texts can be compared word for word.
 * Buttons act on the cast and engine, whose work is finished by settle() before the results are
 * read.
 */
#include "app/fixtures/GlueFixture.hpp"
#include "app/glue/visitors/VisitorCards.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "stage/reports/PetReports.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

using scene::PetMenuItem;
namespace words = VisitorCardWords;

// A fixed zone and locale keep the expected texts the same on every machine.
const words::Clock utc{[] { return core::ClockTexts{.calendar = *core::Calendar::inTimeZone("UTC"), .locale = "en_US"}; }};

// The glue's stage and model, with a stray in the content, and the cards answering the stage.
struct CardsFixture : GlueFixture {
    // Held by pointer so that a test can destroy the cards while the rest of the glue lives on.
    // The base class is built first, so model, cast and controller already exist here.
    std::unique_ptr<VisitorCards> cards = std::make_unique<VisitorCards>(
        model->doors(), *cast, controller->reports, model->services().friends, utc);

    // One household pet, and a stray that exists only as a definition in the content. No visit
    // runs until strayArrives() begins one.
    CardsFixture()
        : GlueFixture(1, [](content::ContentBundle& content) {
              content.strays.strays = {content::StrayDefinition{.id = "moss", .name = "Moss", .kind = "cat"}};
          }) {}

    // Empty when no card belongs to this pet, and also when nobody is left to answer the question.
    std::optional<stage::VisitorCard> ask(const core::Uuid& pet) {
        return controller->reports.ask(stage::ask::VisitorCard{pet});
    }
    // A stray from the content, in the household since noon, that may have asked to move in.
    core::Uuid strayArrives(bool askedToMoveIn) {
        // Must match the id of the stray defined in the constructor, which supplies the name and
        // kind. The stage knows the visitor by an id made from "stray." and this text.
        const std::string id = "moss";
        change([&](episodes::HouseholdEngine& engine) {
            engine.brain.household.stray = brain::StrayVisit{
                .strayID = id, .arrivesAt = start, .arrived = true, .askedToMoveIn = askedToMoveIn};
        });
        return StageCast::guestID("stray." + id);
    }
    // Keeps the order of the buttons, which the tests compare too.
    std::vector<std::string> ids(const stage::VisitorCard& card) {
        std::vector<std::string> found;
        for (const auto& action : card.actions) found.push_back(action.id());
        return found;
    }
};

TEST(VisitorCardWords, TimesAndTimeLeftReadAsTheCardsShowThem) {
    struct Case {
        int minutes;
        const char* text;
    };
    // Zero and less both read as leaving now; 90 minutes split into 1 h 30 min, and at exactly 120
    // the minutes are dropped.
    for (const auto [minutes, text] : {Case{-3, "Leaving now"}, Case{0, "Leaving now"}, Case{1, "1 min left"},
                                       Case{59, "59 min left"}, Case{90, "1 h 30 min left"}, Case{120, "2 h left"}})
        EXPECT_EQ(words::left(minutes), text) << minutes;
    // The start is noon UTC, and 3900 seconds are 65 minutes, hence 1:05. A narrow no-break space
    // (U+202F) stands before PM; an ordinary space would not match.
    EXPECT_EQ(words::time(ModelFixture::start.adding(3900), utc), "1:05\u202fPM");
    EXPECT_EQ(words::time(ModelFixture::start, {[] { return core::ClockTexts{.calendar = *core::Calendar::inTimeZone("Europe/Berlin"), .locale = "de"}; }}), "13:00");
}

TEST(VisitorCards, TheStraysCardSaysWhetherItAskedToMoveIn) {
    for (const bool asked : {false, true}) {
        SCOPED_TRACE(asked ? "asked to move in" : "did not ask");
        // A fresh fixture for each round, so the first stray's visit cannot leak into the second.
        CardsFixture f;
        const core::Uuid stray = f.strayArrives(asked);
        const auto card = f.ask(stray);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->petName, "Moss");
        EXPECT_EQ(card->origin, "A stray, no household");
        EXPECT_EQ(card->badge.role, stage::VisitorInfo::Role::stray);
        ASSERT_EQ(card->facts.size(), asked ? 2U : 1U);
        EXPECT_EQ(card->facts.front().text, "Here since 12:00\u202fPM");
        // Compared with asked, so the line checks both ways: the ending must be there if the stray
        // asked and must be missing if it did not.
        EXPECT_EQ(card->spoken.ends_with(". Here since 12:00\u202fPM. Asked to move in."), asked);
        EXPECT_EQ(f.ids(*card), asked ? (std::vector<std::string>{"stray.stay", "stray.away"})
                                      : std::vector<std::string>{"stray.away"});
        // Sending away is the quiet choice beside the offer to stay, but the normal one when it
        // stands alone.
        EXPECT_EQ(card->actions.back().tone, asked ? PetMenuItem::Tone::quiet : PetMenuItem::Tone::normal);
        // The revision is built from what the card shows: role, arrival, whether it asked, and the
        // button ids. A change in one of them gives a new revision.
        EXPECT_EQ(card->revision, "stray|" + words::revisionSeconds(ModelFixture::start) + "|" +
                                      (asked ? "true|stray.stay,stray.away" : "false|stray.away"));
    }
}

TEST(VisitorCards, OnlyTheStrayAndVisitingGuestsHaveCards) {
    CardsFixture f;
    EXPECT_FALSE(f.ask(f.id(0))) << "the household's own pet";
    // The content defines this stray, but a definition alone is no visitor.
    EXPECT_FALSE(f.ask(StageCast::guestID("stray.moss"))) << "no stray visit runs";
    EXPECT_FALSE(f.ask(core::Uuid::random()));
}

TEST(VisitorCards, AGuestsCardCountsItsMinutesAndChangesOnlyWithThem) {
    CardsFixture f;
    const core::Date now = f.clock->now();
    // The visit began 30 minutes ago, at 11:30, and ends in 59.5 seconds, at 12:00:59.5, which the
    // card shows as 12:00.
    f.friends->incoming = {friends::Visit{.id = "v1",
                                          .from = "house",
                                          .fromName = "Maple",
                                          .pet = {.name = "Biscuit", .kind = "dog"},
                                          .start = now.adding(-1800),
                                          .end = now.adding(59.5)}};
    const core::Uuid guest = StageCast::guestID("visit.v1");
    auto card = f.ask(guest);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->origin, "From Maple");
    EXPECT_EQ(card->badge, (stage::VisitorInfo{stage::VisitorInfo::Role::guest, "M", "#112233", "#FFFFFF"}));
    ASSERT_EQ(card->facts.size(), 2U);
    EXPECT_EQ(card->facts[0].symbol, "figure.walk.arrival");
    EXPECT_EQ(card->facts[0].text, "Arrived 11:30\u202fAM");
    EXPECT_EQ(card->facts[1].text, "Leaves 12:00\u202fPM · 1 min left") << "59.5 s is a minute, rounded up";
    EXPECT_EQ(card->spoken, "Biscuit, visiting. From Maple. Arrived 11:30\u202fAM. Leaves 12:00\u202fPM · 1 min left.");
    EXPECT_EQ(f.ids(*card), (std::vector<std::string>{"guest.treat", "guest.home"}));
    EXPECT_EQ(card->actions[1].tone, PetMenuItem::Tone::quiet);
    // Asked again at the same moment, the card must carry the same revision.
    EXPECT_EQ(f.ask(guest)->revision, card->revision) << "an open card does not flicker";

    // Walking off after its end: no time left, and a new revision.
    f.friends->exits = {{"v1", now.adding(120)}};
    // 61 seconds pass the end by 1.5, while the exit noted above lies 120 seconds after the start.
    // The guest is still walking off and so still has a card.
    f.clock->advance(61);
    const auto leaving = f.ask(guest);
    ASSERT_TRUE(leaving);
    EXPECT_EQ(leaving->facts[1].text, "Leaves 12:00\u202fPM · Leaving now");
    EXPECT_NE(leaving->revision, card->revision);
}

TEST(VisitorCards, SendingTheStrayAwayWavesOnceAndKeepsItUntilTheGoodbyeEnds) {
    CardsFixture f;
    const core::Uuid stray = f.strayArrives(false);
    auto card = f.ask(stray);
    ASSERT_TRUE(card);
    // Both requests come before settle(), so the second meets a goodbye already under way and must
    // not wave again.
    card->actions.back().run(); // "Send away"
    f.cast->sendStrayAway();    // again, within the goodbye, as from the panel
    f.settle();
    EXPECT_EQ(f.hooks.waved, std::vector<core::Uuid>{stray});
    // The engine marks the visit as gone but keeps its record, and the cast keeps the guest on the
    // stage for the wave.
    ASSERT_TRUE(f.household().stray);
    EXPECT_TRUE(f.household().stray->gone) << "the engine let it go";
    EXPECT_TRUE(f.cast->strayGuest()) << "still on the stage while it waves";

    // The two clocks are moved together, first to 0.1 seconds before the goodbye ends, then to 0.1
    // seconds past it.
    f.clock->advance(StageCast::strayGoodbyeSeconds - 0.1);
    f.stageClock.advance(StageCast::strayGoodbyeSeconds - 0.1);
    EXPECT_TRUE(f.cast->strayFarewell);
    f.clock->advance(0.2);
    f.stageClock.advance(0.2);
    EXPECT_FALSE(f.cast->strayFarewell);
    EXPECT_FALSE(f.cast->strayGuest());
    f.cast->sendStrayAway();
    EXPECT_EQ(f.hooks.waved.size(), 1U) << "no stray, no goodbye";
}

TEST(VisitorCards, ACardsButtonsDoNothingOnceTheCardsAreGone) {
    CardsFixture f;
    const core::Uuid stray = f.strayArrives(true);
    auto card = f.ask(stray);
    ASSERT_TRUE(card);
    // The card copied out earlier still holds its buttons, so they can be pressed after their
    // maker is destroyed.
    f.cards.reset();
    // Runs both buttons, stay and away. Neither may reach the cast or the engine, so the stray
    // neither waves nor goes.
    for (auto& action : card->actions) action.run();
    f.settle();
    EXPECT_TRUE(f.hooks.waved.empty());
    ASSERT_TRUE(f.household().stray);
    EXPECT_FALSE(f.household().stray->gone);
    EXPECT_FALSE(f.ask(stray)) << "nobody answers for the cards any more";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
