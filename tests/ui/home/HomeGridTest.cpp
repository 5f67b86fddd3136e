/*
 * Checks the home screen's tiles: how their ids read back, what their faces say, which tiles each
 * section holds, how pins are kept and which section opens first, and also the feedback address.
 * Most grid tests change a HomeWorld's catalogue, settings or switches and pass world.reads() to
 * the homeGrid functions, which answer from those reads alone. Reads are asked for again after a
 * change so that the answer reflects it. Pin functions work on lists of ids and hand back a new
 * list, or nothing when the pin is refused.
 */
#include "ui/fixtures/HomeWorld.hpp"
#include "ui/home/FeedbackLink.hpp"
#include "ui/home/HelperTiles.hpp"
#include "ui/home/HomeGrid.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using test::HomeWorld;

// Turns tiles into their ids, so a failed comparison prints readable names.
std::vector<std::string> ids(const std::vector<HomeTile>& tiles) {
    std::vector<std::string> result;
    for (const auto& tile : tiles) result.push_back(tile.id());
    return result;
}

std::vector<std::string> ids(const std::vector<PlacedTile>& tiles) {
    std::vector<std::string> result;
    for (const auto& placed : tiles) result.push_back(placed.tile.id());
    return result;
}

// The id must be in the catalogue, as the result of the search is used unchecked. The reference
// points into the helpers vector, so a caller can edit the entry in place, but erasing or adding
// helpers may leave it dangling.
content::HelperDefinition& helperNamed(content::HelperCatalog& catalog, std::string_view id) {
    return *std::ranges::find(catalog.helpers, id, &content::HelperDefinition::id);
}

TEST(PanelAppCatalogue, EveryAppHasAFaceAndThePoliceKeepTheirName) {
    // Walks the enum by number, so an app added later is checked without touching the test. This
    // needs the values to run from 0 without gaps.
    for (std::size_t i = 0; i < core::caseCount<PanelApp>(); ++i) {
        const auto face = panelAppFace(static_cast<PanelApp>(i));
        EXPECT_FALSE(face.title.empty()) << i;
        EXPECT_FALSE(face.symbol.empty()) << i;
        // Seven characters are a hash sign and six hex digits, as in "#2F4A87".
        EXPECT_EQ(face.tint.size(), 7u) << i;
    }
    EXPECT_EQ(panelAppFace(PanelApp::police).title, "KPD");
    EXPECT_EQ(panelAppFace(PanelApp::police).tint, "#2F4A87");
    EXPECT_EQ(panelAppFace(PanelApp::nearby).tint, panelAppFace(PanelApp::atlas).tint);
    EXPECT_FALSE(opensInPanel(PanelApp::phones));
    EXPECT_TRUE(opensInPanel(PanelApp::story));
}

TEST(HomeTile, IdsReadBackAndStrangersAreRefused) {
    // One tile of each of the four kinds, since each has its own prefix. Helpers and groups differ
    // by one letter, "helper-" against "helpers-", and must not be taken for each other.
    for (const HomeTile& tile : {HomeTile::app(PanelApp::petSettings), HomeTile::plan(PlanTab::exams),
                                 HomeTile::helper("news"), HomeTile::group(HelperTile::care)}) {
        EXPECT_EQ(HomeTile::fromId(tile.id()), tile) << tile.id();
    }
    EXPECT_EQ(HomeTile::group(HelperTile::care).id(), "helpers-care");
    // Refused are unknown names behind a known prefix, a prefix with nothing after it, an id
    // without a prefix and the empty text.
    for (const char* stranger : {"app-pets", "app-", "helper-", "helpers-work", "plan-week2", "news", ""}) {
        EXPECT_EQ(HomeTile::fromId(stranger), std::nullopt) << stranger;
    }
}

