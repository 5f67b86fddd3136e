#include "brain/fixtures/BrainFixture.hpp"
#include "brain/travel/Travel.hpp"
#include "friends/records/Friend.hpp"
#include "render/atlas/AtlasTerrainWorks.hpp"
#include "render/theme/FontLibrary.hpp"
#include "ui/atlas/AtlasText.hpp"
#include "ui/atlas/AtlasViews.hpp"
#include "ui/fixtures/FakeFriendsApps.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/fixtures/PetsOnScreen.hpp"
#include "ui/pets/PetPortraits.hpp"
#include "ui/pets/ZidaReads.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

friends::Friend friendOf(std::string id, std::string name,
                         std::optional<std::vector<std::string>> shared = std::nullopt) {
    friends::Friend friendHome{.id = std::move(id), .displayName = std::move(name)};
    if (shared) {
        friendHome.summary.emplace();
        for (std::string& pet : *shared) friendHome.summary->zida.push_back({std::move(pet)});
    }
    return friendHome;
}

// Three friends as the model lists them: Rin has shared nothing, Sam a household of two, Zoë a
// household without pets. Miso stays at Sam's, Sunny holidays at the lake and Bean is home.
struct Cottages {
    brain::testing::BrainFixture f;
    core::Uuid miso = f.add("Miso");
    core::Uuid bean = f.add("Bean");
    core::Uuid sunny = f.add("Sunny");
    core::Date back = f.clock->now().adding(3 * 3600);
    test::FakeFriendsApps around{&f.brain};
    std::vector<friends::Friend>& friends = around.cottages;
    AtlasModel model{around.door, around};

    Cottages() {
        friends = {friendOf("rin", "Rin"), friendOf("sam", "Sam", {{"Pip", "Dot"}}),
                   friendOf("zoe", "Zoë", std::vector<std::string>{})};
        brain::travel::beginTrip(f.brain, miso, "miso-trip", "sam", "Sam", back, std::nullopt);
        brain::travel::beginVacation(f.brain, sunny, *content::atlas::Place::withID("pebble-lake"),
                                     brain::VacationLength::twoHours);
    }
    std::vector<std::string> keys(const QString& filter, const QString& query = {}) const {
        std::vector<std::string> out;
        for (const QVariant& row : model.entries(filter, query)) out.push_back(row.toMap()["key"].toString().toStdString());
        return out;
    }
    QVariantMap row(const QString& key) const {
        for (const QVariant& row : model.entries("all", {}))
            if (row.toMap()["key"] == key) return row.toMap();
        return {};
    }
};

TEST(AtlasDirectory, CottagesFollowTheHomeAndThePlacesWhereTheFilterKeepsThem) {
    Cottages c;
    const std::vector<std::string> all = c.keys("all");
    ASSERT_EQ(all.size(), 14u) << "the home, ten places and three cottages";
    EXPECT_EQ(std::vector(all.end() - 3, all.end()), (std::vector<std::string>{"friend.rin", "friend.sam", "friend.zoe"}))
        << "last, in the model's order";
    const std::vector<std::pair<QString, std::vector<std::string>>> filters{
        {"friends", {"friend.rin", "friend.sam", "friend.zoe"}},
        {"mine", {"home", "place.pebble-lake", "friend.sam"}},
        {"away", {"place.pebble-lake", "friend.sam"}},
    };
    for (const auto& [filter, keys] : filters) EXPECT_EQ(c.keys(filter), keys) << filter.toStdString();

    c.f.pet(c.miso).status = brain::PetStatus::Out{};
    EXPECT_EQ(c.keys("away"), std::vector<std::string>{"place.pebble-lake"}) << "nobody of ours at Sam's any more";
}

TEST(AtlasDirectory, ACottageSaysWhoLivesThereAndWhoOfOursStaysThere) {
    Cottages c;
    const QVariantMap sam = c.row("friend.sam");
    EXPECT_EQ(sam["title"], "Sam");
    EXPECT_EQ(sam["subtitle"].toString().toStdString(),
              "Pip and Dot · Miso is away at Sam's, back at " + zida::shortTime(c.back));
    EXPECT_EQ(sam["label"], "Sam's cottage. Pip and Dot") << "the pin's label names the household alone";
    EXPECT_EQ(sam["symbol"], "house.fill");
    const content::atlas::MapPoint at = content::atlas::AtlasLayout::point("sam");
    EXPECT_DOUBLE_EQ(sam["x"].toDouble(), at.x);
    EXPECT_DOUBLE_EQ(sam["y"].toDouble(), at.y);
    EXPECT_EQ(sam["tint"], "#FF9A62") << "the fourth colour of six";
    EXPECT_TRUE(sam["pets"].toList().isEmpty()) << "a cottage never shows pets";
    EXPECT_EQ(c.row("friend.rin")["subtitle"], "Their cottage");
    EXPECT_EQ(c.row("friend.zoe")["subtitle"], "Their cottage") << "a shared household without pets";
}

