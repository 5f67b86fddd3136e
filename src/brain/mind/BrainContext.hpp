#pragma once

#include "brain/mind/PetIdMap.hpp"
#include "core/codec/Codec.hpp"
#include "core/time/Date.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <map>
#include <optional>
#include <set>

namespace kobble::brain {

// The desktop situation as the application last reported it. Defaults describe a user at the
// computer with nothing going on.
struct BrainContext {
    // The user is there and pets may come up to them.
    bool available = true;
    // Pets must not interrupt (a call, full screen, focus, quiet hours, a gentle day, a farewell).
    bool blocked = false;
    bool zidaHidden = false;
    bool focusActive = false;
    bool gentleDay = false;
    std::optional<core::Date> lastHelperAlertAt;
    int windowCount = 0;
    bool frontWindowExists = true;
    double userIdleSeconds = 0;
    bool pointerMovedRecently = false;
    bool typing = false;
    bool lowBattery = false;
    bool darkMode = false;
    // For each pet on the desktop, the pets the stage reports near it.
    std::map<core::Uuid, std::set<core::Uuid>> nearby;
    // Pets busy holding one of the user's items or out on an errand.
    std::set<core::Uuid> occupied;

    bool operator==(const BrainContext&) const = default;
    template <class Self = BrainContext>
    static constexpr auto fields() {
        using core::field;
        return core::fields(
            field("available", &Self::available), field("blocked", &Self::blocked),
            field("zidaHidden", &Self::zidaHidden), field("focusActive", &Self::focusActive),
            field("gentleDay", &Self::gentleDay), field("lastHelperAlertAt", &Self::lastHelperAlertAt),
            field("windowCount", &Self::windowCount), field("frontWindowExists", &Self::frontWindowExists),
            field("userIdleSeconds", &Self::userIdleSeconds),
            field("pointerMovedRecently", &Self::pointerMovedRecently), field("typing", &Self::typing),
            field("lowBattery", &Self::lowBattery), field("darkMode", &Self::darkMode),
            field("nearby", &Self::nearby), field("occupied", &Self::occupied));
    }
};

} // namespace kobble::brain

KOBBLE_CODEC(kobble::brain::BrainContext);
