/*
 * Drives PanelModel directly, with no clicks on QML items: a test sets fields of a fake home
 * world, calls the model as QML would, and reads the outcome from the model, the router's state or
 * the world's settings. Taps end up in the router, while pin, layout, tab and category choices are
 * written to the settings and counted as stores. The later tests follow the header's subtitle,
 * where a planned return comes before the resident's status, and a fixed sentence stands in when
 * there is neither.
 */
#include "app/glue/putaway/ZidaReturn.hpp"
#include "app/helpers/LiveHelpers.hpp"
#include "app/services/shell/AppShell.hpp"
#include "app/services/stage/StageGlue.hpp"
#include "helpers/options/HelperContext.hpp"
#include "core/fixtures/HeldClockStyle.hpp"
#include "ui/fixtures/HomeWorld.hpp"
#include "ui/fixtures/RoutedDoor.hpp"
#include "ui/panel/PanelModel.hpp"
#include "ui/router/WindowRouter.hpp"

#include "render/fixtures/Canvas.hpp"

#include <QDateTime>
#include <QLocale>
#include <gtest/gtest.h>

#include <map>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

struct Modelled {
    // Stands first so that the GUI application exists before the members below are built. The
    // comma drops the call's result and leaves true.
    bool ready = (render::test::ensureGuiApplication(), true);
    test::HomeWorld world;
    test::RoutedDoor routed;
    WindowRouter& router = routed.router;
    // Built from the three members above, so it has to come after them, and is destroyed before
    // them.
    PanelModel model{world.door(), world.panel(), router};
};

// Picks one field out of each map in the list. A map without the key gives an empty string, so the
// result keeps the length and order of the list.
QStringList titles(const QVariantList& list, const char* key = "title") {
    QStringList result;
    for (const QVariant& item : list) result.append(item.toMap().value(QLatin1String(key)).toString());
    return result;
}

TEST(PanelModel, TheAddMenuOffersWhatIsNotPinnedAndTheEleventhPinIsRefused) {
    Modelled m;
    // Five pins to begin with, which leaves room for exactly five more.
    m.world.settings.pinnedTiles = {"app-friends", "app-notes", "app-visits", "app-nearby", "app-desk"};
    const QVariantList choices = m.model.pinChoices();
    EXPECT_FALSE(titles(choices).contains(QStringLiteral("Friends"))) << "every tile of the section is pinned";
    EXPECT_EQ(titles(choices).first(), QStringLiteral("Pets"));
    EXPECT_TRUE(m.model.canPin());

    int changes = 0;
    QObject::connect(&m.model, &PanelModel::changed, [&] { ++changes; });
    // None of these is pinned yet, so each toggle adds one: 5 + 5 = 10, with one store and one
    // changed() signal apiece.
    for (const char* id : {"app-zida", "app-story", "app-focus", "app-atlas", "app-police"}) m.model.togglePin(QLatin1String(id));
    EXPECT_EQ(m.world.settings.pinnedTiles.size(), 10u);
    EXPECT_FALSE(m.model.canPin());
    m.model.togglePin(QStringLiteral("app-sports"));
    EXPECT_EQ(m.world.settings.pinnedTiles.size(), 10u);
    EXPECT_EQ(m.world.stores, 5) << "the refusal stores nothing";
    EXPECT_EQ(changes, 5);
    // New pins go to the end of the row, and the refused one left no trace there.
    EXPECT_EQ(titles(m.model.pinnedTiles(), "id").last(), QStringLiteral("app-police"));
}

