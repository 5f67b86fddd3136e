/*
 * Defines the look query where PetLook is complete, as its optional requires.
 */
#include "app/services/stage/Cast.hpp"

#include "render/look/PetLook.hpp"

namespace kobble::app {

std::optional<render::PetLook> Cast::look(const core::Uuid& /*pet*/) const { return std::nullopt; }

} // namespace kobble::app
