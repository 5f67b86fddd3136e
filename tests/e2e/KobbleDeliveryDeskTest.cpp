#include "e2e/fixtures/FriendsHouseholds.hpp"
#include "e2e/fixtures/LinkedHouseholds.hpp"
#include "e2e/fixtures/PollUntil.hpp"
#include "e2e/fixtures/WindowSearch.hpp"
#include "platform/x11/fixtures/XDesktop.hpp"
#include "render/fixtures/PictureFile.hpp"
#include "render/theme/Theme.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::e2e {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;
using platform::test::XDesktop;

// Each step waits for the program's answer; a loaded machine may take long over any of them.
constexpr double stepSeconds = 60;

QRgb rgbOf(render::ThemeColor colour) {
    return colour.in(render::Appearance::light).qColor().rgb();
}

bool near(QRgb pixel, QRgb colour) {
    return std::abs(qRed(pixel) - qRed(colour)) <= 24 && std::abs(qGreen(pixel) - qGreen(colour)) <= 24 &&
           std::abs(qBlue(pixel) - qBlue(colour)) <= 24;
}

// A pill button as drawn: its straight part, and what it is filled with.
struct Pill {
    QRect bounds;
    QRgb fill = 0;
};

// The pill buttons drawn in `area` of the screenshot. Every pill is ringed in the ring colour; its
// top and bottom edge are rows of it at least 16 pixels long, one over the other, at most 48 rows
// apart (text is never that long in one colour). A disabled pill is drawn faded and is not found.
std::vector<Pill> pillsIn(const QImage& shot, const QRect& area) {
    const QRgb ring = rgbOf(render::Theme::bubbleInk);
    std::vector<QRect> edges;
    const QRect within = area.intersected(shot.rect());
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right();) {
            if (!near(shot.pixel(x, y), ring)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x <= within.right() && near(shot.pixel(x, y), ring))
                ++x;
            if (x - start < 16) continue;
            const QRect run(start, y, x - start, 1);
            const auto same = std::ranges::find_if(edges, [&](const QRect& pill) {
                const int overlap = std::min(pill.right(), run.right()) - std::max(pill.left(), run.left());
                return overlap >= std::min(pill.width(), run.width()) * 3 / 5 && y - pill.bottom() <= 48;
            });
            if (same == edges.end())
                edges.push_back(run);
            else
                *same = same->united(run);
        }
    }
    std::vector<Pill> pills;
    for (const QRect& bounds : edges) {
        // Under the top edge and above the label, the pill shows its fill.
        if (bounds.height() >= 18)
            pills.push_back({bounds, shot.pixel(bounds.center().x(), bounds.top() + 4)});
    }
    return pills;
}

std::vector<Pill> filledWith(std::vector<Pill> pills, render::ThemeColor fill) {
    std::erase_if(pills, [&](const Pill& pill) { return !near(pill.fill, rgbOf(fill)); });
    return pills;
}

// Whether a part of the screen has come to rest: the same in two screenshots in a row, as a page
// or a sheet that slid in shows once its motion ends.
class Resting {
public:
    bool at(const QImage& shot, const QRect& area) {
        QImage now = shot.copy(area);
        const bool same = now == last_;
        last_ = std::move(now);
        return same;
    }

private:
    QImage last_;
};

