/*
 * Checks the picked services of the status helper: which rows and chips the page offers, when it
 * reports the feed as unreachable, and which addresses it opens. Toggling writes the picks to the
 * preferences, and the page is built from those picks, the service catalogue and the world's
 * snapshot on each read. Opened addresses pile up in the world's opened list, so a refusal shows
 * as an unchanged size. The last test does the picking by clicks in the options window, once for
 * each screen look.
 */
#include "content/catalogs/WebURL.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "ui/fixtures/HelperWorld.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/fixtures/PetsOnScreen.hpp"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace kobble::ui::KOBBLE_TEST_UNIT {

using test::HelperWorld;

QStringList ids(const QVariantList& list) {
    QStringList out;
    for (const auto& item : list) out.append(item.toMap().value("id").toString());
    return out;
}

TEST(StatusServices, PickedServicesShowInCatalogueOrderAndUnknownIdsNowhere) {
    HelperWorld w;
    EXPECT_TRUE(w.statuses.page().value("rows").toList().isEmpty());
    EXPECT_EQ(w.statuses.page().value("chips").toList().size(), static_cast<int>(w.services.services.size()));
    w.statuses.toggle("meetloop");
    w.statuses.toggle("driftbox");
    // meetloop was picked first, yet driftbox leads: rows follow the catalogue, not the order of
    // picking.
    EXPECT_EQ(ids(w.statuses.page().value("rows").toList()), (QStringList{"driftbox", "meetloop"})) << "catalogue order";
    w.statuses.toggle("driftbox");
    EXPECT_EQ(ids(w.statuses.page().value("rows").toList()), QStringList{"meetloop"});
    w.statuses.toggle("driftbox");
    EXPECT_EQ(ids(w.statuses.page().value("rows").toList()), (QStringList{"driftbox", "meetloop"})) << "back in its place";

    // Written past toggle(), as a stored list might be that names a service the catalogue lacks.
    // The unknown id is passed over and the known one beside it still gets its row.
    w.prefs.update("status", [](auto& s) { s.options["services"] = R"(["nosuch","codeharbor"])"; });
    EXPECT_EQ(ids(w.statuses.page().value("rows").toList()), QStringList{"codeharbor"});
    EXPECT_FALSE(ids(w.statuses.page().value("chips").toList()).contains("nosuch"));
}

TEST(StatusServices, TheFeedNoticeNeedsAnEarlierAnswerAndOnlyWebPagesOpen) {
    HelperWorld w;
    w.snapshot.serviceStatusReachable = false;
    EXPECT_FALSE(w.statuses.page().value("unreachable").toBool()) << "no answer ever: nothing to fall back on";
    // An empty feed is enough to count as an earlier answer. The notice needs both: a feed held
    // and the last try failed.
    w.snapshot.serviceStatus = signals::ServiceStatusFeed{};
    EXPECT_TRUE(w.statuses.page().value("unreachable").toBool());

    w.statuses.openPage("driftbox");
    EXPECT_EQ(w.opened, std::vector<std::string>{"https://status.driftbox.io/"});
    // Entry 0 is driftbox. The address parses as a WebURL, so it is openPage() that has to turn it
    // down by its scheme.
    w.services.services[0].page = *content::WebURL::parse("file:///etc/passwd");
    w.statuses.openPage("driftbox");
    EXPECT_EQ(w.opened.size(), 1u) << "a file address stays shut";
    w.services.services[0].page = *content::WebURL::parse("HTTP://status.example.org/");
    w.statuses.openPage("driftbox");
    EXPECT_EQ(w.opened.size(), 2u) << "the scheme's case does not matter";
    // An id the catalogue lacks opens nothing and the count stays at 2.
    w.statuses.openPage("nosuch");
    EXPECT_EQ(w.opened.size(), 2u);
}

TEST(StatusServicePicker, AChipFollowsAServiceAndItsRowShowsHowItIsDoing) {
    for (const auto& look : test::screenLooks) {
        HelperWorld w;
        test::PanelOnScreen screen{look.appearance, look.rightToLeft};
        w.registerWith(screen.router);
        screen.router.door().open(app::windows::HelperOptions{"status"});
        screen.window = screen.router.window("helper-status");
        ASSERT_TRUE(screen.window) << look.name;
        screen.settle();
        EXPECT_EQ(screen.find("serviceRow:meetloop"), nullptr);
        ASSERT_TRUE(screen.click("service:meetloop"));
        screen.settle();
        // The row exists only after the pick, so it is looked up once the screen has settled. It
        // goes away with the second click and must not be used after that.
        QQuickItem* row = screen.find("serviceRow:meetloop");
        ASSERT_NE(row, nullptr) << look.name;
        EXPECT_NE(screen.text("serviceWords", row), "") << "no answer yet is said in words too";
        screen.keep("status-services-" + look.name);
        // The same chip undoes the pick.
        ASSERT_TRUE(screen.click("service:meetloop"));
        screen.settle();
        EXPECT_EQ(screen.find("serviceRow:meetloop"), nullptr);
        screen.closeWindows();
    }
}

} // namespace kobble::ui::KOBBLE_TEST_UNIT
