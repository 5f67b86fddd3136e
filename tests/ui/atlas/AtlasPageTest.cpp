/*
 * Drives the atlas through one fixture world, first below the screen and then on it. The early
 * tests read the directory's keys, the text helpers and the model's cards; the later ones press
 * through the real page, once per screen look. A sending does not show its result at once: runs
 * have to be finished before an outcome or a vacation is read, and the model refreshed before the
 * page is expected to show a changed household. The brain is read directly to confirm what a press
 * did, so page and household are checked apart.
 */
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "brain/travel/Travel.hpp"
#include "render/atlas/AtlasPainter.hpp"
#include "render/atlas/AtlasTerrainWorks.hpp"
#include "render/theme/FontLibrary.hpp"
#include "ui/atlas/AtlasDirectory.hpp"
#include "ui/atlas/AtlasText.hpp"
#include "ui/atlas/map/AtlasPlacePreview.hpp"
#include "ui/fixtures/AtlasWorld.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/fixtures/PetsOnScreen.hpp"

#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using Atlas = test::AtlasWorld;

TEST(AtlasDirectory, FiltersKeepTheHomeAndThePlacesWhereThePetsAre) {
    Atlas a;
    // The vacation is begun in the brain itself, so the filters are tested without a sending
    // through the model. Miso at the lake is what makes that place count as both "mine" and
    // "away", while the home is left out of "away".
    brain::travel::beginVacation(a.f.brain, a.miso, *content::atlas::Place::withID("pebble-lake"),
                                 brain::VacationLength::twoHours);
    EXPECT_EQ(a.keys("all").size(), 11u) << "the home and ten places";
    EXPECT_EQ(a.keys("all").front(), "home");
    EXPECT_EQ(a.keys("mine"), (std::vector<std::string>{"home", "place.pebble-lake"}));
    EXPECT_EQ(a.keys("away"), std::vector<std::string>{"place.pebble-lake"});
    EXPECT_TRUE(a.keys("friends").empty());
}

TEST(AtlasDirectory, AQueryIsTrimmedAndMatchesTitleAndSubtitleAsOneText) {
    Atlas a;
    // Miso goes to the cove and not to the lake, because a place with a pet in it tells who is
    // there in place of its own description. The "Lake Rowing" case needs the lake's description
    // unchanged.
    brain::travel::beginVacation(a.f.brain, a.miso, *content::atlas::Place::withID("sunny-cove"),
                                 brain::VacationLength::oneHour);
    a.f.pet(a.bean).name = "Zoë";
    // White space alone trims to an empty query and gives the same list as no query. "miso" finds
    // the cove through the pet staying there, and "zoe" finds the home although the name is
    // written "Zoë". "Lake Rowing" runs from the end of the title "Pebble Lake" into the start of
    // "Rowing boats and picnics.", so it matches only if the two are searched as one text.
    const std::vector<std::pair<QString, std::vector<std::string>>> cases{
        {" \n ", a.keys("all")},
        {"  PEBBLE ", {"place.pebble-lake"}},
        {"miso", {"place.sunny-cove"}},
        {"zoe", {"home"}},
        {"Lake Rowing", {"place.pebble-lake"}},
        {"nowhere at all", {}},
    };
    for (const auto& [query, keys] : cases) EXPECT_EQ(a.keys("all", query), keys) << query.toStdString();
}

TEST(AtlasText, SummariesOfTheHomeAndAPlace) {
    Atlas a;
    const auto lake = *content::atlas::Place::withID("pebble-lake");
    EXPECT_EQ(atlas::homeSummary({}), "Everyone is away.");
    EXPECT_EQ(atlas::placeSummary(lake, {}), "Rowing boats and picnics.");
    const core::Date now = a.f.clock->now();
    // The pet that returns last is handed over first. The summary keeps the names in the order
    // given, Miso and then Bean, but takes its time from the earliest return, one hour from now
    // and not four.
    const zida::AwayInfo late{a.miso, "Miso", "Pebble Lake", now, now.adding(4 * 3600), true, "pebble-lake"};
    const zida::AwayInfo early{a.bean, "Bean", "Pebble Lake", now, now.adding(3600), true, "pebble-lake"};
    EXPECT_EQ(atlas::placeSummary(lake, {late, early}),
              "Miso and Bean there, back at " + zida::shortTime(now.adding(3600)));
    EXPECT_EQ(atlas::length(brain::VacationLength::fourHours), "4 hours");
    // Only Bean's status is replaced; Miso keeps the one the world gave it, which covers the
    // second wording below.
    a.f.pet(a.bean).status = brain::PetStatus::InBox{};
    EXPECT_EQ(atlas::status(a.f.pet(a.bean)), "in its box");
    EXPECT_EQ(atlas::status(a.f.pet(a.miso)), "out on the desktop");
}

