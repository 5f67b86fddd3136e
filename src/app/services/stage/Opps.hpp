#pragma once

#include "brain/mind/reports/BystanderAct.hpp"
#include "brain/mind/reports/OppScareReport.hpp"
#include "brain/mind/reports/Trouble.hpp"
#include "content/household/OppKind.hpp"
#include "core/PCG32.hpp"
#include "core/Uuid.hpp"

#include <optional>
#include <vector>

namespace kobble::brain {
class Brain;
}
namespace kobble::stage {
struct OppScarePlan;
}

namespace kobble::app {

// What one onlooker of trouble is to do.
struct BystanderPlan {
    core::Uuid pet;
    brain::BystanderMove move = brain::BystanderMove::glance;
    std::optional<core::Uuid> side; // whom it backs
    bool calms = false;
    std::optional<brain::FilmStyle> film;
    bool operator==(const BystanderPlan&) const = default;
};

// The household's decisions about visitors and onlookers of trouble, asked of a copy of the brain
// with the model's behaviour generator. Not built yet: nobody is planned for, nobody phones and no
// scare is made.
class Opps {
public:
    virtual ~Opps();
    virtual std::vector<BystanderPlan> bystanderPlans(const brain::Brain& /*brain*/,
                                                      const brain::Trouble& /*trouble*/,
                                                      const std::vector<core::Uuid>& /*among*/,
                                                      core::PCG32& /*rng*/) const {
        return {};
    }
    virtual std::optional<core::Uuid> policeCaller(const brain::Brain& /*brain*/,
                                                   const brain::Trouble& /*trouble*/,
                                                   const std::vector<core::Uuid>& /*among*/,
                                                   core::PCG32& /*rng*/) const {
        return std::nullopt;
    }
    virtual std::optional<stage::OppScarePlan> groupScare(const brain::Brain& brain, content::OppKind lead,
                                                          const std::vector<core::Uuid>& among,
                                                          std::optional<int> groupSize, std::optional<int> victims,
                                                          core::PCG32& rng) const;
};

} // namespace kobble::app
