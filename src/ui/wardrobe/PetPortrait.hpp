#pragma once

#include "core/Mood.hpp"
#include "render/look/PetLook.hpp"

#include <QImage>
#include <QString>

#include <optional>
#include <string>

namespace kobble::ui {

// The pet sitting, filling a transparent square of `pixels`; a grey shape when `silhouette`. No
// look, nothing drawn: the pet or the piece is gone.
QImage petPortrait(const std::optional<render::PetLook>& look, core::Mood mood, int pixels, bool silhouette = false);

// Part `index` of an image path whose parts the view percent-encoded ("a/b%2Fc/...").
std::string imagePathPart(const QString& path, int index);

} // namespace kobble::ui
