#pragma once

#include "scene/graph/Node.hpp"
#include "core/PCG32.hpp"
#include "scene/graph/ShapeNode.hpp"

#include <QPointF>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::stage {
class ShowProps;
}

namespace kobble::stage::stories {

// The story shows' props, drawn in proportion to `size` with y upwards from their origin: where
// they stand on the floor unless said otherwise. Each call builds a fresh node.

// Objects pets find, steal or carry, by exact name ("sock", "cookie", "shell", "bottle", "duck",
// "boot", "starfish", "key", "map", "tank", "camera", "goggles", "rope", "fish", "rock", "glow",
// "button"); a gold star for any other name.
std::shared_ptr<scene::Node> found(const ShowProps& props, const std::string& name, double size);
// Centred on its origin, unlike the standing objects.
std::shared_ptr<scene::Node> cookie(double size);
// A leg with its toe to the right, dipping a little below the floor line.
std::shared_ptr<scene::ShapeNode> sock(double size);

// A taped cardboard box, centred on its origin, as the builders carry them.
std::shared_ptr<scene::Node> box(double size);

// The launch: the rocket's child "window" is the round porthole the astronaut looks out of.
std::shared_ptr<scene::Node> rocket(const ShowProps& props, const std::string& name, double size);
// Centred on its origin.
std::shared_ptr<scene::Node> moon(double size);
std::shared_ptr<scene::Node> paddlingPool(double size);
std::shared_ptr<scene::Node> controlDesk(double size);
// Worn centred on the head, see-through.
std::shared_ptr<scene::ShapeNode> helmet(double size);
// The pole's foot at the origin.
std::shared_ptr<scene::Node> flag(const ShowProps& props, double size);
// Held over the head: the cords meet 0.3 sizes below the origin.
std::shared_ptr<scene::Node> parachute(double size);

// The heist: the vault, whose child "door" swings open, and the planning board on its legs.
std::shared_ptr<scene::Node> vault(double size);
std::shared_ptr<scene::Node> whiteboard(const ShowProps& props, double size);
// Spins the wheel of a vault made by `vault`, swings its door aside and shows three cookies
// inside; nothing for a vault without a door.
void openVault(scene::Node& vault, double size, double speed);
// One red beam across, glowing, `up` sizes above the floor.
std::shared_ptr<scene::Node> laser(double size, double up);

// The silent film: the stone ledge the rescued pet teeters on; a dark title card centred on its
// origin, its words shrunk to five sizes at most; the flickering sepia tint over the strip,
// `width` points wide from its origin; a banana peel; a cream pie, its outlines as thin at any size.
std::shared_ptr<scene::Node> ledge(double size);
std::shared_ptr<scene::Node> titleCard(const ShowProps& props, const std::string& text, double size);
std::shared_ptr<scene::ShapeNode> sepia(double width, double size);
std::shared_ptr<scene::ShapeNode> peel(double size);
std::shared_ptr<scene::Node> pie(double size);

// The whodunit: the cookie jar, standing on the floor, and the detective's magnifier, held by the
// end of its handle.
std::shared_ptr<scene::Node> cookieJar(double size);
std::shared_ptr<scene::Node> magnifier(double size);

// The judge's bench, standing on the floor, drawn behind the pets.
std::shared_ptr<scene::Node> bench(double size);

// The voyage: the map the captain holds up, the water the vessels sail (`width` points from its
// origin), the submarine and the ship centred on their keel, the mountain centred on its foot, and
// the treasure chest whose child "lid" opens.
std::shared_ptr<scene::Node> treasureMap(const ShowProps& props, double size);
std::shared_ptr<scene::Node> waterBand(double width, double size);
std::shared_ptr<scene::Node> submarine(double size);
std::shared_ptr<scene::Node> mountain(double width, double size);
std::shared_ptr<scene::Node> ship(double size);
std::shared_ptr<scene::Node> chest(double size);
// Lifts the lid of a chest made by `chest` and shows its gems.
void openChest(scene::Node& chest, double size);
// Six bubbles rising from `at` in the parent, each of its own size and drift from `random`;
// nothing without a parent.
void bubbles(scene::Node* parent, QPointF at, double size, double speed, core::PCG32& random);

// The science show: lab goggles centred between their lenses; the apparatus of a demonstration
// ("battery", "rocket", "bubbles", "magnet", "rainbow", "balloon", and a volcano for any other id)
// standing on its foot; and the demonstration run on such an apparatus, its effects in `layer` at
// `at` (the apparatus's place there) when there is a layer.
std::shared_ptr<scene::Node> goggles(double size);
std::shared_ptr<scene::Node> demo(std::string_view id, double size);
void runDemo(std::string_view id, scene::Node& apparatus, scene::Node* layer, QPointF at, double size, double speed,
             core::PCG32& random);

// The giant's tiny door, which the little one slips through and the giant bumps into.
std::shared_ptr<scene::Node> tinyDoor(double size);
// The giant's speech bubble: its words, scaled down to at most three sizes wide, in a white
// rounded box that fits them. Its origin is the bubble's middle.
std::shared_ptr<scene::Node> giantBubble(const ShowProps& props, const std::string& text, double size);
// Shows the giant's words over `over` in `layer` for 2.4 show seconds, then fades them; nothing
// without a layer or words.
void giantSays(const ShowProps& props, const std::optional<std::string>& text, const scene::Node& over,
               scene::Node* layer, double size, double speed);

} // namespace kobble::stage::stories
