#pragma once

#include "scene/views/controls/ViewContext.hpp"
#include "scene/views/menus/PetMenuModel.hpp"
#include "stage/hooks/StageMenus.hpp"
#include "stage/world/StageParts.hpp"

#include <memory>
#include <optional>
#include <string>

namespace kobble::stage {

// The menu card drawn in a display's overlay beside what was right-clicked; at most one on the
// whole stage. Main thread only; a row chosen after the cards are gone does nothing.
class MenuCards final : public StageMenus {
public:
    explicit MenuCards(StageParts parts) : parts_(std::move(parts)) {}
    MenuCards(const MenuCards&) = delete;
    MenuCards& operator=(const MenuCards&) = delete;

    bool rightClicked(const std::string& owner) override;
    bool openMenu(scene::PetMenu menu, MenuRequest request) override;
    void closeMenu(PetMenuRules::Dismissal reason) override;
    void updateMenu(QPointF pointer) override;
    const OverlayItem* menuItem() const override { return open_ ? open_->item.get() : nullptr; }

    // The side the open card took, and what it shows.
    std::optional<PetMenuSide> side() const { return open_ ? std::optional(open_->side) : std::nullopt; }
    const scene::PetMenuModel* model() const { return open_ ? open_->model.get() : nullptr; }

    // A right click this soon after a click outside closed the owner's card is that same click.
    static constexpr double reopenGuard = 0.3;

private:
    struct Open {
        std::shared_ptr<OverlayItem> item;
        std::string owner;
        std::shared_ptr<scene::PetMenuModel> model;
        PetMenuSide side = PetMenuSide::right;
        MenuRequest request;
        core::Date lastHover;
        unsigned buttons = 0;
    };
    struct Closed {
        std::string owner;
        core::Date at;
        bool byClick = false;
    };

    void choose(const scene::PetMenuItem& item);

    StageParts parts_;
    std::optional<Open> open_;
    std::optional<Closed> lastClose_;
    Later later_{parts_.later()};
};

} // namespace kobble::stage
