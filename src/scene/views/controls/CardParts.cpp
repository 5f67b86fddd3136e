#include "scene/views/controls/CardParts.hpp"

#include "scene/views/controls/IconView.hpp"
#include "scene/views/kit/Frame.hpp"
#include "scene/views/kit/Padding.hpp"
#include "scene/views/kit/ShadowView.hpp"
#include "scene/views/kit/Stack.hpp"

namespace kobble::scene::cardParts {

ViewPtr closeButton(const ViewContext& context, double inset, std::function<void()> onPress) {
    return closeButton(context, Insets::all(inset), std::move(onPress));
}

ViewPtr closeButton(const ViewContext& context, Insets insets, std::function<void()> onPress) {
    using render::Theme;
    auto disc = ShapeView::make(shapes::circle(), {.fill = context.colour(Theme::cardLine)});
    auto glyph = Layered::make(Frame::make(disc, {.width = 22, .height = 22}));
    glyph->over(IconView::make("xmark", symbolSide(10), context.theme.resolve(Theme::cardSecondaryText), render::FontWeight::bold));
    auto button = Padding::make(glyph, insets);
    button->setOnPress(std::move(onPress));
    return button;
}

ViewPtr iconTile(double side, const TileLook& look) {
    auto tile = Layered::make(
        Frame::make(IconView::make(look.icon, look.glyphSize, look.glyph), {.width = side, .height = side}));
    tile->behind(ShapeView::make(shapes::roundedRect(10), {.fill = look.fill}));
    tile->over(ShapeView::make(shapes::roundedRect(10), {.stroke = look.outline, .lineWidth = look.line}));
    return tile;
}

std::shared_ptr<Layered> card(const ViewContext& context, ViewPtr content, const CardLook& look, ViewPtr background) {
    using render::Theme;
    auto card = Layered::make(std::move(content));
    if (!background)
        background = ShapeView::make(shapes::roundedRect(look.radius), {.fill = context.colour(Theme::bubbleFill)});
    card->behind(std::move(background));
    card->behind(ShadowView::make(shapes::roundedRect(look.radius), look.shadow, 3, {0, 1},
                                  "rounded rectangle " + std::to_string(look.radius)));
    card->over(ShapeView::make(shapes::roundedRect(look.radius),
                               {.stroke = context.colour(Theme::bubbleInk), .lineWidth = look.border}));
    return card;
}

std::shared_ptr<Layered> smallCard(const ViewContext& context, ViewPtr column) {
    return card(context, Padding::make(std::move(column), Insets::all(10)),
                {.radius = 16, .border = 2, .shadow = QColor(0, 0, 0, 38)});
}

} // namespace kobble::scene::cardParts
