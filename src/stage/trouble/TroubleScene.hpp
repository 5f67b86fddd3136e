#pragma once

#include "brain/mind/reports/BystanderAct.hpp"
#include "brain/mind/reports/Trouble.hpp"
#include "brain/opps/OppPlans.hpp"
#include "core/time/Date.hpp"
#include "core/Uuid.hpp"
#include "stage/geometry/DisplayInfo.hpp"

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace kobble::stage {

// One running trouble scene: what it is about, where, and what its onlookers planned and did.
// Shared by every delayed step of the scene; once `ended` is set nothing of it runs again.
struct TroubleScene {
    core::Uuid id;
    brain::Trouble trouble;
    DisplayID display = 0;
    core::Date started;
    std::set<core::Uuid> cast; // the pets it is about: never onlookers
    std::optional<core::Uuid> chaser, runner;
    std::optional<core::Uuid> chase; // the token of the chase tied to the scene
    bool endsWithChase = false;
    std::optional<core::Uuid> surprise;
    std::map<core::Uuid, brain::BystanderPlan> reactors; // whose move started
    std::set<core::Uuid> holds;                          // onlookers the scene keeps in place
    std::vector<brain::BystanderAct> acts;
    std::vector<brain::BystanderPlan> waiting; // helpers waiting for a chase
    std::map<core::Uuid, brain::BystanderPlan> peace; // peacemakers in the chaser's way
    std::optional<core::Uuid> caller;
    bool calledOut = false;
    bool escalated = false;
    bool ended = false;

    // A pet that acts again keeps only its last act.
    void record(brain::BystanderAct act) {
        std::erase_if(acts, [&](const brain::BystanderAct& a) { return a.pet == act.pet; });
        acts.push_back(std::move(act));
    }
};

} // namespace kobble::stage
