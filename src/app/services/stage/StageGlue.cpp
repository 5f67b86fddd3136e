/*
 * Answers with an empty look; its optional needs PetLook complete.
 */
#include "app/services/stage/StageGlue.hpp"

#include "render/look/PetLook.hpp"

namespace kobble::app {

std::optional<render::PetLook> StageGlue::look(const core::Uuid& /*pet*/) const { return std::nullopt; }

} // namespace kobble::app
