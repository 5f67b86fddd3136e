#include "platform/stage/DesktopStage.hpp"
#include "app/fixtures/LogCapture.hpp"
#include "core/Log.hpp"
#include "platform/stage/fixtures/StageTheme.hpp"
#include "platform/x11/XcbProperty.hpp"
#include "platform/x11/fixtures/XDesktop.hpp"
#include "render/fixtures/PictureFile.hpp"
#include "render/rig/Fur.hpp"
#include "render/theme/Theme.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/geometry/Rect.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/projects/StageProjectsLive.hpp"
#include "stage/reports/NeighbourReports.hpp"
#include "stage/reports/PetReports.hpp"

#include <QAccessible>
#include <QDir>
#include <QPainter>
#include <QRasterWindow>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

using test::XDesktop;

const QColor windowColour("#3070c0");

const render::Theme& theme() { return test::stageTheme(); }

// An application window in one colour.
struct TestWindow : QRasterWindow {
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(QRect(QPoint(), size()), windowColour); }
};

std::vector<std::uint32_t> words(XcbConnection& x, xcb_window_t window, xcb_atom_t property) {
    return collectWords(x.get(), requestWords(x.get(), window, property, 64));
}

const stage::Surface* windowTop(const stage::StageController& controller, xcb_window_t window) {
    const auto& surfaces = controller.surfaces();
    const auto found = std::ranges::find(surfaces, std::optional<stage::WindowID>(window), &stage::Surface::windowID);
    return found == surfaces.end() ? nullptr : &*found;
}

stage::StagePet cat() {
    stage::StagePet pet{.id = core::Uuid::random(), .name = "Miso", .kind = core::Kind::cat};
    pet.look = {.kind = core::Kind::cat, .fur = std::string(render::Fur::defaults(core::Kind::cat))};
    return pet;
}

// A rectangle of the primary display's points (y up) on the 1080-row screen (y down).
QRect onScreen(const QRectF& points) {
    return QRectF(points.x(), 1080 - points.y() - points.height(), points.width(), points.height()).toAlignedRect();
}

// The exit status of moving the pointer there.
int moveMouse(QPoint to) {
    return std::system(("xdotool mousemove " + std::to_string(to.x()) + " " + std::to_string(to.y())).c_str());
}

// The lowest row of `shot` that differs from `background` in a few pixels at least; -1 for none.
int lowestChangedRow(const QImage& shot, const QImage& background) {
    if (shot.size() != background.size()) return -1;
    for (int y = shot.height() - 1; y >= 0; --y) {
        int changed = 0;
        for (int x = 0; x < shot.width(); ++x) changed += shot.pixel(x, y) != background.pixel(x, y);
        if (changed >= 3) return y;
    }
    return -1;
}

// Waits until the screen shows what `shows` looks for. Nothing in this process hears of what the
// compositor put on the screen, so the wait looks again every 20 ms rather than at its next event.
bool screenShows(XDesktop& desktop, const std::function<bool()>& shows) {
    QTimer look;
    look.start(20);
    return desktop.waitFor(shows);
}

// Starts the compositor again however the test that stopped it ends.
struct RestartCompositor {
    XDesktop& desktop;
    ~RestartCompositor() { desktop.startCompositor(); }
};

// Shows the window at `geometry` once the window manager framed it and the screen shows its colour,
// marked as another process's: the stage leaves its own process's windows out.
bool showAsOtherApplication(XDesktop& desktop, QWindow& window, const QRect& geometry) {
    XcbConnection& x = desktop.connection();
    window.setGeometry(geometry);
    window.show();
    const auto id = xcb_window_t(window.winId());
    if (!desktop.waitForServer([&] { return words(x, id, x.atoms().frameExtents).size() == 4; })) return false;
    const std::uint32_t otherProcess = getppid();
    xcb_change_property(x.get(), XCB_PROP_MODE_REPLACE, id, x.atoms().wmPid, XCB_ATOM_CARDINAL, 32, 1, &otherProcess);
    xcb_flush(x.get());
    const QPoint middle = window.geometry().center();
    return screenShows(desktop, [&] { return desktop.screenshot(QRect(middle, QSize(1, 1))).pixel(0, 0) == windowColour.rgb(); });
}

