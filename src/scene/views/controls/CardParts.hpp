#pragma once

#include "render/paint/RGB.hpp"
#include "scene/views/controls/PillButton.hpp"
#include "scene/views/kit/Layered.hpp"
#include "scene/views/kit/Padding.hpp"
#include "scene/views/kit/ShapeView.hpp"

#include <functional>
#include <optional>
#include <string>

namespace kobble::scene::cardParts {

// The close glyph on its grey disc, 22 points across, padded by `inset`.
ViewPtr closeButton(const ViewContext& context, double inset, std::function<void()> onPress);
ViewPtr closeButton(const ViewContext& context, Insets insets, std::function<void()> onPress);

// The square an icon takes when set like a symbol in text of `fontSize` points.
constexpr double symbolSide(double fontSize) { return 1.2 * fontSize; }

// A rounded square tile holding an icon: `side` points, fill, and an inside outline of `line`.
struct TileLook {
    std::string icon;
    double glyphSize;
    render::RGB glyph;
    QColor fill;
    QColor outline;
    double line = 1.5;
};
ViewPtr iconTile(double side, const TileLook& look);

// A card: `content` on a rounded rectangle (white, or `background` when given) with an ink border
// and a soft shadow.
struct CardLook {
    double radius;
    double border;
    QColor shadow;
};
std::shared_ptr<Layered> card(const ViewContext& context, ViewPtr content, const CardLook& look,
                              ViewPtr background = nullptr);


// The small answer cards' frame: the column padded by 10 on a white card of radius 16.
std::shared_ptr<Layered> smallCard(const ViewContext& context, ViewPtr column);

} // namespace kobble::scene::cardParts
