#pragma once

#include <vector>

// Names of the household engine's types for headers that pass them by reference or hold the engine
// behind a pointer, so such a header does not pull in the brain's whole state.
namespace kobble::episodes {

class HouseholdEngine;
struct EngineEvent;
struct EngineInput;
struct Episode;

using EngineEvents = std::vector<EngineEvent>;

} // namespace kobble::episodes
