#include "app/glue/moments/MomentKeeper.hpp"

namespace kobble::app {

bool MomentKeeper::stageMomentReady(const stage::StageMoment& moment, std::shared_ptr<const audio::MomentReel> reel) {
    if (!reads_.offerMoments()) return false;
    saved_ = SavedMoment{moment, std::move(reel)};
    return reads_.mayShowToast();
}

void MomentKeeper::stageSaveMoment(const stage::StageMoment& moment) {
    if (saved_ && saved_->moment.id == moment.id) reads_.showMoment(*saved_);
}

std::optional<SavedMoment> MomentKeeper::freshMoment() const { return fresh() ? saved_ : std::nullopt; }

void MomentKeeper::expireMoment() {
    if (saved_ && !fresh()) saved_.reset();
}

void MomentKeeper::dismiss() {
    saved_.reset();
    reads_.dismissToast();
}

} // namespace kobble::app
