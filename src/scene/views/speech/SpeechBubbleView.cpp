#include "scene/views/speech/SpeechBubbleView.hpp"

#include "scene/views/kit/Animation.hpp"
#include "scene/views/kit/Frame.hpp"
#include "scene/views/kit/Padding.hpp"
#include "scene/views/kit/ShapeView.hpp"
#include "scene/views/kit/Stack.hpp"
#include "scene/views/kit/Transformed.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::scene {

namespace {
using render::FontWeight;
using render::Theme;
} // namespace

QPainterPath bubbleTail(QSizeF size) {
    QPainterPath tail;
    tail.moveTo(0, 0);
    tail.lineTo(size.width() / 2, size.height());
    tail.lineTo(size.width(), 0);
    return tail;
}

double SpeechBubbleView::clampLoudness(double loudness) {
    if (std::isnan(loudness)) return 1;
    return std::clamp(loudness, 0.0, 1.0);
}

SpeechBubbleView::SpeechBubbleView(const ViewContext& context, std::string text, Tail tail, double loudness,
                                   bool animated, std::string_view petLanguage)
    : text_(std::move(text)), tail_(tail), loudness_(clampLoudness(loudness)) {
    const double l = loudness_;
    const QColor ink = context.colour(Theme::bubbleInk);
    const QColor fill = context.colour(Theme::bubbleFill);

    const double size = fontSize(l);
    TextView::Style style{.font = context.theme.petFont(size, bold(l) ? FontWeight::bold : FontWeight::medium, petLanguage),
                          .size = size,
                          .colour = ink,
                          .maxLines = 2,
                          .rightToLeft = render::Theme::isRightToLeft(petLanguage)};
    auto padded = Padding::make(TextView::make(text_, style), Insets::sides(12 + 2 * l, 8 + 2 * l));
    auto bubble = Layered::make(Frame::make(padded, {.maxWidth = maxWidth(l)}));
    bubble->behind(ShapeView::make(shapes::roundedRect(14), {.fill = fill}));
    bubble->over(ShapeView::make(shapes::roundedRect(14), {.stroke = ink, .lineWidth = borderWidth(l)}));
    auto moving = Transformed::make(bubble);
    moving->setOffset({-shakeReach(l), 0});
    card_ = moving;

    // The tail: drawn 16 × 9 pointing down, turned for the sides, tucked 2 points into the card.
    auto tailDrawing = Layered::make(Frame::make(ShapeView::make(bubbleTail, {.fill = fill}), {.width = 16, .height = 9}));
    tailDrawing->over(ShapeView::make(bubbleTail, {.stroke = ink, .lineWidth = 2, .strokeInside = false}));
    auto turned = Transformed::make(tailDrawing);
    ViewPtr root;
    switch (tail) {
    case Tail::down:
        turned->setOffset({0, -2});
        root = Stack::vertical(0, Align::centre, {moving, turned});
        break;
    case Tail::left:
    case Tail::right: {
        const bool left = tail == Tail::left;
        turned->setTurn(left ? 90 : -90);
        // The turned drawing keeps its 16 × 9 size, centred in a 9 × 16 slot.
        auto slot = Frame::make(turned, {.width = 9, .height = 16});
        auto shifted = Transformed::make(slot);
        shifted->setOffset({left ? 2.0 : -2.0, 0});
        root = left ? Stack::horizontal(0, Align::centre, {shifted, moving})
                    : Stack::horizontal(0, Align::centre, {moving, shifted});
        break;
    }
    }
    addSubview(root);

    if (animated && bold(l)) {
        shake_ = true;
        const auto swing = Animation::linear(0.07).repeated(std::nullopt, true);
        const double reach = shakeReach(l);
        run(swing.action(-reach, reach, [moving](double x) { moving->setOffset({x, 0}); }), "shake");
    }
}

HintView::HintView(const ViewContext& context, const std::string& text)
    : Layered(Padding::make(TextView::make(text, context.text(13, FontWeight::medium, Qt::white)), Insets::sides(12, 6))) {
    behind(ShapeView::make(shapes::capsule(), {.fill = modelColour("#241F2B")}));
}

} // namespace kobble::scene
