#pragma once

#include "scene/graph/Node.hpp"
#include "stage/speech/BubbleLayout.hpp"

#include <QSizeF>
#include <memory>
#include <string>

namespace kobble::stage {

// A drawn overlay view: its node, placed by its top-left corner, and the size it takes.
struct OverlayView {
    std::shared_ptr<scene::Node> node;
    QSizeF size;
};

// Draws the views the stage floats over pets.
class OverlayViews {
public:
    virtual ~OverlayViews() = default;
    // `animated` false draws a still bubble (reduce motion).
    virtual OverlayView bubble(const std::string& text, BubbleTail tail, double loudness, bool animated) = 0;
    virtual OverlayView hint(const std::string& text) = 0;
};

} // namespace kobble::stage