TEST(DesktopStage, aPetLandsOnAnApplicationWindowAndIsDrawnOverIt) {
    XDesktop* desktop = XDesktop::shared();
    if (!desktop) GTEST_SKIP() << "Xvfb is not installed";
    desktop->startQt();
    XcbConnection& x = desktop->connection();

    TestWindow window;
    ASSERT_TRUE(showAsOtherApplication(*desktop, window, QRect(600, 500, 640, 360)));
    const auto id = xcb_window_t(window.winId());

    auto opened = DesktopStage::open({.display = desktop->display(), .theme = theme(), .seed = 3});
    ASSERT_TRUE(opened) << opened.error();
    DesktopStage& stage = **opened;
    stage::StageController& controller = stage.controller();
    // The clicks the stage passes on to the application.
    std::vector<core::Uuid> clicked;
    const auto hearing = controller.reports.on<stage::report::PetClicked>(
        [&](const stage::report::PetClicked& r) { clicked.push_back(r.pet); });
    stage.start();
    ASSERT_EQ(controller.displays().size(), 1u);
    const stage::DisplayID display = controller.displays().front().id;
    ASSERT_TRUE(desktop->waitFor([&] { return stage.overlay(display) && stage.overlay(display)->isExposed(); }));

    // The window's top, frame included, is a ledge to stand on.
    const auto extents = words(x, id, x.atoms().frameExtents); // left, right, top, bottom
    const auto client = RootRectRequest::send(x, id).collect(x);
    ASSERT_TRUE(client);
    const QMarginsF margins(extents[0], extents[2], extents[1], extents[3]);
    const QRectF frame = controller.space().toStage(client->marginsAdded(margins));
    const stage::Surface* top = nullptr;
    ASSERT_TRUE(desktop->waitFor([&] { return (top = windowTop(controller, id)) != nullptr; }));
    EXPECT_EQ(top->y, stage::maxY(frame));
    EXPECT_EQ(top->windowMinX, stage::minX(frame));
    EXPECT_EQ(top->windowMaxX, stage::maxX(frame));
    const std::string ledge = top->id;
    const double ledgeY = top->y;
    // The desktop just above the ledge, before any pet comes.
    const int ledgeRow = 1080 - int(ledgeY);
    const QRect aboveLedge(int(stage::midX(frame)) - 100, ledgeRow - 150, 200, 150);
    const QImage background = desktop->screenshot(aboveLedge);

    // A pet let go above the window falls onto it.
    const stage::StagePet pet = cat();
    controller.setZida({pet});
    stage::PetActor* actor = controller.actor(pet.id);
    ASSERT_TRUE(actor);
    actor->position = {stage::midX(frame), ledgeY + 150};
    actor->nextBehavior = core::Date::now().adding(3600);
    controller.drop(*actor);
    ASSERT_TRUE(desktop->waitFor([&] {
        return actor->surfaceID == ledge && actor->position.y() == ledgeY &&
               !std::holds_alternative<stage::mode::Falling>(actor->mode);
    }));

    // The pet is drawn with its feet on the ledge; beside it the window shows through the overlay.
    ASSERT_TRUE(desktop->waitFor([&] {
        return lowestChangedRow(desktop->screenshot(aboveLedge), background) >= aboveLedge.height() - 4;
    })) << "lowest row of the pet: " << lowestChangedRow(desktop->screenshot(aboveLedge), background);
    const QRect petArea = onScreen(actor->sprite->hitRect());
    const QPoint besideThePet(petArea.right() + 150, petArea.bottom() + 100);
    QImage shot;
    EXPECT_TRUE(screenShows(*desktop, [&] {
        shot = desktop->screenshot();
        return shot.pixelColor(besideThePet).rgb() == windowColour.rgb();
    })) << "beside the pet: " << std::hex << shot.pixelColor(besideThePet).rgb();
    QDir().mkpath(KOBBLE_TEST_OUTPUT_DIR "/platform");
    EXPECT_TRUE(render::test::savePicture(shot, KOBBLE_TEST_OUTPUT_DIR "/platform/desktop-stage.png"));

    // Screen readers find the pet on its overlay, where it is drawn.
    QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(stage.overlay(display));
    ASSERT_NE(pane, nullptr);
    ASSERT_EQ(pane->childCount(), 1);
    const QString name = pane->child(0)->text(QAccessible::Name);
    EXPECT_TRUE(name.contains("Miso")) << name.toStdString();
    EXPECT_TRUE(pane->child(0)->rect().intersects(petArea));
    EXPECT_EQ(pane->text(QAccessible::Name), "Kobble");
    // ...and reach it from the application, as AT-SPI walks the tree down from it.
    QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
    ASSERT_NE(application, nullptr);
    bool listed = false;
    for (int i = 0; i < application->childCount(); ++i) listed = listed || application->child(i) == pane;
    EXPECT_TRUE(listed) << "the overlay is not among the application's children";

    // Over the pet the overlay takes the mouse; away from it, clicks reach the window again.
    OverlayWindow& overlay = *stage.overlay(display);
    const QPoint petCentre = petArea.center();
    ASSERT_EQ(moveMouse(petCentre), 0);
    EXPECT_TRUE(desktop->waitFor([&] { return overlay.inputRegion().contains(petCentre); }));
    EXPECT_FALSE(overlay.inputRegion().contains(besideThePet)) << "only the pet takes clicks";
    ASSERT_EQ(std::system("xdotool click 1"), 0);
    EXPECT_TRUE(desktop->waitFor([&] { return clicked == std::vector{pet.id}; }));
    ASSERT_EQ(moveMouse({100, 100}), 0);
    EXPECT_TRUE(desktop->waitFor([&] { return overlay.inputRegion().isEmpty(); }));

    // A moment card asked for through the stage's hooks shows over the pet and takes clicks.
    const QImage beforeCard = desktop->screenshot();
    const brain::MemoryMoment moment{brain::moment::ColdShoulder{pet.id, std::nullopt}};
    stage.hooks().moments().showMoment(moment, pet.id, "Miso turned away",
                                       {{brain::MemoryMomentChoice::treat, "Give a treat"},
                                        {brain::MemoryMomentChoice::space, "Give space"}});
    const stage::OverlayItem* card = stage.hooks().moments().momentCardItem();
    ASSERT_NE(card, nullptr);
    const QPoint cardCentre = onScreen(card->frame).center();
    EXPECT_TRUE(desktop->waitFor(
        [&] { return desktop->screenshot().pixel(cardCentre) != beforeCard.pixel(cardCentre); }));
    EXPECT_TRUE(render::test::savePicture(desktop->screenshot(), KOBBLE_TEST_OUTPUT_DIR "/platform/desktop-stage-moment.png"));
    ASSERT_EQ(moveMouse(cardCentre), 0);
    EXPECT_TRUE(desktop->waitFor([&] { return overlay.inputRegion().contains(cardCentre); }));
    ASSERT_EQ(moveMouse({100, 100}), 0);

    // A hidden stage, once faded, paints and sends nothing more however many frames go by.
    controller.setHidden(true, stage::HideReason::hotkey);
    std::uint64_t shown = stage.framesShown(), quietSince = stage.frames();
    EXPECT_TRUE(desktop->waitFor([&] {
        if (stage.framesShown() != shown) {
            shown = stage.framesShown();
            quietSince = stage.frames();
        }
        return stage.frames() >= quietSince + 4;
    }));
    // Each frame shown sent some pixels, and never more than the screen holds.
    EXPECT_GE(stage.pixelsSent(), stage.framesShown());
    const QSize screen = desktop->screenshot().size();
    EXPECT_LE(stage.pixelsSent(), stage.framesShown() * std::uint64_t(screen.width()) * std::uint64_t(screen.height()));
    const std::uint64_t sent = stage.pixelsSent();
    const std::uint64_t quiet = stage.frames();
    EXPECT_TRUE(desktop->waitFor([&] { return stage.frames() >= quiet + 2; }));
    EXPECT_EQ(stage.pixelsSent(), sent) << "a quiet frame sends nothing";
    stage.stop();
}

