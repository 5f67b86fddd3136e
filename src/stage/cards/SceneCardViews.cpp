/*
 * Builds the scene's views for desktop cards, peek bubbles and choice cards, and wraps each with
 * hostedView into the OverlayView that callers place on a layer. The callbacks move into the view,
 * so nothing about a card is kept here.
 */
#include "stage/cards/SceneCardViews.hpp"

#include "scene/views/cards/DesktopCardView.hpp"
#include "scene/views/prompts/ChoiceCardView.hpp"
#include "stage/speech/SceneOverlayViews.hpp"
#include "scene/views/speech/SpeechBubbleView.hpp"

namespace kobble::stage {

OverlayView SceneCardViews::card(const scene::DesktopCardModel& model, OnAction onAction, OnClose onClose) {
    return hostedView(scene::DesktopCardView::make(context_, model, std::move(onAction), std::move(onClose)));
}

OverlayView SceneCardViews::peekBubble(const std::string& text) {
    return hostedView(scene::SpeechBubbleView::make(context_, text, scene::SpeechBubbleView::Tail::down, 0,
                                                        true, petLanguage_));
}

OverlayView SceneCardViews::choiceCard(const std::optional<std::string>& title, const std::vector<Choice>& choices,
                                       OnAction onChoice) {
    // The interface and the scene each have their own Choice type, so the buttons are copied over
    // one by one, in the caller's order.
    std::vector<scene::ChoiceCardView::Choice> buttons;
    for (const Choice& choice : choices)
        buttons.push_back({choice.id, choice.label});
    return hostedView(scene::ChoiceCardView::make(context_, title, std::move(buttons), std::move(onChoice)));
}

} // namespace kobble::stage
