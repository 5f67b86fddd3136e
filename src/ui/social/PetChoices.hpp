#pragma once

#include "brain/pets/Pet.hpp"

#include <QVariantMap>

#include <optional>
#include <string>

namespace kobble::ui::social {

// One tile of the pet choice row (qml/social/PetChoiceRow.qml): {id, name, reason}, `reason`
// empty while the pet can be chosen, else why it cannot go now.
QVariantMap petChoice(const brain::Pet& pet, const std::optional<std::string>& reason);

} // namespace kobble::ui::social
