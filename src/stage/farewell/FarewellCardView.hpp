#pragma once

#include "scene/views/controls/ViewContext.hpp"
#include "scene/views/kit/View.hpp"
#include "stage/farewell/FarewellCardModel.hpp"

#include <functional>
#include <memory>
#include <string>

namespace kobble::stage {

// The card over a leaving pet: the title, the caption of the moment, and the user's choices as the
// model has them. "Skip to the end…" and "Keep watching" change only the model; the scene draws
// the card again when its model changed.
class FarewellCardView : public scene::View {
public:
    // Text wraps within this many points; the card grows taller, never wider.
    static constexpr double textWidth = 260;

    FarewellCardView(const scene::ViewContext& context, std::shared_ptr<FarewellCardModel> model, const std::string& name,
                     std::function<void()> onStay, std::function<void()> onSkip);
    static std::shared_ptr<FarewellCardView> make(const scene::ViewContext& context, std::shared_ptr<FarewellCardModel> model,
                                                  const std::string& name, std::function<void()> onStay,
                                                  std::function<void()> onSkip) {
        return std::make_shared<FarewellCardView>(context, std::move(model), name, std::move(onStay), std::move(onSkip));
    }

    QSizeF sizeThatFits(const scene::Proposal&) const override { return subviews().front()->sizeThatFits({}); }

};

} // namespace kobble::stage
