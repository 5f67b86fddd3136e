/*
 * Runs view objects against a started model and checks that they follow it. A test changes the
 * model by an input, by editing the engine or by its settings, lets the fixture settle where
 * needed, then compares a view's revision counter or reads its data back. Redraws depend on a
 * window being in sight, so each test holds one open while its views live. The last two cases go
 * through the pets app's vacation list and the atlas's friends.
 */
#include "app/fixtures/ListedFriends.hpp"
#include "app/fixtures/ModelFixture.hpp"
#include "app/services/household/Vacations.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "render/fixtures/Canvas.hpp"
#include "render/theme/FontLibrary.hpp"
#include "ui/atlas/AtlasViews.hpp"
#include "ui/doors/ModelWindowHousehold.hpp"
#include "ui/fixtures/InSightWindow.hpp"
#include "ui/fixtures/RoutedDoor.hpp"
#include "ui/friends/ModelFriendsApps.hpp"
#include "ui/petsettings/PetSettingsViews.hpp"
#include "ui/pets/ModelLooks.hpp"
#include "ui/phones/PhonesViews.hpp"
#include "ui/pets/PetsViews.hpp"
#include "ui/police/PoliceViews.hpp"
#include "ui/router/WindowRouter.hpp"
#include "ui/wardrobe/WardrobeViews.hpp"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <utility>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

// Takes the first pet's id from the engine at the time of the call, so the model must have an
// engine and at least one pet. A new name on each call makes each input a real change.
brain::BrainInput renamed(const app::AppModel& model, const std::string& name) {
    return brain::BrainInput{brain::input::Rename{model.engine()->brain.household.zida.front().id, name}};
}

// A started model of three pets out.
struct ViewsFollowTheEngine : ::testing::Test {
    // Runs before any fixture object is built, so the application is there when the members below
    // are made.
    static void SetUpTestSuite() { render::test::ensureGuiApplication(); }

    app::test::ModelFixture f;
    std::shared_ptr<app::test::ListedFriends> friends = std::make_shared<app::test::ListedFriends>();
    // Member order matters: started() uses f and friends, which must be built by now, and the
    // household below needs the model. The friends stay shared with the test, which lists others
    // through them later.
    app::AppModel& model = started();
    ModelWindowHousehold household{model};

    app::AppModel& started() {
        f.store(3);
        app::AppModel& made = f.make({.friends = friends});
        made.start();
        f.settle();
        return made;
    }
};

// Open windows redraw when the model has a new copy of the household, and only then: nothing
// asks them four times a second.
TEST_F(ViewsFollowTheEngine, EachNewCopyRedrawsTheWardrobePetSettingsAndPolice) {
    // The rename helper follows the engine without a check of its own, so stop here if there is
    // none.
    ASSERT_TRUE(model.engine());
    test::RoutedDoor routed;
    WindowRouter& router = routed.router;
    // Without a window in sight the views would put off their reading and the revisions below
    // would not move.
    test::InSightWindow open(router);
    auto wardrobe = std::make_unique<WardrobeViews>(router, model, model.services().life);
    auto petSettings = std::make_unique<PetSettingsViews>(router, model, model.services().life);
    auto police = std::make_unique<PoliceViews>(router, model, household);
    // Baselines taken once all three views exist, so what they read while being made does not
    // count.
    const int before[] = {wardrobe->model().revision(), petSettings->model().revision(), police->model().revision()};
    f.settle();
    EXPECT_EQ(wardrobe->model().revision(), before[0]) << "no new copy, no redraw";

    model.act(renamed(model, "Bramble"));
    f.settle();
    EXPECT_GT(wardrobe->model().revision(), before[0]);
    EXPECT_GT(petSettings->model().revision(), before[1]);
    EXPECT_GT(police->model().revision(), before[2]);

    // With every window minimized a new copy waits, and is read once the window shows again.
    open.window.showMinimized();
    // Delivers the minimizing before the baseline is taken and before the next copy comes;
    // otherwise the views could still count as seen.
    QCoreApplication::processEvents();
    const int minimized = wardrobe->model().revision();
    model.act(renamed(model, "Bracken"));
    f.settle();
    model.act(renamed(model, "Briar"));
    f.settle();
    EXPECT_EQ(wardrobe->model().revision(), minimized);
    open.window.showNormal();
    QCoreApplication::processEvents();
    // Two renames came while minimized, Bracken and Briar, but the revision rises by one: waiting
    // changes are read together, not one by one.
    EXPECT_EQ(wardrobe->model().revision(), minimized + 1);

    // Closed views are forgotten: the next copy reaches only those still there.
    wardrobe.reset();
    police.reset();
    // Taken after the other two views are gone, so the rise below belongs to this copy alone.
    const int settingsBefore = petSettings->model().revision();
    model.act(renamed(model, "Clover"));
    f.settle();
    EXPECT_GT(petSettings->model().revision(), settingsBefore);
    EXPECT_EQ(model.engine()->brain.household.zida.front().name, "Clover");
}

