#pragma once

#include "brain/mind/reports/BystanderAct.hpp"
#include "brain/mind/reports/Trouble.hpp"
#include "brain/opps/OppPlans.hpp"
#include "core/Uuid.hpp"

#include <optional>
#include <vector>

// What a trouble scene asks the household and tells it afterwards. Sent through `StageReports`.

namespace kobble::stage::ask {

// The onlookers' moves, in playing order; none starts no scene.
struct BystanderPlans {
    using Answer = std::vector<brain::BystanderPlan>;
    brain::Trouble trouble;
    std::vector<core::Uuid> among;
};

// The onlooker who phones the police, if any.
struct BystanderCaller {
    using Answer = std::optional<core::Uuid>;
    brain::Trouble trouble;
    std::vector<core::Uuid> among;
};

} // namespace kobble::stage::ask

namespace kobble::stage::report {

struct BystandersActed {
    brain::Trouble trouble;
    std::vector<brain::BystanderAct> acts;
};

struct BystanderCall {
    brain::Trouble trouble;
    core::Uuid reporter;
};

} // namespace kobble::stage::report
