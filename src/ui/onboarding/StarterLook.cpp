#include "ui/onboarding/StarterLook.hpp"

#include "app/glue/cast/PetLooks.hpp"
#include "content/bundle/ContentBundle.hpp"

namespace kobble::ui {

std::optional<render::PetLook> knownStarterLook(const std::shared_ptr<const content::ContentBundle>& content,
                                                std::string_view id) {
    const auto* pet = content->zida.pet(id);
    const auto kind = pet ? core::enumFromId<core::Kind>(pet->kind) : std::nullopt;
    if (!kind) return std::nullopt;
    return app::PetLooks(content).look(*kind, pet->coat, {});
}

render::PetLook starterLook(const std::shared_ptr<const content::ContentBundle>& content, std::string_view id) {
    if (auto known = knownStarterLook(content, id)) return *known;
    render::PetLook plain = app::PetLooks(content).look(core::Kind::cat, "", {});
    plain.fur = std::string(app::PetLooks::fallbackFur);
    return plain;
}

} // namespace kobble::ui
