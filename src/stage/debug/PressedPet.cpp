#include "stage/debug/PressedPet.hpp"

#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/debug/DesktopFrame.hpp"

namespace kobble::stage {

const PetActor* petPressedAt(const StageController& stage, QPointF point) {
    const PetActor* top = nullptr;
    for (const auto& [id, actor] : stage.actors()) {
        if (actor->hidden || actor->isOutsider) continue;
        const auto frame = frameOnDesktop(stage, actor->display, actor->sprite->hitRect());
        if (!frame || !frame->contains(point)) continue;
        if (!top || actor->sprite->zPosition() > top->sprite->zPosition()) top = actor.get();
    }
    return top;
}

std::optional<QPointF> uncoveredPoint(const StageController& stage, const PetActor& pet) {
    const auto frame = frameOnDesktop(stage, pet.display, pet.sprite->hitRect());
    if (!frame) return std::nullopt;
    constexpr int steps = 6;
    for (int row = 1; row < steps; ++row)
        for (int column = 1; column < steps; ++column) {
            const QPointF point(frame->left() + frame->width() * column / steps, frame->top() + frame->height() * row / steps);
            if (petPressedAt(stage, point) == &pet) return point;
        }
    return std::nullopt;
}

bool underThePointer(const StageController& stage, const PetActor& pet) {
    return petPressedAt(stage, stage.space().toDesktop(stage.pointer())) == &pet;
}

} // namespace kobble::stage