TEST(AtlasModel, APlaceCardTellsWhoIsThereWhoMayGoAndWhenAllAwayPlacesAreTaken) {
    Atlas a;
    QVariantMap card = a.model.placeCard("pebble-lake");
    EXPECT_EQ(card["ready"].toList().size(), 2);
    EXPECT_FALSE(card["full"].toBool());
    EXPECT_EQ(card["limitLine"].toString(), "Away now: 0 of 5");
    EXPECT_TRUE(a.model.placeCard("atlantis").isEmpty());

    // An empty pet id leaves the choice to the model, which takes the first ready pet. The last
    // argument is in hours: 4 becomes an end exactly 14400 seconds after the fixture clock's
    // present time.
    a.model.send("pebble-lake", "", 4);
    // The outcome and the card are read only after the run has finished, since the sending is not
    // complete when send returns.
    a.finishRuns();
    card = a.model.placeCard("pebble-lake");
    const QVariantList there = card["vacationers"].toList();
    ASSERT_EQ(there.size(), 1);
    EXPECT_EQ(there[0].toMap()["name"], "Miso") << "the first ready pet went";
    EXPECT_EQ(brain::travel::vacation(a.f.brain, a.miso)->until.since(a.f.clock->now()), 4 * 3600);
    const QVariantMap outcome = a.model.sending()->outcome().toMap();
    EXPECT_EQ(outcome["title"], "Miso is on vacation at Pebble Lake");
    EXPECT_TRUE(outcome["detail"].toString().startsWith("Miso is on vacation at Pebble Lake, back at"));

    // Miso's trip and these four make five, the limit the card showed as "0 of 5". The four are in
    // another town, so the lake's card turns full by the count over all places, not by who is at
    // the lake.
    for (int i = 0; i < 4; ++i) brain::travel::beginVacation(a.f.brain, a.f.add("Pal" + std::to_string(i)),
                                                             *content::atlas::Place::withID("noodle-town"),
                                                             brain::VacationLength::oneHour);
    EXPECT_TRUE(a.model.placeCard("pebble-lake")["full"].toBool());
}

TEST(AtlasModel, ARefusedSendingShowsTheModelsReason) {
    Atlas a;
    // Set before the sending, so the run meets the refusal. The outcome then has to carry this
    // text unchanged as its detail, under a title of its own.
    a.refuse = "Miso is busy right now. Try again in a little while.";
    a.model.send("pebble-lake", QString::fromStdString(a.miso.text()), 2);
    a.finishRuns();
    const QVariantMap outcome = a.model.sending()->outcome().toMap();
    EXPECT_EQ(outcome["kind"], "failure");
    EXPECT_EQ(outcome["title"], "Not sent");
    EXPECT_EQ(outcome["detail"].toString().toStdString(), *a.refuse);
}

// One atlas world and one screen for each test and look. The world is declared first, so it is
// destroyed last and the page's views never outlive the model they read. The views are registered
// in the constructor because the panel can show the page only once the router knows it.
struct AtlasPage : ::testing::TestWithParam<test::ScreenLook> {
    Atlas a;
    test::PanelOnScreen screen{GetParam().appearance, GetParam().rightToLeft};

    AtlasPage() { a.registerViews(screen.router); }
    std::string look() const { return GetParam().name; }
    bool press(const QString& name, QQuickItem* under = nullptr) { return screen.press(name, under); }
    // The first settling lets the press take effect, so there is a run to finish; the second
    // brings the result onto the page. Without the first, a run started late could be missed.
    void settleRuns() {
        screen.settle();
        a.finishRuns();
        screen.settle();
    }
};

