#pragma once

#include "scene/graph/Node.hpp"

#include <memory>
#include <string_view>

namespace kobble::stage::games {

// The charades hourglass, its origin the middle of its base.
std::shared_ptr<scene::Node> hourglass(double size);

// The musical chairs' music player and a chair in one of the party colours, origins at the bottom centre.
std::shared_ptr<scene::Node> boombox(double size);
std::shared_ptr<scene::Node> partyChair(double size, std::string_view colour);

} // namespace kobble::stage::games