TEST(HomeTileFace, CountBadgePillAndSpokenName) {
    struct Case {
        int count;
        std::optional<std::string> badge;
    };
    // Zero and negative counts show no badge, 9 is the last count shown as it is, and from 10 on
    // the badge stays "9+".
    for (const Case& c : {Case{0, std::nullopt}, Case{-3, std::nullopt}, Case{1, "1"}, Case{9, "9"}, Case{10, "9+"},
                          Case{250, "9+"}}) {
        EXPECT_EQ(countBadge(c.count), c.badge) << c.count;
    }

    const HomeTileInfo plain{.title = "Focus"};
    struct Spoken {
        HomeTileInfo info;
        std::optional<std::string> pill;
        std::string name;
    };
    // Edits a copy, so flags set for one case do not leak into the next.
    const auto with = [&](auto edit) {
        HomeTileInfo info = plain;
        edit(info);
        return info;
    };
    // The pill and the spoken name rank the flags differently. The pill takes paused, then soon,
    // then live. The name leaves paused out and takes soon, then live, then the count of new
    // things, then the plain badge; only when none of these applies does it add the caption and
    // "off". So a tile that is paused, soon and live shows "Paused" but is read as "Focus, coming
    // soon".
    const Spoken cases[] = {
        {plain, std::nullopt, "Focus"},
        {with([](auto& i) { i.paused = i.soon = i.live = true; }), "Paused", "Focus, coming soon"},
        {with([](auto& i) { i.soon = i.live = true; }), "Soon", "Focus, coming soon"},
        {with([](auto& i) { i.live = true, i.newCount = 3; }), "On", "Focus, on now"},
        {with([](auto& i) { i.newCount = 3, i.badge = i.off = true; }), std::nullopt, "Focus, 3 new"},
        {with([](auto& i) { i.badge = i.off = true; }), std::nullopt, "Focus, something new"},
        {with([](auto& i) { i.off = true, i.caption = "2 of 6 on"; }), std::nullopt, "Focus, 2 of 6 on, off"},
        {with([](auto& i) { i.paused = true; }), "Paused", "Focus"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tilePill(c.info), c.pill) << c.name;
        EXPECT_EQ(tileAccessibleName(c.info), c.name);
    }
}

TEST(HelperTiles, TitlesHelpersAndTheTileOfAHelper) {
    content::HelperCatalog catalog = test::shippedCatalog();
    EXPECT_EQ(helperTiles::title(HelperTile::gaming, catalog), "Gaming");
    // With its group gone from the catalogue the tile keeps a title of its own, while the summary
    // has no such fallback and comes back empty.
    std::erase_if(catalog.groups, [](const auto& group) { return group.id == "gaming"; });
    EXPECT_EQ(helperTiles::title(HelperTile::gaming, catalog), "Gaming");
    EXPECT_EQ(helperTiles::summary(HelperTile::gaming, catalog), "");
    EXPECT_EQ(helperTiles::title(HelperTile::mac, catalog), "Your computer");

    // A listed helper the catalogue lacks leaves no gap; a new coding helper joins at the end.
    std::erase_if(catalog.helpers, [](const auto& helper) { return helper.id == "cmd"; });
    // The entry names no tile, so its group alone brings it to the coding tile.
    catalog.helpers.push_back({.id = "lint", .group = "coding", .name = "Lint"});
    std::vector<std::string> coding;
    for (const auto* helper : helperTiles::helpers(HelperTile::coding, catalog)) coding.push_back(helper->id);
    EXPECT_EQ(coding, (std::vector<std::string>{"build", "agent", "site", "mem", "lint"}));

    // These entries name no tile, so the group decides.
    EXPECT_EQ(helperTiles::tileFor({.id = "x", .group = "everyone"}), HelperTile::mac);
    EXPECT_EQ(helperTiles::tileFor({.id = "x", .group = "work"}), HelperTile::meetings);
    EXPECT_EQ(helperTiles::tileFor({.id = "x", .group = "space"}), HelperTile::day);
    EXPECT_EQ(helperTiles::tileFor({.id = "water", .group = "work", .tile = "care"}), HelperTile::care)
        << "the tile its entry names before its group's";
    // A tile name that matches no tile is ignored and the group decides, just as if none were
    // given.
    EXPECT_EQ(helperTiles::tileFor({.id = "x", .group = "work", .tile = "attic"}), HelperTile::meetings);
}

TEST(HomeGrid, SectionsShowWhatTheCatalogueHas) {
    HomeWorld world;
    const auto helpers = homeGrid::tiles(world.reads(), HomeSection::helpers);
    ASSERT_EQ(helpers.size(), 11u);
    EXPECT_EQ(helpers.front(), HomeTile::group(HelperTile::mac));
    const auto search = homeGrid::info(world.reads(), helpers.back(), HomeSection::helpers);
    EXPECT_EQ(search.title, "Search");
    EXPECT_EQ(search.symbol, "magnifyingglass");

    // Takes new reads on each call, so it sees the catalogue as it is at that moment.
    const auto watchShowsStatus = [&] {
        const auto watch = homeGrid::tiles(world.reads(), HomeSection::watch);
        return std::ranges::find(watch, HomeTile::app(PanelApp::serviceStatus)) != watch.end();
    };
    EXPECT_TRUE(watchShowsStatus());
    // The app depends on its helper: once the helper is only announced, the app's tile leaves the
    // section.
    helperNamed(world.catalog, "status").comingSoon = true;
    EXPECT_FALSE(watchShowsStatus());

    // A helper missing from the catalogue takes its tile along and leaves the section with four.
    std::erase_if(world.catalog.helpers, [](const auto& helper) { return helper.id == "countdown"; });
    EXPECT_EQ(homeGrid::tiles(world.reads(), HomeSection::productivity).size(), 4u);
}

