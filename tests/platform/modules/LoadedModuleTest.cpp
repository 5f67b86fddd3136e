#include "platform/modules/LoadedModule.hpp"
#include "platform/notifications/DesktopShell.hpp"
#include "platform/secrets/SecretServiceStore.hpp"
#include "platform/signals/calendar/EdsModule.hpp"

#include <gtest/gtest.h>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

TEST(LoadedModule, HandsOutTheEntryOfItsOwnBuildOnly) {
    struct Case {
        const char* path;
        const char* symbol;
        int version;
        bool loads;
    };
    const Case cases[] = {
        {KOBBLE_EDS_MODULE, eds::entrySymbol, eds::entryVersion, true},
        // A module of another build, one without the entry, and none at all are refused alike.
        {KOBBLE_EDS_MODULE, eds::entrySymbol, eds::entryVersion + 1, false},
        {KOBBLE_EDS_MODULE, "kobble_no_such_entry", eds::entryVersion, false},
        {"/nonexistent/libkobble_eds.so", eds::entrySymbol, eds::entryVersion, false},
    };
    for (const auto& c : cases) {
        const eds::Entry* entry = loadModule<eds::Entry>(c.path, c.symbol, c.version, "a test");
        EXPECT_EQ(entry != nullptr, c.loads) << c.path << " " << c.symbol << " " << c.version;
        if (entry) {
            EXPECT_NE(entry->openCalendar, nullptr);
        }
    }
}

TEST(LoadedModule, TheKeyringsModuleHandsOutItsThreeCalls) {
    const auto* entry = loadModule<secrets::Entry>(KOBBLE_SECRETS_MODULE, secrets::entrySymbol,
                                                   secrets::entryVersion, "a test");
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->load && entry->save && entry->clear);
    EXPECT_EQ(entry, SecretServiceStore::programModule()) << "the program's store loads the same module";
}

TEST(LoadedModule, TheLinkHandlersModuleAnswersForASchemeNothingOpens) {
    const auto* entry = loadModule<links::Entry>(KOBBLE_LINKS_MODULE, links::entrySymbol, links::entryVersion, "a test");
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->handled("x-kobble-no-program-opens-this"));
    EXPECT_EQ(entry, DesktopShell::programLinkHandlers()) << "the program's shell loads the same module";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
