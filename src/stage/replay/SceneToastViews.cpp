/*
 * Builds the moment toast as a tree of scene views: the film glyph, two lines of text and two
 * buttons form a row, which is padded, put on a card and hosted as an overlay. Each callback is
 * moved into its button, so nothing about a shown toast is kept here and every call builds a new
 * one.
 */
#include "stage/replay/SceneToastViews.hpp"

#include "content/text/Localization.hpp"
#include "scene/views/controls/CardParts.hpp"
#include "scene/views/kit/Frame.hpp"
#include "scene/views/kit/Stack.hpp"
#include "stage/speech/SceneOverlayViews.hpp"

namespace kobble::stage {

namespace {

using render::FontWeight;
using render::Theme;

// Two frames of film, one behind the other, in a peach disc.
scene::ViewPtr filmGlyph(const scene::ViewContext& context) {
    const QColor ink = context.colour(Theme::bubbleInk);
    auto frames = scene::ShapeView::make(
        [](QSizeF size) {
            // Positions and sizes are fractions of the given size, but the corner radius is fixed.
            // At 16 by 16 the rear frame starts at 4.8 and the front one at 1.6, each 9.6 by 7.2.
            QPainterPath path;
            const double w = size.width();
            const double h = size.height();
            path.addRoundedRect(QRectF(0.3 * w, 0.3 * h, 0.6 * w, 0.45 * h), 2, 2);
            path.addRoundedRect(QRectF(0.1 * w, 0.1 * h, 0.6 * w, 0.45 * h), 2, 2);
            return path;
        },
        {.stroke = ink, .lineWidth = 1.8, .strokeInside = false});
    // The 16-point drawing with 8 points of padding on each side gives 32 by 32 points, with the
    // disc behind it.
    auto disc = scene::Layered::make(
        scene::Padding::make(scene::Frame::make(std::move(frames), {.width = 16, .height = 16}), scene::Insets::all(8)));
    disc->behind(scene::ShapeView::make(scene::shapes::circle(), {.fill = scene::modelColour("#FFD9C2")}));
    return disc;
}

} // namespace

OverlayView SceneToastViews::toast(const std::string& title, std::function<void()> onSave,
                                   std::function<void()> onDismiss) {
    const QColor ink = context_.colour(Theme::bubbleInk);
    const QColor secondary = context_.colour(Theme::cardSecondaryText);
    auto words = scene::Stack::vertical(
        2, scene::Align::start,
        {scene::TextView::make(title, context_.text(13, FontWeight::semibold, ink)),
         scene::TextView::make(content::L("Save the last 20 seconds, just the pets."),
                               context_.text(12, FontWeight::regular, secondary))});
    auto row = scene::Stack::horizontal(
        10, scene::Align::centre,
        {filmGlyph(context_), std::move(words),
         scene::PillButton::make(context_, content::L("Save this moment"), scene::PillButton::Kind::primary, true,
                                 std::move(onSave)),
         scene::cardParts::closeButton(context_, 0, std::move(onDismiss))});
    // The shadow is black at alpha 38 of 255, about 15 percent.
    return hostedView(scene::cardParts::card(context_, scene::Padding::make(std::move(row), scene::Insets::sides(12, 10)),
                                             {.radius = 16, .border = 2, .shadow = QColor(0, 0, 0, 38)}));
}

} // namespace kobble::stage
