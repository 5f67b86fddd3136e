#include "scene/views/studio/StudioCountdownView.hpp"

#include "render/theme/Theme.hpp"
#include "scene/views/kit/Frame.hpp"
#include "scene/views/kit/Padding.hpp"
#include "scene/views/kit/ShadowView.hpp"
#include "scene/views/kit/ShapeView.hpp"
#include "scene/views/kit/TextView.hpp"

#include <string>

namespace kobble::scene {

namespace {

ViewPtr numberDisc(const ViewContext& context, int number) {
    const QColor ink = context.colour(render::Theme::bubbleInk);
    auto text = TextView::make(std::to_string(number), context.text(84, render::FontWeight::semibold, ink));
    auto disc = Layered::make(Frame::make(
        std::move(text), {.width = StudioCountdownView::disc, .height = StudioCountdownView::disc}));
    disc->behind(ShapeView::make(shapes::circle(), {.fill = QColor(Qt::white)}));
    disc->behind(
        ShadowView::make(shapes::circle(), QColor(0, 0, 0, 46), 8, QPointF(0, 3), "studioCountdown"));
    disc->over(ShapeView::make(shapes::circle(), {.stroke = ink, .lineWidth = 4}));
    return disc;
}

} // namespace

StudioCountdownView::StudioCountdownView(const ViewContext& context, int number)
    : Layered(Padding::make(numberDisc(context, number), Insets::all(margin))), number_(number) {}

} // namespace kobble::scene
