#include "core/Log.hpp"
#include "core/fixtures/Patience.hpp"
#include "platform/stage/StageChoice.hpp"
#include "platform/stage/fixtures/StageTheme.hpp"
#include "platform/wayland/LayerShellStage.hpp"
#include "platform/wayland/fixtures/SwayDesktop.hpp"
#include "platform/wayland/fixtures/VirtualPointer.hpp"
#include "render/fixtures/PictureFile.hpp"
#include "render/rig/Fur.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/geometry/Rect.hpp"
#include "stage/reports/PetReports.hpp"

#include <QDeadlineTimer>
#include <QImage>
#include <QJsonObject>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <linux/input-event-codes.h>
#include <optional>
#include <string>
#include <vector>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

const QSize output(1280, 720);

// Runs the event loop until `done`, looking again every few milliseconds: some of what is waited
// for (sway's tree, its screenshots) sends the test no event.
bool waitFor(const std::function<bool()>& done, int milliseconds = kobble::test::patienceMs) {
    QDeadlineTimer deadline(milliseconds);
    QTimer tick;
    tick.start(10);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Collects what the stage says in the log while it lives.
struct StageLog {
    std::vector<std::string> said;
    core::LogSink before = core::setLogSink([this](core::LogLevel, std::string_view category, std::string_view message) {
        if (category == "stage") said.emplace_back(message);
    });
    ~StageLog() { core::setLogSink(before); }
    long count(const std::string& part) const {
        return std::ranges::count_if(said, [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }
};

// A Wayland application's window: a terminal, floated by the test desktop's rules.
void openTerminal(const test::SwayDesktop& sway, const std::string& title) {
    const std::string command = "WAYLAND_DISPLAY='" + sway.waylandDisplay() + "' foot --title=" + title +
                                " --window-size-pixels=600x300 cat >/dev/null 2>&1 &";
    ASSERT_EQ(std::system(command.c_str()), 0);
}

// Opens a terminal at `frame` (desktop pixels) and answers its window, once sway has put it there.
std::optional<QJsonObject> terminalAt(const test::SwayDesktop& sway, const std::string& title, QRect frame) {
    openTerminal(sway, title);
    if (!waitFor([&] { return !sway.windowTitled(title).isEmpty(); })) return std::nullopt;
    sway.message("'[title=\"" + title + "\"] resize set " + std::to_string(frame.width()) + " " +
                 std::to_string(frame.height()) + ", move position " + std::to_string(frame.x()) + " " +
                 std::to_string(frame.y()) + "'");
    std::optional<QJsonObject> window;
    const bool placed = waitFor([&] {
        window = sway.windowTitled(title);
        const QJsonObject rect = window->value("rect").toObject();
        return rect.value("x").toInt() == frame.x() && rect.value("y").toInt() == frame.y();
    });
    return placed ? window : std::nullopt;
}

// Where a screenshot named `name` is kept to look at.
std::filesystem::path artifact(const std::string& name) { return KOBBLE_TEST_OUTPUT_DIR "/platform/" + name; }

// How many pixels of `area` differ between two shots.
int changedPixels(const QImage& shot, const QImage& before, const QRect& area) {
    int changed = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) changed += shot.pixel(x, y) != before.pixel(x, y);
    return changed;
}

stage::StagePet cat() {
    stage::StagePet pet{.id = core::Uuid::random(), .name = "Miso", .kind = core::Kind::cat};
    pet.look = {.kind = core::Kind::cat, .fur = std::string(render::Fur::defaults(core::Kind::cat))};
    return pet;
}

// A rectangle of the output's points (y up) in its pixels (y down).
QRect onScreen(const QRectF& points) {
    return QRectF(points.x(), output.height() - points.y() - points.height(), points.width(), points.height())
        .toAlignedRect();
}

// A pet let go at `at` (stage points) that has come to rest, in no hurry to move on.
stage::PetActor* petLandedFrom(stage::StageController& controller, QPointF at) {
    const stage::StagePet pet = cat();
    controller.setZida({pet});
    stage::PetActor* actor = controller.actor(pet.id);
    if (!actor) return nullptr;
    actor->position = at;
    actor->nextBehavior = core::Date::now().adding(3600);
    controller.drop(*actor);
    const bool landed = waitFor([&] {
        return actor->surfaceID && !std::holds_alternative<stage::mode::Falling>(actor->mode);
    });
    if (landed) actor->mode = stage::mode::Sitting{core::Date::now().adding(3600)};
    return landed ? actor : nullptr;
}

// Sway's desktop with this process's Qt application, entered as the session's programs see it.
class LayerShellStageTest : public ::testing::Test {
protected:
    void SetUp() override {
        sway = test::SwayDesktop::start();
        if (!sway) GTEST_SKIP() << "sway or XWayland is not installed";
        sway->enterSession();
        ::unsetenv("KOBBLE_STAGE");
        sway->startQt();
    }

    std::unique_ptr<LayerShellStage> started(std::uint64_t seed) {
        auto opened = LayerShellStage::open({.socket = sway->waylandDisplay(), .theme = test::stageTheme(), .seed = seed});
        EXPECT_TRUE(opened) << opened.error();
        if (!opened) return nullptr;
        LayerShellStage& stage = **opened;
        stage.start();
        const auto& displays = stage.controller().displays();
        if (displays.size() != 1) return nullptr;
        const stage::DisplayID display = displays.front().id;
        if (!waitFor([&] { return stage.overlay(display) && stage.overlay(display)->size() == output; })) return nullptr;
        return std::move(*opened);
    }

    std::unique_ptr<test::SwayDesktop> sway;
};

TEST_F(LayerShellStageTest, isChosenWhereTheCompositorOffersItAndStandsPetsOnItsWindowsTops) {
    const auto route = chooseStage(SessionFacts::fromEnvironment());
    ASSERT_TRUE(route) << route.error();
    EXPECT_EQ(*route, StageRoute::wayland);

    StageLog log;
    const auto window = terminalAt(*sway, "kobble-test-below", QRect(300, 300, 600, 300));
    ASSERT_TRUE(window);
    // Opened last, it has the focus: a click that reaches the window below takes it there.
    ASSERT_TRUE(terminalAt(*sway, "kobble-test-aside", QRect(950, 50, 300, 200)));
    const QImage before = sway->screenshot(artifact("layer-shell-before.png"));
    ASSERT_FALSE(before.isNull());

    const auto opened = started(3);
    ASSERT_TRUE(opened);
    LayerShellStage& stage = *opened;
    stage::StageController& controller = stage.controller();
    std::vector<core::Uuid> clicked;
    const auto hearing = controller.reports.on<stage::report::PetClicked>(
        [&](const stage::report::PetClicked& r) { clicked.push_back(r.pet); });

    // The terminal's top is a ledge, in the stage's points.
    const auto id = stage::WindowID(window->value("id").toInt());
    const stage::Surface* top = nullptr;
    ASSERT_TRUE(waitFor([&] {
        const auto& surfaces = controller.surfaces();
        const auto found = std::ranges::find(surfaces, std::optional(id), &stage::Surface::windowID);
        top = found == surfaces.end() ? nullptr : &*found;
        return top != nullptr;
    })) << "no ledge on window " << id << " among " << controller.surfaces().size() << " surfaces";
    EXPECT_EQ(top->y, output.height() - 300);
    EXPECT_EQ(top->windowMinX, 300);
    EXPECT_EQ(top->windowMaxX, 900);
    const std::string ledge = top->id;

    stage::PetActor* actor = petLandedFrom(controller, {500, top->y + 150});
    ASSERT_TRUE(actor);
    EXPECT_EQ(actor->surfaceID, ledge);
    EXPECT_EQ(actor->position.y(), output.height() - 300);

    // Drawn over the terminal, feet on its top; beside the pet the terminal shows as before.
    const QRect petArea = onScreen(actor->sprite->hitRect());
    QImage shot;
    ASSERT_TRUE(waitFor([&] {
        shot = sway->screenshot(artifact("layer-shell-pet.png"));
        return !shot.isNull() && changedPixels(shot, before, petArea) > petArea.width() * petArea.height() / 8;
    })) << "see layer-shell-pet.png";
    const QPoint besideThePet(petArea.right() + 120, petArea.bottom() + 60);
    EXPECT_EQ(shot.pixel(besideThePet), before.pixel(besideThePet));

    // The overlay takes clicks on the pet only.
    const LayerOverlay& overlay = *stage.overlay(controller.displays().front().id);
    EXPECT_TRUE(overlay.inputRegion().contains(petArea.center()));
    EXPECT_FALSE(overlay.inputRegion().contains(besideThePet));

    const auto mouse = test::VirtualPointer::plugIn(sway->waylandDisplay(), output);
    ASSERT_TRUE(mouse) << "sway offers no virtual pointer";
    // The stage's seat gains its pointer with the mouse; the pointer is seen over the pet.
    ASSERT_TRUE(waitFor([&] {
        mouse->moveTo(petArea.center() + QPoint(int(stage.frames() % 2), 0));
        return (stage.pointer().location() - QPointF(petArea.center())).manhattanLength() <= 2;
    }));
    mouse->press(BTN_LEFT);
    mouse->release(BTN_LEFT);
    EXPECT_TRUE(waitFor([&] { return clicked == std::vector{actor->pet.id}; }));

    // Beside the pet the click reaches the terminal below, which takes the focus.
    mouse->moveTo(besideThePet);
    mouse->press(BTN_LEFT);
    mouse->release(BTN_LEFT);
    EXPECT_TRUE(waitFor([&] {
        return sway->windowTitled("kobble-test-below").value("focused").toBool();
    }));
    EXPECT_EQ(clicked.size(), 1u);

    stage.stop();
    stage.start();
    stage.stop();
    EXPECT_EQ(log.count("The pets are shown by the Wayland compositor"), 1);
    EXPECT_EQ(log.count("tops of its windows"), 1);
}

TEST_F(LayerShellStageTest, aPressOnAPetKeepsThePointerThroughTheDragAndAFlickThrowsIt) {
    const auto opened = started(11);
    ASSERT_TRUE(opened);
    LayerShellStage& stage = *opened;
    stage::StageController& controller = stage.controller();
    stage::PetActor* actor = petLandedFrom(controller, {400, 200});
    ASSERT_TRUE(actor);
    ASSERT_TRUE(actor->surfaceID->starts_with("floor-"));
    std::optional<QPointF> thrownAt, thrownWith;
    const auto hearing = controller.reports.on<stage::report::PetThrown>([&](const stage::report::PetThrown&) {
        thrownAt = actor->position;
        thrownWith = actor->velocity;
    });

    const auto mouse = test::VirtualPointer::plugIn(sway->waylandDisplay(), output);
    ASSERT_TRUE(mouse);
    const QPoint grip = onScreen(actor->sprite->hitRect()).center();
    ASSERT_TRUE(waitFor([&] {
        mouse->moveTo(grip + QPoint(int(stage.frames() % 2), 0));
        return (stage.pointer().location() - QPointF(grip)).manhattanLength() <= 2;
    }));
    mouse->moveTo(grip);
    const QPointF offset = QPointF(grip.x(), output.height() - grip.y()) - actor->position;
    // The hand moves 400 pixels right in about a fifth of a second, far outside the pet's shape
    // it pressed on: the compositor keeps sending the moves to the overlay until the release.
    mouse->press(BTN_LEFT);
    int step = 0;
    QTimer hand;
    QObject::connect(&hand, &QTimer::timeout, [&] {
        if (++step <= 8) return mouse->moveTo(grip + QPoint(50 * step, 0));
        mouse->release(BTN_LEFT);
        hand.stop();
    });
    hand.start(25);
    ASSERT_TRUE(waitFor([&] { return thrownAt.has_value(); })) << "the flick only dropped the pet";
    EXPECT_NEAR(thrownAt->x(), grip.x() + 400 - offset.x(), 2);
    EXPECT_GT(thrownWith->x(), 900);
    EXPECT_TRUE(actor->flungAt);
    stage.stop();
}

TEST_F(LayerShellStageTest, anOutputPluggedInOrScaledGetsAnOverlayOfItsSizeInTheLayout) {
    const auto opened = started(5);
    ASSERT_TRUE(opened);
    LayerShellStage& stage = *opened;
    stage::StageController& controller = stage.controller();
    const stage::DisplayID first = controller.displays().front().id;
    ASSERT_FALSE(sway->message("create_output").empty());
    ASSERT_TRUE(waitFor([&] { return controller.displays().size() == 2; }));
    const auto second = std::ranges::find_if(controller.displays(), [&](const auto& d) { return d.id != first; });
    ASSERT_NE(second, controller.displays().end());
    const stage::DisplayID added = second->id;
    EXPECT_TRUE(waitFor([&] { return stage.overlay(added) && !stage.overlay(added)->size().isEmpty(); }));
    EXPECT_EQ(stage.overlay(added)->size(), second->frame.size().toSize());
    EXPECT_NE(stage.overlay(first), nullptr);

    // Scaled by a fraction, an output is its mode divided by that fraction in the layout, not by
    // the whole scale its surfaces are drawn at.
    ASSERT_FALSE(sway->message("output HEADLESS-1 scale 1.5").empty());
    const auto scaled = [&] {
        const auto d = std::ranges::find(controller.displays(), first, &stage::DisplayInfo::id);
        return d == controller.displays().end() ? QSizeF() : d->frame.size();
    };
    EXPECT_TRUE(waitFor([&] { return scaled() == QSizeF(853, 480); })) << scaled().width() << "x" << scaled().height();
    EXPECT_TRUE(waitFor([&] { return stage.overlay(first) && stage.overlay(first)->size() == QSize(853, 480); }));
    EXPECT_EQ(stage.overlay(first)->scale(), 2);
    stage.stop();
}

TEST_F(LayerShellStageTest, whereNoCompositorTellsItsWindowsThePetsKeepToFloorsWhichTheLogSaysOnce) {
    ::unsetenv("SWAYSOCK");
    StageLog log;
    ASSERT_TRUE(terminalAt(*sway, "kobble-test-unseen", QRect(300, 300, 600, 300)));
    const auto opened = started(7);
    ASSERT_TRUE(opened);
    LayerShellStage& stage = *opened;
    EXPECT_NE(stage.summary().find("only the floors along the bottom of each output"), std::string::npos) << stage.summary();
    stage::PetActor* actor = petLandedFrom(stage.controller(), {500, 550});
    ASSERT_TRUE(actor);
    EXPECT_TRUE(actor->surfaceID->starts_with("floor-")) << *actor->surfaceID;
    stage.stop();
    stage.start();
    stage.stop();
    EXPECT_EQ(log.count("only the floors along the bottom of each output"), 1);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
