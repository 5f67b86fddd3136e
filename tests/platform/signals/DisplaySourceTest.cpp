/*
 * Checks how screens become a display count plus a list of external connectors, and when a change
 * in that list becomes a docking event. Two tests call the static functions readingOf and
 * dockingChange with made-up values. The last runs the source against a shared X server, adds and
 * deletes a RandR monitor, and compares the hub's snapshot and the queued events after each step.
 */
#include "platform/signals/system/DisplaySource.hpp"

#include "platform/signals/fixtures/HubRig.hpp"
#include "platform/x11/XcbProperty.hpp"
#include "platform/x11/fixtures/XDesktop.hpp"
#include "stage/desktop/Displays.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

stage::Screen screenNamed(std::string connector) {
    // The connector name goes into uuid, the one field these tests set for readingOf to judge by.
    stage::Screen screen;
    screen.uuid = std::move(connector);
    return screen;
}

TEST(DisplaySource, LaptopPanelsAreBuiltInAndEverythingElseExternal) {
    const auto reading = DisplaySource::readingOf({screenNamed("eDP-1"), screenNamed("HDMI-1"), screenNamed("DP-2"),
                                                   screenNamed("LVDS1"), screenNamed("DSI-1")});
    EXPECT_EQ(reading, (DisplaySource::Reading{.count = 5, .external = {"HDMI-1", "DP-2"}}));
}

TEST(DisplaySource, DockingFollowsTheNumberOfExternalScreens) {
    using Reading = DisplaySource::Reading;
    const Reading lidOnly{.count = 1, .external = {}};
    const Reading oneExternal{.count = 2, .external = {"HDMI-1"}};
    const Reading twoExternal{.count = 3, .external = {"HDMI-1", "DP-1"}};
    EXPECT_EQ(DisplaySource::dockingChange(std::nullopt, twoExternal), std::nullopt) << "the first reading says nothing";
    // The first argument is the previous number of external screens, while displays in the event
    // counts all screens. Going from 0 external screens to one beside the panel gives Docked with
    // 2, not 1.
    EXPECT_EQ(DisplaySource::dockingChange(0, oneExternal), signals::SignalEvent(signals::event::Docked{.displays = 2}));
    EXPECT_EQ(DisplaySource::dockingChange(1, twoExternal), signals::SignalEvent(signals::event::Docked{.displays = 3}));
    EXPECT_EQ(DisplaySource::dockingChange(2, oneExternal), std::nullopt);
    // Undocked needs the external list to become empty: 1 to 0 reports it, while 2 to 1 above and
    // 0 to 0 below give no event.
    EXPECT_EQ(DisplaySource::dockingChange(1, lidOnly), signals::SignalEvent(signals::event::Undocked{}));
    EXPECT_EQ(DisplaySource::dockingChange(0, lidOnly), std::nullopt);
}

TEST(DisplaySource, AMonitorAddedOnTheServerDocks) {
    test::XDesktop* desktop = test::XDesktop::shared();
    if (!desktop) GTEST_SKIP() << "Xvfb is not installed";
    desktop->startQt();
    test::HubRig rig;
    DisplaySource source(desktop->display());
    source.start(rig.hub.handle(), rig.config);
    const auto first = rig.snapshot();
    EXPECT_EQ(first.displayCount, 1);
    EXPECT_EQ(rig.events.takeAll().size(), 0u);

    xcb_connection_t* c = desktop->connection().get();
    // The 0 lets the server create the atom if it does not exist yet, and 6 is the length of
    // HDMI-7, so it must change with the name.
    auto name = xcbReply(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 6, "HDMI-7"), nullptr));
    ASSERT_TRUE(name);
    desktop->setMonitor({.name = name->atom, .x = 960, .width = 960, .height = 1080, .width_in_millimeters = 250,
                         .height_in_millimeters = 280});
    ASSERT_TRUE(desktop->waitFor([&] { return rig.snapshot().displayCount == 2; }));
    const auto events = rig.events.takeAll();
    EXPECT_EQ(events, (std::vector<signals::SignalEvent>{signals::event::Docked{.displays = 2}}));
    EXPECT_TRUE(std::ranges::count(rig.snapshot().externalDisplays, "HDMI-7") == 1);

    // One external screen gone while another stays (the server's own output, which is no laptop
    // panel) says nothing.
    xcb_randr_delete_monitor(c, desktop->connection().root(), name->atom);
    // xcb buffers requests, so without the flush the deletion could still sit in the client while
    // the wait below runs out.
    xcb_flush(c);
    ASSERT_TRUE(desktop->waitFor([&] { return rig.snapshot().displayCount == 1; }));
    EXPECT_TRUE(rig.events.takeAll().empty());
    source.stop();
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
