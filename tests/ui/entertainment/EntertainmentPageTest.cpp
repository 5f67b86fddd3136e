/*
 * Tests the entertainment page twice: its model alone, and the whole page on a screen. A Desk
 * plays the desktop with fakes; a test changes its fields, the model reads them when asked, and
 * what the model then wants of the window door or the stage lands in one shared list, asked.
 * Starting a show takes another path, from the show list to Starter, whose answer the page puts on
 * screen. The fixture puts its catalogue in and registers the views before a test opens the panel.
 */
#include "app/fixtures/FakeDoors.hpp"
#include "brain/pets/PetStatus.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "core/codec/EnumIds.hpp"
#include "ui/entertainment/EntertainmentViews.hpp"
#include "ui/fixtures/FakeWindowHousehold.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/fixtures/PetsOnScreen.hpp"
#include "ui/fixtures/StillStage.hpp"

#include <functional>

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

// The desktop as the page reads it, held by the test on the fake doors, the windows' door and the
// fake stage; what the page asked of the door and the stage is noted, in order.
struct Desk {
    // The order of the fields matters: the stage is built on door.asked, and the references below
    // are bound to doors, door and stage, so those three must come first. Setting d.call therefore
    // changes the snapshot inside the fake doors.
    app::test::FakeDoors doors;
    test::FakeWindowHousehold door;
    test::StillStage stage{door.asked};
    bool& call = doors.snapshot.call;
    bool& fullScreen = doors.snapshot.fullScreen;
    std::optional<helpers::HelperState::Focus>& focus = doors.focus; // the helpers' session
    bool& putAway = door.putAway;
    bool& laserOn = stage.laserRunning;
    bool& studioOn = stage.studioRunning;
    bool& offerMoments = doors.settings.offerMoments;
    std::vector<std::string>& asked = door.asked;

    // The free desktop the cases start from: two pets out, which the stir tile needs, a laser hot
    // key, and offers switched on.
    Desk() {
        petsOut(2);
        doors.settings.hotkeys[std::string(core::enumId(app::HotkeyAction::laser))] =
            app::KeyCombo{.modifiers = app::KeyCombo::control | app::KeyCombo::option, .key = "L"};
        offerMoments = true;
    }
    // `count` of the household's pets out, the others at home.
    void petsOut(std::size_t count) {
        // Pets are added until count exist, then those from index count on are sent home. After
        // the constructor's two, petsOut(1) leaves the first as it was and sends the second home.
        auto& zida = doors.f.brain.household.zida;
        while (zida.size() < count) doors.f.add("pet" + std::to_string(zida.size()));
        for (std::size_t i = count; i < zida.size(); ++i)
            zida[i].status = brain::PetStatus{brain::petstatus::Home{}};
    }
    // The laser hot key switched off.
    void noLaserKeys() {
        doors.settings.hotkeysOff.insert(std::string(core::enumId(app::HotkeyAction::laser)));
    }
};

// Joins the ids with single spaces in the order of tiles(), so a comparison such as "surprise stir
// laser" checks the order too.
std::string enabledTiles(const EntertainmentModel& model) {
    std::string enabled;
    for (const QVariant& tile : model.tiles())
        if (tile.toMap()["enabled"].toBool()) enabled += (enabled.empty() ? "" : " ") + tile.toMap()["id"].toString().toStdString();
    return enabled;
}

TEST(EntertainmentModel, CallsFocusAndHiddenPetsHoldTheTilesBack) {
    // busy and start are separate answers. A full-screen app alone leaves busy false and the tiles
    // on, yet the studio cannot start; a focus session sets busy and still lets it start. While
    // the studio runs, its button stays enabled even in a call, since it then ends the studio.
    const struct {
        const char* what;
        std::function<void(Desk&)> set;
        bool busy;
        std::string enabled;
        bool start;
    } rows[] = {
        {"a free desktop", [](Desk&) {}, false, "surprise stir laser", true},
        {"one pet out", [](Desk& d) { d.petsOut(1); }, false, "surprise laser", true},
        {"a call", [](Desk& d) { d.call = true; }, true, "laser", false},
        {"a focus session", [](Desk& d) { d.focus = helpers::HelperState::Focus{.task = "Essay"}; }, true, "laser", true},
        {"pets put away", [](Desk& d) { d.putAway = true; }, true, "surprise", false},
        {"a full-screen app", [](Desk& d) { d.fullScreen = true; }, false, "surprise stir laser", false},
        {"studio on in a call", [](Desk& d) { d.studioOn = d.call = d.fullScreen = true; }, true, "laser", true},
    };
    for (const auto& row : rows) {
        Desk d;
        row.set(d);
        const EntertainmentModel model(d.doors.doors(), d.door, d.stage);
        EXPECT_EQ(model.busy(), row.busy) << row.what;
        EXPECT_EQ(enabledTiles(model), row.enabled) << row.what;
        EXPECT_EQ(model.studio()["startEnabled"].toBool(), row.start) << row.what << ": the studio button";
    }
}

