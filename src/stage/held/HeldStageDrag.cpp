/*
 * Turns a press on a held thing into a drag out of the stage once it has moved far enough.
 * startDrag asks for the items to hand over, works out a square around the grip on the desktop and
 * passes both to dragOut_. dragging_ is set from just before that call until its answer comes, and
 * meanwhile blocks a second drag and the hover card.
 */
#include "stage/held/HeldStage.hpp"

#include "render/theme/Icons.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/geometry/Rect.hpp"
#include "stage/reports/PetReports.hpp"

#include <algorithm>

namespace kobble::stage {

namespace {

// A press that moves further than this becomes a drag.
constexpr double dragDeadZone = 4;
constexpr double smallestImage = 32;
constexpr double largestImage = 72;
constexpr int symbolPixels = 96;

} // namespace

QImage HeldStage::dragImage(const HeldProp& held) {
    if (held.icon && !held.icon->empty()) {
        const QImage icon = QImage::fromData(held.icon->data(), static_cast<int>(held.icon->size()));
        // Bytes that do not decode fall through to a symbol for the thing's kind.
        if (!icon.isNull()) return icon;
    }
    const std::string_view symbol = held.kind == HeldProp::Kind::link    ? "link"
                                    : held.kind == HeldProp::Kind::image ? "photo"
                                                                         : "doc.text";
    if (!render::Icons::has(symbol)) {
        QImage blank(48, 48, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::transparent);
        return blank;
    }
    return render::Icons::image(symbol, symbolPixels, render::RGB::fromHex("#241F2B"));
}

void HeldStage::heldItemDragged(const core::Uuid& pet, QPointF start, QPointF now) {
    if (dragging_ || length(now - start) <= dragDeadZone) return;
    startDrag(pet);
}

void HeldStage::startDrag(const core::Uuid& pet) {
    const PetActor* actor = parts_.controller.actor(pet);
    const HeldProp* held = prop(pet);
    // The checks run before any state changes, so a refused start leaves the stage as it was and
    // the next move may try again.
    if (!actor || !held || !dragOut_) return;
    const auto items = parts_.controller.reports.ask(ask::HeldDragItems{pet});
    if (!items || items->empty()) return;
    const auto display = std::ranges::find(parts_.controller.displays(), actor->display, &DisplayInfo::id);
    const auto frames = heldPropFrames(*actor);
    if (display == parts_.controller.displays().end() || frames.empty()) return;
    const QRectF grip = frames.front().translated(display->frame.topLeft());
    // The shorter side decides: a grip of 20 by 90 gives 32, one of 50 by 60 gives 50, one of 100
    // by 200 gives 72.
    const double side = std::clamp(std::min(grip.width(), grip.height()), smallestImage, largestImage);
    const QRectF square(grip.center().x() - side / 2, grip.center().y() - side / 2, side, side);
    removeHeldHover();
    // Set before the call, so that an answer arriving during it is still recognised.
    dragging_ = pet;
    dragOut_->drag(*items, dragImage(*held), square, actor->display,
                   later_.guarded([this, pet](bool accepted) {
                       // An answer that no longer belongs to the current drag is dropped.
                       if (dragging_ != pet) return;
                       dragging_.reset();
                       parts_.controller.reports.send(report::HeldDragEnded{pet, accepted});
                   }));
}

} // namespace kobble::stage
