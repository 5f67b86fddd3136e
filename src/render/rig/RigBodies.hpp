#pragma once

// The per-kind branches of Rig::sitBody, split over two sources: the mammals in RigBody.cpp,
// the birds, the frog and the turtle in RigBodyBirds.cpp.

#include "render/paint/Painter.hpp"
#include "render/rig/RigPalette.hpp"

namespace kobble::render::rigbodies {

void cat(const Painter& p, const RigPalette& c);
void dog(const Painter& p, const RigPalette& c);
void capybara(const Painter& p, const RigPalette& c);
void raccoon(const Painter& p, const RigPalette& c);
void hamster(const Painter& p, const RigPalette& c);
void bunny(const Painter& p, const RigPalette& c);
void fox(const Painter& p, const RigPalette& c);
void panda(const Painter& p, const RigPalette& c);
void mouse(const Painter& p, const RigPalette& c);
void goat(const Painter& p, const RigPalette& c);
void hedgehog(const Painter& p, const RigPalette& c);
void otter(const Painter& p, const RigPalette& c);

void frog(const Painter& p, const RigPalette& c);
void duck(const Painter& p, const RigPalette& c);
void penguin(const Painter& p, const RigPalette& c);
void owl(const Painter& p, const RigPalette& c);
void parrot(const Painter& p, const RigPalette& c);
void turtle(const Painter& p, const RigPalette& c);

} // namespace kobble::render::rigbodies
