#pragma once

#include "app/doors/Doors.hpp"
#include "app/glue/StageFeatureSurroundings.hpp"
#include "audio/reels/MomentReel.hpp"
#include "brain/time/BrainClock.hpp"
#include "core/time/Date.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/replay/StageMoment.hpp"
#include "stage/reports/StageReports.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace kobble::app {

// An offered stage moment with its reel, kept so the user can still save it a little later.
struct SavedMoment {
    stage::StageMoment moment;
    std::shared_ptr<const audio::MomentReel> reel; // shared with the stage, never copied
    bool operator==(const SavedMoment&) const = default;
};

// Holds the most recent moment the stage offered, for ten minutes after it happened and while the
// user keeps replays, and says whether the stage may show its toast now; it hears the stage's
// offers itself. Memory only; main thread only.
class MomentKeeper {
public:
    static constexpr double lifetime = 600;

    // The moment's age is read on the household's clock, the user's choice of replays in its
    // settings; its toast is the stage's and its window opens through the window door.
    MomentKeeper(const Doors& doors, stage::StageReports& reports, stage::StageMoments& toasts,
                 StageFeatureSurroundings& around);

    // Kept even when the toast may not show now, so the panel can still offer it.
    bool stageMomentReady(const stage::StageMoment& moment, std::shared_ptr<const audio::MomentReel> reel);
    // Only the moment still kept opens; a toast that outlived it does nothing.
    void stageSaveMoment(const stage::StageMoment& moment);
    // The kept moment while it is younger than `lifetime` and replays are kept.
    std::optional<SavedMoment> freshMoment() const;
    // Forgets the kept moment once it is no longer fresh.
    void expireMoment();
    // The panel card's dismiss: forgets the moment and removes the toast.
    void dismiss();
    const std::optional<SavedMoment>& savedMoment() const { return saved_; }

private:
    bool fresh() const {
        return saved_ && offered() && clock_.now().since(saved_->moment.at) < lifetime;
    }
    bool offered() const;

    const HouseholdReads& household_;
    WindowDoor& windows_;
    stage::StageMoments& toasts_;
    const brain::BrainClock& clock_;
    StageFeatureSurroundings& around_;
    std::optional<SavedMoment> saved_;
    std::vector<stage::Hearing> hearings_; // last: let go first
};

} // namespace kobble::app
