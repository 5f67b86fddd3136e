#include "scene/views/controls/PillButton.hpp"

#include "scene/views/kit/Frame.hpp"
#include "scene/views/kit/Padding.hpp"
#include "scene/views/kit/ShapeView.hpp"

namespace kobble::scene {

namespace {

ViewPtr pillLabel(const ViewContext& context, const std::string& label, const render::PillButtonStyle& pill) {
    auto style = context.text(pill.fontSize(), render::PillButtonStyle::fontWeight, context.colour(pill.label()));
    style.maxLines = 1;
    return Frame::make(Padding::make(TextView::make(label, style), Insets::sides(pill.horizontalInset(), 0)),
                       {.minHeight = pill.minimumHeight()});
}

} // namespace

PillButton::PillButton(const ViewContext& context, const std::string& label, Kind kind, bool compact,
                       std::function<void()> onPress)
    : Layered(pillLabel(context, label, {kind, compact})), label_(label), style_{kind, compact} {
    behind(ShapeView::make(shapes::capsule(), {.fill = context.colour(style_.fill())}));
    over(ShapeView::make(shapes::capsule(),
                         {.stroke = context.colour(style_.border()), .lineWidth = render::PillButtonStyle::borderWidth}));
    setOnPress(std::move(onPress));
}

} // namespace kobble::scene
