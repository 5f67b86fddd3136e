#pragma once

#include "scene/graph/Node.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace kobble::stage {

using TeamColours = std::pair<std::string, std::string>; // "#RRGGBB" first and second

// The sports scenes' props, each a new node tree in no scene, sized by the pet size `size` (or
// in points where the name says so).

// A scoreline longer than this, in characters, is left off the sign.
inline constexpr std::int64_t longestScoreline = 64;
// The scoreboard sign, its origin where the post meets the board.
std::shared_ptr<scene::Node> signNode(const std::string& caption, const std::string& scoreline, double size);
std::shared_ptr<scene::Node> goalNode(double width, double height, std::string_view posts);
std::shared_ptr<scene::Node> ballNode(double radius);
std::shared_ptr<scene::Node> footballNode(double length);
// A fans' party prop by its name in the team's colours.
std::shared_ptr<scene::Node> partyProp(std::string_view name, const TeamColours& colours, double size);

} // namespace kobble::stage
