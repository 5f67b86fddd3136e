#pragma once

#include "brain/mind/reports/BystanderAct.hpp"
#include "brain/mind/reports/OppScareReport.hpp"
#include "content/household/OppKind.hpp"
#include "core/Uuid.hpp"

#include <optional>
#include <vector>

namespace kobble::brain {

// What one onlooker of trouble is to do.
struct BystanderPlan {
    core::Uuid pet;
    BystanderMove move = BystanderMove::glance;
    std::optional<core::Uuid> side; // whom it backs
    bool calms = false;
    std::optional<FilmStyle> film;
    bool operator==(const BystanderPlan&) const = default;
};

// A visitor's chase grown into a group scare: its victim and everyone's part.
struct OppScarePlan {
    content::OppKind lead = content::OppKind::lion;
    core::Uuid victim;
    std::vector<core::Uuid> victims;
    std::vector<OppRolePlan> roles;
    std::vector<content::OppKind> companions;
    bool operator==(const OppScarePlan&) const = default;
};

} // namespace kobble::brain
