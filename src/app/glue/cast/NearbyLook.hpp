#pragma once

#include "render/look/PetLook.hpp"

namespace kobble::content {
struct ContentBundle;
}

namespace kobble::app {

struct SenderPet;

// How a pet seen over the local network is drawn, made only of this household's own content: a
// kind it does not know is a cat, a coat its kind lacks is the kind's first, and outfit items it
// does not have are left off (their custom paths are never carried over).
render::PetLook nearbyLook(const SenderPet& pet, const content::ContentBundle& content);

} // namespace kobble::app
