#pragma once

#include "brain/household/Memory.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "core/Uuid.hpp"

#include <map>
#include <optional>
#include <string>

namespace kobble::brain {
struct PetCase;
}

namespace kobble::app {

// The police crews on a case and the words of a decided case. Not built yet: no crew is out, so no
// officer speaks or is named; a case has no words, and the police never come.
class Justice {
public:
    virtual ~Justice();
    // The officer with this id as a temporary pet, while its crew is out.
    virtual std::optional<brain::Pet> crewOfficer(const core::Uuid& /*id*/) const;
    // Officer id to "Officer {name}", "Pilot {name}" or "Judge {name}".
    virtual std::map<core::Uuid, std::string> crewNames() const { return {}; }
    // "Miso reported Pip for the scarf. Pip gets a time-out.": the statement and the outcome.
    virtual std::optional<std::string> caseText(const brain::PetCase& /*petCase*/,
                                                const brain::PetNames& /*names*/) const {
        return std::nullopt;
    }
    // Whether the police may come now (nothing blocks the desktop and no fight or surprise runs).
    virtual bool policeCanCome(const brain::Brain& /*brain*/) const { return false; }
};

} // namespace kobble::app
