#pragma once

#include "audio/reels/ReplayRecords.hpp"
#include "scene/art/Backdrop.hpp"
#include "share/moment/MomentPath.hpp"

#include <QColor>
#include <QImage>
#include <optional>
#include <vector>

class QPainter;

// The stage redrawn from a reel under one camera: the surfaces pets stood on as simple shapes,
// then the pets and props from their recorded pictures.
namespace kobble::share::MomentScenery {

// The slab below the ground line, in a colour of the backdrop's own.
QColor groundColour(scene::Backdrop backdrop);
// Windows as white cards with a title bar, the panel as a pale bar, the ground as a slab.
void drawLedges(QPainter& painter, const std::vector<audio::ReplayLedge>& ledges,
                const MomentPath::Projection& view, const QColor& ground);

// The pixel size a pet's picture is drawn at: whole steps of 4, at least 8, so that small zoom
// changes reuse a picture; none when the picture would be larger than the art makes.
std::optional<int> petPixels(double pointSize, double scale);
// `picture` is the pet's padded canvas, its feet a seventh of the way up.
void drawPet(QPainter& painter, const audio::ReplayPet& pet, const QImage& picture,
             const MomentPath::Projection& view);
void drawProp(QPainter& painter, const audio::ReplayProp& prop, const QImage& picture,
              const MomentPath::Projection& view);

} // namespace kobble::share::MomentScenery
