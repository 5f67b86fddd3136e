/*
 * Checks the functions that turn a pet's stored state into what its profile shows: trust, feeling,
 * diary, memories, bonds and crew, and the placing of items in wrapped lines. Most tests are
 * tables of inputs and expected results that need no world, with values sitting right on a limit
 * and just beside it. The bonds need a household, so the ProfileBonds fixture holds a PetsWorld
 * and flattens the rows into pairs of strings that compare in one step. No window is opened here.
 */
#include "ui/fixtures/PetsWorld.hpp"
#include "content/fixtures/ShippedLanguage.hpp"
#include "ui/profile/FlowLayout.hpp"
#include "ui/profile/ProfileReads.hpp"

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using test::PetsWorld;

TEST(ProfileTrust, IsShownRoundedHalfAwayFromZeroAndLowBelowFour) {
    struct Case {
        double trust;
        int shown;
        bool low;
    };
    // Rounding and the low flag are separate answers: 3.99 shows as 4 but is still low, because
    // the limit is applied before rounding. The 0.5 that becomes 1 tells rounding away from zero
    // from rounding to even, which would give 0.
    const Case cases[] = {{3.6, 4, true}, {4, 4, false}, {3.99, 4, true}, {7.5, 8, false}, {7.49, 7, false},
                          {8, 8, false},  {0.5, 1, true}, {0, 0, true},   {10, 10, false}};
    for (const Case& c : cases) {
        const auto shown = profile::trustShown(c.trust);
        EXPECT_EQ(shown.rounded, c.shown) << c.trust;
        EXPECT_EQ(shown.low, c.low) << c.trust;
    }
}

TEST(ProfileHeader, FeelingIsCutAtSinceAndDaysCountFromOne) {
    using Parts = std::vector<std::string>;
    EXPECT_EQ(profile::feelingParts("Content. Likes having you around."), Parts{"Content. Likes having you around."});
    EXPECT_EQ(profile::feelingParts("Annoyed with you since you took Bo's side on Monday"),
              (Parts{"Annoyed with you", "you took Bo's side on Monday"}));
    // The sentence is cut at each " since ", not just the first, and the word itself is dropped
    // with its spaces.
    EXPECT_EQ(profile::feelingParts("a since b since c"), (Parts{"a", "b", "c"}));
    EXPECT_EQ(profile::feelingParts("sincerely since then"), (Parts{"sincerely", "then"})) << "only the word with spaces";

    EXPECT_EQ(profile::daysTogether(40, 40), 1);
    // Both the first day and today count: 40 - 31 + 1 = 10. Joined on day 45 the same sum gives
    // -4, which is raised to 1.
    EXPECT_EQ(profile::daysTogether(40, 31), 10);
    EXPECT_EQ(profile::daysTogether(40, 45), 1) << "joined after today still counts one";
}

// A small catalogue in which each pool's text tells where a line came from. It has one plain
// opening pool of three, so that an index can wrap, and comfort pools with one line or none.
content::LineCatalog pools() {
    content::LineCatalog lines;
    const auto pool = [&](std::string key, std::vector<std::string> texts) {
        // The texts arrive by value, so they can be moved out of the list. A key not seen before
        // gets its pool on first use.
        for (auto& text : texts) lines.pools[key].push_back(content::LineEntry{.text = std::move(text)});
    };
    pool("diary.open", {"one", "two", "three"});
    pool("diary.open.comfort.warm", {"warm open"});
    pool("diary.close.sad", {"sad close"});
    pool("diary.close.comfort.warm", {"warm close"});
    // Naming the key is enough to create it. An empty pool is a different case from a missing one,
    // and both have to fall back.
    lines.pools["diary.quiet.comfort.warm"]; // empty: falls back
    pool("diary.quiet", {"quiet"});
    return lines;
}

TEST(ProfileDiary, LinesComeFromTheComfortPoolElseTheKeysOwn) {
    const content::LineCatalog lines = pools();
    struct Case {
        std::string key;
        int index;
        std::optional<std::string> comfort;
        std::string line;
    };
    // The index wraps around the size of the pool: 5 mod 3 is 2, the third line, and 3 mod 3 is 0,
    // the first. The warm pool has one line, so there any index finds it.
    const Case cases[] = {
        {"diary.open", 0, std::nullopt, "one"},
        {"diary.open", -7, std::nullopt, "two"}, // |−7| mod 3 is 1
        {"diary.open", 5, std::nullopt, "three"},
        {"diary.open", 3, "warm", "warm open"},
        {"diary.open", 3, "deadpan", "one"},       // no such comfort pool
        {"diary.close.sad", 2, "warm", "warm close"}, // a comfort closing does not depend on the mood
        {"diary.close.sad", 2, std::nullopt, "sad close"},
        {"diary.quiet", 9, "warm", "quiet"},       // an empty comfort pool falls back
        {"diary.close.happy", 0, std::nullopt, ""}, // no pool: an empty line
    };
    for (const Case& c : cases) {
        EXPECT_EQ(profile::diaryLine(lines, c.key, c.index, c.comfort), c.line) << c.key << " " << c.index;
    }
}

