/*
 * Shrinks what the child is offered by the insets and adds them back to the size it answers.
 */
#include "scene/views/kit/Padding.hpp"

#include <algorithm>

namespace kobble::scene {

namespace {
// An open length stays open, and insets larger than the offer leave 0 rather than a negative
// length.
std::optional<double> less(std::optional<double> length, double by) {
    if (!length) return std::nullopt;
    return std::max(0.0, *length - by);
}
} // namespace

Padding::Padding(ViewPtr child, Insets insets) : insets_(insets) { addSubview(std::move(child)); }

QSizeF Padding::sizeThatFits(const Proposal& proposal) const {
    const double h = insets_.leading + insets_.trailing;
    const double v = insets_.top + insets_.bottom;
    const QSizeF inner = subviews().front()->sizeThatFits({less(proposal.width, h), less(proposal.height, v)});
    return {inner.width() + h, inner.height() + v};
}

// The child gets all the room left without being measured again: 100 wide with 10 on both sides
// places it at 10, 80 wide.
void Padding::arrange(QSizeF size) {
    subviews().front()->place({insets_.leading, insets_.top,
                               std::max(0.0, size.width() - insets_.leading - insets_.trailing),
                               std::max(0.0, size.height() - insets_.top - insets_.bottom)});
}

} // namespace kobble::scene
