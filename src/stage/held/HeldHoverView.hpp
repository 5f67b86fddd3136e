#pragma once

#include "scene/views/controls/ViewContext.hpp"
#include "scene/views/kit/Layered.hpp"

#include <memory>
#include <string>

namespace kobble::stage {

// The small card beside the pointer resting on a held thing: its name, and its detail line when
// it has one.
class HeldHoverView : public scene::Layered {
public:
    static constexpr double widest = 260;
    HeldHoverView(const scene::ViewContext& context, const std::string& name, const std::string& detail);
    static std::shared_ptr<HeldHoverView> make(const scene::ViewContext& context, const std::string& name,
                                               const std::string& detail) {
        return std::make_shared<HeldHoverView>(context, name, detail);
    }
    QSizeF sizeThatFits(const scene::Proposal&) const override { return Layered::sizeThatFits({}); }
};

} // namespace kobble::stage
