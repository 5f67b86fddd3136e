#pragma once

#include "scene/views/kit/View.hpp"

namespace kobble::scene {

// `view`'s frame in the points of its ancestor `within`, moved by every view between them (turns
// and scales between them are not applied).
inline QRectF frameIn(const View& view, const Node* within) {
    QRectF frame = view.frame();
    for (const Node* node = view.parent(); node != nullptr && node != within; node = node->parent())
        frame.translate(node->position());
    return frame;
}

} // namespace kobble::scene
