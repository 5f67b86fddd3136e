#pragma once

#include "core/Date.hpp"
#include "core/Uuid.hpp"
#include "stage/geometry/DisplayInfo.hpp"
#include "stage/moments/SportsMoment.hpp"
#include "stage/types/OverlayItem.hpp"

#include <QPointF>
#include <optional>

namespace kobble::stage {

// Scripted surprises and sports moments. Not on the stage yet: none runs.
class StageSurprises {
public:
    virtual ~StageSurprises() = default;
    // Ends a running surprise with no choice.
    virtual void finishSurprise() {}
    // Ends a running sports moment other than the farewell's, putting its cast back on their
    // surfaces.
    virtual void endSportsMoment() {}
    // The display whose rare creature lies under the point (stage points).
    virtual std::optional<DisplayID> rareUnder(QPointF) const { return std::nullopt; }
    virtual void catchRare() {}
    virtual void surpriseDragStarted(const core::Uuid&) {}
    // True when the running surprise took the click.
    virtual bool surpriseClicked(const core::Uuid&) { return false; }
    virtual const OverlayItem* choiceCardItem() const { return nullptr; }
    virtual bool surpriseRunning() const { return false; }
    virtual void runSurprise(core::Date) {}
    virtual bool sportsSceneRunning() const { return false; }
    // In the cast of a running, unfinished sports scene.
    virtual bool inSportsCast(const core::Uuid&) const { return false; }
    // True when the moment's scene started; false when it cannot start now.
    virtual bool startSportsMoment(const SportsMoment&) { return false; }
    // The running sports scene is a private one (the trips' airport scenes): no props in replays.
    virtual bool sportsScenePrivate() const { return false; }
};

} // namespace kobble::stage