TEST_P(AtlasPage, FindAPlaceSendAPetAndCallItBack) {
    ASSERT_TRUE(screen.open());
    screen.router.openApp(PanelApp::atlas);
    screen.settle();
    ASSERT_TRUE(screen.find("atlasApp")) << "the panel shows the page once its view is registered";
    EXPECT_TRUE(screen.find("atlasEntry-place.mossy-marsh"));
    screen.keep("atlas-list-" + look());

    // Both the filter and the vacation length name their buttons "segment-" and a number, so the
    // search is narrowed to one control. Segment 2 means friends here and four hours further down.
    ASSERT_TRUE(screen.click("segment-2", Qt::LeftButton, screen.find("atlasFilter"))) << "the friends filter";
    EXPECT_TRUE(screen.find("atlasNoMatches")) << "no friends on the atlas yet";
    ASSERT_TRUE(screen.click("segment-0", Qt::LeftButton, screen.find("atlasFilter")));

    ASSERT_TRUE(screen.click("atlasSearch"));
    // The keys go to the window and not to the field, so the click on the search field before them
    // is needed to give it the focus.
    for (const char c : std::string("pebble")) QTest::keyClick(screen.window, c);
    screen.settle();
    EXPECT_FALSE(screen.find("atlasEntry-place.mossy-marsh"));
    ASSERT_TRUE(press("atlasEntry-place.pebble-lake"));
    ASSERT_TRUE(screen.find("placeCard"));
    EXPECT_TRUE(screen.find("placeNobody"));
    screen.keep("atlas-place-" + look());

    ASSERT_TRUE(press("segment-2", screen.find("vacationLength"))) << "four hours";
    ASSERT_TRUE(press("sendOnVacation"));
    settleRuns();
    // Read from the brain and not from the card, so this shows that the press really changed the
    // household.
    const auto trip = brain::travel::vacation(a.f.brain, a.miso);
    ASSERT_TRUE(trip.has_value()) << "the first ready pet went";
    EXPECT_EQ(trip->place, "pebble-lake");
    EXPECT_EQ(trip->until.since(trip->since), 4 * 3600);
    // The page reads the model, so the model is refreshed before the new trip row is looked for.
    a.model.refresh();
    screen.settle();
    ASSERT_TRUE(screen.find("tripRow-Miso"));
    EXPECT_FALSE(screen.find("placeNobody"));
    ASSERT_TRUE(screen.find("vacationLength"));
    EXPECT_EQ(screen.find("vacationLength")->property("selection").toInt(), 4) << "the length stays as chosen";
    // Miso was the first ready pet and is now away, so the picker has to fall to Bean by itself;
    // left on Miso it would offer a pet that cannot go.
    EXPECT_EQ(screen.find("vacationPet")->property("selection").toString().toStdString(), a.bean.text())
        << "the picker moves on to the first pet still ready";
    screen.keep("atlas-sent-" + look());

    ASSERT_TRUE(press("callBack-Miso"));
    settleRuns();
    EXPECT_TRUE(a.f.brain.household.pet(a.miso)->status.is<brain::PetStatus::Out>());
    a.model.refresh();
    screen.settle();
    EXPECT_FALSE(screen.find("tripRow-Miso"));

    ASSERT_TRUE(press("atlasExpand"));
    EXPECT_EQ(a.expanded, std::vector<std::string>{"place.pebble-lake"});
    // 2.6 is one of the map's zoom stops. Choosing the place moved the map there, and expanding
    // hands that view on for the window to open with.
    EXPECT_DOUBLE_EQ(a.model.handedViewport()["scale"].toDouble(), 2.6) << "the map went to the chosen place";
}

