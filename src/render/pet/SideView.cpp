#include "render/pet/SideView.hpp"

// The side-view art is not drawn yet; until it lands these poses leave the painter untouched.

namespace kobble::render {

void SideView::walk(const PetLook&, core::Mood, int, const Painter&, const RigPalette&) {}
void SideView::ride(const PetLook&, RideStyle, core::Mood, int, const Painter&, const RigPalette&) {}
void SideView::run(const PetLook&, core::Mood, int, const Painter&, const RigPalette&) {}
void SideView::climb(const PetLook&, core::Mood, int, const Painter&, const RigPalette&) {}
void SideView::dance(const PetLook&, core::Mood, int, const Painter&, const RigPalette&) {}

} // namespace kobble::render
