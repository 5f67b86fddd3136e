#pragma once

#include "scene/views/controls/ViewContext.hpp"
#include "scene/views/menus/DropTargetModel.hpp"
#include "scene/views/kit/View.hpp"

#include <memory>
#include <string>

namespace kobble::scene {

// What a drop panel over a pet shows while something is dragged across the desktop: a question
// in a pill over a rounded target that lights up while the drag is over it. Fills its panel.
class PetDropTargetView : public View {
public:
    PetDropTargetView(const ViewContext& context, std::shared_ptr<DropTargetModel> model, std::string label);
    ~PetDropTargetView() override;
    static std::shared_ptr<PetDropTargetView> make(const ViewContext& context, std::shared_ptr<DropTargetModel> model,
                                                   std::string label) {
        return std::make_shared<PetDropTargetView>(context, std::move(model), std::move(label));
    }

    // Read as one element: the label alone.
    const std::string& accessibilityLabel() const { return label_; }
    // The target's outline as drawn now.
    struct Outline {
        QColor colour;
        double width;
        bool dashed;
        QColor fill;
    };
    Outline outline() const;
    QColor pillFill() const;

    QSizeF sizeThatFits(const Proposal& p) const override { return {p.width.value_or(120), p.height.value_or(140)}; }
    bool flexible(Axis) const override { return true; }

private:
    void rebuild();

    ViewContext context_;
    std::shared_ptr<DropTargetModel> model_;
    std::string label_;
    int observer_;
};

} // namespace kobble::scene
