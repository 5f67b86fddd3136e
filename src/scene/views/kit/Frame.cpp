/*
 * Sizes a frame around one child and aligns the child in it. Measuring and arranging both pass the
 * width through childWidth, so the child is placed under the same width rules it was measured
 * with.
 */
#include "scene/views/kit/Frame.hpp"

#include <algorithm>

namespace kobble::scene {

Frame::Frame(ViewPtr child, Sizing sizing) : sizing_(sizing) { addSubview(std::move(child)); }

// A fixed width beats the limit, and the limit beats the offer. No value means that the child may
// take its ideal width.
std::optional<double> Frame::childWidth(std::optional<double> width) const {
    if (sizing_.width) return sizing_.width;
    if (!sizing_.maxWidth) return width;
    if (width) return std::min(*width, *sizing_.maxWidth);
    // Ideal width, unless that is past the limit: then the child wraps within it.
    const double ideal = subviews().front()->sizeThatFits({}).width();
    return ideal > *sizing_.maxWidth ? sizing_.maxWidth : std::nullopt;
}

QSizeF Frame::sizeThatFits(const Proposal& proposal) const {
    const auto offered = childWidth(proposal.width);
    const QSizeF child = subviews().front()->sizeThatFits({offered, sizing_.height ? sizing_.height : proposal.height});
    double width = sizing_.width.value_or(child.width());
    if (sizing_.fillWidth && proposal.width) width = *proposal.width;
    // The limit comes last, so it also caps a fixed or filled width: 300 offered with a limit of
    // 200 gives 200.
    if (sizing_.maxWidth) width = std::min(width, *sizing_.maxWidth);
    // The minimum height counts only when no height is fixed.
    double height = sizing_.height.value_or(std::max(child.height(), sizing_.minHeight));
    // Filling only ever grows the frame; a child taller than the offer keeps its height.
    if (sizing_.fillHeight && proposal.height) height = std::max(height, *proposal.height);
    return {width, height};
}

void Frame::arrange(QSizeF size) {
    // The child is measured again for the final size and keeps the size it answers, rather than
    // being stretched to the frame.
    const QSizeF child =
        subviews().front()->sizeThatFits({childWidth(size.width()), sizing_.height ? sizing_.height : size.height()});
    subviews().front()->place({aligned(sizing_.horizontal, size.width(), child.width()),
                               aligned(sizing_.vertical, size.height(), child.height()), child.width(),
                               child.height()});
}

} // namespace kobble::scene