// The expand button's window: the same page, full size, on the pin it was given, and no expand
// button of its own.
TEST_P(AtlasPage, TheAtlasWindowOpensOnTheChosenPin) {
    // The panel's map was zoomed in on the harbour, at the panel's width.
    a.model.expand("place.harbor-hop", {{"scale", 3.0}, {"hasPan", true}, {"panX", 600}, {"panY", 500},
                                        {"layoutWidth", 380}, {"layoutHeight", 317}});
    // The view has to be handed over before the window opens, since the page takes it up when it
    // is made. The scale of 3.0 lies between the zoom stops 2.6 and 3.4, so finding it below shows
    // the handed view was used and not the 2.6 of a freshly chosen place.
    screen.router.door().open(app::windows::Atlas{"place.harbor-hop"});
    // Searches and presses work on whichever window the fixture points at, so it is turned from
    // the panel to the atlas window here.
    screen.window = screen.router.window("atlas");
    ASSERT_TRUE(screen.window);
    screen.settle();
    ASSERT_TRUE(screen.find("atlasApp"));
    EXPECT_FALSE(screen.find("atlasExpand"));
    ASSERT_TRUE(screen.find("placeCard"));
    EXPECT_TRUE(screen.find("atlasEntry-place.harbor-hop")->property("chosen").toBool());
    QQuickItem* map = screen.find("atlasMap");
    ASSERT_TRUE(map);
    const auto* state = map->property("state").value<QObject*>();
    ASSERT_TRUE(state);
    EXPECT_DOUBLE_EQ(state->property("mapScale").toDouble(), 3.0) << "on the panel's view";
    const QPointF origin = state->property("origin").toPointF();
    // The origin is compared as a share of the map's width, because the window is not as wide as
    // the panel. A pan of 600 at a width of 380 would become 1200 at a width of 760.
    EXPECT_NEAR(origin.x() / map->width(), 600.0 / 380, 1e-3) << "the same part of the map in view";
    auto* painting = qobject_cast<AtlasPlacePreview*>(screen.find("destinationPainting"));
    ASSERT_TRUE(painting);
    // The close-up is painted apart from the view: draining waits for the painting, and handling
    // events then delivers it. Only after both can the image be compared, in device independent
    // size so that the screen's pixel ratio does not matter.
    painting->drain();
    QCoreApplication::processEvents();
    EXPECT_EQ(painting->image().deviceIndependentSize(), painting->size()) << "the card's close-up, painted";
    ASSERT_TRUE(press("sendOnVacation")) << "scrolled to in the window";
    screen.keep("atlas-window-" + look());
    // The fixture lets go of the window before it closes. Handling ordinary events does not carry
    // out deferred deletions outside an event loop, so they are sent by hand and the window is
    // gone before the test ends.
    screen.window = nullptr;
    screen.router.close("atlas");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The painted world heads the page; for a screen reader, which cannot read a picture, the list
// stands alone.
TEST_P(AtlasPage, ThePaintedMapHeadsThePageUnlessAScreenReaderListens) {
    // The listening turn comes first, so the loop ends with the map on the page for the picture
    // kept below.
    for (const bool listening : {true, false}) {
        a.screenReader = listening;
        // The flag is a plain value that tells nobody when it changes, so the signal is sent by
        // hand.
        Q_EMIT a.map->screenReaderChanged();
        ASSERT_TRUE(screen.open());
        screen.router.openApp(PanelApp::atlas);
        screen.settle();
        ASSERT_TRUE(screen.find("atlasApp"));
        EXPECT_EQ(screen.find("atlasMap") != nullptr, !listening);
        EXPECT_TRUE(screen.find("atlasEntry-place.mossy-marsh")) << "the places are listed either way";
    }
    // Events are handled first so that the page can ask for its terrain; then the painting is
    // waited for and the page settled, so that the kept picture shows a finished map.
    QCoreApplication::processEvents();
    a.map->works()->drain();
    screen.settle();
    screen.keep("atlas-map-" + look());
}

// The regions' names are lettered where the panel's map shows none of its pins over them: the
// boxes the painter keeps clear hold the pins the view really draws.
TEST_P(AtlasPage, NoPinCoversARegionsName) {
    ASSERT_TRUE(screen.open());
    screen.router.openApp(PanelApp::atlas);
    screen.settle();
    QQuickItem* map = screen.find("atlasMap");
    QQuickItem* markers = screen.find("atlasMarkers");
    ASSERT_TRUE(map && markers);
    // Made at the size of the map on screen, so the painter's boxes and the markers' rectangles
    // are in the same coordinates and can be compared directly.
    render::atlas::AtlasPainter painter =
        render::atlas::AtlasPainter::over(render::atlas::AtlasPaintContext{}, map->width(), map->height(), false, 0);
    painter.fonts = render::FontLibrary::load(std::filesystem::path(KOBBLE_SOURCE_DIR) / "content" / "fonts");
    const render::atlas::AtlasPinBoxes pins = painter.pinBoxes();
    // Counts the markers really checked. The loop skips children that are hidden or are no
    // markers, and without the count it would also pass if it skipped them all.
    int seen = 0;
    for (QQuickItem* marker : markers->childItems()) {
        if (!marker->objectName().startsWith("atlasMarker-") || !marker->isVisible()) continue;
        ++seen;
        const QRectF pin = marker->mapRectToItem(map, QRectF(0, 0, marker->width(), marker->height()));
        // The whole pin has to lie in a single box; touching one is not enough, since the part
        // sticking out could still cover a name.
        EXPECT_TRUE(std::ranges::any_of(pins.fixed, [&](const QRectF& box) { return box.contains(pin); }))
            << marker->objectName().toStdString() << " stands outside the boxes kept clear";
        for (const content::atlas::Region& region : content::atlas::Region::all())
            EXPECT_FALSE(painter.regionNameBox(region, pins).intersects(pin))
                << marker->objectName().toStdString() << " over " << region.id;
    }
    EXPECT_EQ(seen, static_cast<int>(content::atlas::Place::all().size()) + 1) << "every place and the home";
}

// The look's name becomes part of the test's name, so it has to be unique and hold only letters,
// digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Looks, AtlasPage, ::testing::ValuesIn(test::screenLooks),
                         [](const auto& info) { return info.param.name; });

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
