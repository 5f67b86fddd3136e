#pragma once

#include "core/codec/EnumIds.hpp"
#include "core/time/Date.hpp"

#include <QRectF>
#include <QSizeF>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace kobble::stage {

// The side of the pet a menu card was placed on.
enum class PetMenuSide { right, left, above, below };

// Where a menu card goes beside a pet, and when an open one closes. Pure: rectangles in one space
// whose y grows upwards.
struct PetMenuRules {
    // Why a card closed; the id is what the stage's log says.
    enum class Dismissal { chose, clickedElsewhere, secondClick, petLeft, petGrabbed, idle, hidden, replaced };

    // The situation on one pointer tick.
    struct Moment {
        core::Date now;
        core::Date lastHover;    // the pointer was last over the card or the pet
        bool hovering = false;   // it is now
        bool pressed = false;    // a button went down since the last tick
        bool pressedOnCard = false;
        bool petPresent = false; // on the stage and visible
        bool petGrabbed = false;
        double petDrift = 0;     // points moved since the card opened
        double petSize = 64;
        bool stageHidden = false;
    };

    struct Placement {
        QRectF frame;
        PetMenuSide side = PetMenuSide::right;
        bool operator==(const Placement&) const = default;
    };

    static constexpr double margin = 8;
    static constexpr double gap = 12;
    static constexpr double petZone = 4;
    static constexpr double idleSeconds = 8;

    // `rect` moved inside `bounds`, its size kept; too wide, its left edges meet; too tall, its tops do.
    static QRectF clamp(const QRectF& rect, const QRectF& bounds);
    // The first side in order whose card fits clear of the pet and of `avoiding`; else the side
    // that covers least of them, the pet counting four times.
    static Placement placement(QSizeF card, const QRectF& pet, const QRectF& bounds, const std::vector<QRectF>& avoiding);
    // The reason to close the card now; none keeps it open.
    static std::optional<Dismissal> dismissal(const Moment& moment);
};

} // namespace kobble::stage

template <>
struct kobble::core::EnumIds<kobble::stage::PetMenuRules::Dismissal> {
    static constexpr std::array<std::string_view, 8> ids{"chose",      "clickedElsewhere", "secondClick", "petLeft",
                                                         "petGrabbed", "idle",             "hidden",      "replaced"};
};
