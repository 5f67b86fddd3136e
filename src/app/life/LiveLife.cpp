#include "app/life/LiveLife.hpp"

#include "app/dates/CivilDay.hpp"
#include "brain/mind/Brain.hpp"
#include "signals/SignalSnapshot.hpp"
#include "stage/reports/SceneReports.hpp"

namespace kobble::app {

LiveLife::LiveLife(const Doors& doors, std::unique_ptr<LifeSurroundings> surroundings,
                   std::shared_ptr<const content::ContentBundle> content, stage::StageReports& reports, std::optional<UniformDraw> draw)
    : household_(doors.household), changes_(doors.changes), clock_(doors.clock), timer_(doors.timer),
      voice_(doors.voice), desktop_(doors.desktop), stage_(doors.stage), windows_(doors.windows),
      around_(std::move(surroundings)), draw_(UniformDraw::givenOr(std::move(draw), doors.draws)), content_(std::move(content)),
      nextClothesChange_(clock_.now().adding(firstClothesChange)) {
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
        errandsTick(clock_.now());
        deskTick(snapshot);
    }
    if (tick % minuteTicks == 0) {
        wardrobeTick();
        occasionTick();
    }
}

const brain::Pet* LiveLife::comfortPet() const {
    const brain::Household& household = household_.brain().household;
    return household.comfortPetID ? household.pet(*household.comfortPetID) : nullptr;
}

const brain::Pet* LiveLife::comfortPetOut() const {
    const brain::Pet* pet = comfortPet();
    return pet != nullptr && pet->status.is<brain::PetStatus::Out>() ? pet : nullptr;
}

std::string LiveLife::dayKey(core::Date date) const { return CivilDay::local(date, clock_.calendar()).text(); }

void LiveLife::changeSettings(const std::function<void(AppSettings&)>& edit) {
    AppSettings changed = household_.settings();
    edit(changed);
    changes_.setSettings(std::move(changed));
}

std::function<void()> LiveLife::guarded(std::function<void()> job) const {
    return [alive = std::weak_ptr(alive_), job = std::move(job)] {
        if (alive.lock()) job();
    };
}

void LiveLife::refreshContext() { changes_.updateBrainContext(desktop_.snapshot()); }

} // namespace kobble::app
