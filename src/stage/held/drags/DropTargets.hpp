#pragma once

#include "stage/held/drags/DragWatch.hpp"
#include "stage/held/drags/DropTaker.hpp"
#include "scene/views/kit/ViewHost.hpp"
#include "scene/views/menus/DropTargetModel.hpp"
#include "stage/hooks/StageDrops.hpp"
#include "stage/world/StageParts.hpp"

#include <map>
#include <memory>
#include <optional>

namespace kobble::stage {

// While another program drags something a pet can hold, every pet that may take it and is within
// reach of the pointer shows a drop target with "Hold this?" around it (scene::PetDropTargetView). The rings take the drag from the
// desktop (they count as the overlay's clickable areas), light up under it, and the platform hands
// a drop on one to the application for that pet.
class DropTargets final : public StageDrops {
public:
    static constexpr double releaseGrace = 1; // seconds the targets stay after a release without a drop

    struct Options {
        // None: other programs' drags are not watched.
        const DragSource* source = nullptr;
        DragProbing probing = DragProbing::types;
    };

    DropTargets(StageParts parts, Options options);

    // What the pets' targets ask whether a pet may take something now; none lets no pet take
    // anything. It outlives the targets or is taken back first.
    void takeDropsFrom(const DropTaker* taker) { taker_ = taker; }

    void updateDropTargets(QPointF mouse) override;
    void removeDropTargets() override;
    std::vector<const OverlayItem*> dropTargetItems() const override;
    std::optional<core::Uuid> dragOver(DisplayID display, QPointF point) override;
    std::optional<core::Uuid> dropOn(DisplayID display, QPointF point) override;
    void dropHandled() override;

    const DragWatch& watch() const { return watch_; }

private:
    struct Target {
        std::shared_ptr<OverlayItem> item;
        std::shared_ptr<scene::ViewHost> host;
        std::shared_ptr<scene::DropTargetModel> model;
    };

    std::vector<drop_reach::Candidate> candidates() const;
    void place(const core::Uuid& pet, Target& target, const QRectF& rect, DisplayID display);
    Target make(DisplayID display);
    void remove(const core::Uuid& pet);

    StageParts parts_;
    Options options_;
    const DropTaker* taker_ = nullptr;
    DragWatch watch_;
    std::optional<QPointF> leftPress_;
    std::optional<core::Date> releasedAt_;
    std::map<core::Uuid, Target> targets_;
    Later later_{parts_.later()};
};

} // namespace kobble::stage
