#pragma once

#include "core/time/Date.hpp"
#include "core/Uuid.hpp"
#include "scene/graph/Node.hpp"

#include <QRectF>
#include <cstdint>
#include <memory>
#include <optional>

namespace kobble::stage {

// A view floating above the pets on one display: a bubble, a card, a hint, a toast. Items are
// shared; the controller's fields hold them.
struct OverlayItem {
    OverlayItem(std::shared_ptr<scene::Node> hosting, bool interactive, std::optional<core::Uuid> anchorPet,
                std::optional<core::Date> expires, std::uint32_t display)
        : hosting(std::move(hosting)), interactive(interactive), anchorPet(anchorPet), expires(expires),
          display(display) {}

    const core::Uuid id = core::Uuid::random();
    std::shared_ptr<scene::Node> hosting;
    bool interactive;                    // takes clicks (cards), unlike bubbles and hints
    std::optional<core::Uuid> anchorPet; // the pet it follows
    std::optional<core::Date> expires;   // goes away by itself then
    std::uint32_t display;
    // Where the view lies on its display (display points, y up); the hosting node sits at the
    // frame's top-left corner.
    QRectF frame;

    void setOrigin(QPointF origin) {
        frame.moveTopLeft(origin);
        if (hosting) hosting->setPosition({origin.x(), origin.y() + frame.height()});
    }
    void setSize(QSizeF size) {
        frame.setSize(size);
        setOrigin(frame.topLeft());
    }
};

} // namespace kobble::stage
