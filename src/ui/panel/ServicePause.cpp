/*
 * Answers whether one web service is paused, from the switches passed in.
 */
#include "ui/panel/ServicePause.hpp"

#include "app/version/ServiceVerdicts.hpp"
#include "content/text/Localization.hpp"
#include "ui/kit/Utf8.hpp"

#include <string>

namespace kobble::ui {

QVariantMap servicePause(const app::ServiceSwitches& switches, std::string_view service) {
    const auto found = switches.services.find(std::string(service));
    if (found == switches.services.end() || found->second.enabled) return {{"paused", false}};
    // Only a missing message brings in the standing text; one that is present but empty is shown
    // as it is.
    const std::string message = found->second.message.value_or(
        content::L("It's paused while the provider is sorted out. It will be back soon."));
    return {{"paused", true}, {"message", qUtf8(message)}};
}

} // namespace kobble::ui
