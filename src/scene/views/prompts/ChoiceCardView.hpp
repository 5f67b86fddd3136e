#pragma once

#include "scene/views/controls/ViewContext.hpp"
#include "scene/views/kit/View.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kobble::scene {

// A small card offering a row of answers beside a pet; it reports the id of the answer pressed.
// Buttons are told apart by position, so two answers may share an id or a label.
class ChoiceCardView : public View {
public:
    struct Choice {
        std::string id;
        std::string label;
    };

    ChoiceCardView(const ViewContext& context, std::optional<std::string> title, std::vector<Choice> choices,
                   std::function<void(const std::string&)> onChoice);
    static std::shared_ptr<ChoiceCardView> make(const ViewContext& context, std::optional<std::string> title,
                                                std::vector<Choice> choices,
                                                std::function<void(const std::string&)> onChoice) {
        return std::make_shared<ChoiceCardView>(context, std::move(title), std::move(choices), std::move(onChoice));
    }

    QSizeF sizeThatFits(const Proposal&) const override { return subviews().front()->sizeThatFits({}); }
};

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