TEST(PanelModel, TilesOpenTheirAppsHelpersAndGroups) {
    Modelled m;
    m.model.tap(QStringLiteral("app-story"));
    EXPECT_EQ(m.router.state().panelApp(), PanelApp::story);
    m.model.goHome();
    EXPECT_EQ(m.router.state().panelApp(), std::nullopt);

    m.model.tap(QStringLiteral("helpers-care"));
    EXPECT_EQ(m.router.state().panelApp(), PanelApp::helpers);
    // A group tile sets two things in the router: the helpers app, and the group's screen within
    // it.
    EXPECT_EQ(m.router.state().helperScreen(), HelperScreen::ofTile(HelperTile::care));

    m.model.tap(QStringLiteral("helper-news"));
    EXPECT_EQ(m.router.state().helperOptions(), "news");

    // The planner's window is not in this build: its page in the panel stands in.
    m.model.tap(QStringLiteral("plan-exams"));
    EXPECT_EQ(m.router.state().panelApp(), PanelApp::planner);
    // Nothing is checked after this: a tap on an unknown id only has to return.
    m.model.tap(QStringLiteral("not-a-tile"));
}

TEST(PanelModel, TileFacesAndAppPagesAsQmlReadsThem) {
    Modelled m;
    m.world.pendingPermissions = 1;
    const QVariantList tiles = m.model.tiles(QStringLiteral("helpers"));
    ASSERT_EQ(tiles.size(), 11);
    // Taken by position, so this relies on the care group being third in the section.
    const QVariantMap care = tiles[2].toMap();
    EXPECT_EQ(care.value("caption").toString(), QStringLiteral("1 of 6 on"));
    EXPECT_EQ(care.value("accessibleName").toString(), QStringLiteral("Look after you, 1 of 6 on"));
    // An unknown section gives an empty list.
    EXPECT_TRUE(m.model.tiles(QStringLiteral("nowhere")).isEmpty());

    const QVariantMap focus = m.model.app(QStringLiteral("focus"));
    EXPECT_EQ(focus.value("title").toString(), QStringLiteral("Focus"));
    EXPECT_EQ(focus.value("view").toString(), QString()) << "no view of its own yet: the app tells what it will hold";
    EXPECT_EQ(focus.value("help").toString(), QStringLiteral("Start a focus or study session"));

    EXPECT_EQ(m.model.text(QStringLiteral("Back at {time}"), {{QStringLiteral("time"), QStringLiteral("5:30")}}),
              QStringLiteral("Back at 5:30"));
    EXPECT_EQ(titles(m.model.feedbackLinks()),
              (QStringList{QStringLiteral("Report a bug"), QStringLiteral("Recommend a feature"), QStringLiteral("Send feedback")}));
    EXPECT_EQ(m.model.versionLine(), QStringLiteral("Version 0.1 (build 7)"));
}

// The friends tile counts the requests waiting for the user's answer, the notes tile the notes not
// read yet; a tile with nothing to count shows no badge.
TEST(PanelModel, TheFriendsAndNotesTilesCountWhatWaitsForTheUser) {
    Modelled m;
    // Asks the model for its tiles anew on each call, so a later call sees what the world holds by
    // then.
    const auto counts = [&] {
        std::map<QString, QString> shown;
        for (const QVariant& tile : m.model.tiles(QStringLiteral("friends"))) {
            const QVariantMap face = tile.toMap();
            shown[face.value("id").toString()] = face.value("count").toString();
        }
        return shown;
    };
    EXPECT_EQ(counts()[QStringLiteral("app-friends")], QString());
    EXPECT_EQ(counts()[QStringLiteral("app-notes")], QString());

    m.world.friendsAwaitingMe = 2;
    m.world.unreadNotes = 5;
    const auto shown = counts();
    // at() throws for a missing key, so a tile that is not in the section fails the test instead
    // of passing for one without a badge.
    EXPECT_EQ(shown.at(QStringLiteral("app-friends")), QStringLiteral("2"));
    EXPECT_EQ(shown.at(QStringLiteral("app-notes")), QStringLiteral("5"));
    EXPECT_EQ(shown.at(QStringLiteral("app-visits")), QString());
    const QVariantMap friendsTile = m.model.tiles(QStringLiteral("friends")).front().toMap();
    EXPECT_EQ(friendsTile.value("accessibleName").toString(), QStringLiteral("Friends, 2 new"));
}

