#pragma once

#include "scene/views/controls/ViewContext.hpp"
#include "stage/replay/ToastViews.hpp"

namespace kobble::stage {

// The moment toast drawn as the scene's overlay view, in the theme of `context`: a film glyph,
// the title over one line of explanation, "Save this moment" and a close button on a white card.
class SceneToastViews final : public ToastViews {
public:
    explicit SceneToastViews(scene::ViewContext context) : context_(context) {}

    OverlayView toast(const std::string& title, std::function<void()> onSave,
                      std::function<void()> onDismiss) override;

private:
    scene::ViewContext context_;
};

} // namespace kobble::stage
