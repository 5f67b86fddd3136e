#pragma once

#include "stage/controller/StageController.hpp"
#include "stage/desktop/ClickThrough.hpp"
#include "stage/desktop/Later.hpp"
#include "stage/hooks/StagePointer.hpp"
#include "stage/pointer/Drag.hpp"
#include "stage/types/OverlayItem.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace kobble::stage {

// The stage's side of the pointer and the mouse: which overlay takes clicks, what a press hits,
// pets picked up, carried and thrown, and pets riding, clinging to and flung off moving windows.
// Main thread only; delayed reactions hold it weakly.
class StagePointing final : public StagePointer {
public:
    StagePointing(StageController& stage, StageHooks& hooks, StageClock& clock, ClickThrough& panels);
    StagePointing(const StagePointing&) = delete;
    StagePointing& operator=(const StagePointing&) = delete;

    // Polled by the pointer timer: the timer's rate, the hovers, then which overlay takes clicks.
    void pointerTick() override;
    // Tells the world, and ticks at once while the pointer timer runs at its resting rate, so the
    // overlay under the pointer takes the click without waiting for it.
    void pointerMoved() override;
    QPointF lastMouse() const override { return lastMouse_; }
    core::Date lastMouseMove() const override { return lastMouseMove_; }
    bool dragging() const override { return drag_.has_value(); }
    const std::optional<Drag>& drag() const { return drag_; }
    // The display whose overlay takes clicks now.
    std::optional<DisplayID> acceptingDisplay() const { return accepting_; }

    // The overlay items that take clicks right now.
    std::vector<const OverlayItem*> interactiveItems() const;
    // The first of them, in that order, that `wanted` holds for; none: null. Asked on pointer
    // ticks, it makes no list.
    const OverlayItem* findInteractive(const std::function<bool(const OverlayItem&)>& wanted) const;
    // The pet drawn on top at a stage point, fading or not.
    PetActor* actor(QPointF point) const;

    void mouseDown(DisplayID display, int clickCount, EventTime at = {}) override;
    void mouseDragged(EventTime at = {}) override;
    void mouseUp(EventTime at = {}) override;
    void rightMouseDown(DisplayID display) override;

    WindowMotion windowMotion(PetActor& actor, std::optional<WindowID> window, double windowX, double y,
                              core::Date now) override;
    void cling(PetActor& actor) override;
    void fling(PetActor& actor, QPointF velocity) override;
    PetActor* landedFromFling(PetActor& actor, const Surface& surface, core::Date now) override;
    void bonk(PetActor& flung, PetActor& onto, core::Date now) override;

private:
    // The pet's click rectangle in stage points.
    QRectF screenHitRect(const PetActor& actor) const;
    std::optional<QRectF> screenFrame(const OverlayItem& item) const;
    QPointF origin(DisplayID display) const;
    std::optional<DisplayID> clickTarget(QPointF p);
    // A press on a card's (or another floating view's) button goes to that view; false when no
    // view under the point takes it.
    bool pressView(QPointF p);
    void setAccepting(std::optional<DisplayID> display);
    void pickUp(PetActor& actor);
    void release(const Drag& drag, PetActor& actor, core::Date released);
    bool mayBonk(const PetActor& actor, core::Date now) const;
    void speak(const PetActor& actor, std::string_view key);

    StageController& stage_;
    StageHooks& hooks_;
    StageClock& clock_;
    ClickThrough& panels_;
    Later later_{clock_};

    QPointF lastMouse_;
    core::Date lastMouseMove_ = core::Date::fromSeconds(-1e12);
    // When the hovers and the click target were last brought up to date.
    core::Date lastLook_ = core::Date::fromSeconds(-1e12);
    bool lookedInStudio_ = false;
    std::optional<DisplayID> accepting_;
    std::optional<Drag> drag_;
    std::optional<HeldPress> heldPress_;
};

} // namespace kobble::stage
