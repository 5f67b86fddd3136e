#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/LogLines.hpp"
#include "platform/notifications/DesktopShell.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
