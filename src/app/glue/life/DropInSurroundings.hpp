#pragma once

#include "audio/pets/PetVoice.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "core/Uuid.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace kobble::helpers {
struct HelperAlert;
}

namespace kobble::app {

// What the drop-ins reach beyond the model's doors: the helper cards, which a pet asking to stay
// walks in with, and the stage's speech, which gives the pet its line and voice.
class DropInSurroundings {
public:
    virtual ~DropInSurroundings();

    // Hands a pet's helper card, with its spoken line if any, to the stage.
    virtual void deliverPetCard(const helpers::HelperAlert& alert, const core::Uuid& pet,
                                const std::optional<std::string>& line) = 0;
    // The line the dialogue has for the pet and key, if any.
    virtual std::optional<std::string> line(const brain::Pet& pet, std::string_view key) = 0;
    // The pet's voice through the speech gates, as an alert.
    virtual void voice(const core::Uuid& pet, const audio::PetVoice& voice) = 0;
};

} // namespace kobble::app
