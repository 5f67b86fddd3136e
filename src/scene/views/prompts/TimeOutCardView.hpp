#pragma once

#include "scene/views/controls/ViewContext.hpp"
#include "scene/views/kit/View.hpp"

#include <functional>
#include <string>

namespace kobble::scene {

// The card beside a pet in a time-out: a title, a detail line and one button to let it out.
class TimeOutCardView : public View {
public:
    TimeOutCardView(const ViewContext& context, const std::string& title, const std::string& detail,
                    const std::string& button, std::function<void()> onLetOut);
    static std::shared_ptr<TimeOutCardView> make(const ViewContext& context, const std::string& title,
                                                 const std::string& detail, const std::string& button,
                                                 std::function<void()> onLetOut) {
        return std::make_shared<TimeOutCardView>(context, title, detail, button, std::move(onLetOut));
    }

    QSizeF sizeThatFits(const Proposal&) const override { return subviews().front()->sizeThatFits({}); }
};

} // namespace kobble::scene
