/*
 * Shows a target around each pet that could take the current drag, and tells which pet a drag or
 * drop is over. Every updateDropTargets call steps the watch and then brings targets_ into line
 * with the pets in reach: it removes, creates and moves targets as needed. Choosing is done in
 * stage coordinates shared by all displays, while target frames and the points given to dragOver
 * and dropOn are local to one display. After a drop, dropHandled clears everything once the
 * callback is over.
 */
#include "stage/held/drags/DropTargets.hpp"

#include "content/text/Localization.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "scene/views/menus/PetDropTargetView.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/hooks/StageHeldItems.hpp"
#include "stage/hooks/StageMenus.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StagePointer.hpp"
#include "stage/types/PetSize.hpp"

#include <QLineF>
#include <algorithm>

namespace kobble::stage {

namespace {

constexpr double faded = 0.5; // a pet this faded or fainter gets no target

// The result points into the controller's own list of displays, so use it at once and do not store
// it. Null means the display is not in the list.
const DisplayInfo* displayOf(const StageController& stage, DisplayID id) {
    const auto found = std::ranges::find(stage.displays(), id, &DisplayInfo::id);
    return found == stage.displays().end() ? nullptr : &*found;
}

} // namespace

DropTargets::DropTargets(StageParts parts, Options options)
    : parts_(std::move(parts)), options_(std::move(options)) {}

// The pointers are borrowed from targets_, so they should not be kept past the next call that may
// remove a target.
std::vector<const OverlayItem*> DropTargets::dropTargetItems() const {
    std::vector<const OverlayItem*> items;
    for (const auto& [pet, target] : targets_) items.push_back(target.item.get());
    return items;
}

// Order matters here: the grace period after a release comes before the watch is stepped, and the
// stage's own reasons to show nothing come after it.
void DropTargets::updateDropTargets(QPointF mouse) {
    if (!options_.source) return; // nothing to watch on this desktop
    const bool left = (options_.source->buttons() & 1u) != 0;
    bool moved = false;
    const core::Date now = parts_.clock.now();
    if (left) {
        // The press position is taken on the first tick that sees the button down and kept until
        // release. The distance is a straight line from there: an offset of 3 and 4 points is 5
        // and no move yet, 6 and 8 is 10 and counts.
        if (!leftPress_) leftPress_ = mouse;
        moved = QLineF(*leftPress_, mouse).length() > drop_reach::movedBeyond;
        releasedAt_.reset();
    } else {
        leftPress_.reset();
        if (!targets_.empty()) {
            // A release away from the targets leaves them standing a moment, unmoved.
            if (!releasedAt_) releasedAt_ = now;
            // Returning before the watch is stepped keeps its phase and the targets as they are,
            // so a drop reported shortly after the release still finds its target. Once the grace
            // is over, the step below sees the button up and the targets go.
            if (now.since(*releasedAt_) < releaseGrace) return;
            releasedAt_.reset();
        }
    }
    if (!watch_.step(left, moved, options_.probing, *options_.source)) return removeDropTargets();
    // The watch has been stepped by now, so it keeps up with the button even while the stage is
    // hidden, a drag of its own runs or a menu item is active.
    if (parts_.controller.isHidden() || parts_.hooks.pointer().dragging() || parts_.hooks.menus().menuItem())
        return removeDropTargets();
    // A copy of the ids, which gives the pets already shown their wider reach and lets the loop
    // below erase from targets_ without disturbing its own iteration.
    std::set<core::Uuid> current;
    for (const auto& [pet, target] : targets_) current.insert(pet);
    const auto all = candidates();
    const auto chosen = drop_reach::targets(DragWatch::Phase::dragging, mouse, all, current,
                                            points(parts_.controller.settings().petSize));
    for (const auto& pet : current)
        if (!chosen.contains(pet)) remove(pet);
    for (const auto& candidate : all) {
        if (!chosen.contains(candidate.id)) continue;
        const auto actor = parts_.controller.actors().find(candidate.id);
        if (actor == parts_.controller.actors().end()) continue;
        const DisplayID display = actor->second->display;
        auto found = targets_.find(candidate.id);
        // A target's item and host belong to the display they were made for, so a pet that has
        // crossed to another display gets a new one there.
        if (found != targets_.end() && found->second.item->display != display) {
            remove(candidate.id);
            found = targets_.end();
        }
        if (found == targets_.end()) found = targets_.emplace(candidate.id, make(display)).first;
        // Runs for new and existing targets alike on every update, which is how a ring follows a
        // walking pet.
        place(candidate.id, found->second, candidate.rect, display);
    }
}

// Collects the pets that are visible and standing on a known display, with their rectangles in
// stage coordinates. Pets that are hidden, faded, off screen, being dragged or boxed are left out
// altogether.
std::vector<drop_reach::Candidate> DropTargets::candidates() const {
    std::vector<drop_reach::Candidate> made;
    for (const auto& [id, actor] : parts_.controller.actors()) {
        if (actor->hidden || actor->sprite->alpha() <= faded) continue;
        if (std::holds_alternative<mode::Offscreen>(actor->mode) || std::holds_alternative<mode::Dragged>(actor->mode) ||
            std::holds_alternative<mode::Boxed>(actor->mode))
            continue;
        const DisplayInfo* display = displayOf(parts_.controller, actor->display);
        if (!display) continue;
        QRectF rect = actor->sprite->hitRect();
        // Held things widen the rectangle, so reach and ring are measured around the pet together
        // with its load.
        for (const QRectF& prop : parts_.hooks.heldItems().heldPropFrames(*actor))
            rect |= prop;
        // The sprite's rectangle is local to its display; adding the display's origin makes it
        // comparable with the mouse. Without a taker no pet can hold anything, so no target is
        // chosen.
        made.push_back({.id = id,
                        .rect = rect.translated(display->frame.topLeft()),
                        .canHold = taker_ && taker_->canTake(id)});
    }
    return made;
}

// Builds the model, view and overlay item and puts the view into the display's scene if there is
// one. The target has no position yet, so place must follow.
DropTargets::Target DropTargets::make(DisplayID display) {
    Target target;
    target.model = std::make_shared<scene::DropTargetModel>();
    target.host = scene::ViewHost::make(scene::PetDropTargetView::make(parts_.view, target.model, content::L("Hold this?")));
    target.item = std::make_shared<OverlayItem>(target.host, true, std::nullopt, std::nullopt, display);
    if (const auto scene = parts_.controller.scene(display)) scene->overlay().addChild(target.host);
    if (parts_.controller.onEvent) parts_.controller.onEvent("drop target shown");
    return target;
}

void DropTargets::place(const core::Uuid& /*pet*/, Target& target, const QRectF& rect, DisplayID display) {
    const DisplayInfo* info = displayOf(parts_.controller, display);
    if (!info) return;
    // The frame is fitted to the display in stage coordinates and then moved back to local ones:
    // on a display starting at x 1920, a frame at 2000 ends up at 80.
    const QRectF frame = dropTargetFrame(rect, info->frame).translated(-info->frame.topLeft());
    if (target.item->frame == frame) return;
    // Layout depends on the size alone, so a target that only moves skips it.
    if (target.item->frame.size() != frame.size()) target.host->layout({.width = frame.width(), .height = frame.height()});
    target.item->setSize(frame.size());
    target.item->setOrigin(frame.topLeft());
}

// Finds the target under the point and updates the highlight of every target on the way. Where
// rings overlap, the first in the map's order wins, so at most one is lit; a point outside them
// all turns every light off.
std::optional<core::Uuid> DropTargets::dragOver(DisplayID display, QPointF point) {
    std::optional<core::Uuid> under;
    for (auto& [pet, target] : targets_) {
        const bool over = !under && target.item->display == display && target.item->frame.contains(point);
        if (over) under = pet;
        target.model->setOver(over);
    }
    return under;
}

std::optional<core::Uuid> DropTargets::dropOn(DisplayID display, QPointF point) {
    // A pet walks on under a pointer held still and takes its ring along, still lit: the dragging
    // program hears nothing until the pointer moves, and was told that ring takes the drop.
    std::optional<core::Uuid> lit;
    for (const auto& [pet, target] : targets_)
        if (target.model->over() && target.item->display == display) lit = pet;
    // The lit target had to be read before this call, because dragOver rewrites all the
    // highlights. A ring really under the point still goes before the lit one.
    const auto under = dragOver(display, point);
    return under ? under : lit;
}

void DropTargets::dropHandled() {
    // Never inside the drop's own callback: the platform is still reading the drag.
    later_.after(0, [this] {
        // This also empties targets_ and clears releasedAt_, so no grace period is waited out
        // after a handled drop.
        removeDropTargets();
        watch_.phase = DragWatch::Phase::idle;
    });
}

void DropTargets::remove(const core::Uuid& pet) {
    const auto found = targets_.find(pet);
    if (found == targets_.end()) return;
    // The host is taken out of the scene before the entry goes, because the scene holds it as a
    // child of its own. A pet without a target is left alone above.
    found->second.item->hosting->removeFromParent();
    targets_.erase(found);
}

void DropTargets::removeDropTargets() {
    for (auto& [pet, target] : targets_) target.item->hosting->removeFromParent();
    targets_.clear();
    // Cleared with the targets, so the next release starts a full grace period of its own.
    releasedAt_.reset();
}

} // namespace kobble::stage
