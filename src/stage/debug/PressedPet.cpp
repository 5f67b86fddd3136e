#include "stage/debug/PressedPet.hpp"

#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/debug/DesktopFrame.hpp"

#include <cmath>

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
    // A pointer sits on whole pixels, and the stage reads it back through its own points: the
    // point and those a little around it must all land on the pet, or a press aimed there can
    // land on the pet beside it.
    constexpr double slack = 2;
    const auto landsOn = [&](QPointF point) {
        for (const QPointF off :
             {QPointF(0, 0), QPointF(-slack, 0), QPointF(slack, 0), QPointF(0, -slack), QPointF(0, slack)})
            if (petPressedAt(stage, point + off) != &pet) return false;
        return true;
    };
    constexpr int steps = 6;
    for (int row = 1; row < steps; ++row)
        for (int column = 1; column < steps; ++column) {
            const QPointF point(std::round(frame->left() + frame->width() * column / steps),
                                std::round(frame->top() + frame->height() * row / steps));
            if (landsOn(point)) return point;
        }
    return std::nullopt;
}

bool underThePointer(const StageController& stage, const PetActor& pet) {
    return petPressedAt(stage, stage.space().toDesktop(stage.pointer())) == &pet;
}

} // namespace kobble::stage
