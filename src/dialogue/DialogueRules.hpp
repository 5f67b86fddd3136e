#pragma once

#include "brain/household/Memory.hpp"
#include "brain/mind/LineRequest.hpp"
#include "dialogue/PetPromptFacts.hpp"

#include <string>

namespace kobble::dialogue {

// The texts a language model writes a pet's line from: standing instructions saying who the pet
// is and how it must speak, and the situation of one speech request. The texts are English; only
// the last instruction asks for a reply in the pets' language when that is another.
namespace DialogueRules {

// One instruction a line, joined with "\n".
std::string instructions(const PetPromptFacts& facts, const content::Translations& petLanguage);
// What just happened, for the request's key; the other pet of the request by its name.
std::string situation(const brain::LineRequest& request, const brain::PetNames& names,
                      const brain::DisplayLocale& locale, const content::Translations& petTexts);

} // namespace DialogueRules

} // namespace kobble::dialogue
