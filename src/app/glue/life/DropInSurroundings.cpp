#include "app/glue/life/DropInSurroundings.hpp"

#include "app/helpers/cards/HelpersGlue.hpp"

namespace kobble::app {

DropInSurroundings::~DropInSurroundings() = default;

void ModelDropInSurroundings::deliverPetCard(const helpers::HelperAlert& alert, const core::Uuid& pet,
                                             const std::optional<std::string>& line) {
    cards_->deliverPetCard(alert, pet, line);
}

} // namespace kobble::app
