#include "scene/views/prompts/RareBadgeView.hpp"

#include "content/text/Localization.hpp"
#include "scene/views/kit/Frame.hpp"
#include "scene/views/kit/Layered.hpp"
#include "scene/views/kit/Padding.hpp"
#include "scene/views/kit/ShapeView.hpp"
#include "scene/views/kit/Stack.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::scene {

namespace {

using render::FontWeight;

ViewPtr onCapsule(ViewPtr text, Insets padding, QColor fill) {
    auto pill = Layered::make(Padding::make(std::move(text), padding));
    pill->behind(ShapeView::make(shapes::capsule(), {.fill = fill}));
    return pill;
}

} // namespace

QPainterPath RareBadgeView::ring(double progress, QSizeF size) {
    QPainterPath path;
    const double share = std::isnan(progress) ? 0 : std::clamp(progress, 0.0, 1.0);
    if (share <= 0) return path;
    const QRectF box({0, 0}, size);
    // Qt's angles run anticlockwise from three o'clock: start at twelve, sweep clockwise.
    path.arcMoveTo(box, 90);
    path.arcTo(box, 90, -360 * share);
    return path;
}

RareBadgeView::RareBadgeView(const ViewContext& context, double progress) {
    const QColor gold = context.colour(render::Theme::gold);
    auto tag = onCapsule(TextView::make(content::L("RARE"), context.text(11, FontWeight::bold, modelColour("#5A3E00"))),
                         Insets::sides(8, 2), gold);
    auto ring = Frame::make(ShapeView::make([progress](QSizeF size) { return RareBadgeView::ring(progress, size); },
                                            {.stroke = gold, .lineWidth = 3, .strokeInside = false, .cap = Qt::RoundCap}),
                            {.width = 20, .height = 20});
    auto call = onCapsule(TextView::make(content::L("Catch it before it leaves"),
                                         context.text(11, FontWeight::semibold, Qt::white)),
                          Insets::sides(8, 3), modelColour("#241F2B"));
    addSubview(Stack::vertical(4, Align::centre, {tag, ring, call}));
}

} // namespace kobble::scene
