#pragma once

#include <string>
#include <string_view>

namespace kobble::brain {

// A pet name as the user typed it, made safe to show: control characters and the invisible
// direction marks, embeddings, overrides and isolates are dropped (they could flip the text
// around the name in every bubble and list), and the rest is put in canonical composed form.
std::string cleanPetName(std::string_view typed);

// A name the user typed for a pet, cleaned and without white space at either end.
std::string typedPetName(std::string_view typed);

// Lower case by the root locale's rules, for keys made from names.
std::string lowerCased(std::string_view text);

} // namespace kobble::brain
