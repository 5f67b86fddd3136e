/*
 * Checks the small parts that the social pages share, first as plain functions and then on screen.
 * The time and household tests call their functions directly and compare text and maps. The others
 * show the SocialParts harness, change its properties, settle so the QML follows, and look items
 * up by object name. Values go both ways through the harness: the tests write rows, query and
 * chosen, and read back what a click did to them.
 */
#include "ui/fixtures/PetsOnScreen.hpp"
#include "ui/fixtures/SocialOnScreen.hpp"
#include "ui/social/HouseholdPeek.hpp"
#include "ui/social/TimeLeft.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using test::SocialOnScreen;

TEST(TimeLeft, MinutesCutHoursApartFromAnHourOnRoundedFromTenAndNothingIsEverNegative) {
    const core::Date now = core::Date::fromSeconds(1'800'000'000);
    // Under ten hours the time is cut to whole minutes: 5399 s is 89 min, so "1 h 29 min". From
    // ten hours it is rounded to whole hours: 1799 s past the tenth stays "10 h", and 1800 s, the
    // exact half, makes "11 h". Anything under a minute, negative, NaN or infinite reads "1 min".
    // The huge finite value stops at a ceiling, the same hours that 1e15 s would give: 1e15 /
    // 3600, rounded.
    const struct {
        double seconds;
        const char* text;
    } cases[] = {{0, "1 min"},       {59, "1 min"},    {119, "1 min"},   {120, "2 min"},
                 {3599, "59 min"},   {3600, "1 h"},    {5399, "1 h 29 min"}, {5880, "1 h 38 min"},
                 {7200, "2 h"},      {36000 - 1, "9 h 59 min"}, {36000 + 1799, "10 h"}, {36000 + 1800, "11 h"},
                 {-90, "1 min"},     {-1e9, "1 min"},  {36 * 3600 + 1799, "36 h"},
                 {std::numeric_limits<double>::quiet_NaN(), "1 min"},
                 {std::numeric_limits<double>::infinity(), "1 min"},
                 {1e300, "277,777,777,778 h"}};
    for (const auto& c : cases) EXPECT_EQ(social::timeLeft(now.adding(c.seconds), now), c.text) << c.seconds;
}

// The coat is built before the return because kind is moved into the summary there; reading it
// afterwards would find a moved-from string.
friends::PetSummary pet(std::string name, std::string kind, std::string mood, std::vector<std::string> outfit = {}) {
    std::string coat = "coat-" + kind;
    return {.name = std::move(name), .kind = std::move(kind), .coat = std::move(coat), .mood = std::move(mood), .outfit = std::move(outfit)};
}

// Collects one key from the peek's pets in their order. A missing key comes out as an empty
// string, so the list keeps one entry for each pet.
std::vector<QString> field(const QVariantMap& peek, const char* key) {
    std::vector<QString> out;
    for (const QVariant& entry : peek["pets"].toList()) out.push_back(entry.toMap()[key].toString());
    return out;
}

TEST(HouseholdPeek, ShowsTheFirstSixPetsAsTheyLookWithoutOutfitsAndOneLineOfMoodAndBeefs) {
    std::vector<std::string> furAsked;
    // Stands in for the catalog: it notes which coat and kind were asked for and returns one
    // colour for dogs and another for the rest, so a portrait shows which kind was drawn.
    const social::FurOf fur = [&](std::string_view coat, core::Kind kind) {
        furAsked.push_back(std::string(coat) + "/" + std::string(core::enumId(kind)));
        return std::string(kind == core::Kind::dog ? "#C8873A" : "#9A8F86");
    };
    // Eight pets against a limit of six, so Seven and Eight must drop out. Pip and Dot differ just
    // in name and outfit, which makes equal portraits proof that outfits are left out.
    friends::HouseholdSummary summary{.zida = {pet("Pip", "dog", "happy", {"scarf"}), pet("Dot", "dog", "happy", {"crown"}),
                                               pet("Odd", "dragon", "giddy"), pet("Four", "cat", "sad"),
                                               pet("Five", "cat", "love"), pet("Six", "cat", "sus"),
                                               pet("Seven", "cat", "happy"), pet("Eight", "cat", "happy")},
                                      .mood = "calm",
                                      .beefs = 0};
    QVariantMap peek = social::householdPeek(summary, fur);
    EXPECT_EQ(field(peek, "name"), (std::vector<QString>{"Pip", "Dot", "Odd", "Four", "Five", "Six"}));
    const std::vector<QString> portraits = field(peek, "portrait");
    EXPECT_EQ(portraits[0], "look/dog/C8873A/happy");
    EXPECT_EQ(portraits[0], portraits[1]) << "outfits are not drawn";
    EXPECT_EQ(portraits[2], "look/cat/9A8F86/neutral") << "an unknown kind is a cat, an unknown mood neutral";
    // The pet's own coat id is kept while its unknown kind is replaced, so the lookup has to cope
    // with a coat that doesn't belong to the kind.
    EXPECT_EQ(furAsked[2], "coat-dragon/cat") << "the coat is looked up for the kind drawn";
    EXPECT_EQ(portraits[5], "look/cat/9A8F86/sus");
    EXPECT_EQ(peek["line"].toString(), "Household: calm");

    // The first pair spells out its type and the braces after it take the same one. Zero and
    // negative counts leave the beefs out of the line; one is singular.
    for (const auto& [beefs, line] : {std::pair{std::int64_t{-3}, "Household: tense"}, {0, "Household: tense"},
                                      {1, "Household: tense · 1 beef"}, {4, "Household: tense · 4 beefs"}}) {
        summary.mood = "tense";
        summary.beefs = beefs;
        EXPECT_EQ(social::householdPeek(summary, fur)["line"].toString(), line) << beefs;
    }
    EXPECT_TRUE(social::householdPeek({.mood = "calm"}, fur)["pets"].toList().isEmpty());
}

// Counts direct children alone, and just the visible ones, so rows that exist but are hidden don't
// add to the number.
int shown(const char* name, QQuickItem* under) {
    int count = 0;
    for (QQuickItem* child : under->childItems()) count += child->isVisible() && child->objectName() == name;
    return count;
}

struct SocialPartsOnScreen : ::testing::Test {
    SocialOnScreen s{QStringLiteral("SocialParts")};
    QQuickItem* capped = nullptr;
    // This is done in SetUp because ASSERT works here and not in a constructor; a failure skips
    // the test body, so the tests may use capped unchecked.
    void SetUp() override {
        ASSERT_TRUE(s.show());
        capped = s.find(QStringLiteral("capped"));
        ASSERT_TRUE(capped);
    }
    int rows() { return shown("cappedRow", capped); }
    QString more() { return s.text(QStringLiteral("showMore"), capped); }
    // The settle lets the rows and the button follow the new count before anything is read.
    void rowsInList(int count) {
        s.harness->setProperty("rows", count);
        s.settle();
    }
};

// The harness starts with 30 rows: 8 shown and 22 left. A press raises the limit by 20, so it goes
// 8, 28, 48, and the second press shows all 30.
TEST_F(SocialPartsOnScreen, CappedShowsMoreByStepsAndRemembersHowManyWhileTheListChanges) {
    EXPECT_EQ(rows(), 8);
    EXPECT_EQ(more(), "Show more (22)");
    ASSERT_TRUE(s.click(QStringLiteral("showMore"), Qt::LeftButton, capped));
    EXPECT_EQ(rows(), 28);
    EXPECT_EQ(more(), "Show more (2)");
    ASSERT_TRUE(s.click(QStringLiteral("showMore"), Qt::LeftButton, capped));
    EXPECT_EQ(rows(), 30);
    EXPECT_FALSE(s.find(QStringLiteral("showMore"), capped));

    rowsInList(5);
    EXPECT_EQ(rows(), 5);
    EXPECT_FALSE(s.find(QStringLiteral("showMore"), capped));
    // The limit of 48 outlived the list of 5: of 60 rows 48 show and 12 are left. Had the limit
    // shrunk with the list, fewer would show.
    rowsInList(60);
    EXPECT_EQ(rows(), 48) << "the count shown stays through a shorter list, without a new press";
    EXPECT_EQ(more(), "Show more (12)");
}

TEST(SocialParts, CappedWithNoMoreRowsThanItsLimitHasNoButton) {
    // Eight is the edge: exactly the limit, so nothing is hidden and no button is due. A new
    // screen for each count keeps a raised limit from carrying over.
    for (const int count : {0, 3, 8}) {
        SocialOnScreen s{QStringLiteral("SocialParts")};
        ASSERT_TRUE(s.show());
        s.harness->setProperty("rows", count);
        s.settle();
        QQuickItem* capped = s.find(QStringLiteral("capped"));
        EXPECT_EQ(shown("cappedRow", capped), count);
        EXPECT_FALSE(s.find(QStringLiteral("showMore"), capped)) << count;
    }
}

TEST_F(SocialPartsOnScreen, TheSearchsClearButtonShowsWithTextAndEmptiesIt) {
    EXPECT_EQ(s.text(QStringLiteral("searchInput")), "Sam");
    ASSERT_TRUE(s.click(QStringLiteral("clearSearch")));
    EXPECT_EQ(s.harness->property("query").toString(), "") << "the caller's text follows";
    EXPECT_FALSE(s.find(QStringLiteral("clearSearch")));
    // Writing the query after the clear checks that the link still works: in QML, assigning to a
    // bound property from script would have cut it.
    s.harness->setProperty("query", "Rin");
    s.settle();
    EXPECT_EQ(s.text(QStringLiteral("searchInput")), "Rin");
    EXPECT_TRUE(s.find(QStringLiteral("clearSearch")));
}

TEST_F(SocialPartsOnScreen, APetChoiceWithAReasonCannotBePickedAndAChosenOneStaysChosen) {
    s.harness->setProperty("chosen", "nobody");
    s.settle();
    for (const char* id : {"petChoice-biscuit", "petChoice-away", "petChoice-fig"})
        EXPECT_FALSE(s.find(QStringLiteral("chosenMark"), s.find(QString::fromLatin1(id)))) << "an unknown choice selects no tile";

    QQuickItem* away = s.find(QStringLiteral("petChoice-away"));
    ASSERT_TRUE(away);
    EXPECT_FALSE(away->isEnabled());
    EXPECT_DOUBLE_EQ(away->opacity(), 0.5);
    EXPECT_EQ(s.text(QStringLiteral("petChoiceReason"), away), "Mochi is on vacation until 18:00.");
    EXPECT_EQ(away->property("pet").toMap()["reason"], "Mochi is on vacation until 18:00.");
    // The click's result is ignored since the tile is disabled; the pick count is what must not
    // move.
    s.click(QStringLiteral("petChoice-away"));
    EXPECT_EQ(s.harness->property("picks").toInt(), 0);
    EXPECT_FALSE(s.find(QStringLiteral("petChoiceReason"), s.find(QStringLiteral("petChoice-fig"))));

    ASSERT_TRUE(s.click(QStringLiteral("petChoice-fig")));
    // Pressed twice on purpose, as a tile that toggled would lose the choice on the second press.
    ASSERT_TRUE(s.click(QStringLiteral("petChoice-fig")));
    EXPECT_EQ(s.harness->property("chosen").toString(), "fig") << "pressing the chosen tile keeps it";
    EXPECT_TRUE(s.find(QStringLiteral("chosenMark"), s.find(QStringLiteral("petChoice-fig"))));
    EXPECT_FALSE(s.find(QStringLiteral("chosenMark"), s.find(QStringLiteral("petChoice-biscuit"))));
}

TEST_F(SocialPartsOnScreen, BadgesTakeTheirSlotsColourAndAnInitialOrADot) {
    // Asked with a lower-case name, so the initial must be raised to a capital.
    const QVariantMap sam = s.social.badge("sam", "sam");
    EXPECT_EQ(sam["initial"], "S");
    s.friends->storedSlots = {{"rin", 0}, {"sam", 3}};
    EXPECT_EQ(s.social.badge("sam", "Sam")["hex"], "#009E73") << "the stored slot";
    // Kim has no stored slot, so the colour is that of the slot she would be given beside Rin's 0
    // and Sam's 3.
    EXPECT_EQ(s.social.badge("kim", "Kim")["hex"], "#CC79A7") << "the slot it would get now";
    EXPECT_EQ(s.social.badge("kim", "Kim")["inkHex"], "#241F2B");
    // The badges were drawn before the slots were set, so they need a refresh to read their
    // colours again.
    s.social.refresh();
    s.settle();
    EXPECT_EQ(s.find(QStringLiteral("badgeSam"))->property("color").value<QColor>(), QColor("#009E73"));
    EXPECT_EQ(s.find(QStringLiteral("badgeNone"))->property("look").toMap()["initial"], "•");
}

TEST_F(SocialPartsOnScreen, NeedsSetupOpensTheFriendsApp) {
    ASSERT_TRUE(s.click(QStringLiteral("openFriends")));
    EXPECT_EQ(s.friendsOpened, 1);
}

// The parts in each look, for looking at.
struct SocialPartsLooks : ::testing::TestWithParam<test::ScreenLook> {};

TEST_P(SocialPartsLooks, ThePartsAsAPageHoldsThem) {
    SocialOnScreen s{QStringLiteral("SocialParts"), GetParam().appearance, GetParam().rightToLeft};
    // Stored before the screen shows, so the first drawing already has the slot and no refresh is
    // needed.
    s.friends->storedSlots = {{"sam", 5}};
    ASSERT_TRUE(s.show());
    s.harness->setProperty("chosen", "biscuit");
    s.harness->setProperty("peek", social::householdPeek({.zida = {pet("Pip", "dog", "happy"), pet("<b>Dot</b>", "cat", "sad")},
                                                          .mood = "fine",
                                                          .beefs = 2},
                                                         social::plainFur));
    s.settle();
    // The tile is found by the name with its tags intact, so the name reached the view unaltered.
    EXPECT_TRUE(s.find(QStringLiteral("peekPet-<b>Dot</b>"), s.find(QStringLiteral("peekView"))));
    QQuickItem* privacy = s.find(QStringLiteral("privacy"));
    ASSERT_TRUE(privacy);
    EXPECT_GT(privacy->height(), 40) << "the note wraps, never cut";
    s.keep("social-parts-" + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Looks, SocialPartsLooks, ::testing::ValuesIn(test::screenLooks),
                         [](const auto& info) { return info.param.name; });

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
