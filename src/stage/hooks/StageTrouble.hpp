#pragma once

#include "brain/mind/reports/Trouble.hpp"
#include "core/time/Date.hpp"
#include "core/Uuid.hpp"
#include "stage/geometry/DisplayInfo.hpp"
#include "stage/types/ChaseRun.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kobble::stage {

// Fights, the bystanders of a trouble and the contacts of chasing and fleeing pets. By itself it
// does nothing: without the stage's own (`StageTroubleLive`), none happens and nobody looks on.
class StageTrouble {
public:
    virtual ~StageTrouble() = default;
    virtual bool troubleRunning() const { return false; }
    // Bystanders outside the cast react to the trouble; false when no scene started.
    virtual bool beginTrouble(const brain::Trouble& /*trouble*/, DisplayID /*display*/,
                              const std::vector<core::Uuid>& /*cast*/, const std::optional<core::Uuid>& /*chaser*/,
                              const std::optional<core::Uuid>& /*runner*/, bool /*endsWithChase*/,
                              const std::optional<std::string>& /*surprise*/) {
        return false;
    }
    // The running trouble scene follows that chase.
    virtual void attachChase(const ChaseRun&, const core::Uuid& /*chaser*/, const core::Uuid& /*runner*/) {}
    // The chase of that token ended, however it ended.
    virtual void troubleChaseEnded(const core::Uuid& /*token*/) {}
    virtual void endTrouble() {}
    virtual void chaseContacts(core::Date) {}
};

} // namespace kobble::stage
