#include "brain/fixtures/BrainFixture.hpp"
#include "brain/travel/Travel.hpp"
#include "render/theme/FontLibrary.hpp"
#include "ui/atlas/AtlasModel.hpp"
#include "ui/atlas/AtlasViews.hpp"
#include "ui/fixtures/FakeFriendsApps.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/fixtures/PetsOnScreen.hpp"
#include "ui/pets/PetPortraits.hpp"
#include "ui/pets/ZidaReads.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

// The friends client as the atlas reads it: the friends it lists and the visits coming here.
friends::Visit visitFrom(std::string id, std::string from, std::string pet, core::Date end,
                         bool ended = false) {
    friends::Visit visit{.id = std::move(id), .from = std::move(from), .end = end, .ended = ended};
    visit.pet.name = std::move(pet);
    return visit;
}

// Sam has shared a household of two and sends Taro here; a pet of Sam's that went home, one whose
// visit is over and a guest of another household are not Sam's to show. Miso is away at Sam's,
// Bean at Rin's, and Sunny on vacation. Rin has shared nothing yet.
struct Friendships {
    // The order of the members matters: the pets are added to the fixture above them, the friends
    // client points at its brain, and the model reads that client. Each has to exist before the
    // next and to outlive it.
    brain::testing::BrainFixture f;
    core::Uuid miso = f.add("Miso");
    core::Uuid bean = f.add("Bean");
    core::Uuid sunny = f.add("Sunny");
    core::Date now = f.clock->now();
    test::FakeFriendsApps around{&f.brain};
    // The friends service's side: the friends on the atlas and the visits coming.
    struct {
        // These refer to the client's own lists, so whatever a test writes through them is what
        // the model reads.
        std::vector<friends::Friend>& friends;
        std::vector<friends::Visit>& visits;
    } service{around.cottages, around.visits};
    // A reference and not a copy, so it shows the count as it stands after a click.
    const int& friendsOpened = around.friendsOpened;
    AtlasModel model{around.door, around};

    Friendships() {
        // Rin has no summary, which makes the card say that nothing is shared. One of Sam's pets
        // has markup in its name, to show that it is kept as plain text.
        service.friends = {{.id = "rin", .displayName = "Rin"},
                           {.id = "sam",
                            .displayName = "Sam",
                            .summary = friends::HouseholdSummary{{{"Pip"}, {"<b>Dot</b>"}}}}};
        // Each visit that must not show for Sam fails for one reason only: "gone-home" is marked
        // ended though its end is an hour ahead, "over" ended a minute ago but is not marked, and
        // "rins" comes from another friend.
        service.visits = {visitFrom("gone-home", "sam", "Nori", now.adding(3600), true),
                          visitFrom("taro", "sam", "Taro", now.adding(2 * 3600)),
                          visitFrom("over", "sam", "Kumo", now.adding(-60)),
                          visitFrom("rins", "rin", "Yuzu", now.adding(3600))};
        // The trips name the host by id, which is how Miso is told from Bean on the cards; Sunny
        // is away too, but at a place and not with a friend.
        brain::travel::beginTrip(f.brain, miso, "miso-trip", "sam", "Sam", now.adding(3 * 3600), std::nullopt);
        brain::travel::beginTrip(f.brain, bean, "bean-trip", "rin", "Rin", now.adding(3600), std::nullopt);
        brain::travel::beginVacation(f.brain, sunny, *content::atlas::Place::withID("pebble-lake"),
                                     brain::VacationLength::twoHours);
    }
    std::vector<std::string> ids(const QVariantMap& card, const char* list) const {
        std::vector<std::string> out;
        for (const QVariant& row : card[list].toList()) out.push_back(row.toMap()["id"].toString().toStdString());
        return out;
    }
};

TEST(FriendCard, ListsOnlyTheFriendsOwnGuestsStillHereAndTheOwnPetsAtTheirHome) {
    Friendships w;
    const QVariantMap sam = w.model.friendCard("sam");
    EXPECT_EQ(sam["name"], "Sam");
    EXPECT_TRUE(sam["shared"].toBool());
    EXPECT_EQ(sam["peek"].toMap()["pets"].toList().size(), 2);
    EXPECT_EQ(w.ids(sam, "guests"), std::vector<std::string>{"taro"});
    EXPECT_EQ(sam["guests"].toList()[0].toMap()["line"].toString().toStdString(),
              "Taro is visiting here until " + zida::shortTime(w.now.adding(2 * 3600)) + ".");
    EXPECT_EQ(w.ids(sam, "visitors"), std::vector<std::string>{w.miso.text()}) << "not Bean at Rin's nor Sunny on vacation";
    EXPECT_EQ(sam["visitors"].toList()[0].toMap()["line"].toString().toStdString(),
              "Miso is visiting there until " + zida::shortTime(w.now.adding(3 * 3600)) + ".");

    const QVariantMap rin = w.model.friendCard("rin");
    EXPECT_FALSE(rin["shared"].toBool());
    EXPECT_TRUE(rin["peek"].toMap().isEmpty());
    EXPECT_EQ(w.ids(rin, "guests"), std::vector<std::string>{"rins"});
    EXPECT_EQ(w.ids(rin, "visitors"), std::vector<std::string>{w.bean.text()});

    // Exactly two hours brings the clock to the end of Taro's visit, so a visit that ends now
    // already counts as over. The stored present time stays at the start.
    w.f.advance(2 * 3600);
    EXPECT_TRUE(w.ids(w.model.friendCard("sam"), "guests").empty()) << "Taro's visit is over once its end has passed";

    // Only a friend's id finds a card: the displayed name "Sam" and the key of a place's pin give
    // an empty one, as does no text at all.
    for (const char* unknown : {"", "nobody", "place.pebble-lake", "Sam"})
        EXPECT_TRUE(w.model.friendCard(unknown).isEmpty()) << unknown;
    // Sam is the last in the list, so this removes Sam and leaves Rin.
    w.service.friends.pop_back();
    EXPECT_TRUE(w.model.friendCard("sam").isEmpty()) << "a friend who left the atlas has no card";
}

