#include "e2e/fixtures/KobbleDesktop.hpp"

namespace kobble::e2e {
namespace KOBBLE_TEST_UNIT {

// Where the window stands on the desktop and its size, as the X server has it.
QRect windowFrame(XDesktop& desktop, xcb_window_t window) {
    xcb_connection_t* c = desktop.connection().get();
    const auto geometry = platform::xcbReply(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    return geometry ? QRect(windowOrigin(desktop, window), QSize(geometry->width, geometry->height)) : QRect();
}

// At the scales a high-DPI desktop gives Qt's windows, the pets still stand on the floor, each
// drawn where the program says it stands, and Settings, whose least size at 1x nearly fills a
// scaled monitor, still fits on it.
class KobbleDesktopAtScale : public KobbleDesktop, public ::testing::WithParamInterface<std::string> {};

TEST_P(KobbleDesktopAtScale, thePetsStandWhereTheProgramSaysAndSettingsFits) {
    const std::string& scale = GetParam();
    const std::string name = "scale-" + scale;
    BusRun run(name, walkedInCards(), {"QT_SCALE_FACTOR=" + scale});
    ASSERT_TRUE(petsOut(run, name + "-1-pets")) << "no pets on the floor";
    const auto debugVerb = typedVerbs(run.home, run.sessionBus, {"debug"});
    std::string said;
    const std::vector<ToldPet> pets = holdOnceAllIn(debugVerb, said);
    ASSERT_FALSE(pets.empty()) << said;
    const QImage shot = settledScreen();
    ASSERT_FALSE(shot.isNull()) << "the screen never settled on the held stage";
    render::test::savePicture(shot, artifacts() / (name + "-2-held.png"));
    for (const ToldPet& pet : pets) {
        SCOPED_TRACE(pet.name + " told at " + describe(pet.bounds));
        // Drawn across its bounds (a turtle is flat, so only its width tells): neither moved nor
        // grown past them.
        const auto drawn = drawnBounds(shot, pet.bounds & screen());
        ASSERT_TRUE(drawn) << "nothing drawn where it stands";
        EXPECT_GE(drawn->width(), pet.bounds.width() / 2) << "drawn at " << describe(*drawn);
        EXPECT_GT(drawnPixels(shot, pet.bounds & screen()), 100) << "drawn at " << describe(*drawn);
    }
    // Over a pet the overlay takes the pointer: its input shape lies where the pet is drawn. The
    // point is in the middle of the pet's drawn row, not at its edge, where a smoothed outline or
    // a tail may reach a pixel past the body that takes the pointer.
    const QRect first = pets.front().bounds & screen();
    std::optional<QPoint> onIt;
    for (int y = first.center().y(); y <= first.bottom() && !onIt; ++y) {
        std::vector<int> drawnAt;
        for (int x = first.left(); x <= first.right(); ++x)
            if (screenPets.drawn(shot, {x, y})) drawnAt.push_back(x);
        if (!drawnAt.empty()) onIt = QPoint(drawnAt[drawnAt.size() / 2], y);
    }
    ASSERT_TRUE(onIt) << pets.front().name << " is not drawn";
    EXPECT_TRUE(xdotool({"mousemove", std::to_string(onIt->x()), std::to_string(onIt->y())}) && pointerTakenOnHeldStage())
        << "the pointer on " << pets.front().name << " at " << onIt->x() << " " << onIt->y() << " passes through";
    EXPECT_EQ(debugVerb({"hold", "off"}).first, 0);

    Program link({KOBBLE_BINARY, "kobble://open?screen=settings"}, joined(run.home.environment(), {}, run.sessionBus),
                 run.home.root / "link.log");
    ASSERT_EQ(link.waitForExit(startSeconds), 0) << link.output();
    const xcb_window_t settings = windowNamed(*desktop, "Settings");
    ASSERT_NE(settings, XCB_NONE) << "no Settings window";
    const QRect monitor(0, 0, 1920, 1080);
    QRect frame;
    EXPECT_TRUE(pollUntil([&] { return monitor.contains(frame = windowFrame(*desktop, settings)); }, patience))
        << "Settings at " << describe(frame);
    keepScreen(name + "-3-settings");
    EXPECT_EQ(run.kobble.terminate(), 0) << run.kobble.session.output();
}

INSTANTIATE_TEST_SUITE_P(Scales, KobbleDesktopAtScale, ::testing::Values("1.25", "1.5", "2"), [](const auto& info) {
    std::string scale = info.param;
    std::ranges::replace(scale, '.', '_');
    return "at" + scale + "x";
});

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::e2e