TEST(PanelModel, LayoutTabAndCategoryChoicesAreStored) {
    Modelled m;
    m.model.setLayout(QStringLiteral("rail"));
    m.model.setLayout(QStringLiteral("Rail")); // not a layout: ignored
    EXPECT_EQ(m.world.settings.homeLayout, app::HomeLayout::rail);
    m.model.selectCategory(QStringLiteral("watch"));
    EXPECT_EQ(m.model.pickedCategory(), QStringLiteral("watch"));
    m.model.selectTab(QStringLiteral("track"));
    EXPECT_EQ(m.model.selectedTab(), QStringLiteral("track"));
    // The sections asked for belong to another tab than the one just selected: the answer goes by
    // the argument.
    EXPECT_EQ(m.model.tabSections(QStringLiteral("makePlay")),
              (QStringList{QStringLiteral("fun"), QStringLiteral("gaming"), QStringLiteral("coding"), QStringLiteral("creating")}));
    // One store each for the layout, the category and the tab. The ignored "Rail" adds none, so
    // four calls to setters make 3.
    EXPECT_EQ(m.world.stores, 3);
}

// 14:30 today in the zone the test runs in.
core::Date halfPastTwo() {
    return core::Date{static_cast<double>(QDateTime(QDate::currentDate(), QTime(14, 30)).toSecsSinceEpoch())};
}

TEST(PanelModel, TheSubtitleSaysWhenThePetsAreBackElseWhatTheResidentDoes) {
    // Fixes the locale for the whole test, so that 14:30 is written the same on every machine.
    const core::test::HeldClockStyle british({.locale = "en-GB"});
    struct Case {
        std::optional<core::Date> backAt;
        std::string status;
        QString subtitle;
    };
    // In order of precedence. The first case has both a return and a status, and the return wins;
    // the second has only the status; the last has neither.
    const Case cases[] = {
        {halfPastTwo(), "Biscuit is napping", QStringLiteral("Back at 14:30")},
        {std::nullopt, "Biscuit is napping", QStringLiteral("Biscuit is napping")},
        {std::nullopt, "", QStringLiteral("Your pets are settling in")},
    };
    for (const Case& c : cases) {
        // A new model and world for each case, so nothing carries over from the one before.
        Modelled m;
        m.world.backAt = c.backAt;
        m.world.residentStatus = c.status;
        EXPECT_EQ(m.model.subtitle(), c.subtitle);
    }
}

// The header and a helper's card write the same moment alike, in the program's language and on the
// desktop's clock.
TEST(PanelModel, TheHeaderWritesATimeAsTheHelperCardsDo) {
    struct Case {
        core::ClockStyle style;
        std::string time;
    };
    const Case cases[] = {
        {{.locale = "en"}, "2:30\u202fPM"},
        {{.locale = "en-GB"}, "14:30"},
        {{.locale = "en", .hours = core::HourCycle::twentyFour}, "14:30"},
        {{.locale = "de", .hours = core::HourCycle::twelve}, "2:30\u202fPM"},
        {{.locale = "ko"}, "오후 2:30"},
    };
    for (const Case& c : cases) {
        // Made before the model and the card, and alive until both have written their time.
        const core::test::HeldClockStyle style(c.style);
        Modelled m;
        m.world.backAt = halfPastTwo();
        // The card takes the locale of a default HelperParts, read while the style is held, not
        // one chosen here.
        const helpers::HelperContext card{
            .now = halfPastTwo(), .calendar = core::Calendar::current(), .locale = app::HelperParts{}.locale};
        EXPECT_EQ(card.time(halfPastTwo()), c.time) << c.style.locale;
        // Only the time follows the style: "Back at" stays English in every case.
        EXPECT_EQ(m.model.subtitle().toStdString(), "Back at " + c.time) << c.style.locale;
    }
}

