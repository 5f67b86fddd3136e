#pragma once

#include "brain/household/Memory.hpp"
#include "brain/life/justice/PetCase.hpp"

#include <optional>
#include <string>

namespace kobble::brain {

// The two sentences that tell a case: what the reporter complains of, and where the case stands
// or how it ended. A name that cannot be found reads "a friend"; missing numbers count as 0.
struct CaseFact {
    // "Miso says Pip broke the lamp."
    static std::string text(const PetCase& petCase, const PetNames& names);
    // The statement of a case of a kind between given names, for callers that hold no case.
    static std::string text(CaseKind kind, const std::string& reporter, const std::string& accused,
                            const std::string& item, const std::optional<std::string>& other, int hours);
    // "Waiting for you.", "A warning from Officer Maple.", "They sorted it out."
    static std::string outcome(const PetCase& petCase, const PetNames& names);
    // The statement, one space, the outcome.
    static std::string line(const PetCase& petCase, const PetNames& names);
};

} // namespace kobble::brain