TEST(ProfileDiary, OpensOnTheThreeNewestPagesUnlessAskedForAll) {
    const auto pages = [](int count) {
        std::vector<brain::DiaryEntry> made;
        // Built newest first, from day count down to 1, so pages(4) holds days 4, 3, 2, 1 and the
        // first three of them are to be kept.
        for (int day = count; day >= 1; --day) made.push_back(brain::DiaryEntry{.day = day});
        return made;
    };
    struct Case {
        int pages;
        bool all;
        std::size_t shown;
    };
    const Case cases[] = {{0, false, 0}, {3, false, 3}, {4, false, 3}, {4, true, 4}, {90, false, 3}, {90, true, 90}};
    for (const Case& c : cases) {
        const auto shown = profile::shownPages(pages(c.pages), c.all);
        ASSERT_EQ(shown.size(), c.shown) << c.pages << " pages, all " << c.all;
        // With no pages there is no front to read.
        if (!shown.empty()) {
            EXPECT_EQ(shown.front().day, c.pages) << "newest first";
        }
    }
    // An entry without lines is a quiet day and opens from another pool; a single line, even a
    // blank one, makes it an ordinary day. The closing goes by the mood either way.
    brain::DiaryEntry quiet{.mood = core::Mood::sad};
    EXPECT_EQ(profile::openingKey(quiet), "diary.quiet");
    EXPECT_EQ(profile::closingKey(quiet), "diary.close.sad");
    quiet.lines.push_back({});
    EXPECT_EQ(profile::openingKey(quiet), "diary.open");
}

TEST(ProfileMemories, ShowTheTwentyNewestThatHaveNotFaded) {
    std::vector<brain::Memory> memories;
    for (int i = 0; i < 30; ++i) {
        // The newest five have faded; one sits exactly on the line.
        memories.push_back(brain::Memory{.day = 100 - i, .salience = i < 5 ? 0.01 : i == 5 ? 0.05 : 0.051});
    }
    const auto shown = profile::shownMemories(memories);
    ASSERT_EQ(shown.size(), 20u);
    EXPECT_EQ(shown.front().day, 94) << "faded ones, and one at exactly 0.05, are left out and not counted";
    EXPECT_EQ(shown.back().day, 75);
}

struct ProfileBonds : ::testing::Test {
    PetsWorld world;
    // Joins label and words with a bar, so a test sees both at once: "beef|beef since day 31".
    // Nothing before the bar means that the bond has a chip but no label.
    std::vector<std::pair<std::string, std::string>> rows(int pet) {
        std::vector<std::pair<std::string, std::string>> made;
        for (const auto& row : profile::relationshipRows(world.brain(), world.pet(pet))) {
            made.emplace_back(row.other->name, row.chipLabel + "|" + row.chipText);
        }
        return made;
    }
};

// A crush decides what the chip says, not where the row stands: Fidget keeps the place its own
// score gives it, between 40 and -15.
TEST_F(ProfileBonds, ListPresentPetsStrongestFirstWithTheirChips) {
    using Rows = std::vector<std::pair<std::string, std::string>>;
    // Void 82 besties, Barnaby 40 friends, Fidget a crush though neutral, Admiral -15 ignored,
    // Yuzu -70 beef; Gerald in the box and Duckworth away are never listed.
    EXPECT_EQ(rows(0), (Rows{{"Void", "besties|besties"},
                             {"Barnaby", "friends|friends"},
                             {"Fidget", "crush|crush"},
                             {"Admiral", "|ignores them"},
                             {"Yuzu", "beef|beef since day 31"}}));
}

