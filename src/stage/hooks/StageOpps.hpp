#pragma once

#include "core/time/Date.hpp"
#include "stage/geometry/DisplayInfo.hpp"

#include <QPointF>
#include <optional>

namespace kobble::stage {

// Opportunist visitors and their scares. Not on the stage yet: no animal visits.
class StageOpps {
public:
    virtual ~StageOpps() = default;
    // The visiting animal leaves ("left") and a running scare ends.
    virtual void endVisit() {}
    struct OppHit {
        DisplayID display = 0;
        bool disguised = false;
    };
    // The visiting animal under the point (stage points).
    virtual std::optional<OppHit> oppUnder(QPointF) const { return std::nullopt; }
    virtual void shooOpp() {}
    // Pops up the visitor's menu; false when there is none.
    virtual bool showOppMenu(DisplayID) { return false; }
    // An animal visits or its scare plays.
    virtual bool oppRunning() const { return false; }
    virtual void runOpp(core::Date) {}
};

} // namespace kobble::stage
