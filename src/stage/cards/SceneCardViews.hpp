#pragma once

#include "scene/views/controls/ViewContext.hpp"
#include "stage/cards/CardViews.hpp"

#include <string>

namespace kobble::stage {

// Cards and peek bubbles drawn as the scene's overlay views, in the theme of `context`.
class SceneCardViews final : public CardViews {
public:
    SceneCardViews(scene::ViewContext context, std::string petLanguage)
        : context_(context), petLanguage_(std::move(petLanguage)) {}

    OverlayView card(const scene::DesktopCardModel& model, OnAction onAction, OnClose onClose) override;
    OverlayView peekBubble(const std::string& text) override;
    OverlayView choiceCard(const std::optional<std::string>& title, const std::vector<Choice>& choices,
                           OnAction onChoice) override;

private:
    scene::ViewContext context_;
    std::string petLanguage_;
};

} // namespace kobble::stage