TEST(HomeGrid, TileFacesOfHelpersGroupsAndPlans) {
    HomeWorld world;
    // A service switched off pauses the tile of the helper that uses it, and the switch's message
    // replaces the usual help text.
    world.switches.services["news"] = {.enabled = false, .message = "News is resting"};
    const auto news = homeGrid::info(world.reads(), HomeTile::helper("news"), HomeSection::watch);
    EXPECT_TRUE(news.paused);
    EXPECT_EQ(news.help, "News is resting");
    EXPECT_EQ(news.symbol, "newspaper");
    EXPECT_EQ(news.tint, "#0EA5E9");
    EXPECT_FALSE(news.off);

    const auto weather = homeGrid::info(world.reads(), HomeTile::helper("weather"), HomeSection::watch);
    EXPECT_FALSE(weather.paused);
    // Off and paused are separate states: this helper is merely not switched on, and its service
    // is not held back.
    EXPECT_TRUE(weather.off);

    // Without the program's service the helpers that ask it say so; a pause message still wins.
    world.serviceNotes = {{"rates", "Needs the service"}, {"news", "Needs the service"}};
    // One set of reads serves all three checks, taken while the notes are in place.
    const auto unserved = world.reads();
    EXPECT_EQ(homeGrid::info(unserved, HomeTile::helper("rates"), HomeSection::watch).help, "Needs the service");
    EXPECT_EQ(homeGrid::info(unserved, HomeTile::helper("news"), HomeSection::watch).help, "News is resting");
    // With neither a pause message nor a note, the help is the catalogue's own description.
    EXPECT_EQ(homeGrid::info(unserved, HomeTile::helper("weather"), HomeSection::watch).help,
              helperNamed(world.catalog, "weather").what);
    world.serviceNotes.clear();

    const auto stranger = homeGrid::info(world.reads(), HomeTile::helper("zzz"), HomeSection::work);
    // An id the catalogue lacks still gets a face, with the id as its title and a stock symbol and
    // tint. Comparing the whole struct also proves that no flag, caption or help text is set.
    EXPECT_EQ(stranger, (HomeTileInfo{.title = "zzz", .symbol = "bell", .tint = "#E0A100"}));

    const auto exams = homeGrid::info(world.reads(), HomeTile::plan(PlanTab::exams), HomeSection::school);
    EXPECT_EQ(exams.title, "Exams");
    EXPECT_EQ(exams.symbol, "pencil.and.list.clipboard");
    EXPECT_EQ(exams.tint, "#2E9E5B");
    EXPECT_EQ(exams.help, "Open the school planner at Exams");

    const auto care = homeGrid::info(world.reads(), HomeTile::group(HelperTile::care), HomeSection::helpers);
    // The caption counts the helpers switched on among those of the group.
    EXPECT_EQ(care.caption, "1 of 6 on");

    world.focusRunning = true;
    world.pendingPermissions = 2;
    EXPECT_TRUE(homeGrid::info(world.reads(), HomeTile::app(PanelApp::focus), HomeSection::productivity).live);
    EXPECT_EQ(homeGrid::appHelp(world.reads(), PanelApp::focus), "Your focus session");
    // Waiting permission requests put the badge on the settings app.
    EXPECT_TRUE(homeGrid::appBadge(world.reads(), PanelApp::settings));
    // The sports app is paused through the service of another name, "scores". No message is given
    // here, and the pause holds without one.
    world.switches.services["scores"] = {.enabled = false};
    EXPECT_TRUE(homeGrid::info(world.reads(), HomeTile::app(PanelApp::sports), HomeSection::fun).paused);
}

