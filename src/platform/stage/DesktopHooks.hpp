/*
 * Forwards the stage's pointer, mouse, speech and overlay calls to whichever parts are attached.
 * Each override tests its own part's pointer, so pointing and speech can be missing independently
 * of each other. Calls made without a part are dropped, not queued, and questions get a neutral
 * answer. The world itself is handed on to the base class.
 */
#pragma once

#include "stage/pointer/StagePointing.hpp"
#include "stage/speech/StageSpeech.hpp"
#include "stage/world/WorldHooks.hpp"

namespace kobble::platform {

// The stage's hooks on the desktop: the world, the pointer and mouse, and speech plugged in.
// Each part needs the controller, which needs these hooks, so the parts are attached once they
// exist; until then (and after `detach`) their operations do nothing.
class DesktopHooks final : public stage::WorldHooks {
public:
    // Replaces all three parts at once; a null argument unplugs that part. The base call is
    // qualified because this attach hides the base's version.
    void attach(stage::StageWorld* world, stage::StagePointing* pointing, stage::StageSpeech* speech) {
        WorldHooks::attach(world);
        pointing_ = pointing;
        speech_ = speech;
    }
    // The parts are held as plain pointers, so this has to run before an attached part is
    // destroyed; later calls then meet null instead of a dead object.
    void detach() { attach(nullptr, nullptr, nullptr); }

    // The pointer, the mouse and windows moving under pets.
    void pointerTick() override {
        if (pointing_) pointing_->pointerTick();
    }
    // Without pointing the position reads as (0, 0), which cannot be told from a real pointer
    // there.
    QPointF lastMouse() const override { return pointing_ ? pointing_->lastMouse() : QPointF(); }
    core::Date lastMouseMove() const override {
        // The qualified call runs the inherited answer directly; an unqualified one would come
        // back to this override and recurse.
        return pointing_ ? pointing_->lastMouseMove() : StagePointer::lastMouseMove();
    }
    bool dragging() const override { return pointing_ && pointing_->dragging(); }
    void mouseDown(stage::DisplayID display, int clickCount) override {
        if (pointing_) pointing_->mouseDown(display, clickCount);
    }
    void mouseDragged() override {
        if (pointing_) pointing_->mouseDragged();
    }
    void mouseUp() override {
        if (pointing_) pointing_->mouseUp();
    }
    void rightMouseDown(stage::DisplayID display) override {
        if (pointing_) pointing_->rightMouseDown(display);
    }
    stage::WindowMotion windowMotion(stage::PetActor& actor, std::optional<stage::WindowID> window, double windowX,
                                     double y, core::Date now) override {
        // Still stands for no motion, so a caller gets a usable value even while nothing is
        // attached.
        return pointing_ ? pointing_->windowMotion(actor, window, windowX, y, now) : stage::window_motion::Still{};
    }
    void fling(stage::PetActor& actor, QPointF velocity) override {
        if (pointing_) pointing_->fling(actor, velocity);
    }
    void cling(stage::PetActor& actor) override {
        if (pointing_) pointing_->cling(actor);
    }
    stage::PetActor* landedFromFling(stage::PetActor& actor, const stage::Surface& surface, core::Date now) override {
        // Null is also the answer while detached, so callers must test the result before using it.
        return pointing_ ? pointing_->landedFromFling(actor, surface, now) : nullptr;
    }
    void bonk(stage::PetActor& flung, stage::PetActor& onto, core::Date now) override {
        if (pointing_) pointing_->bonk(flung, onto, now);
    }

    // Bubbles, the hint and effects.
    bool say(const core::Uuid& pet, const std::string& text, std::optional<double> duration, bool inReplay,
             double loudness) override {
        // False while no speech is attached; the text is not kept for later.
        return speech_ && speech_->say(pet, text, duration, inReplay, loudness);
    }
    void removeBubble(const core::Uuid& pet) override {
        if (speech_) speech_->removeBubble(pet);
    }
    void setBubblesHidden(bool hidden) override {
        if (speech_) speech_->setBubblesHidden(hidden);
    }
    void showHint(const core::Uuid& pet) override {
        if (speech_) speech_->showHint(pet);
    }
    void removeHint() override {
        if (speech_) speech_->removeHint();
    }
    // Reads 0 until speech is attached. A count set before then is lost, so a stored count has to
    // be set after attach.
    int hintCount() const override { return speech_ ? speech_->hintCount() : 0; }
    void setHintCount(int count) override {
        if (speech_) speech_->setHintCount(count);
    }
    void effect(const core::Uuid& pet, brain::StageEffect effect) override {
        if (speech_) speech_->effect(pet, effect);
    }
    void updateOverlays(core::Date now) override {
        if (speech_) speech_->updateOverlays(now);
    }

private:
    // Not owned: this class neither creates nor deletes the parts, and whoever attaches them keeps
    // them alive until detach.
    stage::StagePointing* pointing_ = nullptr;
    stage::StageSpeech* speech_ = nullptr;
};

} // namespace kobble::platform
