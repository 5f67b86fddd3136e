#pragma once

#include "core/time/Date.hpp"

namespace kobble::stage {

class PetActor;
struct ProjectRun;

// Whether a pet is free to join a scene: out, standing on something, empty-handed, at no
// station, not keeping apart, and doing nothing it would have to break off.
bool canJoinProject(const PetActor& actor, core::Date now);
// Whether the pet stands close enough to the project to act on it, `reach` in pet sizes.
bool isAtProject(const PetActor& actor, const ProjectRun& run, double reach, double petSize);

} // namespace kobble::stage
