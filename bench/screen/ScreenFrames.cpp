// How many frames a second an area of the screen shows: reads the area every 4 ms (finer than a
// frame of an animation at up to 120 a second) for the given seconds and prints how often it
// changed, a second. A picture that stands still shows 0. Needs the display the program draws on;
// its reading costs the X server, so a measurement of CPU runs apart from it.
//   kobble_screen_frames X Y WIDTH HEIGHT SECONDS

#include "ScreenGrab.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <poll.h>

namespace {

using Clock = std::chrono::steady_clock;

int fail(const char* why) {
    std::fprintf(stderr, "kobble_screen_frames: %s\n", why);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 6) return fail("X Y WIDTH HEIGHT SECONDS");
    const kobble::bench::Area area{std::int16_t(std::atoi(argv[1])), std::int16_t(std::atoi(argv[2])),
                                   std::uint16_t(std::atoi(argv[3])), std::uint16_t(std::atoi(argv[4]))};
    const double seconds = std::atof(argv[5]);
    if (area.width == 0 || area.height == 0 || !(seconds > 0)) return fail("an area and a time above 0");
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) return fail("no display");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;

    auto before = kobble::bench::grab(c, root, area);
    if (!before) return fail("the screen cannot be read");
    int changes = 0;
    const auto started = Clock::now();
    const auto until = started + std::chrono::duration<double>(seconds);
    for (; Clock::now() < until; poll(nullptr, 0, 4)) {
        auto now = kobble::bench::grab(c, root, area);
        if (!now) return fail("the screen cannot be read");
        if (*now != *before) ++changes;
        before = std::move(now);
    }
    const double elapsed = std::chrono::duration<double>(Clock::now() - started).count();
    xcb_disconnect(c);
    std::printf("%.1f\n", changes / elapsed);
    return 0;
}
