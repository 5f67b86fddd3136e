#pragma once

#include "scene/graph/Node.hpp"

#include <memory>
#include <string>

namespace kobble::stage {
class ShowProps;
}

namespace kobble::stage::games {

// "A", "2" ... "10", "J", "Q", "K"; below the ace is an ace, above the king a king.
std::string cardName(int value);
// A face-up card, its origin at the bottom centre; even values in red.
std::shared_ptr<scene::Node> playingCard(const ShowProps& props, int value, double size);
// Turns the holder's card over to `face`: squeezed to an edge and opened again, or at once.
void flip(scene::Node& holder, std::shared_ptr<scene::Node> face, bool reduceMotion, double speed);

} // namespace kobble::stage::games
