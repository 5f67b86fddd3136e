#include "scene/views/boards/NameStripView.hpp"

#include "scene/views/boards/ScoreBugView.hpp"
#include "scene/views/boards/StripChrome.hpp"
#include "scene/views/kit/Padding.hpp"
#include "scene/views/kit/Stack.hpp"

namespace kobble::scene {

namespace {
using render::FontWeight;
} // namespace

QColor NameStripView::ink(std::string_view colour) {
    // Perceived brightness of the tab, not the relative luminance of contrast rules.
    const render::RGB c = render::RGB::fromHex(colour);
    const double luminance = 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
    return luminance > 0.6 ? modelColour(ScoreBugView::navy) : QColor(Qt::white);
}

NameStripView::NameStripView(const ViewContext& context, std::string title, std::optional<std::string> name,
                             std::optional<std::string> detail, std::string_view colour) {
    const QColor navy = modelColour(ScoreBugView::navy);
    auto titleStyle = context.text(15, FontWeight::bold, ink(colour));
    titleStyle.letterSpacing = 0.8;
    segments_.push_back(stripSegment(TextView::make(title, titleStyle), 12, 7, modelColour(colour), false));
    if (name)
        segments_.push_back(
            stripSegment(TextView::make(*name, context.text(17, FontWeight::semibold, navy)), 12, 6, Qt::white, false));
    if (detail)
        segments_.push_back(stripSegment(TextView::make(*detail, context.text(14, FontWeight::semibold, Qt::white)), 10,
                                         7, modelColour(ScoreBugView::slate), false));
    auto row = Stack::horizontal(0, Align::centre, {});
    for (const auto& segment : segments_) row->add(segment);
    entrance_ = Transformed::make(Padding::make(framedStrip(row, {6, navy, 4, 2}), Insets::all(6)), {0, 0});
    addSubview(entrance_);
    if (!context.reduceMotion) slideIn(*entrance_, 0.35);
}

} // namespace kobble::scene
