#pragma once

#include "brain/mind/BrainFwd.hpp"
#include "brain/pets/Pet.hpp"
#include "brain/time/DisplayLocale.hpp"
#include "core/Uuid.hpp"

#include <string>
#include <vector>

namespace kobble::content {
struct Translations;
}

namespace kobble::dialogue {

// A pet as a language model is told about it: who it is, its character and mood, a few things it
// remembers and its notable bonds with the pets present.
struct PetPromptFacts {
    static constexpr std::size_t mostMemories = 3;

    core::Uuid petID;
    std::string name;
    std::string kind;                       // the kind's id ("cat")
    std::vector<std::string> traits;        // labels, in the pet's order
    std::string mood;                       // the mood's id ("happy")
    std::vector<std::string> memories;      // rendered, newest first
    std::vector<std::string> relationships; // one phrase per notable bond

    bool operator==(const PetPromptFacts&) const = default;

    // The facts as given, keeping only the first `mostMemories` memories.
    static PetPromptFacts make(core::Uuid petID, std::string name, std::string kind, std::vector<std::string> traits,
                               std::string mood, std::vector<std::string> memories,
                               std::vector<std::string> relationships);
    // The pet's facts from the brain; memories are rendered in the pets' language.
    static PetPromptFacts from(const brain::Pet& pet, const brain::Brain& brain, const brain::DisplayLocale& locale,
                               const content::Translations& petTexts);
};

} // namespace kobble::dialogue
