#include "scene/views/controls/PillButton.hpp"

#include "scene/views/kit/Frame.hpp"
#include "scene/views/kit/Padding.hpp"
#include "scene/views/kit/ShapeView.hpp"

namespace kobble::scene {

namespace {

struct PillColours {
    render::ThemeColor label;
    render::ThemeColor fill;
    render::ThemeColor border;
};

PillColours coloursOf(PillButton::Kind kind) {
    using render::Theme;
    switch (kind) {
    case PillButton::Kind::primary: return {Theme::onPrimary, Theme::primary, Theme::bubbleInk};
    case PillButton::Kind::secondary: return {Theme::bubbleInk, Theme::bubbleFill, Theme::cardLine};
    case PillButton::Kind::outlined: return {Theme::bubbleInk, Theme::bubbleFill, Theme::bubbleInk};
    case PillButton::Kind::quiet: return {Theme::bubbleInk, Theme::cardLine, Theme::cardLine};
    }
    return {Theme::bubbleInk, Theme::bubbleFill, Theme::bubbleInk};
}

ViewPtr pillLabel(const ViewContext& context, const std::string& label, PillButton::Kind kind, bool compact) {
    auto style = context.text(compact ? 13 : 15, render::FontWeight::semibold, context.colour(coloursOf(kind).label));
    style.maxLines = 1;
    return Frame::make(Padding::make(TextView::make(label, style), Insets::sides(compact ? 12 : 16, 0)),
                       {.minHeight = compact ? 28.0 : 36.0});
}

} // namespace

PillButton::PillButton(const ViewContext& context, const std::string& label, Kind kind, bool compact,
                       std::function<void()> onPress)
    : Layered(pillLabel(context, label, kind, compact)), label_(label), kind_(kind), compact_(compact) {
    const PillColours colours = coloursOf(kind);
    behind(ShapeView::make(shapes::capsule(), {.fill = context.colour(colours.fill)}));
    over(ShapeView::make(shapes::capsule(), {.stroke = context.colour(colours.border), .lineWidth = 2}));
    setOnPress(std::move(onPress));
}

} // namespace kobble::scene
