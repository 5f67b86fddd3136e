#pragma once

#include "app/age/AgeGate.hpp"
#include "app/permissions/Permissions.hpp"
#include "core/executors/ThreadOwner.hpp"
#include "core/time/Date.hpp"

#include <cstddef>
#include <optional>
#include <vector>

namespace kobble::app {

class AppModel;

// The user's age answer and the permissions the helpers wait on: what is pending, asking for one
// or dismissing it, and the count of pending ones the status icon last showed. Owned by the
// model, on its thread.
class ModelPermissions {
public:
    explicit ModelPermissions(AppModel& model) : model_(model) {}

    AgeGate::Status ageStatus() const;
    // The first valid answer is stored; later ones are ignored and give the stored answer's status.
    AgeGate::Status answerAge(int birthMonth, int birthYear, core::Date now);
    std::vector<PermissionNeed> pendingPermissions() const;
    signals::PermissionStatus permissionStatus(PermissionNeed need) const;
    void requestPermission(PermissionNeed need);
    void dismissPermission(PermissionNeed need);
    void turnOnHelpers(PermissionNeed need);
    void openPrivacySettings(PermissionNeed need);
    // Every fifth tick: a changed number of pending permissions redraws the status icon.
    void checkPending();

private:
    PermissionContext context() const;

    core::ThreadOwner thread_{"ModelPermissions"};
    AppModel& model_;
    std::optional<std::size_t> pendingCount_; // none: the first look redraws the icon
};

} // namespace kobble::app
