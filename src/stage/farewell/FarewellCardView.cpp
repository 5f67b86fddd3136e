/*
 * Builds the card once, in the constructor, from the model's state at that moment: title, caption,
 * then either the skip question with its two answers or the ordinary choices. Two of the buttons
 * write to the shared model and the other two run the caller's callbacks, so a change of the model
 * shows only in a newly built card.
 */
#include "stage/farewell/FarewellCardView.hpp"

#include "content/text/Localization.hpp"
#include "scene/views/controls/CardParts.hpp"
#include "scene/views/controls/PillButton.hpp"
#include "scene/views/kit/Frame.hpp"
#include "scene/views/kit/Stack.hpp"

namespace kobble::stage {

using render::FontWeight;
using render::Theme;
using scene::Align;
using scene::PillButton;

namespace {

scene::ViewPtr wrapped(const std::string& text, const scene::TextView::Style& style) {
    return scene::Frame::make(scene::TextView::make(text, style),
                              {.maxWidth = FarewellCardView::textWidth, .horizontal = Align::start});
}

} // namespace

FarewellCardView::FarewellCardView(const scene::ViewContext& context, std::shared_ptr<FarewellCardModel> model,
                                   const std::string& name, std::function<void()> onStay, std::function<void()> onSkip) {
    const QColor ink = context.colour(Theme::bubbleInk);
    QColor soft = ink;
    soft.setAlphaF(0.7f);
    auto column = std::make_shared<scene::Stack>(scene::Axis::vertical, 6, Align::start);
    column->add(scene::TextView::make(model->title, context.text(13, FontWeight::semibold, ink)));
    column->add(wrapped(model->caption, context.text(12, FontWeight::regular, soft)));
    auto row = std::make_shared<scene::Stack>(scene::Axis::horizontal, 6, Align::centre);
    // While the question is up, canStay and canSkip are not looked at: the two answers replace
    // both ordinary choices.
    if (model->confirmingSkip) {
        column->add(wrapped(content::L("Skip to the end? {name} will leave right away, for good.", {{"name", name}}),
                            context.text(12, FontWeight::semibold, ink)));
        row->add(PillButton::make(context, content::L("Yes, skip"), PillButton::Kind::secondary, true, std::move(onSkip)));
        // The callback holds its own shared pointer, so the model lives as long as the button can
        // be clicked.
        row->add(PillButton::make(context, content::L("Keep watching"), PillButton::Kind::primary, true,
                                  [model] { model->confirmingSkip = false; }));
    } else {
        if (model->canStay)
            row->add(PillButton::make(context, content::L("Let them stay"), PillButton::Kind::primary, true, std::move(onStay)));
        if (model->canSkip)
            row->add(PillButton::make(context, content::L("Skip to the end…"), PillButton::Kind::quiet, true,
                                      [model] { model->confirmingSkip = true; }));
    }
    // With neither choice on offer the row is empty, and the column ends at the caption.
    if (!row->subviews().empty()) column->add(row);
    // sizeThatFits asks the first subview for its size, so the card has to stay the first one
    // added.
    addSubview(scene::cardParts::smallCard(context, column));
}

} // namespace kobble::stage
