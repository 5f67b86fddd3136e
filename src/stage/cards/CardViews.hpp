#pragma once

#include "scene/views/cards/DesktopCardModel.hpp"
#include "stage/speech/OverlayViews.hpp"

#include <functional>
#include <optional>
#include <vector>
#include <string>

namespace kobble::stage {

// Draws the helper card, the free-standing bubble of a peeking pet and the moment card's answers.
class CardViews {
public:
    using OnAction = std::function<void(const std::string&)>;
    using OnClose = std::function<void()>;

    virtual ~CardViews() = default;
    virtual OverlayView card(const scene::DesktopCardModel& model, OnAction onAction, OnClose onClose) = 0;
    virtual OverlayView peekBubble(const std::string& text) = 0;
    struct Choice {
        std::string id;
        std::string label;
    };
    virtual OverlayView choiceCard(const std::optional<std::string>& title, const std::vector<Choice>& choices,
                                   OnAction onChoice) = 0;
};

} // namespace kobble::stage
