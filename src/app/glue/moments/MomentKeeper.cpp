#include "app/glue/moments/MomentKeeper.hpp"

#include "app/doors/HouseholdReads.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "stage/reports/SceneReports.hpp"

namespace kobble::app {

MomentKeeper::MomentKeeper(const Doors& doors, stage::StageReports& reports, stage::StageMoments& toasts,
                           StageFeatureSurroundings& around)
    : household_(doors.household), windows_(doors.windows), toasts_(toasts), clock_(doors.clock),
      around_(around) {
    // The stage only lends its reel: the kept one is a copy of its own.
    hearings_.push_back(reports.answer<stage::ask::MomentReady>([this](const stage::ask::MomentReady& q) {
        return stageMomentReady(q.moment, std::make_shared<const audio::MomentReel>(q.reel));
    }));
    hearings_.push_back(
        reports.on<stage::report::SaveMoment>([this](const auto& r) { stageSaveMoment(r.moment); }));
}

bool MomentKeeper::stageMomentReady(const stage::StageMoment& moment, std::shared_ptr<const audio::MomentReel> reel) {
    if (!offered()) return false;
    saved_ = SavedMoment{moment, std::move(reel)};
    return around_.mayShowToast();
}

void MomentKeeper::stageSaveMoment(const stage::StageMoment& moment) {
    if (saved_ && saved_->moment.id == moment.id) windows_.open(windows::KeptMoment{saved_->moment, saved_->reel});
}

bool MomentKeeper::offered() const { return household_.settings().offerMoments; }

std::optional<SavedMoment> MomentKeeper::freshMoment() const { return fresh() ? saved_ : std::nullopt; }

void MomentKeeper::expireMoment() {
    if (saved_ && !fresh()) saved_.reset();
}

void MomentKeeper::dismiss() {
    saved_.reset();
    toasts_.dismissMomentToast();
}

} // namespace kobble::app
