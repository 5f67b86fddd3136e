#include "app/glue/life/DropInSurroundings.hpp"

#include "app/model/AppModel.hpp"

namespace kobble::app {

DropInSurroundings::~DropInSurroundings() = default;

void ModelDropInSurroundings::deliverPetCard(const helpers::HelperAlert& alert, const core::Uuid& pet,
                                             const std::optional<std::string>& line) {
    model_.services().helpersGlue->deliverPetCard(alert, pet, line);
}

} // namespace kobble::app
