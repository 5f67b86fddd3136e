#pragma once

#include "scene/views/controls/ViewContext.hpp"
#include "scene/views/kit/Layered.hpp"

#include <functional>
#include <string>

namespace kobble::scene {

// The application's capsule button as drawn on the overlay: a filled call to action, a white
// button, a white button with a dark outline, or a quiet grey one, in a regular or compact size.
class PillButton : public Layered {
public:
    enum class Kind { primary, secondary, outlined, quiet };

    PillButton(const ViewContext& context, const std::string& label, Kind kind, bool compact,
               std::function<void()> onPress);
    static std::shared_ptr<PillButton> make(const ViewContext& context, const std::string& label, Kind kind,
                                            bool compact, std::function<void()> onPress) {
        return std::make_shared<PillButton>(context, label, kind, compact, std::move(onPress));
    }

    Kind kind() const { return kind_; }
    bool compact() const { return compact_; }
    const std::string& label() const { return label_; }
    // A regular pill may be squeezed (its label is cut); a compact one keeps its full width.
    bool flexible(Axis axis) const override { return axis == Axis::horizontal && !compact_; }

private:
    std::string label_;
    Kind kind_;
    bool compact_;
};

} // namespace kobble::scene
