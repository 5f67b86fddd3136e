/*
 * Feeds hand-built AttentionReads to attentionCards() and checks the texts and flags that come
 * back, with no model, engine or window involved. The reads go in by value or const reference and
 * a fresh AttentionCards comes out, so a test changes a read and asks again to see the next state.
 * Most expectations are English sentences; the plural test puts a shipped language in place first
 * and expects that language's words instead. A card with nothing to say is an empty optional,
 * which is why the tests assert on a card before reading its fields.
 */
#include "ui/home/cards/AttentionCards.hpp"

#include "content/fixtures/ShippedLanguage.hpp"

#include <tuple>
#include <vector>

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

// Fixed ids let the reads and the expectations name the same pet. The parsed result is
// dereferenced unchecked, so the literals must stay well-formed UUIDs.
const core::Uuid miso = *core::Uuid::parse("00000000-0000-4000-8000-000000000001");
const core::Uuid pip = *core::Uuid::parse("00000000-0000-4000-8000-000000000002");

// Compares the whole struct, so a card that starts to appear on empty reads fails here even if no
// other test knows of it.
TEST(AttentionCards, NothingPendingMakesNoCard) { EXPECT_EQ(attentionCards({}), AttentionCards{}); }

TEST(AttentionCards, PermissionsAreCountedAndListedInTheModelsOrder) {
    const auto one = attentionCards({.pendingPermissions = {"Calendar"}}).permissions;
    ASSERT_TRUE(one);
    EXPECT_EQ(one->count, 1);
    EXPECT_EQ(one->title, "1 permission left to finish setup");
    // Three names are enough to show the list's joining: commas between them and "and" before the
    // last. The order is the one given, not alphabetical.
    const auto three = attentionCards({.pendingPermissions = {"Calendar", "Location", "Downloads"}}).permissions;
    EXPECT_EQ(three->title, "3 permissions left to finish setup");
    EXPECT_EQ(three->needs, "Calendar, Location, and Downloads");
}

// Counts take the language's own plural forms and digits, never one form for every number.
TEST(AttentionCards, CountsReadAsTheLanguageCountsThem) {
    // Russian uses one form for 3 and another for 5, so both lengths are needed. Arabic with 3
    // also shows the digit itself changing, from 3 to ٣.
    const std::vector<std::string> three{"Calendar", "Location", "Downloads"};
    const std::vector<std::string> five{"Calendar", "Location", "Downloads", "Screenshots", "Music"};
    // The rows point at the two vectors above rather than copying them, so the vectors must
    // outlive the table.
    const std::tuple<const char*, const std::vector<std::string>*, const char*> cases[] = {
        {"ru", &three, "До конца настройки осталось 3 разрешения"},
        {"ru", &five, "До конца настройки осталось 5 разрешений"},
        {"ar", &three, "٣ أذونات متبقية لإكمال الإعداد"},
    };
    for (const auto& [language, pending, title] : cases) {
        // Made before the card and kept to the end of the pass, because the title is worded while
        // attentionCards() runs.
        const content::test::ShippedLanguage shipped(language);
        const auto card = attentionCards({.pendingPermissions = *pending}).permissions;
        ASSERT_TRUE(card) << language;
        EXPECT_EQ(card->title, title) << language;
    }
}

TEST(AttentionCards, EachCardSaysItsOwnWords) {
    // Miso is out and Pip is in the box, so the box card has exactly one pet to name. The second
    // time-out carries no line, standing for a pet that is gone.
    AttentionReads reads{.pets = {{miso, "Miso", HomePet::Where::out}, {pip, "Pip", HomePet::Where::inBox}},
                         .oppName = "the fox",
                         .freshMoment = "A bonk",
                         .buildCount = 2,
                         .timeOuts = {{core::Uuid::random(), miso, "Miso is in time-out · 2 min left"},
                                      {core::Uuid::random(), pip, std::nullopt}},
                         .farewell = AttentionReads::FarewellRead{miso, "Miso"},
                         .postcardFrom = "Tofu",
                         .strayAsking = AttentionReads::StrayRead{"Scruff", "wolf", "#888888"}};
    const AttentionCards cards = attentionCards(reads);
    // The name is given as "the fox" and comes out capitalised because it begins the sentence.
    EXPECT_EQ(cards.opp, "The fox is here");
    EXPECT_EQ(cards.moment, "A bonk");
    EXPECT_EQ(cards.builds, "Your pets built 2 things on your screen");
    ASSERT_TRUE(cards.box);
    EXPECT_EQ(cards.box->title, "Pip moved into the box");
    // A time-out of a pet that is gone has no line and no row.
    ASSERT_EQ(cards.timeOuts.size(), 1u);
    // Two time-outs went in and one came out; the one kept is Miso's, not simply the first slot
    // filled with something.
    EXPECT_EQ(cards.timeOuts[0].pet, miso);
    EXPECT_EQ(cards.farewell->text, "Miso is packed and waiting.");
    EXPECT_TRUE(cards.farewell->canSayGoodbye);
    EXPECT_EQ(cards.postcard, "A postcard from Tofu");
    EXPECT_EQ(cards.stray->title, "Scruff asked to move in");
    EXPECT_EQ(cards.stray->kind, "dog"); // a kind the art does not know is drawn as a dog

    // The other reads stay as they were, so the changed farewell and builds texts come from these
    // two fields alone.
    reads.farewellPlaying = true;
    reads.buildCount = 1;
    const AttentionCards playing = attentionCards(reads);
    EXPECT_EQ(playing.farewell->text, "Miso is saying goodbye.");
    EXPECT_FALSE(playing.farewell->canSayGoodbye);
    // One build drops the number altogether: 2 reads "built 2 things", 1 reads "built something".
    EXPECT_EQ(playing.builds, "Your pets built something on your screen");
}

// The farewell card says where the goodbye is; "Say the goodbye" is offered only while nothing
// plays it or waits to.
TEST(AttentionCards, TheFarewellCardSaysWhereTheGoodbyeIs) {
    struct Case {
        bool playing;
        bool wanted;
        std::string text;
        bool canSayGoodbye;
    };
    // Neither flag set offers the button; either one alone takes it away, and each has its own
    // wording, so waiting and playing can be told apart.
    for (const auto& c : std::vector<Case>{{false, false, "Miso is packed and waiting.", true},
                                           {false, true, "Miso is getting ready to say goodbye.", false},
                                           {true, false, "Miso is saying goodbye.", false}}) {
        const AttentionReads reads{.farewell = AttentionReads::FarewellRead{miso, "Miso"},
                                   .farewellPlaying = c.playing,
                                   .farewellWanted = c.wanted};
        const auto card = attentionCards(reads).farewell;
        ASSERT_TRUE(card);
        EXPECT_EQ(card->text, c.text);
        EXPECT_EQ(card->canSayGoodbye, c.canSayGoodbye) << c.text;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
