#include "platform/x11/windows/DesktopWindows.hpp"

#include "platform/x11/fixtures/AppWindow.hpp"
#include "platform/x11/fixtures/ManualClock.hpp"
#include "platform/x11/fixtures/XDesktop.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <thread>
#include <vector>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

using test::AppWindow;
using test::XDesktop;

// What the watcher was told, kept for the test's thread.
struct Told {
    std::mutex lock;
    std::vector<DesktopWindows::Reading> readings;

    void add(const DesktopWindows::Reading& reading) {
        std::lock_guard guard(lock);
        readings.push_back(reading);
    }
    std::optional<DesktopWindows::Reading> last() {
        std::lock_guard guard(lock);
        return readings.empty() ? std::nullopt : std::optional(readings.back());
    }
};

bool fullScreen(const DesktopWindows::Reading& reading, xcb_window_t id) {
    const auto it = std::ranges::find(reading.windows, stage::WindowID(id), &stage::WindowInfo::id);
    return it != reading.windows.end() && it->fullScreen;
}

TEST(DesktopWindows, OneReadingServesEveryReaderAndChangesAreToldNotPolled) {
    XDesktop* desktop = XDesktop::shared();
    if (!desktop) GTEST_SKIP() << "Xvfb is not installed";
    AppWindow window(*desktop, {std::string_view("film\0Film\0", 10), std::nullopt, std::nullopt});
    ASSERT_TRUE(window.managed && window.activate());

    test::ManualClock clock;
    auto windows = DesktopWindows::shared(desktop->display(), std::nullopt, clock.function());
    ASSERT_TRUE(windows);
    const auto again = DesktopWindows::shared(desktop->display(), std::nullopt);
    ASSERT_TRUE(again);
    EXPECT_EQ(windows->get(), again->get()) << "one reader for the process";
    EXPECT_NE(windows->get(), DesktopWindows::shared(desktop->display(), 4242u)->get()) << "another process left out";

    Told told;
    auto watch = (*windows)->watch([&](const DesktopWindows::Reading& reading) { told.add(reading); });
    ASSERT_TRUE(desktop->waitForServer([&] {
        const auto last = told.last();
        return last && last->active == window.id;
    }));

    // The stage's read, while nothing changed, takes the watcher's reading without asking the server.
    // The window manager may still be settling the new window (a late property change is a real
    // change, read again), so the read is tried until one finds the desktop quiet.
    std::optional<DesktopWindows::Reading> read;
    bool askedNothing = false;
    for (int attempt = 0; attempt < 20 && !askedNothing; ++attempt) {
        (*windows)->drain();
        const std::uint64_t asked = (*windows)->roundTrips();
        (*windows)->read([&](const DesktopWindows::Reading& reading) { read = reading; });
        (*windows)->drain();
        askedNothing = (*windows)->roundTrips() == asked;
    }
    EXPECT_TRUE(askedNothing) << "every read asked the server again";
    // A reading that stands is the caller's at once: the reader's thread is not woken for it.
    std::optional<std::thread::id> answeredOn;
    (*windows)->read([&](const DesktopWindows::Reading&) { answeredOn = std::this_thread::get_id(); });
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
    // Too old to stand, it is read again on the reader's thread.
    clock.advance(WindowListReader::trustFor);
    answeredOn.reset();
    (*windows)->read([&](const DesktopWindows::Reading&) { answeredOn = std::this_thread::get_id(); });
    (*windows)->drain();
    ASSERT_TRUE(answeredOn);
    EXPECT_NE(*answeredOn, std::this_thread::get_id());
    EXPECT_TRUE(desktop->waitForServer([&] { return told.last() == read; })) << "the watcher is told what a read sees";

    // The server tells of the change; the watcher hears it without any clock moving.
    window.askFullScreen();
    ASSERT_TRUE(desktop->waitForServer([&] {
        const auto last = told.last();
        return last && fullScreen(*last, window.id);
    }));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
