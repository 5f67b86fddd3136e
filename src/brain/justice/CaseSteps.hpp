#pragma once

#include "brain/household/MemoryKind.hpp"
#include "brain/life/justice/CaseLead.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "core/Uuid.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Small steps the justice features share; not for callers outside `brain/justice`.
namespace kobble::brain::justice::steps {

// A scene or line parameter naming a pet: "pet:" and its id text.
std::string petRef(const core::Uuid& pet);
// {"a": reporter, "b": accused} as pet parameters.
std::map<std::string, std::string> pairParams(const core::Uuid& reporter, const core::Uuid& accused);
// Adds the memory and its event, or nothing when the brain refused it.
void remember(Brain& brain, BrainEvents& events, const core::Uuid& owner, MemoryKind kind,
              std::vector<core::Uuid> actors, std::string text, std::map<std::string, std::string> params,
              double salience, bool grudge = false);
void append(BrainEvents& events, BrainEvents more);
// The whole decimal integer the text is, else none.
std::optional<int> wholeNumber(std::string_view text);
// Files a case from the lead, with a caper's accomplice drawn in as a supporter, and trims the list.
PetCase openCase(Brain& brain, const core::Uuid& reporter, const core::Uuid& accused, const CaseLead& lead,
                 bool overnight);

} // namespace kobble::brain::justice::steps
