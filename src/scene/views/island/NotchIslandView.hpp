#pragma once

#include "scene/views/controls/ViewContext.hpp"
#include "scene/views/island/NotchIslandModel.hpp"
#include "scene/views/kit/View.hpp"

#include <QPainterPath>

namespace kobble::scene {

// The expanded island on its own, as a card hanging from the top edge: the body on black with
// square top corners and round bottom ones, at least as wide as the notch plus 36 points.
class NotchIslandView : public View {
public:
    NotchIslandView(const ViewContext& context, const NotchIslandModel& model, double notchWidth);
    static std::shared_ptr<NotchIslandView> make(const ViewContext& context, const NotchIslandModel& model,
                                                 double notchWidth) {
        return std::make_shared<NotchIslandView>(context, model, notchWidth);
    }

    // A rectangle of `size` whose bottom corners round by `radius`.
    static QPainterPath hangingCard(QSizeF size, double radius);

    QSizeF sizeThatFits(const Proposal&) const override { return subviews().front()->sizeThatFits({}); }
};

} // namespace kobble::scene
