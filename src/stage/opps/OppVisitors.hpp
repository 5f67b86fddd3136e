#pragma once

#include "stage/opps/OppRun.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace kobble::stage {

// Who is visiting the stage, as the visit and the scare it plays both see it: the lead's run, the
// running scare and the scare's pack behind the lead.
struct OppVisitors {
    std::optional<OppRun> run;
    std::shared_ptr<OppScare> scare; // outlives the visit through the friends' comeback
    std::vector<OppRun> followers;   // the scare's pack behind the lead, in order
    std::uint64_t visits = 0;        // counts the stage's visits

    // The visit still on, when it is `visit`.
    OppRun* current(std::uint64_t visit) { return run && run->visit == visit ? &*run : nullptr; }
    // The visitors hunting for `scare`, the lead first.
    std::vector<OppRun*> oppsOf(const OppScare& scare);
    // Every visitor on the stage, the lead first.
    std::vector<const OppRun*> all() const;
    // The lead plays the running scare.
    bool leadScares() const { return run && scare && run->scare == scare; }
};

} // namespace kobble::stage
