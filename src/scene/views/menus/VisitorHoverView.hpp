#pragma once

#include "scene/views/controls/ViewContext.hpp"
#include "scene/views/kit/Transformed.hpp"
#include "scene/views/kit/View.hpp"
#include "scene/views/menus/PetMenuItem.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kobble::scene {

class TextView;

// The card beside a visiting pet the pointer rests on: its round badge, its name and where it
// comes from, a rule, the facts, and a row of capsule buttons for its actions. Every text is
// shown as plain text; the name keeps to one line and the origin to two. Animated, it fades in.
class VisitorHoverView : public View {
public:
    static constexpr double width = 252;

    struct Badge {
        std::string letter;
        std::string fill; // "#RRGGBB"
        std::string ink;  // "#RRGGBB"
    };
    struct Fact {
        std::string symbol;
        std::string text;
    };
    struct Content {
        std::string name;
        std::string origin;
        Badge badge;
        std::vector<Fact> facts;
        std::vector<PetMenuItem> actions;
        std::string spoken; // the whole card as one sentence, for screen readers
    };

    VisitorHoverView(const ViewContext& context, Content content, bool animated,
                     std::function<void(const PetMenuItem&)> onChoose);
    static std::shared_ptr<VisitorHoverView> make(const ViewContext& context, Content content, bool animated,
                                                  std::function<void(const PetMenuItem&)> onChoose) {
        return std::make_shared<VisitorHoverView>(context, std::move(content), animated, std::move(onChoose));
    }

    const Content& content() const { return content_; }
    const std::string& accessibilityLabel() const { return content_.spoken; }
    const TextView& name() const { return *name_; }
    const TextView& origin() const { return *origin_; }
    // The action buttons by id.
    const std::map<std::string, ViewPtr>& buttons() const { return buttons_; }
    const Transformed& appearance() const { return *appearance_; }

    QSizeF sizeThatFits(const Proposal&) const override { return subviews().front()->sizeThatFits({}); }

private:
    Content content_;
    std::shared_ptr<TextView> name_, origin_;
    std::map<std::string, ViewPtr> buttons_;
    std::shared_ptr<Transformed> appearance_;
};

} // namespace kobble::scene
