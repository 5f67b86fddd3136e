#pragma once

#include "scene/views/controls/ViewContext.hpp"
#include "scene/views/menus/PetMenu.hpp"
#include "stage/held/HeldPosts.hpp"
#include "stage/held/carry/CarryRig.hpp"
#include "stage/held/drags/HeldDragOut.hpp"
#include "stage/hooks/StageHeldItems.hpp"
#include "stage/menus/PlainMenus.hpp"
#include "stage/types/OverlayItem.hpp"
#include "stage/types/PetSize.hpp"
#include "stage/world/StageParts.hpp"

#include <functional>
#include <map>
#include <memory>

namespace kobble::stage {

// The things pets carry for the user: each holding pet gets a carry rig on its sprite (the item's
// picture on its mount, the arms holding it, its name tag) driven every frame by the pet's walk,
// and rocks gently as it walks with the load, slower the heavier it is. A right click on a pet opens its menu, on what it holds that thing's.
class HeldStage final : public StageHeldItems {
public:
    // Without `dragOut` held things are not dragged out of the stage.
    explicit HeldStage(StageParts parts, HeldDragOut* dragOut = nullptr)
        : parts_(std::move(parts)), dragOut_(dragOut) {}

    void setHeld(const core::Uuid& pet, const std::optional<HeldProp>& prop) override;
    void setHeldStrain(const core::Uuid& pet, double strain) override;
    bool isHolding(const core::Uuid& pet) const override { return props_.contains(pet); }
    std::optional<HeldWeight> heldWeight(const core::Uuid& pet) const override;
    void applyHeld(PetActor& actor) override;
    std::string heldTag(const core::Uuid& pet) const override;
    void tickCarry(PetActor& actor, double dt) override;
    void rightClickedPet(PetActor& actor, bool onItem, DisplayID display) override;
    HeldFrames heldPropFrames(const PetActor& actor) const override;
    std::optional<QRectF> heldTagFrame(const PetActor& actor) const override;
    PetActor* heldActor(QPointF point, bool halo) override;
    void updateHeldHover(QPointF pointer) override;
    void removeHeldHover() override;
    void heldItemDragged(const core::Uuid& pet, QPointF start, QPointF now) override;
    bool holdPost(PetActor& actor) override { return posts != nullptr && posts->holdPost(actor); }

    const OverlayItem* heldHoverItem() const { return hover_.get(); }
    bool draggingOut() const { return dragging_.has_value(); }
    // The picture under the pointer while a held thing is dragged out.
    static QImage dragImage(const HeldProp& prop);

    // Opens `menu` beside the pet; false when it could not.
    bool openPetMenu(scene::PetMenu menu, const PetActor& actor);

    // For checking the pet menu by hand and in tests (HeldStageMenuDebug.cpp); no user reaches these.
    // Opens the pet's menu, or without one on stage the menu of the visible pet whose name sorts
    // first; the card's frame on the desktop, none when nothing opened.
    std::optional<QRectF> debugOpenPetMenu(const std::optional<core::Uuid>& pet);
    std::optional<QRectF> debugPetMenuFrame() const;
    // Whether the open card lies wholly on its display, clear of its pet and of the panel; none
    // without a card, its pet or its display.
    std::optional<bool> debugPetMenuFits() const;
    void debugClosePetMenu();

    const HeldProp* prop(const core::Uuid& pet) const;
    const CarryRig* rig(const core::Uuid& pet) const {
        const auto found = rigs_.find(pet);
        return found == rigs_.end() ? nullptr : found->second.get();
    }

    // Uniform draws in [0, 1) for the rigs' sway; the system's random source unless a test sets one.
    std::function<double()> random;
    // Where holding pets wait; without them a holding pet goes on with its usual behaviours.
    HeldPosts* posts = nullptr;
    // While a screen reader listens, a right click shows the menu here instead of as a card;
    // without it, always as a card.
    PlainMenus* plainMenus = nullptr;

private:
    // What a rig reads on this stage: the draws above and the theme. Rigs go before the stage.
    class RigSurroundings final : public CarrySurroundings {
    public:
        explicit RigSurroundings(HeldStage& held) : held_(held) {}
        double draw() override { return held_.random(); }
        bool darkMode() const override { return held_.parts_.darkMode(); }

    private:
        HeldStage& held_;
    };

    struct Motion {
        double lastX = 0;
        double velocity = 0;
        double acceleration = 0;
        double rock = 0;
        bool rocking = false;
    };

    struct HoverWatch {
        core::Uuid pet;
        core::Date since;
        QPointF at;
    };
    void showHover(const PetActor& actor, const HeldProp& prop, QPointF pointer);
    void startDrag(const core::Uuid& pet);

    StageParts parts_;
    HeldDragOut* dragOut_;
    std::shared_ptr<OverlayItem> hover_;
    std::optional<HoverWatch> watch_;
    std::optional<core::Uuid> dragging_;
    std::optional<core::Uuid> menuPet_; // whose menu card opened last
    Later later_{parts_.later()};
    std::map<core::Uuid, HeldProp> props_;
    std::map<core::Uuid, Motion> motion_;
    std::map<core::Uuid, std::unique_ptr<CarryRig>> rigs_;
};

// How far around a held item a press still takes it, by pet size (points).
double heldHalo(PetSize size);

} // namespace kobble::stage
