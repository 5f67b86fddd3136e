// The program's entry: a verb for the running Kobble, or Kobble itself.

#include "launch/Program.hpp"
#include "platform/dbus/BusTypes.hpp"
#include "platform/dbus/ShellClient.hpp"
#include "platform/stage/StageChoice.hpp"

#include <QGuiApplication>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Without a display the program runs offscreen, with its pets off stage. Through XWayland the
// pets' overlays are X11 windows and a process's windows all go through one Qt platform, so the
// whole program runs there. On the compositor's layer shell the stage draws on a connection of
// its own, and the windows are Qt's own choice (Wayland's on a Wayland session). A platform the
// user names still wins. Answers whether it chose one, which the programs Kobble starts then do
// not inherit.
bool chooseQtPlatform() {
    // Empty counts as unset, as Qt counts it.
    const auto named = [](const char* variable) {
        const char* value = std::getenv(variable);
        return value && *value;
    };
    if (named("QT_QPA_PLATFORM")) return false;
    if (!named("DISPLAY") && !named("WAYLAND_DISPLAY")) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return true;
    }
    using kobble::platform::StageRoute;
    if (kobble::platform::chooseStage(kobble::platform::SessionFacts::fromEnvironment()) != StageRoute::xwayland) {
        return false;
    }
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    return true;
}

// Qt aborts when the X display it is to use cannot be opened; the user learns which one instead.
bool xDisplayMissing() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const char* display = std::getenv("DISPLAY");
    if (platform ? std::string(platform) != "xcb" : !display) return false;
    if (display && *display == '\0') {
        std::fputs("Kobble couldn't open a display: DISPLAY is set but empty.\n", stderr);
        return true;
    }
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    const bool missing = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (!missing) return false;
    std::fprintf(stderr, "Kobble couldn't open the display %s.\n",
                 display ? display : "(DISPLAY is not set)");
    return true;
}

// Qt's own event loop wakes the program with less work than the GLib one, and nothing here
// needs GLib's main context.
void chooseEventLoop() { ::setenv("QT_NO_GLIB", "1", 0); }

} // namespace

int main(int argc, char** argv) {
    kobble::platform::registerBusTypes();
    // "kobble treat Momo": a verb goes to the running Kobble and its answer is printed.
    if (const auto status = kobble::platform::ShellClient::runVerb(std::vector<std::string>(argv + 1, argv + argc))) {
        return *status;
    }
    const bool platformChosen = chooseQtPlatform();
    if (xDisplayMissing()) return EXIT_FAILURE;
    chooseEventLoop();
    // Reading the content and the household takes as long as connecting to the display: both at once.
    auto start = kobble::Program::begin();
    QGuiApplication application(argc, argv);
    if (platformChosen) ::unsetenv("QT_QPA_PLATFORM");
    QGuiApplication::setApplicationName("Kobble");
    // A Wayland compositor finds the windows' icon and name in the desktop entry of this name.
    QGuiApplication::setDesktopFileName("kobble");
    QGuiApplication::setQuitOnLastWindowClosed(false);
    return kobble::Program::run(std::move(start));
}
