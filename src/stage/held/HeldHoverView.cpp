/*
 * Builds the card by stacking the name over an optional detail line, padding the text, then
 * layering a filled rounded shape behind it and a stroked one over it.
 */
#include "stage/held/HeldHoverView.hpp"

#include "scene/views/kit/Frame.hpp"
#include "scene/views/kit/Padding.hpp"
#include "scene/views/kit/ShapeView.hpp"
#include "scene/views/kit/Stack.hpp"
#include "scene/views/kit/TextView.hpp"

namespace kobble::stage {

namespace {

using namespace scene;

ViewPtr lines(const ViewContext& context, const std::string& name, const std::string& detail) {
    auto title = context.text(13, render::FontWeight::semibold, context.colour(render::Theme::ink));
    title.maxLines = 3;
    std::vector<ViewPtr> rows{TextView::make(name, title)};
    // With no detail the stack has a single row, so the card has no blank line or spacing under
    // the name.
    if (!detail.empty())
        rows.push_back(TextView::make(detail, context.text(12, render::FontWeight::regular,
                                                           context.colour(render::Theme::inkSecondary))));
    return Padding::make(Frame::make(Stack::vertical(2, Align::start, std::move(rows)),
                                     {.maxWidth = HeldHoverView::widest, .horizontal = Align::start}),
                         Insets::sides(11, 7));
}

} // namespace

HeldHoverView::HeldHoverView(const ViewContext& context, const std::string& name, const std::string& detail)
    : Layered(lines(context, name, detail)) {
    QColor border = context.colour(render::Theme::ink);
    border.setAlphaF(0.25f);
    // Fill and stroke use the same radius of 10, so the border follows the card's edge; changing
    // one alone would part them at the corners.
    behind(ShapeView::make(shapes::roundedRect(10), {.fill = context.colour(render::Theme::surface)}));
    over(ShapeView::make(shapes::roundedRect(10), {.stroke = border, .lineWidth = 1}));
}

} // namespace kobble::stage
