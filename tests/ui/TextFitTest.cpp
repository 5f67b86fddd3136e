#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "ui/fixtures/FriendsOnScreen.hpp"
#include "ui/fixtures/HelperWorld.hpp"
#include "ui/fixtures/PetsOnScreen.hpp"
#include "ui/fixtures/SettingsOnScreen.hpp"
#include "ui/fixtures/SportsWorld.hpp"
#include "ui/fixtures/TextFit.hpp"
#include "ui/home/HomeLayouts.hpp"
#include "ui/router/PanelApp.hpp"
#include "ui/router/SettingsTab.hpp"

#include <QQuickItem>
#include <gtest/gtest.h>
#include <string>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using test::PanelOnScreen;
using test::SettingsOnScreen;
using test::TextFit;

TEST_P(TextFit, TheHomePageInEachLayout) {
    PanelOnScreen p(render::AppearanceChoice::light, rightToLeft(), GetParam());
    ASSERT_TRUE(p.open());
    look(p, "home-chooser");
    p.world.settings.homeLayoutChosen = true;
    for (const char* layout : {"rail", "folders", "all", "tabs"}) {
        p.model.setLayout(QLatin1String(layout));
        p.settle();
        look(p, std::string("home-") + layout);
    }
    for (const auto id : core::EnumIds<HomeTab>::ids) {
        const QString tab =
            QStringLiteral("tab-") + QString::fromUtf8(id.data(), static_cast<qsizetype>(id.size()));
        ASSERT_TRUE(p.click(tab)) << tab.toStdString();
        look(p, "home-tab-" + std::string(id));
    }
    expectAllFit();
}

// The helpers' and the pets' pages with their views; the others, whose views this fixture does not
// serve, with the page that says what they will hold.
TEST_P(TextFit, EachAppPageInThePanel) {
    PanelOnScreen p(render::AppearanceChoice::light, rightToLeft(), GetParam());
    p.world.settings.homeLayoutChosen = true;
    ASSERT_TRUE(p.open());
    for (const auto id : core::EnumIds<PanelApp>::ids) {
        const PanelApp app = *core::enumFromId<PanelApp>(id);
        if (!opensInPanel(app)) continue;
        p.router.openApp(app);
        p.settle();
        ASSERT_TRUE(p.find(QStringLiteral("appPage"))) << id;
        look(p, "app-" + std::string(id));
    }
    expectAllFit();
}

// Each pane of the settings window, then the small windows of a fixed size beside it: the
// permissions still to give, and the one that says this version is retired.
TEST_P(TextFit, EachSettingsPaneAndItsSmallWindows) {
    SettingsOnScreen s(render::AppearanceChoice::light, rightToLeft(), GetParam());
    for (const auto id : core::EnumIds<SettingsTab>::ids) {
        ASSERT_TRUE(s.show(*core::enumFromId<SettingsTab>(id))) << id;
        look(s.screen, "settings-" + std::string(id));
    }
    s.around.pending = {app::PermissionNeed::calendar, app::PermissionNeed::downloads};
    s.screen.router.door().open(app::windows::Screen{"permissions"});
    QQuickWindow* permissions = s.screen.router.window("permissions");
    ASSERT_TRUE(permissions);
    look(permissions, "permissions");
    s.screen.router.door().open(app::windows::UpdateRequired{"Version 1.2 stops working on 1 May."});
    QQuickWindow* retired = s.screen.router.window("update");
    ASSERT_TRUE(retired);
    look(retired, "update-required");
    expectAllFit();
}

// The pets app with a household of pets, a pet's profile, the household's window and adoption.
TEST_P(TextFit, ThePetsWindows) {
    test::PetsOnScreen s(render::AppearanceChoice::light, rightToLeft(), GetParam());
    QQuickWindow* app = s.openApp();
    ASSERT_TRUE(app);
    look(app, "app-zida-household");
    QQuickWindow* profile = s.openProfile(0);
    ASSERT_TRUE(profile);
    look(profile, "profile");
    QQuickWindow* household = s.openHousehold();
    ASSERT_TRUE(household);
    look(household, "household");
    QQuickWindow* adopt = s.openAdopt();
    ASSERT_TRUE(adopt);
    look(adopt, "adopt");
    expectAllFit();
}

// The Friends app before joining, then with friends and requests either way.
TEST_P(TextFit, TheFriendsApp) {
    test::FriendsOnScreen f(render::AppearanceChoice::light, rightToLeft(), GetParam());
    ASSERT_TRUE(f.openFriends());
    look(f.screen, "app-friends-join");
    f.w.join();
    f.w.service.list = {test::acceptedFriend("f1", "Rob"), test::pendingFriend("f2", "Ada"),
                        test::pendingFriend("f3", "Lin", true)};
    f.w.screen.refresh();
    f.screen.settle();
    look(f.screen, "app-friends-list");
    expectAllFit();
}

// The sports app on each of its tabs, the last the live scores helper's options.
TEST_P(TextFit, TheSportsApp) {
    test::SportsWorld world;
    test::HelperWorld helpers;
    PanelOnScreen p(render::AppearanceChoice::light, rightToLeft(), GetParam());
    SportsViews::registerWith(p.router, world.sports);
    helpers.registerWith(p.router);
    ASSERT_TRUE(p.open());
    p.router.openApp(PanelApp::sports);
    p.settle();
    QQuickItem* sports = p.find(QStringLiteral("sportsApp"));
    ASSERT_TRUE(sports);
    for (const char* tab : {"games", "teams", "options"}) {
        sports->setProperty("tab", QString::fromLatin1(tab));
        p.settle();
        look(p, std::string("app-sports-") + tab);
    }
    p.closeWindows();
    expectAllFit();
}

// The helpers' catalogue on each of its groups, and every helper's options.
TEST_P(TextFit, TheHelperWindows) {
    test::HelperWorld w;
    PanelOnScreen p(render::AppearanceChoice::light, rightToLeft(), GetParam());
    w.registerWith(p.router);
    p.router.door().open(app::windows::HelperCatalog{});
    p.window = p.router.window("catalog");
    ASSERT_TRUE(p.window);
    for (const auto& group : w.catalog.groups) {
        ASSERT_TRUE(p.click(QString::fromStdString("group:" + group.id))) << group.id;
        look(p, "helper-catalogue-" + group.id);
    }
    for (const auto& helper : w.catalog.helpers) {
        p.router.door().open(app::windows::HelperOptions{helper.id});
        p.window = p.router.window("helper-" + helper.id);
        ASSERT_TRUE(p.window) << helper.id;
        look(p, "helper-" + helper.id);
        p.router.close("helper-" + helper.id);
    }
    p.closeWindows();
    expectAllFit();
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit, ::testing::Values("en", "de", "ru", "ar", "ja", "hi"),
                         [](const auto& info) { return info.param; });

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
