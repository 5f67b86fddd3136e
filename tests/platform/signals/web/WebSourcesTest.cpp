#include "content/catalogs/helpers/HelperCatalog.hpp"
#include "helpers/centre/HelperCenter.hpp"
#include "helpers/rules/HelperRules.hpp"
#include "platform/fixtures/CoreApplication.hpp"
#include "platform/signals/DesktopSignals.hpp"
#include "platform/signals/fixtures/ShippedHelpers.hpp"
#include "signals/SourceConfig.hpp"
#include "signals/fixtures/ManualScheduler.hpp"
#include "signals/hub/SignalHub.hpp"

#include <gtest/gtest.h>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

using signals::SignalKind;


helpers::HelperPreferences switched(std::string helper, bool on) {
    helpers::HelperPreferences preferences;
    preferences.update(helper, [on](helpers::HelperSetting& setting) { setting.on = on; });
    return preferences;
}

// The program's web sources under a hub, started and stopped by what the switched-on rules read.
TEST(WebSources, RunOnlyWhileASwitchedOnRuleReadsThem) {
    test::ensureCoreApplication();
    signals::test::ManualScheduler scheduler;
    signals::SignalHub hub(DesktopSignals::webSources(), scheduler);
    helpers::HelperCenter centre(test::shippedHelpers(), switched("news", true), helpers::HelperRules::all());
    const struct {
        std::string helper;
        SignalKind kind;
    } cases[] = {
        {"news", SignalKind::feeds},
        {"follow", SignalKind::follows},
        {"site", SignalKind::site},
        {"status", SignalKind::status},
        {"scores", SignalKind::scores},
    };
    for (const auto& c : cases) {
        centre.setPreferences(switched(c.helper, true));
        hub.setNeeded(centre.neededSources(), {});
        EXPECT_TRUE(hub.runningKinds().contains(c.kind)) << c.helper << " on";
        centre.setPreferences(switched(c.helper, false));
        hub.setNeeded(centre.neededSources(), {});
        EXPECT_FALSE(hub.runningKinds().contains(c.kind)) << c.helper << " off";
    }
    hub.stopAll();
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