// The chips' colours go by the label; their words are the reader's language, in every chip.
TEST_F(ProfileBonds, TheChipsSayTheirWordsInTheReadersLanguage) {
    using Rows = std::vector<std::pair<std::string, std::string>>;
    // Must be in force before rows is called and lasts to the end of the test.
    const content::test::ShippedLanguage french("fr");
    EXPECT_EQ(rows(0), (Rows{{"Void", "besties|inséparables"},
                             {"Barnaby", "friends|amis"},
                             {"Fidget", "crush|béguin"},
                             {"Admiral", "|l'ignore"},
                             {"Yuzu", "beef|embrouille depuis le jour 31"}}));
}

TEST_F(ProfileBonds, HowTheOtherFeelsCountsAndIgnoringStartsBelowMinusTen) {
    using Rows = std::vector<std::pair<std::string, std::string>>;
    // Admiral feels -40 about Void, who has no bond back: tension, since day 1.
    const Rows voidRows = rows(1);
    // Looks for the one row that matters, so the other bonds of pet 1 may change without touching
    // this test.
    EXPECT_NE(std::ranges::find(voidRows, std::pair<std::string, std::string>{"Admiral", "tension|tension since day 1"}),
              voidRows.end());

    // All bonds are removed before each try, so the single one added is all that can produce a
    // row.
    world.household().relationships.clear();
    world.bond(0, 2, -10);
    EXPECT_TRUE(rows(0).empty()) << "exactly -10 is not ignoring";
    world.household().relationships.clear();
    world.bond(0, 2, -11);
    EXPECT_EQ(rows(0), (Rows{{"Barnaby", "|ignores them"}}));

    // A bond this strong would be listed for a pet that is present, so the empty result comes from
    // the box alone.
    world.pet(1).status = brain::PetStatus::InBox{};
    world.household().relationships.clear();
    world.bond(0, 1, 90, 2, true);
    EXPECT_TRUE(rows(0).empty()) << "a pet in the box is never listed, crush or not";
}

// The pet itself is left out of its crew's names, and a pet in no crew gives nullopt instead of an
// empty line. The lists by label hold names, and a pet turns up under the label its bond has.
TEST_F(ProfileBonds, TheCrewLineNamesTheOtherMembers) {
    EXPECT_EQ(profile::crewLine(world.brain(), world.pet(0)), "In The Nap Club with Void and Barnaby");
    EXPECT_EQ(profile::crewLine(world.brain(), world.pet(5)), std::nullopt);
    EXPECT_EQ(profile::zidaWith(world.brain(), world.pet(0), brain::RelationshipLabel::besties), std::vector<std::string>{"Void"});
    EXPECT_EQ(profile::zidaWith(world.brain(), world.pet(0), brain::RelationshipLabel::beef), std::vector<std::string>{"Yuzu"});
}

TEST(FlowLayout, WrapsLikeWordsOnTheLinesWidth) {
    struct Case {
        std::vector<QSizeF> items;
        std::optional<double> width;
        std::vector<QPointF> origins;
        QSizeF size;
    };
    const QSizeF item(100, 20);
    // The gap of 8 counts between items and between lines. In a width of 216 two items end at 100
    // + 8 + 100 = 208, and a third would end at 316, so it starts a line at 20 + 8 = 28 and the
    // height is 48. The width returned is the line's width, even where an item of 500 sticks out
    // of 200.
    const Case cases[] = {
        {{}, 300, {}, {300, 0}},
        {{}, std::nullopt, {}, {400, 0}}, // no width: lines of 400
        {{item, item, item}, 216, {{0, 0}, {108, 0}, {0, 28}}, {216, 48}},
        {{item, {92, 20}}, 200, {{0, 0}, {108, 0}}, {200, 20}}, // ends exactly on the edge: stays
        {{{500, 30}, item}, 200, {{0, 0}, {0, 38}}, {200, 58}},  // wider than the line: alone, overflowing
        {{{50, 20}, {50, 30}, {150, 10}}, 120, {{0, 0}, {58, 0}, {0, 38}}, {120, 48}}, // a line is its tallest
        {{item, item}, 0, {{0, 0}, {0, 28}}, {0, 48}},          // width 0: one item a line
        {{item, item, item, item}, std::nullopt, {{0, 0}, {108, 0}, {216, 0}, {0, 28}}, {400, 48}},
    };
    for (const Case& c : cases) {
        // A width that isn't given is printed as -1 in a failure; the layout itself takes it as
        // 400.
        const FlowPlacement placed = placeFlow(c.items, c.width, 8);
        EXPECT_EQ(placed.origins, c.origins) << c.items.size() << " items in " << c.width.value_or(-1);
        EXPECT_EQ(placed.size, c.size) << c.items.size() << " items in " << c.width.value_or(-1);
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
