// How long the screen takes to answer a command: waits until an area of the screen has been still
// for a moment, runs the command, and prints the milliseconds from its start until the area shows
// a change of at least the given share of its pixels (the first composited frame of the answer).
// Prints "timeout" when none comes in time. Needs the display the program draws on.
//   kobble_screen_change X Y WIDTH HEIGHT SHARE SECONDS -- COMMAND [ARGUMENTS ...]

#include "ScreenGrab.hpp"

#include <chrono>
#include <fcntl.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using kobble::bench::Area;
using kobble::bench::grab;
using kobble::bench::Pixels;

double share(const Pixels& a, const Pixels& b) {
    std::size_t differ = 0;
    for (std::size_t i = 0; i < a.size(); ++i) differ += a[i] != b[i];
    return double(differ) / double(a.size());
}

int fail(const char* why) {
    std::fprintf(stderr, "kobble_screen_change: %s\n", why);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 9 || std::strcmp(argv[7], "--") != 0) return fail("X Y WIDTH HEIGHT SHARE SECONDS -- COMMAND ...");
    const Area area{std::int16_t(std::atoi(argv[1])), std::int16_t(std::atoi(argv[2])),
                    std::uint16_t(std::atoi(argv[3])), std::uint16_t(std::atoi(argv[4]))};
    const double wanted = std::atof(argv[5]);
    const auto seconds = std::chrono::duration<double>(std::atof(argv[6]));
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) return fail("no display");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;

    // Still: two grabs 100 ms apart agree, so an earlier answer's fading does not count.
    auto before = grab(c, root, area);
    for (const auto until = Clock::now() + seconds;;) {
        poll(nullptr, 0, 100);
        auto now = grab(c, root, area);
        if (!before || !now) return fail("the screen cannot be read");
        if (*now == *before) break;
        before = std::move(now);
        if (Clock::now() > until) return fail("the area never kept still");
    }

    pid_t command = 0;
    const auto started = Clock::now();
    // What the command prints (a reply, a greeting) is not ours to print.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawnp(&command, argv[8], &quiet, nullptr, argv + 8, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return fail("the command did not start");
    std::optional<double> answered;
    // A grab every 4 ms: finer than a frame, and leaving the X server to the program measured.
    for (const auto until = started + seconds; Clock::now() < until; poll(nullptr, 0, 4)) {
        const auto now = grab(c, root, area);
        if (now && share(*before, *now) >= wanted) {
            answered = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
            break;
        }
    }
    int status = 0;
    waitpid(command, &status, 0);
    xcb_disconnect(c);
    if (!answered) return std::printf("timeout\n"), 1;
    std::printf("%.0f\n", *answered);
    return 0;
}