TEST(PanelModel, ShowingThePetsByHandForgetsTheirReturn) {
    Modelled m;
    m.world.putAway = true;
    m.world.backAt = halfPastTwo();
    m.model.togglePutAway();
    EXPECT_FALSE(m.world.putAway);
    EXPECT_EQ(m.world.backAt, std::nullopt);
    // The world has no resident status here, so without a return the header falls back to its
    // fixed sentence.
    EXPECT_EQ(m.model.subtitle(), QStringLiteral("Your pets are settling in"));

    // Putting them away by hand plans no return.
    m.model.togglePutAway();
    EXPECT_TRUE(m.world.putAway);
    EXPECT_EQ(m.world.backAt, std::nullopt);
}

// The return the hide-a-while key plans, read as the program reads it: from the stage's
// ZidaReturn, which the panel's "Show the pets" forgets.
TEST(PanelModel, TheHeaderFollowsThePlannedReturnUntilThePetsAreShown) {
    const core::test::HeldClockStyle british({.locale = "en-GB"});
    Modelled m;
    // Starts exactly `awhile` before 14:30, so the planned return falls on 14:30 however long that
    // is.
    brain::ManualClock clock(halfPastTwo().adding(-app::ZidaReturn::awhile), *core::Calendar::inTimeZone("UTC"));
    int icons = 0;
    // The world's put-away flag is the stage's.
    struct WorldStage final : stage::StageControls {
        // Refers to the world's own flag, which the glue below shares: hiding through the one and
        // showing through the other change the same value.
        bool& putAwayFlag;
        explicit WorldStage(bool& flag) : putAwayFlag(flag) {}
        bool isPutAway() const override { return putAwayFlag; }
        void putAway() override { putAwayFlag = true; }
        void poofAway() override { putAwayFlag = true; }
    } stage(m.world.putAway);
    struct WorldGlue final : app::StageGlue {
        bool& putAwayFlag;
        explicit WorldGlue(bool& flag) : putAwayFlag(flag) {}
        void bringBack() override { putAwayFlag = false; }
    } glue(m.world.putAway);
    struct IconShell final : app::AppShell {
        // Refers to the counter outside, where the test can read it.
        int& icons;
        explicit IconShell(int& count) : icons(count) {}
        void refreshStatusIcon() override { ++icons; }
    } shell(icons);
    app::ZidaReturn zidaReturn(stage, clock, glue, shell);
    // The panel reads the return from the stage's ZidaReturn.
    struct Returning final : test::WorldPanel {
        // Only the status and the return are answered here; the rest comes from WorldPanel and the
        // shared world.
        app::ZidaReturn& zidaReturn;
        Returning(test::HomeWorld& world, app::ZidaReturn& away) : WorldPanel(world), zidaReturn(away) {}
        // A status of its own, so the header shows plainly when the return no longer takes its
        // place.
        std::string residentStatus() const override { return "Biscuit is napping"; }
        std::optional<core::Date> backAt() const override { return zidaReturn.backAt(); }
        void forgetReturn() override { zidaReturn.forget(); }
    } panel(m.world, zidaReturn);
    // A second model beside m.model, on the same door and router but reading the panel above.
    PanelModel model(m.world.door(), panel, m.router);

    zidaReturn.hideAWhile();
    EXPECT_TRUE(model.putAway());
    EXPECT_EQ(model.subtitle(), QStringLiteral("Back at 14:30"));

    model.togglePutAway();
    EXPECT_FALSE(model.putAway());
    EXPECT_EQ(model.subtitle(), QStringLiteral("Biscuit is napping"));
    // The very moment the return was planned for. Had it not been forgotten, this check would find
    // it due.
    clock.set(halfPastTwo());
    zidaReturn.checkZidaBack();
    // Counted over the whole run: hiding, showing and the check together refresh the icon once.
    EXPECT_EQ(icons, 1) << "the forgotten return brings nobody back";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