TEST(DesktopStage, aPetBuildsOnAWindowTopAndTheProjectGoesWithTheWindow) {
    XDesktop* desktop = XDesktop::shared();
    if (!desktop) GTEST_SKIP() << "Xvfb is not installed";
    desktop->startQt();

    auto window = std::make_unique<TestWindow>();
    ASSERT_TRUE(showAsOtherApplication(*desktop, *window, QRect(500, 500, 800, 300)));
    const auto id = xcb_window_t(window->winId());

    auto opened = DesktopStage::open({.display = desktop->display(), .theme = theme(), .seed = 5});
    ASSERT_TRUE(opened) << opened.error();
    DesktopStage& stage = **opened;
    stage::StageController& controller = stage.controller();
    std::vector<std::string> finished;
    const auto hearing = controller.reports.on<stage::report::ProjectFinished>(
        [&](const stage::report::ProjectFinished& r) { finished.push_back(r.kind); });
    stage.start();
    const stage::Surface* top = nullptr;
    ASSERT_TRUE(desktop->waitFor([&] { return (top = windowTop(controller, id)) != nullptr; }));
    const std::string ledge = top->id;
    const double ledgeY = top->y, middle = (top->minX + top->maxX) / 2;

    const stage::StagePet pet = cat();
    controller.setZida({pet});
    stage::PetActor* actor = controller.actor(pet.id);
    ASSERT_TRUE(actor);
    actor->position = {middle - 150, ledgeY + 100};
    actor->nextBehavior = core::Date::now().adding(3600);
    controller.drop(*actor);
    ASSERT_TRUE(desktop->waitFor([&] {
        return actor->surfaceID == ledge && !std::holds_alternative<stage::mode::Falling>(actor->mode);
    }));
    actor->mode = stage::mode::Idle{};

    // The pet builds a robot beside itself on the window's top, quickly.
    ASSERT_TRUE(stage.projects().startProject(*actor, "robot", 0.4)) << stage.projects().projectRefusal();
    ASSERT_TRUE(desktop->waitFor([&] { return finished == std::vector<std::string>{"robot"}; }));
    const auto frame = stage.projects().projectFrame(stage.projects().runs().begin()->first);
    ASSERT_TRUE(frame);
    const QRect area = onScreen(*frame);
    // The finished robot shows on the desktop: its green eyes are drawn at the last step only.
    const QColor eyes("#3DB36B");
    const auto showsEyes = [&](const QImage& shot) {
        for (int py = 0; py < shot.height(); ++py)
            for (int px = 0; px < shot.width(); ++px) {
                const QColor c = shot.pixelColor(px, py);
                if (std::abs(c.red() - eyes.red()) + std::abs(c.green() - eyes.green()) +
                        std::abs(c.blue() - eyes.blue()) < 12)
                    return true;
            }
        return false;
    };
    ASSERT_TRUE(desktop->waitFor([&] { return showsEyes(desktop->screenshot(area)); }));
    QDir().mkpath(KOBBLE_TEST_OUTPUT_DIR "/platform");
    EXPECT_TRUE(render::test::savePicture(desktop->screenshot(), KOBBLE_TEST_OUTPUT_DIR "/platform/project-on-window.png"));
    const QImage withProject = desktop->screenshot(area);

    // The window closes: the project fades away with it, leaving the bare desktop.
    const auto node = stage.projects().runs().begin()->second.node;
    window.reset();
    ASSERT_TRUE(desktop->waitFor([&] { return stage.projects().runs().empty(); }));
    EXPECT_TRUE(desktop->waitFor([&] { return node->parent() == nullptr; }));
    const auto bare = [](const QImage& shot) {
        for (int py = 0; py < shot.height(); ++py)
            for (int px = 0; px < shot.width(); ++px)
                if (shot.pixel(px, py) != shot.pixel(0, 0)) return false;
        return true;
    };
    EXPECT_TRUE(desktop->waitFor([&] { return bare(desktop->screenshot(area)); }));
    EXPECT_FALSE(showsEyes(desktop->screenshot(area)));
    EXPECT_NE(desktop->screenshot(area), withProject);
    EXPECT_TRUE(render::test::savePicture(desktop->screenshot(), KOBBLE_TEST_OUTPUT_DIR "/platform/project-window-closed.png"));
    stage.stop();
}

