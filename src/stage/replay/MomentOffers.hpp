#pragma once

#include "stage/access/ScreenReader.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/replay/MomentWatch.hpp"
#include "stage/replay/ReplaySampler.hpp"
#include "stage/replay/ToastViews.hpp"
#include "stage/types/OverlayItem.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace kobble::stage {

// From a note that something worth keeping happened to the offer: merged notes fall due, the
// replay is cut into a reel, the application hears of it and, when it agrees, a toast offers the
// moment for saving. Main thread only; delayed work holds this object weakly.
class MomentOffers {
public:
    struct Toast {
        std::shared_ptr<OverlayItem> item;
        StageMoment moment;
    };
    static constexpr double toastSeconds = 10;
    static constexpr double fadeSeconds = 0.2;
    static constexpr double daringMemory = 60;
    static constexpr int announcePriority = 10;

    MomentOffers(StageController& stage, StageHooks& hooks, StageClock& clock, ReplaySampler& replay,
                 ToastViews& views)
        : stage_(stage), hooks_(hooks), clock_(clock), replay_(replay), views_(views) {}
    MomentOffers(const MomentOffers&) = delete;
    MomentOffers& operator=(const MomentOffers&) = delete;

    // Where the offers are announced; none: nowhere.
    ScreenReader* screenReader = nullptr;

    bool keepsReplay() const { return replay_.recorder.enabled; }
    // Switching off forgets the recording, the moment waiting to be offered and the toast.
    void setKeepsReplay(bool keeps);

    void noteMoment(StageMomentKind kind, const std::vector<core::Uuid>& cast, double after);
    // A chase made a daring move; its first one counts.
    void noteDaringChase(const core::Uuid& token);
    // A chase ended: a daring one becomes a moment.
    void chaseEnded(const core::Uuid& token, const std::vector<core::Uuid>& cast);
    void offerMomentIfDue(core::Date now, bool force);

    void showMomentToast(const StageMoment& moment);
    void dismissMomentToast();
    static std::string momentTitle(StageMomentKind kind);

    const MomentWatch& watch() const { return watch_; }
    const std::optional<Toast>& toast() const { return toast_; }

private:
    const DisplayInfo* toastDisplay(const StageMoment& moment) const;

    StageController& stage_;
    StageHooks& hooks_;
    StageClock& clock_;
    ReplaySampler& replay_;
    ToastViews& views_;
    std::shared_ptr<MomentOffers*> self_ = std::make_shared<MomentOffers*>(this);
    MomentWatch watch_;
    std::map<core::Uuid, core::Date> daringChases_;
    std::optional<Toast> toast_;
};

} // namespace kobble::stage
