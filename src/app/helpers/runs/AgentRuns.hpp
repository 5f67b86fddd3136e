#pragma once

#include "core/time/Date.hpp"
#include "render/look/PetLook.hpp"
#include "scene/views/island/NotchIslandModel.hpp"
#include "signals/payload/AgentUpdate.hpp"

#include <map>
#include <optional>
#include <string>

namespace kobble::app {

// The coding agents at work, by run key (agent in lower case and terminal): the name the first
// start gave and when it came. A run lives from its first start to its done, failed or stop, and
// counts for two hours at most. Memory only; main thread.
class AgentRuns {
public:
    struct Run {
        std::string agent;
        core::Date since;
        bool operator==(const Run&) const = default;
    };
    static constexpr double liveSeconds = 7200;

    // A start opens a run (a repeated start keeps the first time); an ending closes it; waiting
    // changes nothing.
    void take(const signals::AgentUpdate& update, core::Date now);
    // The runs less than two hours old; the table is not changed.
    int liveCount(core::Date now) const;
    // The island of the newest live run, after dropping the stale ones; none without a run.
    std::optional<scene::NotchIslandModel> island(core::Date now, std::optional<render::PetLook> pet);

    const std::map<std::string, Run>& runs() const { return runs_; }

private:
    std::map<std::string, Run> runs_;
};

} // namespace kobble::app