TEST(EntertainmentModel, TheLaserTileSaysHowToHoldItAndDisabledTilesDoNothing) {
    Desk d;
    EntertainmentModel model(d.doors.doors(), d.door, d.stage);
    // Tile 2 is the laser, after surprise and stir. The Control and Option of the key combination
    // read as Ctrl+Alt in the text.
    EXPECT_EQ(model.tiles()[2].toMap()["detail"].toString(), "A red dot to chase for 20 s. Hold Ctrl+Alt+L for longer.");
    // The same model is asked again after these changes, so its tiles must be worked out from the
    // present state and not kept from the first call.
    d.noLaserKeys();
    d.laserOn = true;
    const QVariantMap laser = model.tiles()[2].toMap();
    EXPECT_EQ(laser["detail"].toString(), "A red dot for the pets to chase, for 20 seconds");
    EXPECT_EQ(laser["title"].toString(), "Laser on");
    EXPECT_EQ(laser["symbol"].toString(), "smallcircle.filled.circle.fill");

    d.petsOut(1);
    model.press("stir");
    model.press("surprise");
    model.press("laser");
    model.toggleStudio();
    // With the studio on, the same toggle must ask for its end, and a call does not stop it. The
    // stir press above leaves no trace in asked because one pet is out.
    d.studioOn = true;
    d.call = true;
    model.toggleStudio();
    EXPECT_EQ(d.asked, (std::vector<std::string>{"completeStarter surprise", "laser", "studio:meadow", "studio:end"}));
}

// The panel's entertainment page over a catalogue of three shows, one of a piece no stage plays;
// Start answers as the stage would.
struct EntertainmentPage : ::testing::TestWithParam<test::ScreenLook> {
    // Answers as the stage would, noting what was started.
    struct Starter final : ShowStarter {
        std::vector<std::string> started;
        std::string start(const std::string& id, bool) override {
            started.push_back(id);
            return "Curtain up: The Tiny Orchestra!";
        }
    };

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
    // Fields are built in this order and destroyed in reverse: desk and starter come before the
    // models that use them, and screen comes last so that it goes before the models its page
    // shows.
    Desk desk;
    Starter starter;
    std::vector<std::string>& started = starter.started;
    ShowListModel shows{desk.doors.doors().household, starter};
    EntertainmentModel entertainment{desk.doors.doors(), desk.door, desk.stage};
    test::PanelOnScreen screen{GetParam().appearance, GetParam().rightToLeft};

    EntertainmentPage() {
        // The show list was built before this catalogue goes in, so it must take up content that
        // changes later.
        desk.doors.f.editContent([this](content::ContentBundle& content) { content.shows = catalog; });
        EntertainmentViews::registerWith(screen.router, entertainment, shows);
    }
    std::string look() const { return GetParam().name; }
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

TEST_P(EntertainmentPage, TheTilesAndTheStudioCardAnswerAsTheDesktopAllows) {
    desk.petsOut(1);
    ASSERT_TRUE(screen.open());
    screen.router.openApp(PanelApp::entertainment);
    screen.settle();
    ASSERT_TRUE(screen.find("tile:stir"));
    EXPECT_DOUBLE_EQ(screen.find("tile:stir")->opacity(), 0.45) << "one pet out cannot chase";
    screen.keep("entertainment-now-" + look());
    // The dimmed tile still takes the click, but stir is missing from asked below. The
    // offerMoments click is not noted there either: it turns the setting, true since the Desk was
    // built, to false.
    ASSERT_TRUE(screen.click("tile:stir"));
    ASSERT_TRUE(screen.click("tile:surprise"));
    ASSERT_TRUE(screen.click("studio"));
    ASSERT_TRUE(screen.click("offerMoments"));
    EXPECT_EQ(desk.asked, (std::vector<std::string>{"completeStarter surprise", "studio:meadow"}));
    EXPECT_FALSE(desk.offerMoments);
}

// gtest puts the look's name into the test's name, so each must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Looks, EntertainmentPage, ::testing::ValuesIn(test::screenLooks),
                         [](const auto& info) { return info.param.name; });

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
