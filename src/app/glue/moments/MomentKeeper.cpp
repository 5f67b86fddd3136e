#include "app/glue/moments/MomentKeeper.hpp"

#include "stage/reports/SceneReports.hpp"

namespace kobble::app {

MomentSurroundings::~MomentSurroundings() = default;

MomentKeeper::MomentKeeper(stage::StageReports& reports, stage::StageMoments& toasts,
                           const brain::BrainClock& clock, std::unique_ptr<MomentSurroundings> around)
    : toasts_(toasts), clock_(clock), around_(std::move(around)) {
    // The stage only lends its reel: the kept one is a copy of its own.
    hearings_.push_back(reports.answer<stage::ask::MomentReady>([this](const stage::ask::MomentReady& q) {
        return stageMomentReady(q.moment, std::make_shared<const audio::MomentReel>(q.reel));
    }));
    hearings_.push_back(
        reports.on<stage::report::SaveMoment>([this](const auto& r) { stageSaveMoment(r.moment); }));
}

bool MomentKeeper::stageMomentReady(const stage::StageMoment& moment, std::shared_ptr<const audio::MomentReel> reel) {
    if (!around_->offerMoments()) return false;
    saved_ = SavedMoment{moment, std::move(reel)};
    return around_->mayShowToast();
}

void MomentKeeper::stageSaveMoment(const stage::StageMoment& moment) {
    if (saved_ && saved_->moment.id == moment.id) around_->showMoment(*saved_);
}

std::optional<SavedMoment> MomentKeeper::freshMoment() const { return fresh() ? saved_ : std::nullopt; }

void MomentKeeper::expireMoment() {
    if (saved_ && !fresh()) saved_.reset();
}

void MomentKeeper::dismiss() {
    saved_.reset();
    toasts_.dismissMomentToast();
}

} // namespace kobble::app
