#pragma once

#include "content/household/OppKind.hpp"

#include <optional>

namespace kobble::app {

struct OppPlan;

enum class OppResponse { shoo, spray, callEveryone };

// Visitors on the stage. Not built yet: the stage accepts no visitor, so none is ever on screen
// and there is nothing to answer.
class StageOpps {
public:
    virtual ~StageOpps();
    // False when the stage turns the visitor away.
    virtual bool oppArrives(const OppPlan& /*plan*/) { return false; }
    virtual std::optional<content::OppKind> oppOnScreen() const { return std::nullopt; }
    virtual void respondToOpp(OppResponse /*response*/) {}
    virtual bool isPlayingSurprise() const { return false; }
};

} // namespace kobble::app