// The card of a friend pin, as the atlas page holds it, on the offscreen screen.
struct FriendCardOnScreen : ::testing::TestWithParam<test::ScreenLook> {
    Friendships w;
    // The atlas's painted pictures, which a place's card in the same card view paints with; made
    // once the screen has made the application, and held before it.
    std::unique_ptr<AtlasMapContext> map;
    test::PanelOnScreen screen{GetParam().appearance, GetParam().rightToLeft};
    QQuickWindow own;
    QQuickItem* harness = nullptr;

    FriendCardOnScreen() {
        map = std::make_unique<AtlasMapContext>(
            render::FontLibrary::load(std::filesystem::path(KOBBLE_SOURCE_DIR) / "content" / "fonts"), [] { return false; });
        // The views, the map's pictures and the portraits are all registered before the harness is
        // made, since its card may ask for them while it is being built.
        AtlasViews::registerWith(screen.router, w.model);
        map->registerWith(screen.router);
        // The peek draws the friend's pets as plain looks.
        screen.router.provideImages(QLatin1String(PetPortraits::id), [] { return new PetPortraits([](std::string_view) { return std::nullopt; }); });
        screen.router.registerView("AtlasCardHarness",
                                   QUrl::fromLocalFile(QStringLiteral(KOBBLE_SOURCE_DIR "/tests/ui/atlas/AtlasCardHarness.qml")));
        harness = screen.router.makeView("AtlasCardHarness");
        // A constructor cannot use a fatal assertion, so a harness that failed to load is left
        // null here and each test asserts it first.
        if (!harness) return;
        own.resize(380, static_cast<int>(harness->height()));
        fillWith(*harness, own);
        own.show();
        // From here on, finding, clicking and keeping pictures work on the harness's window and
        // not on the panel.
        screen.window = &own;
        screen.settle();
    }
    void showPin(const char* pin) {
        harness->setProperty("pin", QString::fromLatin1(pin));
        screen.settle();
    }
    // Measured in the scene, so items with different parents can be compared. The item has to be
    // on screen, as the result of the search is used unchecked; the tests look for it first.
    qreal top(const QString& name) { return screen.find(name)->mapToScene(QPointF()).y(); }
    std::string look() const { return GetParam().name; }
};

TEST_P(FriendCardOnScreen, AFriendsCardShowsItsHouseholdWhoVisitsWhomAndOpensTheFriendsApp) {
    ASSERT_TRUE(harness);
    showPin("friend.sam");
    ASSERT_TRUE(screen.find("friendCard"));
    EXPECT_TRUE(screen.find("friendShared"));
    // Looked for inside the peek, so a pet of that name elsewhere on the card would not do.
    EXPECT_TRUE(screen.find("peekPet-Pip", screen.find("peekView")));
    EXPECT_TRUE(screen.find("peekPet-<b>Dot</b>"));
    EXPECT_FALSE(screen.find("friendNotShared"));
    EXPECT_TRUE(screen.find("friendGuest-taro"));
    for (const char* hidden : {"friendGuest-gone-home", "friendGuest-over", "friendGuest-rins"})
        EXPECT_FALSE(screen.find(hidden)) << hidden;
    const QString miso = "friendVisitor-" + QString::fromStdString(w.miso.text());
    ASSERT_TRUE(screen.find(miso));
    EXPECT_FALSE(screen.find("friendVisitor-" + QString::fromStdString(w.bean.text())));
    // Both rows are already known to be there. A smaller value is higher up, which gives the order
    // guests, own pets, button.
    EXPECT_LT(top("friendGuest-taro"), top(miso)) << "guests here before own pets there";
    EXPECT_LT(top(miso), top("openFriends"));
    screen.keep("atlas-friend-" + look());

    ASSERT_TRUE(screen.click("openFriends"));
    EXPECT_EQ(w.friendsOpened, 1);

    // The same harness is given another pin, so this also shows that nothing of Sam's card stays
    // behind.
    showPin("friend.rin");
    ASSERT_TRUE(screen.find("friendCard"));
    EXPECT_TRUE(screen.find("friendNotShared"));
    EXPECT_FALSE(screen.find("peekView"));
    EXPECT_FALSE(screen.find("friendShared"));
    EXPECT_TRUE(screen.find("friendGuest-rins"));
    screen.keep("atlas-friend-unshared-" + look());
}

TEST_P(FriendCardOnScreen, AFriendTheAtlasNoLongerListsLeavesOnlyTheCloseButton) {
    ASSERT_TRUE(harness);
    showPin("friend.sam");
    ASSERT_TRUE(screen.find("friendCard"));
    // The pin stays on Sam while the friend goes. The drawn card follows only after the refresh,
    // and it must not fall back to the home's or a place's card.
    w.service.friends.clear();
    w.model.refresh();
    screen.settle();
    EXPECT_FALSE(screen.find("friendCard"));
    EXPECT_FALSE(screen.find("atlasHome"));
    EXPECT_FALSE(screen.find("placeCard"));
    screen.keep("atlas-friend-gone-" + look());
    // The close button has to work without a card, or the empty pin could not be left. The harness
    // counts each closing it is asked for.
    ASSERT_TRUE(screen.click("atlasCardClose"));
    EXPECT_EQ(harness->property("closings").toInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(Looks, FriendCardOnScreen, ::testing::ValuesIn(test::screenLooks),
                         [](const auto& info) { return info.param.name; });

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
