#pragma once

#include "app/services/Service.hpp"
#include "core/Uuid.hpp"

#include <optional>
#include <string>

namespace kobble::helpers {
struct HelperAlert;
}

namespace kobble::app {

class HelpersGlue;

// What the drop-ins reach beyond the model's doors: the helper cards, which a pet asking to stay
// walks in with.
class DropInSurroundings {
public:
    virtual ~DropInSurroundings();

    // Hands a pet's helper card, with its spoken line if any, to the stage.
    virtual void deliverPetCard(const helpers::HelperAlert& alert, const core::Uuid& pet,
                                const std::optional<std::string>& line) = 0;
};

// The surroundings of the running model; each call reads the helper cards' slot anew.
class ModelDropInSurroundings final : public DropInSurroundings {
public:
    explicit ModelDropInSurroundings(const Service<HelpersGlue>& cards) : cards_(cards) {}

    void deliverPetCard(const helpers::HelperAlert& alert, const core::Uuid& pet,
                        const std::optional<std::string>& line) override;

private:
    const Service<HelpersGlue>& cards_;
};

} // namespace kobble::app
