#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/FakeShellTray.hpp"
#include "platform/fixtures/LogLines.hpp"
#include "platform/fixtures/SavedVariables.hpp"
#include "platform/notifications/DesktopShell.hpp"

#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

const links::Entry* noModule() { return nullptr; }

bool handledByNothing(const char*) { return false; }
const links::Entry* nothingHandles() {
    static constexpr links::Entry entry{.version = links::entryVersion, .handled = &handledByNothing};
    return &entry;
}

// Without the module nothing can say which program opens the link, and the link is not handed
// over: as on a desktop where nothing opens its scheme, never to a browser instead.
TEST(DesktopShell, AnOwnLinkGoesNowhereWithoutTheLinkHandlersModule) {
    test::ensureCoreApplication();
    for (const auto module : {&noModule, &nothingHandles}) {
        DesktopShell shell(QDBusConnection(QStringLiteral("kobble-no-bus")), {}, &core::Date::now, module);
        test::LogLines log;
        shell.openOwnLink("x-kobble-focus://run/1");
        EXPECT_THAT(log.lines, testing::ElementsAre("shell: No program on this desktop opens x-kobble-focus links"));
    }
}

TEST(DesktopShell, ThePanelIsClosedWithWhatTheTrayGave) {
    test::ensureCoreApplication();
    auto tray = std::make_unique<test::FakeShellTray>();
    const test::FakeShellTray& seen = *tray;
    DesktopShell shell(QDBusConnection(QStringLiteral("kobble-no-bus")), std::move(tray), &core::Date::now,
                       &noModule);
    shell.closePanel();
    EXPECT_EQ(seen.closed, 1);
}

// What a program the shell started wrote into the pipe, or none when nothing came in ten seconds.
std::optional<std::string> readPipe(const std::string& path) {
    const int pipe = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
    if (pipe < 0) return std::nullopt;
    pollfd wait{pipe, POLLIN, 0};
    std::optional<std::string> said;
    if (::poll(&wait, 1, 10'000) > 0) {
        char text[64];
        const ssize_t size = ::read(pipe, text, sizeof text);
        if (size > 0) said = std::string(text, static_cast<std::size_t>(size));
    }
    ::close(pipe);
    return said;
}

// The first of GNOME's pages for the location that the desktop has is started as the desktop
// starts its programs; with none, the log names the ones looked for.
TEST(DesktopShell, TheLocationSettingsOpenTheDesktopsOwnPage) {
    test::ensureCoreApplication();
    QTemporaryDir home;
    QTemporaryDir system;
    const test::SavedVariables saved{"XDG_DATA_HOME", "XDG_DATA_DIRS"};
    ::setenv("XDG_DATA_HOME", home.path().toUtf8().constData(), 1);
    ::setenv("XDG_DATA_DIRS", system.path().toUtf8().constData(), 1);
    DesktopShell shell(QDBusConnection(QStringLiteral("kobble-no-bus")));
    {
        test::LogLines log;
        shell.openLocationSettings();
        EXPECT_THAT(log.lines,
                    testing::ElementsAre("shell: None of these programs is installed: "
                                         "gnome-location-panel.desktop, gnome-privacy-panel.desktop"));
    }

    const std::string pipe = home.filePath(QStringLiteral("opened")).toStdString();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::filesystem::path applications = home.filePath(QStringLiteral("applications")).toStdString();
    std::filesystem::create_directories(applications);
    std::ofstream(applications / "gnome-privacy-panel.desktop")
        << "[Desktop Entry]\nType=Application\nName=Privacy\nExec=sh -c \"echo privacy > " << pipe << "\"\n";
    shell.openLocationSettings();
    EXPECT_EQ(readPipe(pipe), "privacy\n");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
