/*
 * Flattens a pet and an optional refusal into strings for a QML tile; no refusal gives an empty
 * reason.
 */
#include "ui/social/PetChoices.hpp"

#include "ui/kit/Utf8.hpp"

namespace kobble::ui::social {

QVariantMap petChoice(const brain::Pet& pet, const std::optional<std::string>& reason) {
    return {{"id", qUtf8(pet.id.text())}, {"name", qUtf8(pet.name)}, {"reason", qUtf8(reason.value_or(""))}};
}

} // namespace kobble::ui::social
