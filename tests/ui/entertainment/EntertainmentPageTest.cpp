#include "ui/entertainment/EntertainmentViews.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

// The panel's entertainment page over a catalogue of three shows, one of a piece no stage plays;
// Start answers as the stage would.
struct EntertainmentPage : ::testing::TestWithParam<render::AppearanceChoice> {
    content::ShowCatalog catalog = [] {
        content::ShowCatalog made;
        made.shows.push_back({.id = "contest.bake", .name = "The Great Desk Bake",
                              .blurb = "Bakers race the clock to build the tallest, tastiest cake.", .category = "food",
                              .piece = "contest", .minCast = 2});
        made.shows.push_back({.id = "opera.night", .name = "Opera Night", .blurb = "Arias.", .category = "music",
                              .piece = "opera", .minCast = 2});
        made.shows.push_back({.id = "conductor.orchestra", .name = "The Tiny Orchestra",
                              .blurb = "One proud conductor, a few players, and a tempo that keeps climbing.",
                              .category = "music", .piece = "conductor", .minCast = 2});
        return made;
    }();
    std::vector<std::string> started;
    ShowListModel shows{{.catalog = [this]() -> const content::ShowCatalog& { return catalog; },
                         .start = [this](const std::string& id) {
                             started.push_back(id);
                             return std::string("Curtain up: The Tiny Orchestra!");
                         }}};
    test::PanelOnScreen screen{GetParam()};

    EntertainmentPage() { EntertainmentViews::registerWith(screen.router, shows); }
    std::string look() const { return GetParam() == render::AppearanceChoice::dark ? "dark" : "light"; }
};

TEST_P(EntertainmentPage, StartPutsTheChosenShowOnAndTellsWhatHappened) {
    ASSERT_TRUE(screen.open());
    screen.router.openApp(PanelApp::entertainment);
    screen.settle();
    ASSERT_TRUE(screen.find("entertainmentApp")) << "the panel shows the page once its view is registered";
    EXPECT_TRUE(screen.find("show:contest.bake"));
    EXPECT_FALSE(screen.find("show:opera.night")) << "no stage plays that piece";
    EXPECT_FALSE(screen.find("showAnswer")) << "nothing to tell before a show is asked for";

    ASSERT_TRUE(screen.click("start:conductor.orchestra"));
    screen.settle();
    EXPECT_EQ(started, std::vector<std::string>{"conductor.orchestra"});
    const QQuickItem* answer = screen.find("showAnswer");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->property("text").toString(), "Curtain up: The Tiny Orchestra!");
    screen.keep("entertainment-shows-" + look());
}

INSTANTIATE_TEST_SUITE_P(Looks, EntertainmentPage,
                         ::testing::Values(render::AppearanceChoice::light, render::AppearanceChoice::dark));

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
