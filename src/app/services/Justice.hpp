#pragma once

#include "brain/pets/Pet.hpp"
#include "core/Uuid.hpp"

#include <map>
#include <optional>
#include <string>

namespace kobble::app {

// The police crews on a case. Not built yet: no crew is out, so no officer speaks or is named.
class Justice {
public:
    virtual ~Justice() = default;
    // The officer with this id as a temporary pet, while its crew is out.
    virtual std::optional<brain::Pet> crewOfficer(const core::Uuid& /*id*/) const { return std::nullopt; }
    // Officer id to "Officer {name}", "Pilot {name}" or "Judge {name}".
    virtual std::map<core::Uuid, std::string> crewNames() const { return {}; }
};

} // namespace kobble::app
