#pragma once

#include "core/PCG32.hpp"
#include "scene/graph/Node.hpp"
#include "scene/graph/ShapeNode.hpp"

#include <QPainterPath>
#include <memory>
#include <string>
#include <string_view>

namespace kobble::scene {

// The small effects shown around pets. A point is in the parent's points (y up), `size` scales
// the whole effect (usually the pet's size). With reduce motion nothing repeats, spins or
// wobbles: an effect shows a still form or nothing. Effects that play once remove themselves;
// the dust cloud, a sparkle ring without a duration and the changing screen stay until their
// caller removes them.
struct Effects {
    Effects() = delete;

    static void hearts(QPointF at, Node& parent, double size, bool reduceMotion);
    // Not added anywhere: the caller places it and removes it when the scuffle ends.
    static std::shared_ptr<Node> dustCloud(QPointF at, double size, bool reduceMotion);
    static void label(std::string text, QPointF at, Node& parent, double size, std::string_view colour,
                      bool reduceMotion);
    static void joyTears(QPointF at, Node& parent, double size, bool reduceMotion);
    // Added to the parent; stays when `duration` is 0 or less.
    static std::shared_ptr<Node> sparkle(QPointF at, Node& parent, double size, bool reduceMotion, double duration);
    static void confetti(QPointF at, Node& parent, double width, bool reduceMotion, core::PCG32& random);
    // Added to the parent; stays until its caller removes it.
    static std::shared_ptr<Node> changingScreen(QPointF at, Node& parent, double size);
    static void puff(QPointF at, Node& parent, double size, std::string_view colour);
    // Makes ready, ahead of the frame that shows it, what a puff of `size` in `colour` on `parent`
    // takes: its balls with room for their actions, and the parent's room for them.
    static void preparePuff(Node& parent, double size, std::string_view colour);

    // The heart outline: upright, 12 units wide, its point 5.5 below the origin.
    static const QPainterPath& heartPath();
    static std::shared_ptr<ShapeNode> heart(double scale);

    static constexpr std::string_view ink = "#241F2B";
    static constexpr std::string_view star = "\u2726";
};

} // namespace kobble::scene
