#pragma once

namespace kobble::stage {

class PetActor;
class StageController;

// Whether the pet stands within its display, not still walking in from beyond an edge: the
// development verbs cast only such pets, so what they start plays where it can be seen.
bool petInView(const StageController& stage, const PetActor& pet);

} // namespace kobble::stage