// Shows the window at `geometry` once the window manager framed it, as Kobble's own.
bool showAsOurOwn(XDesktop& desktop, QWindow& window, const QRect& geometry) {
    XcbConnection& x = desktop.connection();
    window.setGeometry(geometry);
    window.show();
    const auto id = xcb_window_t(window.winId());
    return desktop.waitForServer([&] { return words(x, id, x.atoms().frameExtents).size() == 4; });
}

// A started stage on the desktop's one monitor, its overlay shown; none when it cannot open.
std::unique_ptr<DesktopStage> startedStage(XDesktop& desktop, std::uint64_t seed) {
    auto opened = DesktopStage::open({.display = desktop.display(), .theme = theme(), .seed = seed});
    if (!opened) return nullptr;
    DesktopStage& stage = **opened;
    stage.start();
    if (stage.controller().displays().size() != 1) return nullptr;
    const stage::DisplayID display = stage.controller().displays().front().id;
    if (!desktop.waitFor([&] { return stage.overlay(display) && stage.overlay(display)->isExposed(); })) return nullptr;
    return std::move(*opened);
}

// A pet standing on the floor at `x` (stage points), in no hurry to move.
stage::PetActor* petOnTheFloor(stage::StageController& controller, XDesktop& desktop, double x) {
    const stage::StagePet pet = cat();
    controller.setZida({pet});
    stage::PetActor* actor = controller.actor(pet.id);
    if (!actor) return nullptr;
    actor->position = {x, 200};
    actor->nextBehavior = core::Date::now().adding(3600);
    controller.drop(*actor);
    const bool landed = desktop.waitFor([&] {
        return actor->surfaceID && actor->surfaceID->starts_with("floor-") &&
               !std::holds_alternative<stage::mode::Falling>(actor->mode);
    });
    if (landed) actor->mode = stage::mode::Sitting{core::Date::now().adding(3600)};
    return landed ? actor : nullptr;
}

