/*
 * Passes the world's hook calls on to a StageMomentsLive that is attached after construction. Each
 * override tests the stored pointer first: with nothing attached, commands return without effect
 * and queries answer null or false. Callers therefore need no check of their own, but they cannot
 * tell an unattached stage from one with nothing to show.
 */
#pragma once

#include "stage/live/StageMomentsLive.hpp"
#include "stage/world/WorldHooks.hpp"

namespace kobble::stage {

// The world's hooks with the cards, the island and the replay plugged in. Like the world, they
// are attached once the controller exists; until then (and after attaching none) their
// operations do nothing.
class LiveHooks : public WorldHooks {
public:
    // Borrows the pointer: the object must stay alive while attached, and passing null puts the
    // hooks back to doing nothing.
    void attachMoments(StageMomentsLive* moments) { moments_ = moments; }

    // Cards, boxes and live moments.
    void setCardsHidden(bool hidden) override {
        if (moments_) moments_->setCardsHidden(hidden);
    }
    void updateCards(core::Date now) override {
        if (moments_) moments_->updateCards(now);
    }
    // Null means either that nothing is attached or that there is no such card, so test the result
    // before use.
    const OverlayItem* helperCardItem() const override {
        return moments_ ? moments_->helperCardItem() : nullptr;
    }
    const OverlayItem* momentCardItem() const override {
        return moments_ ? moments_->momentCardItem() : nullptr;
    }
    void showMoment(const brain::MemoryMoment& moment, const core::Uuid& pet,
                    const std::optional<std::string>& title,
                    const std::vector<std::pair<brain::MemoryMomentChoice, std::string>>& choices) override {
        if (moments_) moments_->showMoment(moment, pet, title, choices);
    }
    void showBox(const StagePet& pet) override {
        if (moments_) moments_->showBox(pet);
    }
    void removeBox(const core::Uuid& pet) override {
        if (moments_) moments_->removeBox(pet);
    }
    void welcomeHome(const core::Uuid& pet) override {
        if (moments_) moments_->welcomeHome(pet);
    }
    void drainLiveMoments(core::Date now) override {
        if (moments_) moments_->drainLiveMoments(now);
    }

    // The island and swinging from it.
    void refreshIsland() override {
        if (moments_) moments_->refreshIsland();
    }
    void updateIsland(core::Date now) override {
        if (moments_) moments_->updateIsland(now);
    }
    void letGoOfNotch() override {
        if (moments_) moments_->letGoOfNotch();
    }
    bool canPlayAtNotch(const PetActor& actor) const override {
        return moments_ && moments_->canPlayAtNotch(actor);
    }
    // A false answer without attached moments also means that the actor was not touched.
    bool startNotchSwing(PetActor& actor) override { return moments_ && moments_->startNotchSwing(actor); }
    void stepSwing(PetActor& actor, const mode::Swinging& swing, core::Date now) override {
        if (moments_) moments_->stepSwing(actor, swing, now);
    }

    // The replay and the moments offered from it.
    void recordReplay(core::Date now) override {
        if (moments_) moments_->recordReplay(now);
    }
    void updateReplayLedges() override {
        if (moments_) moments_->updateReplayLedges();
    }
    void recordLine(const audio::ReplayLine& line, core::Date at) override {
        if (moments_) moments_->recordLine(line, at);
    }
    void recordVoice(const audio::PetVoice& voice) override {
        if (moments_) moments_->recordVoice(voice);
    }
    void recordSound(audio::SoundEffect effect) override {
        if (moments_) moments_->recordSound(effect);
    }
    // The kind travels as text here; StageMomentsLive turns it into a StageMomentKind and ignores
    // text that matches none, so the caller hears of no failure.
    void noteMoment(std::string_view kind, const std::vector<core::Uuid>& cast, double after) override {
        if (moments_) moments_->noteMoment(kind, cast, after);
    }
    void setKeepsReplay(bool keeps) override {
        if (moments_) moments_->setKeepsReplay(keeps);
    }
    void offerMomentIfDue(core::Date now) override {
        if (moments_) moments_->offerMomentIfDue(now);
    }
    bool momentPending() const override { return moments_ && moments_->momentPending(); }
    void dismissMomentToast() override {
        if (moments_) moments_->dismissMomentToast();
    }
    // The item is borrowed from the current toast, so ask again instead of keeping the pointer.
    const OverlayItem* toastItem() const override { return moments_ ? moments_->toastItem() : nullptr; }

private:
    // Not owned and never deleted here. It is read afresh on each call, so a new attachment takes
    // effect from the next hook call.
    StageMomentsLive* moments_ = nullptr;
};

} // namespace kobble::stage
