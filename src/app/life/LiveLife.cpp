#include "app/life/LiveLife.hpp"

#include "app/dates/CivilDay.hpp"
#include "brain/mind/Brain.hpp"
#include "signals/SignalSnapshot.hpp"
#include "stage/reports/SceneReports.hpp"

namespace kobble::app {

LiveLife::LiveLife(Port port, std::shared_ptr<const content::ContentBundle> content, stage::StageReports& reports)
    : port_(std::move(port)), content_(std::move(content)),
      nextClothesChange_(port_.roads.now().adding(firstClothesChange)) {
    hearings_.push_back(reports.on<stage::report::CardClosed>([this](const stage::report::CardClosed& closed) {
        // Dismissed, expired or replaced: the run it guided is over.
        if (closed.alert.helper == comfortHelper && closed.alert.dedupeKey.starts_with("comfort-breathe"))
            finishBreathing(false);
    }));
    hearings_.push_back(reports.on<stage::report::FarewellEnded>(
        [this](const stage::report::FarewellEnded& ended) { farewellEnded(ended.result); }));
}

void LiveLife::secondTick(int tick, const signals::SignalSnapshot& snapshot) {
    retryFarewell();
    announcePostcardIfDue();
    comfortTick(snapshot);
    if (tick % errandEvery == 0) {
        errandsTick(port_.roads.now());
        deskTick(snapshot);
    }
    if (tick % minuteTicks == 0) {
        wardrobeTick();
        occasionTick();
    }
}

const brain::Pet* LiveLife::comfortPet() const {
    const brain::Household& household = port_.roads.brain().household;
    return household.comfortPetID ? household.pet(*household.comfortPetID) : nullptr;
}

const brain::Pet* LiveLife::comfortPetOut() const {
    const brain::Pet* pet = comfortPet();
    return pet != nullptr && pet->status.is<brain::PetStatus::Out>() ? pet : nullptr;
}

std::string LiveLife::dayKey(core::Date date) const { return CivilDay::local(date, port_.calendar()).text(); }

void LiveLife::changeSettings(const std::function<void(AppSettings&)>& edit) {
    AppSettings changed = port_.settings();
    edit(changed);
    port_.setSettings(std::move(changed));
}

std::function<void()> LiveLife::guarded(std::function<void()> job) const {
    return [alive = std::weak_ptr(alive_), job = std::move(job)] {
        if (alive.lock()) job();
    };
}

void LiveLife::refreshContext() { port_.updateBrainContext(port_.snapshot()); }

} // namespace kobble::app