TEST(DesktopStage, kobblesOwnWindowsCarryNoPetsHideTheTopsBehindThemAndKeepTheirClicks) {
    XDesktop* desktop = XDesktop::shared();
    if (!desktop) GTEST_SKIP() << "Xvfb is not installed";
    desktop->startQt();

    TestWindow other;
    ASSERT_TRUE(showAsOtherApplication(*desktop, other, QRect(200, 400, 1000, 400)));
    const auto otherID = xcb_window_t(other.winId());
    // One of ours, standing over the other window's top and reaching down to the floor.
    TestWindow own;
    ASSERT_TRUE(showAsOurOwn(*desktop, own, QRect(600, 300, 300, 760)));
    const QRect ownFrame = own.frameGeometry();

    const auto started = startedStage(*desktop, 9);
    ASSERT_TRUE(started);
    DesktopStage& stage = *started;
    stage::StageController& controller = stage.controller();
    const stage::DisplayID display = controller.displays().front().id;

    // The other window's top is cut where ours hides it; ours carries no pets.
    std::vector<stage::Surface> tops;
    ASSERT_TRUE(desktop->waitFor([&] {
        tops.clear();
        for (const stage::Surface& s : controller.surfaces())
            if (s.windowID) tops.push_back(s);
        return tops.size() == 2;
    })) << tops.size() << " window tops";
    for (const stage::Surface& top : tops) {
        EXPECT_EQ(top.windowID, std::optional<stage::WindowID>(otherID));
        EXPECT_TRUE(top.maxX <= ownFrame.left() || top.minX >= ownFrame.right() + 1)
            << top.id << " runs from " << top.minX << " to " << top.maxX;
    }

    // A pet on the floor half over our window takes clicks only beside it.
    stage::PetActor* actor = petOnTheFloor(controller, *desktop, ownFrame.left());
    ASSERT_TRUE(actor);
    OverlayWindow& overlay = *stage.overlay(display);
    const QRect petArea = onScreen(actor->sprite->hitRect());
    ASSERT_TRUE(petArea.left() < ownFrame.left() && petArea.right() > ownFrame.left());
    const QPoint besideOurs(ownFrame.left() - 6, petArea.center().y());
    const QPoint overOurs(ownFrame.left() + 6, petArea.center().y());
    ASSERT_EQ(moveMouse(besideOurs), 0);
    EXPECT_TRUE(desktop->waitFor([&] { return overlay.inputRegion().contains(besideOurs); }));
    EXPECT_FALSE(overlay.inputRegion().contains(overOurs)) << "our window keeps its clicks";
    EXPECT_TRUE(render::test::savePicture(desktop->screenshot(), KOBBLE_TEST_OUTPUT_DIR "/platform/own-window.png"));
    ASSERT_EQ(moveMouse({100, 100}), 0);
    stage.stop();
}

