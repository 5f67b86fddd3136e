#pragma once

#include "brain/mind/reports/OppScareReport.hpp"
#include "brain/opps/OppPlans.hpp"
#include "content/household/OppKind.hpp"
#include "core/Uuid.hpp"
#include "core/codec/EnumIds.hpp"
#include "stage/types/StagePet.hpp"

#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::stage {

// The visitor's trick; its id is the name the brain's visit record keeps.
enum class OppTrick { snack, ledge, paws, chase, spot, imposter };

// How the user answers a visitor from its menu.
enum class OppResponse { shoo, spray, callEveryone };

// One row of the visitor's menu card, its title in the user's language.
struct OppMenuItem {
    std::string title;
    std::string symbol;
    OppResponse response = OppResponse::shoo;
    bool operator==(const OppMenuItem&) const = default;
};

// A visit as handed to the stage.
struct OppPlan {
    content::OppKind kind = content::OppKind::lion;
    OppTrick trick = OppTrick::snack;
    std::optional<core::Uuid> target;
    std::set<core::Uuid> brave;
    std::set<core::Uuid> timid;
    std::optional<std::string> arriveLine, leaveLine, shooedLine;
    std::optional<std::string> kit;
    std::optional<StagePet> disguise;
    std::optional<std::string> revealLine;
    std::optional<brain::OppScarePlan> scare;
};

struct OppScareSummary {
    std::vector<brain::OppRolePlan> roles;
    brain::PoliceResponse police = brain::PoliceResponse::notCalled;
    std::vector<core::Uuid> rescuers;
    std::vector<core::Uuid> victims;
    std::vector<content::OppKind> companions;
};

// How a visit ended, as the stage reports it.
struct OppResult {
    content::OppKind kind = content::OppKind::lion;
    OppTrick trick = OppTrick::snack;
    std::optional<core::Uuid> victim;
    std::vector<core::Uuid> stoodUp;
    std::vector<core::Uuid> ran;
    std::string outcome; // "left", "teamedUp", "shooed", "sprayed", or a word only passed on
    std::optional<std::string> disguise;
    std::optional<OppScareSummary> scare;
};

} // namespace kobble::stage

template <>
struct kobble::core::EnumIds<kobble::stage::OppTrick> {
    static constexpr std::array<std::string_view, 6> ids{"snack", "ledge", "paws", "chase", "spot", "imposter"};
};
template <>
struct kobble::core::EnumIds<kobble::stage::OppResponse> {
    static constexpr std::array<std::string_view, 3> ids{"shoo", "spray", "callEveryone"};
};