// The one search of the atlas finds cottages as it finds places: trimmed, across title and
// subtitle, whatever the case and accents.
TEST(AtlasDirectory, TheSearchFindsCottagesByTheirHouseholdAndOurPetsThere) {
    Cottages c;
    const std::vector<std::tuple<QString, QString, std::vector<std::string>>> cases{
        {"all", " pip ", {"friend.sam"}},
        {"all", "miso", {"friend.sam"}},
        {"all", "sunny there", {"place.pebble-lake"}},
        {"all", "ZOE", {"friend.zoe"}},
        {"all", "rin their", {"friend.rin"}},
        {"friends", "their cottage", {"friend.rin", "friend.zoe"}},
        {"away", "their cottage", {}},
        {"friends", "bean", {}},
    };
    for (const auto& [filter, query, keys] : cases)
        EXPECT_EQ(c.keys(filter, query), keys) << filter.toStdString() << " " << query.toStdString();
}

TEST(AtlasText, AFriendsSummaryListsItsSharedPetsAndItsLabelNamesItsCottage) {
    struct Row {
        friends::Friend friendHome;
        std::string summary, label;
    };
    const Row rows[] = {
        {friendOf("rin", "Rin"), "Their cottage", "Rin's cottage. Their cottage"},
        {friendOf("zoe", "Zoë", std::vector<std::string>{}), "Their cottage", "Zoë's cottage. Their cottage"},
        {friendOf("sam", "Sam", {{"Pip"}}), "Pip", "Sam's cottage. Pip"},
        {friendOf("kit", "Kit", {{"Pip", "Dot", "Kumo"}}), "Pip, Dot, and Kumo", "Kit's cottage. Pip, Dot, and Kumo"},
        // Friends' own words stay as they wrote them, never read as markup or as a placeholder.
        {friendOf("odd", "<b>{summary}</b>", {{"{name}"}}), "{name}", "<b>{summary}</b>'s cottage. {name}"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(atlas::friendSummary(row.friendHome), row.summary) << row.friendHome.id;
        EXPECT_EQ(atlas::friendLabel(row.friendHome), row.label) << row.friendHome.id;
    }
}

TEST(AtlasModel, OnlyAFriendWhoLeftTheAtlasTakesItsPinOffIt) {
    Cottages c;
    for (const char* kept : {"home", "place.pebble-lake", "place.atlantis", "friend.sam", "friend.rin"})
        EXPECT_TRUE(c.model.stillListed(kept)) << kept;
    c.friends.erase(c.friends.begin());
    EXPECT_FALSE(c.model.stillListed("friend.rin"));
    EXPECT_TRUE(c.model.stillListed("friend.sam"));
    EXPECT_TRUE(c.model.stillListed("place.rin")) << "a place of the same id is no friend";
}

// The atlas page in the panel with two friends' cottages on its map.
struct CottagesOnScreen : ::testing::TestWithParam<test::ScreenLook> {
    Cottages c;
    std::unique_ptr<AtlasMapContext> map;
    test::PanelOnScreen screen{GetParam().appearance, GetParam().rightToLeft};

    CottagesOnScreen() {
        c.friends.pop_back();
        map = std::make_unique<AtlasMapContext>(
            render::FontLibrary::load(std::filesystem::path(KOBBLE_SOURCE_DIR) / "content" / "fonts"), [] { return false; });
        AtlasViews::registerWith(screen.router, c.model);
        map->registerWith(screen.router);
        // A friend's card draws the friend's pets as plain looks.
        screen.router.provideImages(QLatin1String(PetPortraits::id), [] { return new PetPortraits([](std::string_view) { return std::nullopt; }); });
    }
    std::string look() const { return GetParam().name; }
    QObject* mapState() const {
        QQuickItem* shown = screen.find("atlasMap");
        return shown ? shown->property("state").value<QObject*>() : nullptr;
    }
    // The terrain painted and handed to the map, as the next frames would.
    void paint() {
        QCoreApplication::processEvents();
        map->works()->drain();
        screen.settle();
    }
    QString shownFriend() const {
        QQuickItem* card = screen.find("friendCard");
        return card ? card->property("info").toMap()["name"].toString() : QString();
    }
    void friendsChanged() {
        c.model.refresh();
        screen.settle();
    }
};

TEST_P(CottagesOnScreen, ACottagePinAndItsRowOpenTheFriendsCardUntilTheFriendLeaves) {
    ASSERT_TRUE(screen.open());
    screen.router.openApp(PanelApp::atlas);
    screen.settle();
    ASSERT_TRUE(screen.find("atlasApp"));
    paint();
    EXPECT_TRUE(screen.find("atlasCluster", screen.find("atlasMarker-friend.rin|friend.sam")))
        << "on the whole map the cottages gather";
    EXPECT_TRUE(screen.find("atlasEntry-friend.rin"));
    EXPECT_TRUE(screen.find("atlasEntry-friend.sam"));

    QObject* state = mapState();
    ASSERT_TRUE(state);
    QMetaObject::invokeMethod(state, "zoomStep", Q_ARG(int, 1));
    paint();
    QQuickItem* sam = screen.find("cottagePin", screen.find("atlasMarker-friend.sam"));
    ASSERT_TRUE(sam) << "zoomed in, each cottage stands alone";
    EXPECT_EQ(sam->property("label"), "Sam's cottage. Pip and Dot");
    ASSERT_TRUE(screen.find("cottagePin", screen.find("atlasMarker-friend.rin")));
    screen.keep("atlas-cottages-" + look());

    ASSERT_TRUE(screen.click("cottagePin", Qt::LeftButton, screen.find("atlasMarker-friend.sam")));
    EXPECT_EQ(shownFriend(), "Sam") << "the pin opens its friend's card";
    EXPECT_TRUE(screen.find("atlasEntry-friend.sam")->property("chosen").toBool());
    EXPECT_TRUE(screen.find("cottagePin", screen.find("atlasMarker-friend.sam"))->property("selected").toBool());
    paint();
    ASSERT_TRUE(screen.reveal("friendCard"));
    screen.keep("atlas-cottage-card-" + look());

    ASSERT_TRUE(screen.press("atlasEntry-friend.rin"));
    EXPECT_EQ(shownFriend(), "Rin") << "the row opens its friend's card";
    EXPECT_TRUE(screen.find("friendNotShared"));

    c.friends.erase(c.friends.begin());
    friendsChanged();
    EXPECT_EQ(shownFriend(), "") << "Rin left the atlas, and the selection with her";
    EXPECT_FALSE(screen.find("atlasEntry-friend.rin"));
    EXPECT_FALSE(screen.find("atlasMarker-friend.rin"));

    ASSERT_TRUE(screen.press("atlasEntry-place.pebble-lake"));
    ASSERT_TRUE(screen.find("placeCard"));
    c.friends.clear();
    friendsChanged();
    EXPECT_TRUE(screen.find("placeCard")) << "a place stays chosen when friends go";
    EXPECT_FALSE(screen.find("atlasEntry-friend.sam"));
}

// With nothing chosen, a row per pet away picks where it is: the place of a vacation, the cottage
// of a visit; a visit to a friend the atlas no longer lists picks nothing.
TEST_P(CottagesOnScreen, ThePetsAwayPickTheirPlaceOrTheirFriendsCottage) {
    ASSERT_TRUE(screen.open());
    screen.router.openApp(PanelApp::atlas);
    screen.settle();
    paint();
    ASSERT_TRUE(screen.find("atlasInspector"));
    ASSERT_TRUE(screen.find("atlasAway-Miso"));
    EXPECT_FALSE(screen.find("atlasAway-Bean")) << "at home";
    const auto targets = [this] {
        std::vector<std::pair<QString, QString>> out;
        for (const QVariant& row : c.model.awayRows()) out.emplace_back(row.toMap()["name"].toString(), row.toMap()["target"].toString());
        return out;
    };
    EXPECT_EQ(targets(), (std::vector<std::pair<QString, QString>>{{"Miso", "friend.sam"}, {"Sunny", "place.pebble-lake"}}));
    EXPECT_EQ(c.model.awayRows()[0].toMap()["line"], "at Sam's");
    ASSERT_TRUE(screen.reveal("atlasAway-Sunny"));
    screen.keep("atlas-away-rows-" + look());

    ASSERT_TRUE(screen.press("atlasAway-Sunny"));
    EXPECT_TRUE(screen.find("placeCard")) << "Sunny's vacation place";
    EXPECT_FALSE(screen.find("atlasInspector"));
    ASSERT_TRUE(screen.press("atlasCardClose"));
    ASSERT_TRUE(screen.press("atlasAway-Miso"));
    EXPECT_EQ(shownFriend(), "Sam") << "Miso visits Sam";
    ASSERT_TRUE(screen.press("atlasCardClose"));

    c.friends.clear();
    friendsChanged();
    EXPECT_EQ(targets()[0].second, "") << "Sam is not on the atlas";
    ASSERT_TRUE(screen.press("atlasAway-Miso"));
    EXPECT_FALSE(screen.find("atlasCard"));
}

INSTANTIATE_TEST_SUITE_P(Looks, CottagesOnScreen, ::testing::ValuesIn(test::screenLooks),
                         [](const auto& info) { return info.param.name; });

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
