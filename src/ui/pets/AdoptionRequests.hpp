#pragma once

#include "content/catalogs/pets/DefaultZidaCatalog.hpp"
#include "core/Kind.hpp"

#include <string>

namespace kobble::ui::adoption {

// Taking a starting pet in under its own name, and a pet of the user's own making.
void adoptTemplate(const content::DefaultPetDefinition& pet);
void adopt(core::Kind kind, const std::string& coat, const std::string& name);

} // namespace kobble::ui::adoption
