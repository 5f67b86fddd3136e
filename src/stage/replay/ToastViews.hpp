#pragma once

#include "stage/speech/OverlayViews.hpp"

#include <functional>
#include <string>

namespace kobble::stage {

// Draws the toast that offers a moment for saving.
class ToastViews {
public:
    virtual ~ToastViews() = default;
    virtual OverlayView toast(const std::string& title, std::function<void()> onSave,
                              std::function<void()> onDismiss) = 0;
};

} // namespace kobble::stage
