#pragma once

#include "scene/views/controls/ViewContext.hpp"
#include "scene/views/kit/View.hpp"
#include "stage/speech/OverlayViews.hpp"

#include <string>

namespace kobble::stage {

// A view hosted for the overlay, laid out at the size it wants.
OverlayView hostedView(scene::ViewPtr view);

// Bubbles and hints drawn as the scene's overlay views, in the theme of `context`.
class SceneOverlayViews final : public OverlayViews {
public:
    // `petLanguage`: the language the pets speak, which decides the text's direction.
    SceneOverlayViews(scene::ViewContext context, std::string petLanguage)
        : context_(context), petLanguage_(std::move(petLanguage)) {}

    OverlayView bubble(const std::string& text, BubbleTail tail, double loudness, bool animated) override;
    OverlayView hint(const std::string& text) override;

private:
    scene::ViewContext context_;
    std::string petLanguage_;
};

} // namespace kobble::stage
