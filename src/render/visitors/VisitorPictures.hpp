#pragma once

#include "render/look/PetLook.hpp"

#include <QImage>
#include <QSizeF>

#include <vector>

// The visitors window's drawn pictures, at `scale` device pixels per point: the stray's doorstep,
// a food bowl and the show stage. Pure functions of their values; the speech bubbles over them
// are the views' own.
namespace kobble::render::visitors {

// The stray sitting on its step before two hills, the scene `size` points large.
QImage visitorScene(const PetLook& stray, QSizeF size, double scale);
// A bowl 36 by 18 points, with food when `filled`.
QImage feedBowl(bool filled, double scale);
// The stage with its curtains and planks and up to three performers; `dimmed` is the preview of
// an event to come: dimmer light, calm faces, faded.
QImage stageScene(const std::vector<PetLook>& performers, bool dimmed, QSizeF size, double scale);

} // namespace kobble::render::visitors
