#pragma once

#include "brain/opps/OppPlans.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/time/Date.hpp"
#include "core/Uuid.hpp"
#include "stage/geometry/DisplayInfo.hpp"
#include "stage/types/OppPlan.hpp"

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::stage {

// One running scare: the visitor hunts the brain's victims while the other pets play their parts.
// The visit's run and the stage share it; every delayed step of the scare checks `ended` first.
struct OppScare {
    enum class Stage { stalk, burst, chase, cornered, standoff, unreachable, retreat, aftermath, over };

    OppScare(brain::OppScarePlan plan, DisplayID display, core::Uuid victim, bool reduced, core::Date now);

    const core::Uuid id = core::Uuid::random();
    const brain::OppScarePlan plan;
    const DisplayID display;
    core::Uuid victim;
    std::vector<core::Uuid> victims;
    std::size_t victimIndex = 0;
    std::set<core::Uuid> survivors;
    bool dialPending = false; // the caller waits for the last victim
    const bool reduced; // began under Reduce Motion: the fixed scene of one victim, no hunt
    const core::Date started;
    Stage stage = Stage::stalk;
    core::Date stageStart;
    std::map<core::Uuid, brain::OppRole> performed;
    std::set<core::Uuid> rescuers;
    std::vector<core::Uuid> shields; // in slot order
    std::set<core::Uuid> holds;
    std::set<core::Uuid> arrived;
    bool pulled = false;
    core::Date pulledAt;
    int blocks = 0; // how often a shield stood in the visitor's lane and stopped the chase
    core::Date nextClimbQuip;
    bool callFailed = false;
    bool crewHere = false;
    bool dialled = false;
    bool crewSummoned = false;
    bool rolesStarted = false;
    bool paused = false;
    core::Date pauseUntil;
    bool victimNoticed = false;
    bool burstRoared = false;
    bool alarmed = false;
    core::Date nextCry;
    core::Date nextReplan; // of the victim's flight
    int legs = 0;
    core::Date nextLeg;
    std::optional<std::string> lastLegFrom;
    core::Date nextPoll;
    std::string outcome = "bored";
    bool ended = false;

    void enter(Stage next, core::Date now) {
        stage = next;
        stageStart = now;
    }
    bool retreating() const { return stage == Stage::retreat || stage == Stage::aftermath; }
    bool hunting() const { return stage < Stage::retreat; }
    bool lastVictim() const { return victimIndex + 1 >= victims.size(); }
    // What the scare comes to, for the brain: the roles played as planned and those played
    // without a plan, the police, the rescuers and the victims reached.
    OppScareSummary summary() const;
};

} // namespace kobble::stage

template <>
struct kobble::core::EnumIds<kobble::stage::OppScare::Stage> {
    static constexpr std::array<std::string_view, 9> ids{"stalk",       "burst",   "chase",     "cornered", "standoff",
                                                         "unreachable", "retreat", "aftermath", "over"};
};
