/*
 * Stacks layers around one content view. The layers behind and over it are kept in separate lists,
 * and rebuild merges them into the single back-to-front order that arranging and the subview list
 * use.
 */
#include "scene/views/kit/Layered.hpp"

namespace kobble::scene {

Layered::Layered(ViewPtr content) : content_(std::move(content)) { rebuild(); }

Layered& Layered::behind(Layer layer) {
    // Going in at the front puts the newest layer furthest back.
    behind_.insert(behind_.begin(), std::move(layer));
    rebuild();
    return *this;
}

Layered& Layered::over(Layer layer) {
    over_.push_back(std::move(layer));
    rebuild();
    return *this;
}

// Has to follow every change to the two lists: arrange walks order_ alone, so a layer missing from
// it would not be placed.
void Layered::rebuild() {
    removeAllChildren();
    order_ = behind_;
    order_.push_back({content_});
    order_.insert(order_.end(), over_.begin(), over_.end());
    // The subview list mirrors the drawing order, so presses find the topmost layer.
    clearSubviews();
    for (const auto& layer : order_) addSubview(layer.view);
}

QSizeF Layered::sizeThatFits(const Proposal& proposal) const { return content_->sizeThatFits(proposal); }

void Layered::arrange(QSizeF size) {
    for (const auto& layer : order_) {
        if (layer.fill) {
            layer.view->place({{0, 0}, size});
            continue;
        }
        // Measured without a proposal, so a badge may be larger than the content and stand out
        // past its edges.
        const QSizeF ideal = layer.view->sizeThatFits({});
        layer.view->place({aligned(layer.horizontal, size.width(), ideal.width()),
                           aligned(layer.vertical, size.height(), ideal.height()), ideal.width(), ideal.height()});
    }
}

} // namespace kobble::scene
