/*
 * Puts up a card of choices above a pet and sends the answer as a report, walks a pet to a spot
 * where it becomes boxed, and gathers the visible pets around one that has come home. Between
 * calls it holds at most one card and one waiting box, which placeWaitingBox tries again. Buttons,
 * timers and walks finish after the call that set them up, so they hold a weak pointer to this
 * object, and the walks look their pet up again by id on arrival.
 */
#include "stage/cards/MomentCards.hpp"

#include "scene/effects/Effects.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/reports/SceneReports.hpp"

namespace kobble::stage {

void MomentCards::showMoment(const brain::MemoryMoment& moment, const core::Uuid& pet,
                             const std::optional<std::string>& title,
                             const std::vector<std::pair<brain::MemoryMomentChoice, std::string>>& choices) {
    // The pet is looked up before the old card closes, so a moment for a pet that is not on the
    // stage leaves the present card up.
    const PetActor* actor = stage_.actor(pet);
    if (!actor) return;
    closeMomentCard();
    std::vector<CardViews::Choice> buttons;
    for (const auto& [choice, label] : choices)
        buttons.push_back({std::string(core::enumId(choice)), label});
    std::weak_ptr<MomentCards*> weak = self_;
    const OverlayView view = views_.choiceCard(title, buttons, [weak, moment](const std::string& id) {
        const auto self = weak.lock();
        const auto choice = core::enumFromId<brain::MemoryMomentChoice>(id);
        if (!self || !choice) return; // an unknown answer leaves the card up
        (*self)->stage_.reports.send(report::MomentChoice{moment, *choice});
        (*self)->closeMomentCard();
    });
    auto item = std::make_shared<OverlayItem>(view.node, true, pet, clock_.now().adding(cardSeconds), actor->display);
    item->setSize(view.size);
    if (const auto scene = stage_.scene(actor->display)) scene->overlay().addChild(item->hosting);
    momentCard_ = item;
    speech_.positionAbove(*item, *actor, aboveHead);
    // An older card's timer finds another card and leaves it alone.
    clock_.after(cardSeconds, [weak, card = std::weak_ptr<OverlayItem>(item)] {
        const auto self = weak.lock();
        const auto shown = card.lock();
        // With cards shown at 0 s and 10 s, the first timer runs at 30 s and closes nothing; the
        // second closes its own card at 40 s.
        if (self && shown && (*self)->momentCard_ == shown) (*self)->closeMomentCard();
    });
}

void MomentCards::closeMomentCard() {
    if (!momentCard_) return;
    momentCard_->hosting->removeFromParent();
    momentCard_.reset();
}

void MomentCards::followPet() {
    if (!momentCard_ || !momentCard_->anchorPet) return;
    if (const PetActor* actor = stage_.actor(*momentCard_->anchorPet))
        speech_.positionAbove(*momentCard_, *actor, aboveHead);
}

void MomentCards::showBox(const StagePet& pet) {
    if (!stage_.actor(pet.id)) stage_.add(pet);
    PetActor* actor = stage_.actor(pet.id);
    if (!actor || stage_.displays().empty()) return;
    const DisplayInfo& first = stage_.displays().front();
    const auto floor = stage_.floor(first.id);
    if (!floor) {
        waitingBox_ = pet;
        return;
    }
    waitingBox_.reset();
    actor->boxName = pet.name;
    actor->sprite->setBoxName(pet.name);
    std::weak_ptr<MomentCards*> weak = self_;
    // The target is a global x: a first display that starts at -1920 puts the box at -1830. The
    // pet becomes boxed only on arrival.
    world_.go(*actor, *floor, first.frame.x() + boxX, std::nullopt, [weak, id = pet.id] {
        const auto self = weak.lock();
        PetActor* boxed = self ? (*self)->stage_.actor(id) : nullptr;
        if (!boxed) return;
        MomentCards& cards = **self;
        boxed->mode = mode::Boxed{};
        boxed->setPose(core::Pose::box, cards.clock_.now());
        if (const auto scene = cards.stage_.scene(boxed->display))
            scene::Effects::puff(cards.stage_.localPoint(boxed->position, boxed->display), scene->effects(),
                                 1.5 * cards.stage_.pointSize(), "#D9A86C");
    });
}

void MomentCards::placeWaitingBox() {
    // The slot is emptied first and the pet held in a local, because showBox clears the slot, or
    // fills it again while the floor is still unknown.
    if (const auto waiting = std::exchange(waitingBox_, std::nullopt)) showBox(*waiting);
}

void MomentCards::removeBox(const core::Uuid& pet) {
    if (waitingBox_ && waitingBox_->id == pet) waitingBox_.reset();
    PetActor* actor = stage_.actor(pet);
    if (!actor || !std::holds_alternative<mode::Boxed>(actor->mode)) return;
    actor->boxName.reset();
    actor->sprite->setBoxName(std::nullopt);
    actor->mode = mode::Sitting{clock_.now().adding(3)};
    actor->setPose(core::Pose::clap, clock_.now());
}

void MomentCards::welcomeHome(const core::Uuid& pet) {
    PetActor* home = stage_.actor(pet);
    if (!home) return;
    // Without a surface under the pet nobody walks over, but the confetti still comes.
    if (const auto surface = stage_.surface(*home)) {
        for (const auto& [id, actor] : stage_.actors()) {
            if (id == pet || actor->hidden) continue;
            // Each guest draws its own place, so they do not pile up: around a pet at 600 they
            // stand between 460 and 740.
            const double x = home->position.x() + random_.uniform(-welcomeSpread, welcomeSpread);
            world_.go(*actor, *surface, x, std::nullopt, [weak = std::weak_ptr<MomentCards*>(self_), id] {
                const auto self = weak.lock();
                if (PetActor* arrived = self ? (*self)->stage_.actor(id) : nullptr)
                    arrived->setPose(core::Pose::clap, (*self)->clock_.now());
            });
        }
    }
    hooks_.bubbles().effect(pet, brain::StageEffect::confetti);
}

} // namespace kobble::stage
