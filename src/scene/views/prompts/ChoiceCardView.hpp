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

} // namespace kobble::scene