// The phone window redraws with each new copy of the household and writes only the phones switch;
// a selfie is drawn in the outfit it was taken in, not the one the pet wears now.
TEST_F(ViewsFollowTheEngine, ThePhonesRedrawWithTheEngineAndDrawASelfieInItsOutfit) {
    ASSERT_TRUE(model.engine());
    test::RoutedDoor routed;
    WindowRouter& router = routed.router;
    test::InSightWindow open(router);
    PhonesViews phones(router, model, household);
    const int before = phones.model().revision();
    model.act(renamed(model, "Bramble"));
    f.settle();
    EXPECT_GT(phones.model().revision(), before);
    // The setter on the view's model must reach the model's own settings, not just the view.
    phones.model().setPetPhones(false);
    EXPECT_FALSE(model.settings().petPhones);

    const core::Uuid selfie = core::Uuid::random();
    model.perform([&](episodes::HouseholdEngine& engine) {
        auto& household = engine.brain.household;
        // The pet wears nothing now, so an outfit in the drawn selfie can come only from the post.
        household.zida.front().outfit.clear();
        // The emplace starts the phones afresh, leaving this post as the only one in the feed.
        household.phones.emplace().feed.push_back(brain::Post{.id = selfie, .author = household.zida.front().id,
                                                              .kind = brain::PostKind::selfie,
                                                              .outfit = std::vector<std::string>{"kit:#E5484D:#FFFFFF"}});
        return episodes::EngineEvents{};
    });
    // The edit was made on the engine; settle before the pictures are looked up through the model.
    f.settle();
    const ModelPhoneLooks pictures(model);
    const auto drawn = pictures.selfie(selfie);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->mood, core::Mood::happy);
    EXPECT_FALSE(drawn->look.outfit.empty()) << "the kit of the selfie";
    EXPECT_TRUE(lookOf(model, model.engine()->brain.household.zida.front()).outfit.empty()) << "not worn now";
    // An id no post has gives no picture rather than a default one.
    EXPECT_EQ(pictures.selfie(core::Uuid::random()), std::nullopt);
}

