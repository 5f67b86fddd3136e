#pragma once

#include "scene/views/controls/ViewContext.hpp"
#include "scene/views/kit/View.hpp"

#include <QPainterPath>

namespace kobble::scene {

// The label over a rare visitor: a gold "RARE" tag, a gold ring showing the share of the visitor's
// time left (from the top, clockwise), and "Catch it before it leaves".
class RareBadgeView : public View {
public:
    RareBadgeView(const ViewContext& context, double progress);
    static std::shared_ptr<RareBadgeView> make(const ViewContext& context, double progress) {
        return std::make_shared<RareBadgeView>(context, progress);
    }

    QSizeF sizeThatFits(const Proposal&) const override { return subviews().front()->sizeThatFits({}); }

    // The ring's line for `progress` in a 20-point frame: none at 0 or below, closed at 1 or above.
    static QPainterPath ring(double progress, QSizeF size);
};

} // namespace kobble::scene
