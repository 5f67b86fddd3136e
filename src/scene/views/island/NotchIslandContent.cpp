#include "scene/views/island/NotchIslandContent.hpp"

#include "scene/views/kit/Frame.hpp"
#include "scene/views/kit/Padding.hpp"
#include "scene/views/kit/Stack.hpp"

#include <algorithm>

namespace kobble::scene {

NotchIslandContent::NotchIslandContent(const ViewContext& context, const NotchIslandModel& model) {
    using render::FontWeight;
    auto title = context.text(14, FontWeight::semibold, Qt::white);
    title.maxLines = 1;
    auto lines = Stack::vertical(2, Align::start, {TextView::make(model.title, title)});
    if (model.detail) {
        auto detail = context.text(12, FontWeight::regular, QColor(255, 255, 255, 184));
        detail.maxLines = 1;
        lines->add(TextView::make(*model.detail, detail));
    }
    auto padded = Padding::make(lines, {.top = 6, .leading = 20, .bottom = 14, .trailing = 20});
    const double width = std::clamp(padded->sizeThatFits({}).width(), minWidth, maxWidth);
    addSubview(Frame::make(padded, {.width = width, .horizontal = Align::start}));
}

} // namespace kobble::scene
