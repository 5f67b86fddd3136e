#pragma once

#include "brain/mind/BrainFwd.hpp"
#include "core/Uuid.hpp"
#include "render/look/PetLook.hpp"

#include <optional>

namespace kobble::ui {

// What the collection page reads beyond the windows' household door, and where its button goes. Main thread only; each call reads
// anew. The collection's views fill it over the application model and the router
// (`ModelCollection`).
class CollectionSurroundings {
public:
    virtual ~CollectionSurroundings();

    // How the pet is drawn now, in its outfit.
    virtual render::PetLook look(const brain::Pet& pet) const = 0;
    // Opens the wardrobe on the pet, or on nobody in particular.
    virtual void showWardrobe(const std::optional<core::Uuid>& pet) = 0;
};

} // namespace kobble::ui