// The pets app's vacation list swaps a pet home from vacation with one sent away in its place.
TEST_F(ViewsFollowTheEngine, TheVacationListSwapsThroughTheModel) {
    ASSERT_TRUE(model.engine());
    model.perform([](episodes::HouseholdEngine& engine) {
        // Sets the status on the engine directly, so the list starts with one pet away and the
        // swap has someone to bring home.
        engine.brain.household.zida[0].status = brain::PetStatus{brain::PetStatus::Vacation{}};
        return episodes::EngineEvents{};
    });
    f.settle();
    test::RoutedDoor routed;
    WindowRouter& router = routed.router;
    test::InSightWindow open(router);
    app::Vacations vacations;
    PetsViews views(router, model, household, model.services(), vacations);
    const auto& zida = model.engine()->brain.household.zida;
    // Both ids are kept as text before the swap; the household is fetched again after it, as the
    // swap changes the model.
    const QString away = QString::fromStdString(zida[0].id.text());
    const QString home = QString::fromStdString(zida[1].id.text());
    ASSERT_EQ(views.zida().vacation().size(), 1);

    // The first id is the pet coming home, the second the one sent away in its place.
    views.zida().swapVacation(away, home);
    f.settle();
    const auto& now = model.engine()->brain.household.zida;
    EXPECT_TRUE(now[0].status.is<brain::PetStatus::Home>()) << "home, not out: it comes out the usual ways";
    EXPECT_TRUE(now[1].status.is<brain::PetStatus::Vacation>());
    // Still one entry, now the other pet: the swap keeps the number away the same.
    ASSERT_EQ(views.zida().vacation().size(), 1);
    EXPECT_EQ(views.zida().vacation()[0].toMap()["id"].toString(), home);
}

// The atlas shows the model's friends and redraws when the friends service lists others, and
// when going offline takes them away.
TEST_F(ViewsFollowTheEngine, TheAtlasShowsTheModelsFriendsAndRedrawsWhenTheyChange) {
    // Online is set before the atlas is built. The end of the test changes just the network mode,
    // so the emptying there is down to that setting.
    f.setSettings([](app::AppSettings& s) {
        s.connectionChosen = true;
        s.networkMode = app::NetworkMode::online;
        s.friendsDisplayName = "Kim";
        s.ageAnswer = app::AgeAnswer{.birthYear = 1990, .birthMonth = 1};
    });
    test::RoutedDoor routed;
    WindowRouter& router = routed.router;
    test::InSightWindow open(router);
    app::Vacations vacations;
    ModelFriendsApps apps(model, model.services(), vacations, router);
    AtlasViews atlas(router, model, household, apps,
                     render::FontLibrary::load(std::filesystem::path(KOBBLE_SOURCE_DIR) / "content" / "fonts"));
    int seen = atlas.model().revision();
    // Tells whether the revision rose since the last call and moves the baseline up. With 3 seen
    // and 5 now it gives true and keeps 5; asked again with no change it gives false. So call it
    // once after each step, or a later step is credited with an earlier redraw.
    const auto redrawn = [&] {
        const int before = std::exchange(seen, atlas.model().revision());
        return seen > before;
    };
    // Asks the atlas anew at each call, so no earlier list is compared by mistake.
    const auto cottages = [&] { return atlas.model().entries("friends", ""); };

    friends->list({{.id = "sam", .displayName = "Sam"}});
    EXPECT_TRUE(redrawn());
    ASSERT_EQ(cottages().size(), 1);
    EXPECT_EQ(cottages()[0].toMap()["label"], "Sam's cottage. Their cottage");
    // The atlas's key for a friend is "friend." and the friend's id, here "sam".
    EXPECT_TRUE(atlas.model().stillListed("friend.sam"));

    // The test does not settle between listing and checking, so the redraw must have happened by
    // the time the call returns.
    friends->list({});
    EXPECT_TRUE(redrawn());
    EXPECT_TRUE(cottages().isEmpty());
    EXPECT_FALSE(atlas.model().stillListed("friend.sam"));

    // Lists Sam again so that going offline has a friend to take away; the check after it also
    // uses up this redraw.
    friends->list({{.id = "sam", .displayName = "Sam"}});
    EXPECT_TRUE(redrawn());
    f.setSettings([](app::AppSettings& s) { s.networkMode = app::NetworkMode::offline; });
    EXPECT_TRUE(redrawn()) << "offline";
    // The friends service still lists Sam; the atlas shows none because the model is offline.
    EXPECT_TRUE(cottages().isEmpty());
    EXPECT_FALSE(atlas.model().stillListed("friend.sam"));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
