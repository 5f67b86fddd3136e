#pragma once

#include "scene/graph/Node.hpp"

#include <memory>
#include <string_view>

namespace kobble::stage::calm {

// A balloon on its string, in proportion to `size`, its body's middle on the origin.
std::shared_ptr<scene::Node> breathingBalloon(double size);
// A see-through soap bubble of radius 0.35 × `size`, centred on the origin.
std::shared_ptr<scene::Node> bigBubble(double size);
// Two crossed logs with a flickering flame and a soft glow, standing on the origin. The flame
// flickers at one pace at any show speed.
std::shared_ptr<scene::Node> campfire(double size);
// A watering can standing on the middle of its bottom edge.
std::shared_ptr<scene::Node> wateringCan(double size);
// A flower pot standing on the middle of its foot, grown to `growth` (0 bare soil, 1 a stem, 2
// leaves, 3 or more a flower whose colour the seed picks).
std::shared_ptr<scene::Node> pot(int growth, int seed, double size);
// A window with rain running down it, standing on the middle of its bottom edge; the rain
// falls at one pace at any show speed.
std::shared_ptr<scene::Node> rainyWindow(double size);
// A little desk with a book on it, standing on the middle of its feet.
std::shared_ptr<scene::Node> deskWithBook(double size);
// A diamond kite in the sail colour with its tail and bows, centred where its spars cross.
std::shared_ptr<scene::Node> kite(std::string_view colour, double size);
// A stick held at the origin with a marshmallow at its far end.
std::shared_ptr<scene::Node> marshmallowStick(double size);

} // namespace kobble::stage::calm
