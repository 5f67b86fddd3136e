#include "platform/accessibility/ScreenReader.hpp"
#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/LogLines.hpp"
#include "platform/notifications/DesktopShell.hpp"

#include "core/Log.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

// A reminder's or a meeting's own words are announced, so they must never reach the log.
TEST(ScreenReader, EveryAnnouncementGoesThroughOneSeamThatLogsNoWords) {
    test::ensureCoreApplication();
    DesktopShell shell(QDBusConnection(QStringLiteral("kobble-no-bus")));
    app::AppShell& appShell = shell;
    test::LogLines log;
    screenReader::announce("Dentist at 3: bring the forms", 50);
    appShell.announce("Meeting with Dr. Lee in 5 minutes");
    appShell.announce("Couldn't save the note", 90);
    screenReader::announce("", 90);
    EXPECT_THAT(log.lines, testing::ElementsAre(testing::HasSubstr("priority 50"), testing::HasSubstr("priority 90"),
                                                testing::HasSubstr("priority 90")));
    for (const auto& line : log.lines)
        for (const char* word : {"Dentist", "Lee", "note"})
            EXPECT_THAT(line, testing::Not(testing::HasSubstr(word)));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