TEST(HomeGrid, PinsKeepTheirOrderAndStopAtTen) {
    HomeWorld world;
    // The stored default still names the pets app by its old name.
    EXPECT_EQ(ids(homeGrid::pinned(world.reads())),
              (std::vector<std::string>{"app-zida", "app-sports", "app-friends", "app-focus", "app-reminders"}));
    // isPinned() gets the raw stored ids, so it too has to understand the old name and not just
    // compare texts.
    EXPECT_TRUE(homeGrid::isPinned(world.settings.pinnedTiles, HomeTile::app(PanelApp::zida)));

    // A pin whose helper is gone is not shown, but it stays in the stored list, as the next
    // toggles show.
    world.settings.pinnedTiles = {"helper-news", "helper-gone", "app-notes"};
    EXPECT_EQ(ids(homeGrid::pinned(world.reads())), (std::vector<std::string>{"helper-news", "app-notes"}));

    auto pins = homeGrid::togglePin(world.settings.pinnedTiles, HomeTile::app(PanelApp::story));
    ASSERT_TRUE(pins);
    EXPECT_EQ(pins->back(), "app-story");
    // Built on the list from the toggle before. Unpinning takes out one id and leaves the rest in
    // order, including the one that shows no tile.
    pins = homeGrid::togglePin(*pins, HomeTile::helper("news"));
    EXPECT_EQ(*pins, (std::vector<std::string>{"helper-gone", "app-notes", "app-story"}));

    // Ten ids, one naming no tile: an eleventh is refused, unpinning still works.
    std::vector<std::string> ten{"helper-gone"};
    // Nine ids join the one already there. The limit counts stored ids and not visible tiles, so
    // the hidden pin uses up a place.
    for (const char* id : {"app-story", "app-notes", "app-focus", "app-sports", "app-friends", "app-visits", "app-desk",
                           "app-atlas", "app-zida"}) {
        ten.push_back(id);
    }
    EXPECT_EQ(homeGrid::togglePin(ten, HomeTile::app(PanelApp::nearby)), std::nullopt);
    // The desk app is among the ten, so this toggle unpins it and the limit does not stand in the
    // way.
    EXPECT_EQ(homeGrid::togglePin(ten, HomeTile::app(PanelApp::desk))->size(), 9u);
}

TEST(HomeGrid, DefaultSectionTabAndCategory) {
    struct Case {
        std::set<std::string> groups;
        bool plan;
        HomeSection section;
        HomeTab tab;
    };
    // Without groups or a plan the zida section opens. A school plan outranks the groups, as the
    // last case shows with "work" chosen. In the second case "creating" comes first in the sorted
    // set, yet "work" decides.
    const Case cases[] = {
        {{}, false, HomeSection::zida, HomeTab::zidaFriends},
        {{"creating", "work"}, false, HomeSection::work, HomeTab::doThings},
        {{"coding"}, false, HomeSection::coding, HomeTab::makePlay},
        {{"work"}, true, HomeSection::school, HomeTab::school},
    };
    for (const auto& c : cases) {
        HomeWorld world;
        world.groups = c.groups;
        HomeReads reads = world.reads();
        // Set on the reads and not on the world, so this one field is changed after the rest were
        // gathered.
        reads.schoolPlanEmpty = !c.plan;
        EXPECT_EQ(homeGrid::defaultSection(reads), c.section);
        EXPECT_EQ(homeGrid::selectedTab(reads), c.tab);
        // With no category stored by the test, the picked one is the default section.
        EXPECT_EQ(homeGrid::pickedCategory(reads), c.section);
    }
    HomeWorld world;
    // Each of these stored texts still leads to a tab or a section, so an odd setting cannot leave
    // the home screen without one.
    world.settings.homeTab = "zidaFun";
    world.settings.homeCategory = "nowhere";
    EXPECT_EQ(homeGrid::selectedTab(world.reads()), HomeTab::zidaFriends);
    EXPECT_EQ(homeGrid::pickedCategory(world.reads()), HomeSection::zida);
    world.settings.homeTab = "Track";
    EXPECT_EQ(homeGrid::selectedTab(world.reads()), HomeTab::zidaFriends);
}

TEST(FeedbackLink, AddressesCarryTheKindAndTheVersion) {
    // A host that is not accepted gives no address at all, whether it is well formed, as here, or
    // no host name, as in the next check.
    EXPECT_EQ(feedbackUrl(FeedbackLink::bug, "kobble.example.com", "1.0", "3"), std::nullopt);
    EXPECT_EQ(feedbackUrl(FeedbackLink::bug, "not a host/", "1.0", "3"), std::nullopt);
    // Version and build are joined as "1.2 (34)" in one parameter, where the space is encoded as
    // %20 and the brackets stay as they are.
    EXPECT_EQ(feedbackUrl(FeedbackLink::feature, "kobble.app", "1.2", "34")->toEncoded(),
              "https://kobble.app/feedback?type=feature&v=1.2%20(34)");
    // An empty version or build is sent as 0, so the parameter keeps its form.
    EXPECT_EQ(feedbackUrl(FeedbackLink::general, "kobble.app", "", "")->toEncoded(),
              "https://kobble.app/feedback?type=general&v=0%20(0)");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
