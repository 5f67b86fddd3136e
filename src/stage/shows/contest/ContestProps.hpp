#pragma once

#include "scene/graph/Node.hpp"
#include "scene/graph/ShapeNode.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace kobble::stage {

class ShowProps;

// The contests' props, in the show props' style and proportions. The plain builders return a new
// node for the caller to place; the station builders add to a station and animate it there, each
// animation lasting its seconds divided by the show's `speed`. Contest pieces find a station's
// parts again by the names below.
struct ContestProps {
    ContestProps() = delete;

    // The uppermost cake layer or tower block, and every pizza topping.
    static constexpr std::string_view top = "top";
    // Where a flip station's pancakes pile up.
    static constexpr std::string_view stack = "stack";
    static constexpr std::string_view base = "base";
    // The cover of a plate.
    static constexpr std::string_view dome = "dome";
    static constexpr std::string_view flag = "flag";

    // A table, with a pot ("cook"), a griddle ("flip") or a pizza base ("pizza") on it.
    static std::shared_ptr<scene::Node> station(std::string_view variant, double size);
    static std::shared_ptr<scene::ShapeNode> ingredient(int index, double size);

    // Each layer lands on the one below, narrower; it becomes the station's top.
    static void addLayer(scene::Node& station, int index, double size, double speed);
    // The pancake lands on the station's stack, or stays where it fell upside down without one.
    static void flipPancake(scene::Node& station, double size, double speed);
    // Toppings all keep the top's name: a lookup finds the first one still on.
    static void addTopping(scene::Node& station, int index, double size, double speed);
    static void addBlock(scene::Node& station, int index, double size, double speed);
    static void plate(scene::Node& station, double size);

    // Its origin is its left front corner; it spans `width` points to the right.
    static std::shared_ptr<scene::Node> runway(double width, double size);
    static std::shared_ptr<scene::Node> paperPlane(double size);
    static std::shared_ptr<scene::Node> distanceFlag(const ShowProps& props, const std::string& name, double size);
    // A parachute for 8 or more, three balloons for 6 or 7, a cushion below that.
    static std::shared_ptr<scene::Node> eggGadget(int score, double size);
    static std::shared_ptr<scene::Node> crackedEgg(double size);
};

} // namespace kobble::stage
