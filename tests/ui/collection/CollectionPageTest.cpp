/*
 * Opens the panel's collection page, presses through it as a user would, and checks both the drawn
 * items and the model behind them over one household. The fixture fills the household first and
 * registers the view last; the test then opens the panel, switches to the collection app and
 * settles before it looks for an item. The handler for the wardrobe window writes each request
 * into a vector that the test inspects. The suite runs once in light and once in dark, and the
 * look ends the name of each kept screen.
 */
#include "app/fixtures/FakeDoors.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "ui/collection/CollectionViews.hpp"
#include "ui/fixtures/FakeWindowHousehold.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/fixtures/ShippedContent.hpp"

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

// The panel's collection page over a household of the shipped catalogues: two pets, one thing
// lent from one to the other and one whose owner is gone, a few coats found and one reward claimed.
struct CollectionPage : ::testing::TestWithParam<render::AppearanceChoice> {
    // Members are built in this order: f refers into doors, the household points at f's brain, and
    // the model takes both the household and the doors. Moving one above what it uses would hand
    // it something not yet built.
    app::test::FakeDoors doors;
    brain::testing::BrainFixture& f = doors.f;
    test::FakeWindowHousehold household{&f.brain};
    std::vector<std::optional<core::Uuid>> wardrobes; // the wardrobes asked for
    CollectionModel model{household, doors.doors()};
    test::PanelOnScreen screen{GetParam()};
    core::Uuid miso;

    CollectionPage() {
        doors.windows.on<app::windows::Wardrobe>([this](const app::windows::Wardrobe& asked) { wardrobes.push_back(asked.pet); });
        // The shipped content goes in before the household is filled, since the first coat of the
        // first kind is read from it below and front() needs a non-empty list.
        f.editContent([](content::ContentBundle& bundle) { bundle = *test::shippedContent(); });
        miso = f.add("Miso");
        const auto bean = f.add("Bean");
        f.brain.household.collection = {f.brain.content->species.kinds.front().coats.front().id, "stray.pretzel"};
        f.brain.household.checkIn.claimedItems = {"Party hat"};
        content::Belonging bike{.id = *core::Uuid::parse("00000000-0000-4000-8000-00000000000A"), .item = "bike.red", .owner = miso};
        bike.loan = content::Loan{.borrower = bean};
        // The owner is an id that belongs to no pet of this household, so the page can name nobody
        // and the subtitle becomes "?'s".
        content::Belonging odd{.id = *core::Uuid::parse("00000000-0000-4000-8000-00000000000B"), .item = "mystery box",
                               .owner = *core::Uuid::parse("00000000-0000-4000-8000-00000000000C"),
                               .condition = content::BelongingCondition::dented};
        f.brain.household.belongings = brain::BelongingList(std::vector<content::Belonging>{bike, odd});
        CollectionViews::registerWith(screen.router, model);
    }
    std::string look() const { return GetParam() == render::AppearanceChoice::dark ? "dark" : "light"; }
    QVariant property(const char* item, const char* name) { return screen.find(item)->property(name); }
};

TEST_P(CollectionPage, TheSummaryPicksEachPageAndThePagesShowWhatWasFound) {
    ASSERT_TRUE(screen.open());
    screen.router.openApp(PanelApp::collection);
    screen.settle();
    ASSERT_TRUE(screen.find("collectionApp")) << "the panel shows the page once its view is registered";
    const auto stats = model.stats();
    EXPECT_EQ(stats["found"].toInt(), 2);
    EXPECT_EQ(stats["things"].toInt(), 2);
    screen.keep("collection-zida-" + look());

    ASSERT_TRUE(screen.click("stat:outfits"));
    EXPECT_TRUE(screen.find("piece:hoodie"));
    screen.keep("collection-outfits-" + look());
    ASSERT_TRUE(screen.click("openWardrobe"));
    ASSERT_EQ(wardrobes.size(), 1u);
    EXPECT_EQ(wardrobes.front(), miso) << "the first pet out models the pieces";

    ASSERT_TRUE(screen.click("stat:things"));
    const auto things = model.things();
    // Both entries are indexed below, so a wrong size must end the test here.
    ASSERT_EQ(things.size(), 2);
    EXPECT_EQ(things[0].toMap()["name"].toString(), "Red bike");
    EXPECT_EQ(things[0].toMap()["subtitle"].toString(), "Miso's, with Bean for now");
    EXPECT_EQ(things[1].toMap()["name"].toString(), "Mystery box");
    EXPECT_EQ(things[1].toMap()["subtitle"].toString(), "?'s");
    EXPECT_EQ(things[1].toMap()["color"].toString(), "#9AA0A8");
    screen.keep("collection-things-" + look());
}

INSTANTIATE_TEST_SUITE_P(Looks, CollectionPage,
                         ::testing::Values(render::AppearanceChoice::light, render::AppearanceChoice::dark));

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
