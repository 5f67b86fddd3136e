/*
 * Layers a word over a star and drives the turn and scale of both from one share, so the still and
 * the moving burst use the same pose.
 */
#include "scene/views/paper/ExtraBurst.hpp"

#include "content/text/Localization.hpp"
#include "scene/views/kit/Animation.hpp"
#include "scene/views/kit/Frame.hpp"
#include "scene/views/kit/Layered.hpp"
#include "scene/views/kit/Padding.hpp"
#include "scene/views/paper/StarBurst.hpp"

namespace kobble::scene {

namespace {

ViewPtr burstLayers(const ViewContext& context) {
    auto style = context.text(9.5, render::FontWeight::bold, modelColour("#C0262B"));
    style.maxLines = 1;
    // A longer translation may shrink to 0.6 of its size, from 9.5 to 5.7, to stay on its one
    // line.
    style.minimumScale = 0.6;
    // The word, centred in the whole star.
    auto word = Frame::make(Padding::make(TextView::make(content::L("EXTRA"), style), Insets::sides(6, 0)),
                            {.fillWidth = true, .fillHeight = true});
    auto layers = Layered::make(word);
    // The fill and the outline are made from this one star, so their edges coincide.
    const StarBurst star{10, 0.74};
    // Back to front: the fill, the outline centred on the edge, the word.
    layers->behind(ShapeView::make(star.outline(), {.stroke = context.colour(render::Theme::bubbleInk),
                                                    .lineWidth = 2,
                                                    .strokeInside = false,
                                                    .join = Qt::RoundJoin}));
    layers->behind(ShapeView::make(star.outline(), {.fill = modelColour("#FFC53D")}));
    return layers;
}

} // namespace

ExtraBurst::ExtraBurst(const ViewContext& context, bool animated) : Transformed(burstLayers(context)) {
    pose(0);
    if (!animated) return;
    tilted_ = true;
    const auto wobble = Animation::easeInOut(0.45).repeated(7, true);
    // The action runs on this node, so the captured pointer is to the action's own target.
    run(wobble.action(0, 1, [this](double share) { pose(share); }), "wobble");
}

// A share of 0 is the resting pose, with turn 2 and scale 1; a share of 1 gives 10 and 1.06, and
// 0.5 gives 6 and 1.03.
void ExtraBurst::pose(double share) {
    setTurn(2 + 8 * share);
    setScale(1 + 0.06 * share);
}

} // namespace kobble::scene
