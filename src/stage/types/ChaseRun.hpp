#pragma once

#include "core/Uuid.hpp"
#include "core/time/Date.hpp"
#include "stage/types/ChaseMove.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kobble::stage {

// One running chase: it began `elapsed` seconds before `now` and lasts `length` seconds. The
// chase's runner keeps its own copy, updated leg by leg, under `token`.
struct ChaseRun {
    core::Uuid token;
    double length = 0;
    core::Date start;
    int legs = 0;                     // begun so far
    std::vector<ChaseMove> used;      // every move chosen, in order
    std::optional<ChaseMove> forced;  // taken by the next leg when it can be
    bool tired = false;               // most of the chase's time has gone
    std::vector<std::string> visited; // the runner's surfaces, without repeats in a row
    int legsHere = 0;                 // begun on the runner's current surface
    std::vector<core::Uuid> followers; // run after the lead
    bool determined = false;           // the lead keeps closing in instead of giving up
    std::optional<core::Uuid> chaser, runner;
    // Kept by the bystanders of a trouble that goes with the chase.
    std::vector<core::Uuid> blockers;
    std::map<core::Uuid, double> sides;
    std::map<core::Uuid, core::Date> contactUntil;
    bool calmed = false; // a bystander calmed it: the next leg ends it quietly

    ChaseRun(core::Uuid token, double length, double elapsed, core::Date now)
        : token(token), length(length), start(now.adding(-elapsed)) {}

    core::Date deadline() const { return start.adding(length); }
    bool operator==(const ChaseRun&) const = default;
};

} // namespace kobble::stage
