#include "content/text/Localization.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/hooks/StageBanners.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/speech/StageSpeech.hpp"

#include <algorithm>
#include <array>

namespace kobble::stage {

namespace {

constexpr double hintSeconds = 8;

} // namespace

void StageSpeech::updateOverlays(core::Date now) {
    std::vector<core::Uuid> expired;
    for (const auto& [pet, item] : bubbles_) {
        if (item->expires && *item->expires < now) expired.push_back(pet);
    }
    for (const core::Uuid& pet : expired)
        removeBubble(pet);
    layoutBubbles();
    // A hint ends on time even when its pet has left the stage.
    if (hint_ && hint_->item->expires && *hint_->item->expires < now) {
        removeHint();
    } else if (hint_) {
        placeHint(now);
    }
    hooks_.moments().updateCards();
    hooks_.banners().updateBanner(now);
    // The pointer ticks keep the island out of the pointer's way; a look here would ask the
    // server on every world tick.
    hooks_.moments().expireIsland(now);
    hooks_.moments().drainLiveMoments(now);
}

void StageSpeech::placeHint(core::Date now) {
    const PetActor* actor = stage_.actor(hint_->pet);
    const DisplayInfo* display = actor ? displayOf(actor->display) : nullptr;
    if (!display) return;
    OverlayItem& item = *hint_->item;
    const QSizeF size = item.frame.size();
    const QPointF p = stage_.localPoint(actor->position, actor->display);
    const double gap = stage_.pointSize() / 2;
    const double y = p.y() + actor->sprite->pointSize() * 0.95 * 0.55;
    // Beside its pet at head height: on the left, its right edge half a pet's size from the pet,
    // unless that covers a pet (its own, pushed against the display's left edge, or a neighbour)
    // or a bubble, whose tail would then seem to point at the hint's pet.
    std::vector<QRectF>& covered = buffers_.obstacles;
    covered.clear();
    for (const auto& [id, other] : stage_.actors()) {
        if (!other->hidden && other->display == actor->display) covered.push_back(other->drawnRect(now));
    }
    for (const auto& [pet, bubble] : bubbles_) {
        if (bubble->display == actor->display) covered.push_back(bubble->frame);
    }
    std::array<BubbleSpot, 2> sides{{{{p.x() - size.width() - gap, y}}, {{p.x() + gap, y}}}};
    for (BubbleSpot& side : sides)
        side = clampSpot(side, size, display->frame.width(), ceiling(*display, size.height()));
    item.setOrigin(bestSpot(sides, size, covered, item.frame.topLeft()).origin);
}

void StageSpeech::showHint(const core::Uuid& pet) {
    const PetActor* actor = stage_.actor(pet);
    if (!stage_.settings().showHints || hintsShown >= maxHints || hint_ || !actor) return;
    ++hintsShown;
    const OverlayView view = views_.hint(content::L("Click to pet · drag to throw"));
    auto item = std::make_shared<OverlayItem>(view.node, false, pet, clock_.now().adding(hintSeconds),
                                              actor->display);
    item->setSize(view.size);
    show(*item);
    hint_ = Hint{std::move(item), pet};
}

void StageSpeech::removeHint() {
    if (!hint_) return;
    hint_->item->hosting->removeFromParent();
    hint_.reset();
}

std::optional<DisplayInfo> alertDisplay(const StageController& stage) {
    const auto& displays = stage.displays();
    if (const auto& front = stage.frontWindow()) {
        const auto holding = std::ranges::find_if(
            displays, [&](const DisplayInfo& d) { return d.frame.contains(front->center()); });
        if (holding != displays.end()) return *holding;
    }
    if (displays.empty()) return std::nullopt;
    return displays.front();
}

} // namespace kobble::stage