TEST(DesktopStage, aCarriedPetFollowsThePointerAndAFlickThrowsIt) {
    XDesktop* desktop = XDesktop::shared();
    if (!desktop) GTEST_SKIP() << "Xvfb is not installed";
    desktop->startQt();
    const auto started = startedStage(*desktop, 11);
    ASSERT_TRUE(started);
    DesktopStage& stage = *started;
    stage::StageController& controller = stage.controller();
    const stage::DisplayID display = controller.displays().front().id;
    stage::PetActor* actor = petOnTheFloor(controller, *desktop, 400);
    ASSERT_TRUE(actor);
    std::optional<QPointF> thrownAt, thrownWith;
    const auto hearing = controller.reports.on<stage::report::PetThrown>([&](const stage::report::PetThrown&) {
        thrownAt = actor->position;
        thrownWith = actor->velocity;
    });

    // xdotool's absolute moves are warps, which send no raw input: the stage must go by the
    // overlay's own events. The hand moves 400 pixels right in about a twelfth of a second: on a
    // busy machine xdotool's steps come late and the flick slows, and it must still be a throw.
    const QPoint grip = onScreen(actor->sprite->hitRect()).center();
    ASSERT_EQ(moveMouse(grip), 0);
    const OverlayWindow& overlay = *stage.overlay(display);
    ASSERT_TRUE(desktop->waitFor([&] { return overlay.inputRegion().contains(grip); }));
    const QPointF offset = controller.space().toStage(QPointF(grip)) - actor->position;
    std::string flick = "xdotool mousedown 1 sleep 0.1";
    for (int step = 1; step <= 8; ++step)
        flick += " mousemove " + std::to_string(grip.x() + 50 * step) + " " + std::to_string(grip.y()) + " sleep 0.01";
    ASSERT_EQ(std::system((flick + " mouseup 1 &").c_str()), 0);
    ASSERT_TRUE(desktop->waitFor([&] { return thrownAt.has_value(); })) << "the flick only dropped the pet";
    // Let go where the pointer was, the grip kept.
    EXPECT_NEAR(thrownAt->x(), controller.space().toStage(QPointF(grip.x() + 400, grip.y())).x() - offset.x(), 2);
    EXPECT_GT(thrownWith->x(), 900);
    EXPECT_TRUE(actor->flungAt);
    stage.stop();
}

// What of `log` says the stage drew its first frame.
std::vector<std::string> firstFrameLines(const app::test::LogCapture& log) {
    std::vector<std::string> said;
    std::ranges::copy_if(log.lines, std::back_inserter(said),
                         [](const std::string& line) { return line.starts_with("The stage's first frame"); });
    return said;
}

// The log says when the stage drew its first frame, the program's own part of start-up, once.
TEST(DesktopStage, saysWhenItDrewItsFirstFrameOnce) {
    XDesktop* desktop = XDesktop::shared();
    if (!desktop) GTEST_SKIP() << "Xvfb is not installed";
    desktop->startQt();
    const app::test::LogCapture log;
    auto opened = DesktopStage::open({.display = desktop->display(), .theme = theme()});
    ASSERT_TRUE(opened) << opened.error();
    DesktopStage& stage = **opened;
    stage.start();
    EXPECT_TRUE(firstFrameLines(log).empty());
    EXPECT_TRUE(desktop->waitFor([&] { return stage.frames() >= 2; }));
    stage.stop();
    const auto said = firstFrameLines(log);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_TRUE(said[0].ends_with(" ms after the process started")) << said[0];
}

// The first frame goes out as soon as the event loop turns, not a frame timer's interval later
// (half a second while no pet moves).
TEST(DesktopStage, drawsItsFirstFrameAsSoonAsTheEventLoopTurns) {
    XDesktop* desktop = XDesktop::shared();
    if (!desktop) GTEST_SKIP() << "Xvfb is not installed";
    desktop->startQt();
    auto opened = DesktopStage::open({.display = desktop->display(), .theme = theme()});
    ASSERT_TRUE(opened) << opened.error();
    DesktopStage& stage = **opened;
    stage.start();
    const std::uint64_t started = stage.frames();
    QCoreApplication::processEvents();
    EXPECT_EQ(stage.frames(), started + 1);
    stage.stop();
}

