#pragma once

#include "render/theme/PillButtonStyle.hpp"
#include "scene/views/controls/ViewContext.hpp"
#include "scene/views/kit/Layered.hpp"

#include <functional>
#include <string>

namespace kobble::scene {

// The application's pill button drawn on the overlay, from the shared pill style. The overlay has
// no press-and-hold: a press is reported at once, so the pill keeps its resting look.
class PillButton : public Layered {
public:
    using Kind = render::PillButtonStyle::Kind;

    PillButton(const ViewContext& context, const std::string& label, Kind kind, bool compact,
               std::function<void()> onPress);
    static std::shared_ptr<PillButton> make(const ViewContext& context, const std::string& label, Kind kind,
                                            bool compact, std::function<void()> onPress) {
        return std::make_shared<PillButton>(context, label, kind, compact, std::move(onPress));
    }

    Kind kind() const { return style_.kind; }
    bool compact() const { return style_.compact; }
    const std::string& label() const { return label_; }
    // A regular pill may be squeezed (its label is cut); a compact one keeps its full width.
    bool flexible(Axis axis) const override { return axis == Axis::horizontal && !style_.keepsFullWidth(); }

private:
    std::string label_;
    render::PillButtonStyle style_;
};

} // namespace kobble::scene
