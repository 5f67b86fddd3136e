/*
 * Checks what a pet's profile tells of its belongings and its trouble, first as plain values from
 * profile::ownRows and profile::caseFiles, then as items found in a real profile window. The
 * helpers furnish and putOnFile overwrite the household's belongings, records and cases inside a
 * PetsWorld, so a test fills its world before it reads from it. Between two reads a test may
 * change a trait or flag directly on the pet, and the next call has to show the difference. The
 * window tests run on PetsOnScreen: open the profile, resize, settle, then look items up by name.
 */
#include "content/bundle/ContentBundle.hpp"
#include "ui/fixtures/PetsOnScreen.hpp"
#include "ui/fixtures/PetsWorld.hpp"
#include "ui/profile/ProfileCaseFiles.hpp"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using test::PetsWorld;

// Pads the number with zeros to the twelve digits of the last group, so 90 ends in 000000000090.
// The same number gives the same id, which is how a test names a belonging again later, as
// thingId(1) does for the scooter.
core::Uuid thingId(int n) {
    const std::string digits = std::to_string(n);
    return *core::Uuid::parse("B0000000-0000-0000-0000-" + std::string(12 - digits.size(), '0') + digits);
}

content::Belonging thing(int n, std::string item, const core::Uuid& owner, content::BelongingCondition condition,
                         std::optional<core::Uuid> borrower = std::nullopt) {
    content::Belonging made{.id = thingId(n), .item = std::move(item), .owner = owner, .condition = condition};
    // Without a borrower the loan stays unset, and that is what makes a thing count as being at
    // home.
    if (borrower) made.loan = content::Loan{.borrower = *borrower};
    return made;
}

// Pet 0 owns a scooter lent to pet 1, a bike at home and a thing the catalogue lost, and has
// borrowed pet 2's skateboard.
void furnish(PetsWorld& world) {
    // The whole list is replaced, not added to. The kite carries two oddities at once: an item id
    // the catalogue doesn't have, and a borrower id that matches no pet of this world.
    world.household().belongings = std::vector<content::Belonging>{
        thing(1, "scooter", world.id(0), content::BelongingCondition::dented, world.id(1)),
        thing(2, "bike.red", world.id(0), content::BelongingCondition::shiny),
        thing(3, "kite.lost", world.id(0), content::BelongingCondition::fine, *core::Uuid::parse("C0000000-0000-0000-0000-000000000001")),
        thing(4, "skateboard", world.id(2), content::BelongingCondition::fine, world.id(0)),
    };
}

// Pet 0 is a troublemaker with a false alarm and a court ruling, and was part of seven cases.
void putOnFile(PetsWorld& world) {
    // Records are keyed by the text of the pet's id. The court entry is from day 38 and the
    // household's today is day 40, which gives the "2 days ago" expected later.
    world.household().records = std::map<std::string, brain::CitizenRecord>{
        {world.id(0).text(), brain::CitizenRecord{.menace = 2.4, .falseAlarms = 0.5,
                                                   .court = std::vector<brain::CourtEntry>{
                                                       {.id = thingId(90), .day = 38, .ruling = brain::CourtRuling::service, .judge = "Fern"}}}}};
    std::vector<brain::PetCase> cases;
    // The cases get no date here, so their number and their place in the list are what sets 1 to 5
    // apart. The last one added is expected back first.
    for (int n = 1; n <= 7; ++n) {
        brain::PetCase filed{.id = thingId(100 + n), .kind = brain::CaseKind::prank, .reporter = world.id(0),
                             .accused = world.id(1), .status = brain::CaseStatus::warning};
        // The comma keeps both assignments under the one if: in case 6 the two pets swap sides and
        // pet 0 is the accused.
        if (n == 6) filed.reporter = world.id(1), filed.accused = world.id(0);
        // In case 7 pet 0 is neither reporter nor accused, just a supporter, yet the case still
        // has to turn up in its file.
        if (n == 7) {
            filed.reporter = world.id(2);
            filed.accused = world.id(1);
            filed.supporters = std::vector{world.id(0)};
        }
        cases.push_back(filed);
    }
    world.household().cases = cases;
}

TEST(ProfileOwns, OwnThingsThenBorrowedOnesWithWhoHasThem) {
    PetsWorld world;
    furnish(world);
    const auto rows = profile::ownRows(world.brain(), world.pet(0));
    ASSERT_EQ(rows.size(), 4u);
    const std::string second = world.pet(1).name, third = world.pet(2).name;
    EXPECT_EQ(rows[0].title, "Kick scooter");
    EXPECT_EQ(rows[0].detail, "Dented · With " + second);
    EXPECT_TRUE(rows[0].icon.has_value());
    EXPECT_EQ(rows[1].detail, "Shiny") << "a thing at home shows only its condition";
    EXPECT_EQ(rows[2].title, "Kite.lost") << "the catalogue lost it: its id, first letter up";
    EXPECT_EQ(rows[2].detail, "Fine") << "lent to a pet that left the household";
    EXPECT_FALSE(rows[2].icon.has_value());
    // A borrowed thing names its owner in the title, so its detail says just "Borrowed". An owned
    // thing does the reverse and names the borrower in the detail.
    EXPECT_EQ(rows[3].title, third + "'s Skateboard");
    EXPECT_EQ(rows[3].detail, "Fine · Borrowed");
    const auto borrower = profile::ownRows(world.brain(), world.pet(1));
    ASSERT_EQ(borrower.size(), 1u) << "it owns nothing but has borrowed the scooter";
    EXPECT_EQ(borrower[0].title, world.pet(0).name + "'s Kick scooter");
    EXPECT_EQ(borrower[0].detail, "Dented · Borrowed");
    EXPECT_TRUE(profile::ownRows(world.brain(), world.pet(8)).empty());
    // The icon is looked up by the belonging's id, not by its item: kind and both colours come
    // from the catalogue, while the dent comes from this very belonging.
    EXPECT_EQ(profile::belongingIcon(world.brain(), thingId(1)),
              (render::BelongingIcon{"scooter", world.brain().content->belongings.item("scooter")->color,
                                     world.brain().content->belongings.item("scooter")->color2,
                                     content::BelongingCondition::dented}));
}