// A start with more to build before the event loop turns has the first frame drawn at once, its
// line in the log by then, and not drawn again when the loop turns.
TEST(DesktopStage, showsItsFirstFrameAtOnceWhenAskedAndOnlyOnce) {
    XDesktop* desktop = XDesktop::shared();
    if (!desktop) GTEST_SKIP() << "Xvfb is not installed";
    desktop->startQt();
    const app::test::LogCapture log;
    auto opened = DesktopStage::open({.display = desktop->display(), .theme = theme()});
    ASSERT_TRUE(opened) << opened.error();
    DesktopStage& stage = **opened;
    stage.start();
    const std::uint64_t started = stage.frames();
    stage.showFirstFrame();
    EXPECT_EQ(stage.frames(), started + 1);
    EXPECT_EQ(firstFrameLines(log).size(), 1u);
    QCoreApplication::processEvents();
    EXPECT_EQ(stage.frames(), started + 1);
    stage.showFirstFrame();
    EXPECT_EQ(stage.frames(), started + 1);
    stage.stop();
}

// The first pet shown may be a sliver of it across the screen's edge; the log says apart, once,
// when a pet first stands wholly on the screen.
TEST(DesktopStage, saysWhenAPetFirstStandsWhollyOnTheScreen) {
    XDesktop* desktop = XDesktop::shared();
    if (!desktop) GTEST_SKIP() << "Xvfb is not installed";
    desktop->startQt();
    std::vector<std::string> shown, whollyIn;
    const core::LogSink previous = core::setLogSink([&](core::LogLevel, std::string_view, std::string_view message) {
        if (message.starts_with("First pet shown")) shown.emplace_back(message);
        if (message.starts_with("First pet wholly in")) whollyIn.emplace_back(message);
    });
    const auto stage = startedStage(*desktop, 5);
    ASSERT_TRUE(stage);
    stage::StageController& controller = stage->controller();
    stage::PetActor* actor = petOnTheFloor(controller, *desktop, 0);
    ASSERT_TRUE(actor);
    ASSERT_LT(actor->sprite->hitRect().left(), 0) << "the pet stands across the screen's left edge";
    ASSERT_TRUE(desktop->waitFor([&] { return !shown.empty(); }));
    EXPECT_TRUE(whollyIn.empty()) << whollyIn.front();

    controller.walk(*actor, 400, actor->pet.walkSpeed);
    EXPECT_TRUE(desktop->waitFor([&] { return !whollyIn.empty(); }));
    stage->stop();
    core::setLogSink(previous);
    EXPECT_EQ(shown.size(), 1u);
    ASSERT_EQ(whollyIn.size(), 1u);
    EXPECT_TRUE(whollyIn[0].ends_with(" ms after the process started")) << whollyIn[0];
}

TEST(DesktopStage, saysThePetsAreHiddenWhileNoCompositorRuns) {
    XDesktop* desktop = XDesktop::shared();
    if (!desktop) GTEST_SKIP() << "Xvfb is not installed";
    desktop->startQt();
    const auto stage = DesktopStage::open({.display = desktop->display(), .theme = theme()});
    ASSERT_TRUE(stage) << stage.error();
    EXPECT_NE((*stage)->summary().find("shown on this X11 desktop"), std::string::npos)
        << (*stage)->summary();

    const RestartCompositor restart{*desktop};
    ASSERT_TRUE(desktop->stopCompositor());
    const std::string hidden = (*stage)->summary();
    EXPECT_NE(hidden.find("compositing manager"), std::string::npos) << hidden;
    EXPECT_EQ(hidden.find("are shown"), std::string::npos) << hidden;
    ASSERT_TRUE(desktop->startCompositor());
    EXPECT_NE((*stage)->summary().find("shown on this X11 desktop"), std::string::npos)
        << "back with the compositor";
}

TEST(DesktopStage, refusesWhereItCannotShowThePets) {
    XDesktop* desktop = XDesktop::shared();
    if (!desktop) GTEST_SKIP() << "Xvfb is not installed";
    desktop->startQt();

    const RestartCompositor restart{*desktop};
    ASSERT_TRUE(desktop->stopCompositor());
    const auto refused = DesktopStage::open({.display = desktop->display(), .theme = theme()});
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().find("compositing manager"), std::string::npos) << refused.error();
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
