#pragma once

#include "scene/views/controls/ViewContext.hpp"
#include "scene/views/menus/PetMenu.hpp"
#include "scene/views/menus/PetMenuModel.hpp"
#include "scene/views/kit/Transformed.hpp"

#include <map>
#include <memory>

namespace kobble::scene {

// The drawn pet menu beside a pet: the pet's name, then its sections of rows apart by dividers.
// The stage moves `model.hovered` with the pointer; the card reports its rows' frames back into
// the model and calls `onChoose` when a row is pressed. Animated, it opens from 94 % at its
// leading edge.
class PetMenuCardView : public View {
public:
    static constexpr double width = 248;

    PetMenuCardView(const ViewContext& context, PetMenu menu, std::shared_ptr<PetMenuModel> model, bool animated,
                    std::function<void(const PetMenuItem&)> onChoose);
    ~PetMenuCardView() override;
    static std::shared_ptr<PetMenuCardView> make(const ViewContext& context, PetMenu menu,
                                                 std::shared_ptr<PetMenuModel> model, bool animated,
                                                 std::function<void(const PetMenuItem&)> onChoose) {
        return std::make_shared<PetMenuCardView>(context, std::move(menu), std::move(model), animated,
                                                 std::move(onChoose));
    }

    // The row the pointer holds down, drawn pressed (over any hover).
    void setPressed(std::optional<std::string> id);

    const PetMenu& menu() const { return menu_; }
    const std::string& accessibilityLabel() const { return menu_.petName; }
    // Rows by id, and the dividers between sections.
    const std::map<std::string, ViewPtr>& rows() const { return rows_; }
    std::size_t dividerCount() const { return dividers_; }
    const Transformed& appearance() const { return *appearance_; }

    QSizeF sizeThatFits(const Proposal&) const override { return subviews().front()->sizeThatFits({}); }

protected:
    void arrange(QSizeF size) override;

private:
    void restyle();

    PetMenu menu_;
    std::shared_ptr<PetMenuModel> model_;
    int observer_;
    std::optional<std::string> pressed_;
    std::shared_ptr<Transformed> appearance_;
    std::map<std::string, ViewPtr> rows_;
    std::map<std::string, std::shared_ptr<View>> highlights_;
    std::size_t dividers_ = 0;
    QColor pressedFill_, pressedBorder_, hoverFill_, hoverBorder_;
};

} // namespace kobble::scene
