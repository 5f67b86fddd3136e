#pragma once

#include "brain/mind/BrainFwd.hpp"
#include "core/Uuid.hpp"
#include "content/catalogs/story/StoryEffect.hpp"

#include <map>
#include <string>
#include <vector>

// What a surprise's or a beat's effects do to the household, with their roles bound to pets.
namespace kobble::brain::story {

// Pets by the role they play ("a", "winner", ...).
using Roles = std::map<std::string, core::Uuid>;
using Params = std::map<std::string, std::string>;

// Applies each effect whose roles are bound; an effect naming an unbound role, or a list of the
// wrong length, is skipped. `capped` charges affinity losses against each pair's daily cap.
BrainEvents apply(Brain& brain, const std::vector<content::StoryEffect>& effects, const Roles& roles,
                  const Params& params, bool capped);

} // namespace kobble::brain::story
