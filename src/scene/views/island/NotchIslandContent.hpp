#pragma once

#include "scene/views/controls/ViewContext.hpp"
#include "scene/views/island/NotchIslandModel.hpp"
#include "scene/views/kit/View.hpp"

namespace kobble::scene {

// The expanded island's body: the title and, under it, the detail, each on one line. As wide as
// the text plus 20 points each side, but 240 to 380 points; the driver measures it for the
// island's size.
class NotchIslandContent : public View {
public:
    static constexpr double minWidth = 240;
    static constexpr double maxWidth = 380;

    NotchIslandContent(const ViewContext& context, const NotchIslandModel& model);
    static std::shared_ptr<NotchIslandContent> make(const ViewContext& context, const NotchIslandModel& model) {
        return std::make_shared<NotchIslandContent>(context, model);
    }

    QSizeF sizeThatFits(const Proposal&) const override { return subviews().front()->sizeThatFits({}); }
};

} // namespace kobble::scene
