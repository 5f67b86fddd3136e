/*
 * Works out which needs are still to be asked for and what the settings become after the user's
 * answer. pendingPermissions collects what the enabled helpers declare and puts each need through
 * a row of filters. The settings functions edit a copy and return it, so nothing changes until the
 * caller stores the result.
 */
#include "app/permissions/Permissions.hpp"

#include <algorithm>
#include <set>
#include <string>

namespace kobble::app {
namespace {

// The transparent comparison lets the caller look up a string_view title without building a
// string.
std::set<std::string, std::less<>> neededByHelpersOn(const PermissionContext& context) {
    std::set<std::string, std::less<>> needs;
    for (const auto& helper : context.helpers.helpers) {
        // With no helperOn set, no helper counts as on; calling an empty std::function would
        // throw.
        if (helper.needs && context.helperOn && context.helperOn(helper)) needs.insert(*helper.needs);
    }
    return needs;
}

} // namespace

signals::PermissionStatus permissionStatus(PermissionNeed need, const PermissionContext& context) {
    if (!desktopAsks(need)) return signals::PermissionStatus::granted;
    return context.locationAccess;
}

std::vector<PermissionNeed> pendingPermissions(const PermissionContext& context) {
    if (!context.settings.onboardingDone || context.storageRecoveryRequired) return {};
    const auto needed = neededByHelpersOn(context);
    std::vector<PermissionNeed> pending;
    for (const PermissionNeed need : allPermissionNeeds) {
        // A need goes by two keys: helpers declare its title, such as "Rough location", while the
        // settings keep its id, such as "location".
        const std::string id(core::enumId(need));
        const bool wanted = needed.contains(englishTitle(need)) || context.settings.permissionsSkipped.contains(id) ||
                            (need == PermissionNeed::focus && context.quietDuringFocus);
        if (!wanted || context.settings.permissionsDismissed.contains(id)) continue;
        if (need == PermissionNeed::location && !context.online) continue;
        // Only granted drops out, so a location that was denied or not yet decided stays pending.
        if (permissionStatus(need, context) == signals::PermissionStatus::granted) continue;
        pending.push_back(need);
    }
    return pending;
}

AppSettings askedFor(AppSettings settings, PermissionNeed need) {
    settings.permissionsSkipped.erase(std::string(core::enumId(need)));
    return settings;
}

AppSettings dismissed(AppSettings settings, PermissionNeed need) {
    settings = askedFor(std::move(settings), need);
    settings.permissionsDismissed.insert(std::string(core::enumId(need)));
    return settings;
}

// Does not mark the need as skipped again, so it comes back only if something else still wants it.
AppSettings undismissed(AppSettings settings, PermissionNeed need) {
    settings.permissionsDismissed.erase(std::string(core::enumId(need)));
    return settings;
}

} // namespace kobble::app
