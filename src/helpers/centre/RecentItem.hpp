#pragma once

#include "core/Uuid.hpp"
#include "core/time/Date.hpp"
#include "helpers/alerts/HelperAlert.hpp"

namespace kobble::helpers {

// One delivery, newest first in the centre's recent list; a badge marks an alert kept for later,
// not shown.
struct RecentItem {
    HelperAlert alert;
    core::Date at;
    bool badge = false;
    const core::Uuid& id() const { return alert.id; }
    bool operator==(const RecentItem&) const = default;
};

} // namespace kobble::helpers
