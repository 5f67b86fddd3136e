#pragma once

#include "scene/graph/Node.hpp"

#include <QPainterPath>
#include <QPointF>
#include <memory>

namespace kobble::stage {

class WorldRandom;

// The newsflash's drawings: the press cap a delivering pet wears, the rolled paper it throws, the
// stars the paper sheds in flight and the loose pages that burst where it lands. Each drawing is
// centred on its own origin, lengths in multiples of `size`.
struct NewsflashArt {
    NewsflashArt() = delete;

    static std::shared_ptr<scene::Node> pressCap(double size);
    static std::shared_ptr<scene::Node> rolledPaper(double size);
    // A four-pointed star, its points on the axes (the first straight down).
    static QPainterPath starPath(double radius);
    // How many stars a flight of `seconds` sheds: one every 0.055 s, at least one.
    static int starsFor(double seconds);
    // Sheds those stars behind `node` into its parent, where they fade and fall on their own.
    static scene::Action starTrail(const std::weak_ptr<scene::Node>& node, double seconds, double size,
                                   WorldRandom& random);
    // Eight pages flying up and apart from `at`, each removing itself.
    static void newsprint(QPointF at, scene::Node& parent, double size, WorldRandom& random);

    static constexpr double starEvery = 0.055;
};

} // namespace kobble::stage