// Where each viewable window titled `title` stands on the screen, inside its frame.
std::vector<QRect> windowsTitled(XDesktop& desktop, const std::string& title) {
    xcb_connection_t* c = desktop.connection().get();
    std::vector<QRect> found;
    for (const xcb_window_t window : viewableWindowsTitled(desktop.connection(), title)) {
        const auto size = platform::xcbReply(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
        const auto at = platform::xcbReply(xcb_translate_coordinates_reply(
            c, xcb_translate_coordinates(c, window, desktop.connection().root(), 0, 0), nullptr));
        if (size && at) found.emplace_back(at->dst_x, at->dst_y, size->width, size->height);
    }
    return found;
}

// The panel: of the windows titled "Kobble" the one that is not a whole screen's overlay.
std::optional<QRect> panelOn(XDesktop& desktop) {
    const int screenWidth = desktop.screenshot().width();
    for (const QRect& window : windowsTitled(desktop, "Kobble"))
        if (window.width() < screenWidth / 2) return window;
    return std::nullopt;
}

// A click of the pointer at `at` on that desktop, as the user makes it.
::testing::AssertionResult clickAt(const XDesktop& desktop, QPoint at) {
    Program click({"xdotool", "mousemove", std::to_string(at.x()), std::to_string(at.y()), "click", "1"},
                  {"DISPLAY=" + desktop.display()}, desktopArtifacts() / "delivery-desk-xdotool.log");
    if (click.waitForExit(stepSeconds) != 0) return ::testing::AssertionFailure() << "xdotool failed";
    return ::testing::AssertionSuccess();
}

// The delivery desk opened from a link, as the desktop opens one, and its Send clicked on the
// delivery it starts with, once Send stands at the right of its footer, enabled: the desk has a
// friend, a pet and its own delivery ready. The desk as it was clicked is kept as `picture`.
::testing::AssertionResult sendFromTheDesk(XDesktop& desktop, const Household& sender,
                                           const std::string& picture) {
    if (sender.say({"kobble://open?screen=delivery-desk"}).first != 0)
        return ::testing::AssertionFailure() << "the link was not taken\n" << sender.log();
    std::optional<QRect> send;
    QImage shot;
    Resting footerRests;
    const bool shown = pollUntil(
        [&] {
            const auto windows = windowsTitled(desktop, "Special delivery");
            if (windows.empty()) return false;
            const QRect& desk = windows.front();
            shot = desktop.screenshot();
            // Its trailing 220 points: Send's column, clear of the buttons at the leading edge.
            const QRect footer(desk.right() - 220, desk.bottom() - 140, 220, 140);
            const auto pills = filledWith(pillsIn(shot, footer), render::Theme::bubbleFill);
            if (!footerRests.at(shot, footer) || pills.size() != 1) return false;
            send = pills.front().bounds;
            return true;
        },
        stepSeconds);
    render::test::savePicture(shot, desktopArtifacts() / (picture + ".png"));
    if (!shown) return ::testing::AssertionFailure() << "no Send on the desk\n" << sender.log();
    return clickAt(desktop, send->center());
}

// The reports of deliveries the service keeps for its review, given for `reason`.
int reportsAbout(const service::test::ServiceProcess& service, const std::string& reason) {
    SQLite::Database db((service.dataFolder() / "service.sqlite").string(), SQLite::OPEN_READONLY);
    SQLite::Statement count(db, "SELECT COUNT(*) FROM reports WHERE context = 'delivery' AND reason LIKE ?");
    count.bind(1, reason + "\n%");
    return count.executeStep() ? count.getColumn(0).getInt() : -1;
}

int blockedFriendships(const service::test::ServiceProcess& service) {
    SQLite::Database db((service.dataFolder() / "service.sqlite").string(), SQLite::OPEN_READONLY);
    SQLite::Statement count(db, "SELECT COUNT(*) FROM friendships WHERE status = 'blocked'");
    return count.executeStep() ? count.getColumn(0).getInt() : -1;
}

// Ash and Birch, friends through the service on loopback, each on a desktop of their own. Ash
// opens the delivery desk from a link, as the desktop opens one, and clicks Send on the delivery it
// starts with; the service takes it, Birch's household receives it, and from the Desk app in
// Birch's panel, Report, "Also block Ash" and the sheet's Report send it to the service's review
// and then block Ash.
TEST(KobbleDeliveryDesk, ADeliverySentWithTheDesksButtonArrivesAndIsReportedWithItsSenderBlocked) {
    XDesktop* ashsDesktop = XDesktop::shared();
    if (!ashsDesktop) GTEST_SKIP() << "Xvfb is not installed";
    const std::unique_ptr<XDesktop> birchsDesktop = XDesktop::own();
    ASSERT_TRUE(birchsDesktop) << "the second desktop did not start";
    LoopbackFriends loopback;
    ASSERT_TRUE(loopback.start());
    const auto& service = loopback.service;
    Household ash("Ash", ashsDesktop->display(), loopback.config);
    Household birch("Birch", birchsDesktop->display(), loopback.config);
    ASSERT_TRUE(ash.start());
    ASSERT_TRUE(birch.start());
    // Befriending by the panel and by the invite link is the friends tests' road.
    ASSERT_TRUE(ash.befriend(birch)) << service.log();

    ASSERT_TRUE(sendFromTheDesk(*ashsDesktop, ash, "delivery-desk-1-composed"));

    // Birch's next sync takes it in: the sender's pet brings the envelope.
    const auto inbox = [&] { return birch.say({"debug", "delivery", "inbox"}).second; };
    const auto offered = [](const std::string& said) { return said == "offered\tAsh"; };
    ASSERT_EQ(birch.debugUntilSynced({"delivery", "inbox"}, offered, stepSeconds), "offered\tAsh")
        << ash.log() << birch.log() << service.log();
    std::string seen;
    render::test::savePicture(ashsDesktop->screenshot(), desktopArtifacts() / "delivery-desk-2-sent.png");

    // The Desk app lists it with its buttons; Report is the last of its row.
    ASSERT_EQ(birch.say({"kobble://open?screen=desk"}).first, 0) << birch.log();
    std::optional<QRect> report;
    QImage shot;
    Resting page;
    ASSERT_TRUE(pollUntil(
        [&] {
            const auto panel = panelOn(*birchsDesktop);
            if (!panel) return false;
            shot = birchsDesktop->screenshot();
            const auto pills = filledWith(pillsIn(shot, *panel), render::Theme::bubbleFill);
            if (!page.at(shot, *panel) || pills.size() < 2) return false;
            report = std::ranges::max_element(pills, {}, [](const Pill& pill) {
                         return pill.bounds.right();
                     })->bounds;
            return true;
        },
        stepSeconds))
        << birch.log();
    render::test::savePicture(shot, desktopArtifacts() / "delivery-desk-3-inbox.png");
    ASSERT_TRUE(clickAt(*birchsDesktop, report->center()));

    // The sheet's Report: a primary pill with Cancel, outlined, before it on its row.
    std::optional<QRect> sendReport;
    std::optional<QRect> cancel;
    Resting sheet;
    ASSERT_TRUE(pollUntil(
        [&] {
            const auto panel = panelOn(*birchsDesktop);
            if (!panel) return false;
            shot = birchsDesktop->screenshot();
            const auto pills = pillsIn(shot, *panel);
            const auto outlined = filledWith(pills, render::Theme::bubbleFill);
            for (const Pill& pill : filledWith(pills, render::Theme::primary)) {
                const auto before = std::ranges::find_if(outlined, [&](const Pill& other) {
                    return std::abs(other.bounds.center().y() - pill.bounds.center().y()) <= 4 &&
                           other.bounds.right() < pill.bounds.left();
                });
                if (before == outlined.end()) continue;
                sendReport = pill.bounds;
                cancel = before->bounds;
            }
            return sheet.at(shot, *panel) && sendReport.has_value();
        },
        stepSeconds))
        << birch.log();
    render::test::savePicture(shot, desktopArtifacts() / "delivery-desk-4-report-sheet.png");

    // "Also block Ash" is the row over the buttons, 14 points above them and 24 high; ticked, its
    // box fills with the primary colour.
    const int blockRow = sendReport->top() - 14 - 12;
    ASSERT_TRUE(clickAt(*birchsDesktop, {cancel->left(), blockRow}));
    const auto ticked = [&] {
        const QImage now = birchsDesktop->screenshot();
        for (int x = panelOn(*birchsDesktop).value_or(QRect()).left(); x < cancel->left(); ++x)
            if (near(now.pixel(x, blockRow), rgbOf(render::Theme::primary))) return true;
        return false;
    };
    ASSERT_TRUE(pollUntil(ticked, stepSeconds)) << "Also block was not ticked";
    ASSERT_TRUE(clickAt(*birchsDesktop, sendReport->center()));

    // Reported for its reason, "Mean or bullying" as the sheet opens with, and gone from the inbox.
    EXPECT_TRUE(pollUntil([&] { return reportsAbout(service, "mean") == 1; }, stepSeconds))
        << birch.log() << service.log();
    EXPECT_TRUE(pollUntil([&] { return (seen = inbox()) == "The inbox is empty."; }, stepSeconds)) << seen;
    // And then, as asked, Ash is blocked.
    EXPECT_TRUE(pollUntil([&] { return blockedFriendships(service) == 1; }, stepSeconds))
        << birch.log() << service.log();
    render::test::savePicture(birchsDesktop->screenshot(),
                              desktopArtifacts() / "delivery-desk-5-reported.png");

    EXPECT_EQ(ash.terminate(), 0) << ash.log();
    EXPECT_EQ(birch.terminate(), 0) << birch.log();
}

// Hazel and Birch, friends, on one local link with LAN Mode on: the desk proposes On this
// network for Birch, whom it sees there, and its Send hands the delivery straight to Birch's
// computer, where it arrives without a sync.
TEST(KobbleDeliveryDesk, OnOneNetworkTheDesksSendGoesStraightToTheFriendsComputer) {
    XDesktop* hazelsDesktop = XDesktop::shared();
    if (!hazelsDesktop) GTEST_SKIP() << "Xvfb is not installed";
    // The namespaces' daemons are waited for on this process's event loop.
    hazelsDesktop->startQt();
    auto linked = LinkedHouseholds::start(*hazelsDesktop, {"Hazel", "Birch"});
    if (!linked && linked.error().skip) GTEST_SKIP() << linked.error().reason;
    ASSERT_TRUE(linked) << linked.error().reason;
    Household& hazel = (**linked)[0];
    Household& birch = (**linked)[1];
    // Befriending and switching LAN Mode on are the friends' and LAN Mode's tests' roads.
    ASSERT_TRUE(hazel.befriend(birch));
    for (const auto& household : (**linked).households())
        ASSERT_EQ(debugSaid(*household, {"nearby", "on"}), "LAN Mode is on.") << household->log();
    std::string said;
    ASSERT_TRUE(pollUntil(
        [&] {
            return hasLine(said = debugSaid(hazel, {"nearby", "peers"}), "friend\tBirch");
        },
        stepSeconds))
        << said << hazel.log();

    ASSERT_TRUE(sendFromTheDesk(*hazelsDesktop, hazel, "delivery-desk-lan-1-composed"));
    EXPECT_TRUE(pollUntil(
        [&] {
            return (said = debugSaid(birch, {"delivery", "inbox"})) == "offered\tHazel";
        },
        stepSeconds))
        << said << hazel.log() << birch.log();
    render::test::savePicture(hazelsDesktop->screenshot(),
                              desktopArtifacts() / "delivery-desk-lan-2-sent.png");

    for (const auto& household : (**linked).households())
        EXPECT_EQ(household->terminate(), 0) << household->log();
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::e2e
