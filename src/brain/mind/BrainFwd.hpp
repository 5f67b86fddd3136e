#pragma once

#include <vector>

// Names of the brain's main types for headers that pass them by reference, so such a header does not
// pull in the brain's whole state.
namespace kobble::brain {

class Brain;
struct BrainEvent;
struct BrainInput;
struct Household;
struct Pet;

using BrainEvents = std::vector<BrainEvent>;

} // namespace kobble::brain
