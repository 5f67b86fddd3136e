#pragma once

#include "brain/mind/reports/BystanderAct.hpp"
#include "brain/mind/reports/OppScareReport.hpp"
#include "content/household/OppKind.hpp"
#include "content/household/PoliceCrew.hpp"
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

// A visitor's chase grown into a scare: whom the opps chase and everyone else's part.
struct OppScarePlan {
    content::OppKind opp = content::OppKind::lion; // the lead
    core::Uuid victim;                             // the first victim, who holds no role
    std::vector<OppRolePlan> roles;                // in household order, one per pet
    PoliceResponse police = PoliceResponse::notCalled;
    std::optional<content::PoliceCrew> crew; // only when the police help
    std::vector<content::OppKind> companions; // the lead's company, distinct, without the lead
    std::vector<core::Uuid> nextVictims;      // after `victim`, in draw order

    // The opps that come on, the lead first.
    std::vector<content::OppKind> group() const;
    // Everyone chased, the first victim first.
    std::vector<core::Uuid> victims() const;
    std::optional<OppRole> role(const core::Uuid& pet) const;
    std::optional<core::Uuid> caller() const;
    // The pets of one role, in the order of `roles`.
    std::vector<core::Uuid> zida(OppRole role) const;

    bool operator==(const OppScarePlan&) const = default;
};

} // namespace kobble::brain