TEST(ProfileCaseFiles, ARegularPetWithNothingOnFileHasNoSection) {
    PetsWorld world;
    // Nothing at all on file gives nullopt, not an empty section, so the caller can tell "leave it
    // out" from "show it without cases".
    EXPECT_EQ(profile::caseFiles(world.brain(), world.pet(0)), std::nullopt);
    // Half a false alarm rounds to one: the section shows, with no case rows.
    world.household().records = std::map<std::string, brain::CitizenRecord>{
        {world.id(0).text(), brain::CitizenRecord{.falseAlarms = 0.5}}};
    const auto files = profile::caseFiles(world.brain(), world.pet(0));
    ASSERT_TRUE(files.has_value());
    EXPECT_EQ(files->standing, brain::Standing::regular);
    EXPECT_EQ(files->alarms, 1);
    EXPECT_TRUE(files->cases.empty());
    EXPECT_EQ(files->accessible, "Regular · 1 false alarm. Nothing on file worth mentioning.");
}

// Seven cases are filed and five come back, newest first: rows 0, 1 and 2 are cases 7, 6 and 5,
// one for each part the pet can play here. Cases 1 and 2 drop off the end.
TEST(ProfileCaseFiles, TheFiveNewestCasesWithThePetsPartInEach) {
    PetsWorld world;
    putOnFile(world);
    const auto files = profile::caseFiles(world.brain(), world.pet(0));
    ASSERT_TRUE(files.has_value());
    EXPECT_EQ(files->standing, brain::Standing::troublemaker);
    EXPECT_EQ(files->court, std::vector<std::string>{"Community service · Judge Fern · 2 days ago"});
    ASSERT_EQ(files->cases.size(), 5u);
    const std::string first = world.pet(1).name, third = world.pet(2).name;
    EXPECT_EQ(files->cases[0].role, "Heard " + third + "'s case");
    EXPECT_EQ(files->cases[1].role, "Reported by " + first);
    EXPECT_EQ(files->cases[2].role, "Reported " + first);
    // The sentence names reporter and accused, whereas the role above leaves out the pet whose
    // profile it is.
    EXPECT_EQ(files->cases[2].line, world.pet(0).name + " says " + first + " pulled a prank. You gave a warning.");
    EXPECT_EQ(files->accessible, "Troublemaker · 1 false alarm · 1 court visit. A bit of trouble lately.");
}

TEST(ProfileCaseFiles, OnlyAHouseholdPetIsNotedAsQuickToComplain) {
    PetsWorld world;
    putOnFile(world);
    world.pet(0).traits = {"dramatic"};
    EXPECT_TRUE(profile::caseFiles(world.brain(), world.pet(0))->complainer);
    world.pet(0).isStray = true;
    EXPECT_FALSE(profile::caseFiles(world.brain(), world.pet(0))->complainer);
    // The stray flag is taken back first, so that the last expectation rests on the "chill" trait
    // alone.
    world.pet(0).isStray = false;
    world.pet(0).traits = {"dramatic", "chill"};
    EXPECT_FALSE(profile::caseFiles(world.brain(), world.pet(0))->complainer);
}

TEST(ProfileCaseFiles, TheWindowShowsOwnsAndCaseFilesInEveryLook) {
    for (const auto& look : test::screenLooks) {
        // A new screen for each look, so nothing from the previous window or world carries over.
        test::PetsOnScreen screen(look.appearance, look.rightToLeft);
        furnish(screen.world);
        putOnFile(screen.world);
        screen.world.pet(0).traits.push_back("dramatic");
        // The world was edited directly, so the screen is told before the profile is opened.
        screen.changed();
        QQuickWindow* window = screen.openProfile(0);
        ASSERT_NE(window, nullptr);
        window->resize(1180, 2000);
        screen.settle(window);
        // A failed ASSERT leaves the whole test, and with it the looks still to come; the EXPECT
        // checks below let the loop go on. The look's name tells which one stopped it.
        ASSERT_NE(screen.find(window, "owns"), nullptr) << look.name;
        EXPECT_EQ(screen.find(window, "ownsNothing"), nullptr);
        ASSERT_NE(screen.find(window, "caseFiles"), nullptr);
        EXPECT_NE(screen.find(window, "complainer"), nullptr);
        EXPECT_NE(screen.find(window, "courtTitle"), nullptr);
        screen.keep(window, "profile-case-files-" + look.name);
    }
}

TEST(ProfileCaseFiles, APetWithNothingSaysSoAndHasNoCaseFiles) {
    test::PetsOnScreen screen;
    QQuickWindow* window = screen.openProfile(1); // nothing owned or borrowed: the world has no belongings
    ASSERT_NE(window, nullptr);
    window->resize(1180, 1500);
    screen.settle(window);
    QQuickItem* nothing = screen.find(window, "ownsNothing");
    ASSERT_NE(nothing, nullptr);
    EXPECT_EQ(nothing->property("text").toString(),
              QString::fromStdString(screen.world.pet(1).name) + " doesn't own anything right now.");
    // No record was put on file either, so the section is missing altogether, the window's side of
    // the nullopt checked above.
    EXPECT_EQ(screen.find(window, "caseFiles"), nullptr);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
