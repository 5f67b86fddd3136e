#pragma once

#include "app/permissions/PermissionNeed.hpp"
#include "app/settings/AppSettings.hpp"
#include "content/catalogs/helpers/HelperCatalog.hpp"
#include "signals/device/PermissionStatus.hpp"

#include <functional>
#include <vector>

namespace kobble::app {

// What decides which permissions are still worth asking for.
struct PermissionContext {
    const AppSettings& settings;
    bool storageRecoveryRequired = false;
    bool online = false;
    const content::HelperCatalog& helpers;
    // Whether the user has the helper on.
    std::function<bool(const content::HelperDefinition&)> helperOn;
    // The helper preference that quiets the pets during do-not-disturb.
    bool quietDuringFocus = false;
    // The location portal's answer so far.
    signals::PermissionStatus locationAccess = signals::PermissionStatus::notDetermined;
};

// The need's status: granted for everything this desktop does not guard.
signals::PermissionStatus permissionStatus(PermissionNeed need, const PermissionContext& context);

// The needs to ask for, in need order: wanted by a helper that is on, skipped in onboarding, or
// (focus) by quieting during do-not-disturb; not dismissed; not granted; location only online.
// Nothing before onboarding is done or while the stored household is being recovered.
std::vector<PermissionNeed> pendingPermissions(const PermissionContext& context);

// The settings after the need was asked for: no longer counted as skipped.
AppSettings askedFor(AppSettings settings, PermissionNeed need);
// The settings after the user set the need aside: neither skipped nor pending any more.
AppSettings dismissed(AppSettings settings, PermissionNeed need);
// The settings once helpers were switched on for the need: it may be pending again.
AppSettings undismissed(AppSettings settings, PermissionNeed need);

} // namespace kobble::app
