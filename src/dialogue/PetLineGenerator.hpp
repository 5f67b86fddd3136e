#pragma once

#include "dialogue/PetPromptFacts.hpp"

#include <memory>
#include <optional>
#include <string>

namespace kobble::dialogue {

// A language model that writes a pet's line: the pet's instructions as its standing prompt and
// the situation as the request, in a conversation per pet renewed each day.
class PetLineGenerator {
public:
    virtual ~PetLineGenerator();
    // Whether the model can answer now, in the pets' language.
    virtual bool isAvailable() const = 0;
    // The line, or none when the model gave no usable answer.
    virtual std::optional<std::string> generate(const PetPromptFacts& facts, const std::string& situation) = 0;
};

// The model this desktop offers: none, since no language-model runtime is packaged for it and no
// weights are fetched; pets speak their scripted lines.
namespace OnDeviceModel {
std::unique_ptr<PetLineGenerator> makeGenerator();
}

} // namespace kobble::dialogue
