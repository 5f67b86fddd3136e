#pragma once

#include "core/Uuid.hpp"

#include <string>
#include <utility>
#include <vector>

namespace kobble::stage {

class PetActor;

// Window projects, claims and belongings. Not on the stage yet: there are no projects.
class StageProjects {
public:
    virtual ~StageProjects() = default;
    virtual void syncBorrowed(PetActor&) {}
    virtual void updateClaims() {}
    // Each project with the id of the surface it stands on.
    virtual std::vector<std::pair<core::Uuid, std::string>> projectSurfaces() const { return {}; }
    virtual void removeProject(const core::Uuid&) {}
    virtual void tickBelonging(PetActor&) {}
    virtual void checkWindowClaim(PetActor&) {}
    virtual void claimWindow(PetActor&) {}
    // True when the pet started a window project.
    virtual bool startProject(PetActor&, double /*stepSeconds*/) { return false; }
};

} // namespace kobble::stage
