/*
 * Keeps at most one phone node for each pet, a token for its latest showing, and the single
 * basket. `showPhone` replaces what the pet holds and starts a timer that ends in `stashPhone`,
 * unless a newer showing or an earlier stash has changed the token. `ringPhone` builds on
 * `showPhone`, while `setPhoneJar` works on its own.
 */
#include "stage/cases/phones/StagePhones.hpp"

#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/reports/SpeechReports.hpp"

namespace kobble::stage {

namespace {

using scene::Action;

// Where a pet holds its phone: at size 100, 0.26 ahead and 0.3 up mean 26 and 30 points.
struct Grip {
    double ahead = 0; // × the pet size
    double up = 0;
    double tilt = 0;
};

Grip grip(PhoneMode mode) {
    switch (mode) {
    case PhoneMode::text:
    case PhoneMode::scroll:
        return {0.26, 0.3, 0};
    case PhoneMode::call:
        return {0.3, 0.58, -0.3}; // to the ear
    case PhoneMode::film:
    case PhoneMode::live:
        return {0.36, 0.52, 0};
    }
    return {0.26, 0.3, 0};
}

} // namespace

StagePhones::StagePhones(StageController& stage, StageHooks& hooks, StageClock& clock)
    : stage_(stage), hooks_(hooks), clock_(clock) {}

// Takes the nodes off the stage at once, without a fade. Timers still pending do nothing
// afterwards, because `self_` goes with this object and their weak pointers no longer lock.
StagePhones::~StagePhones() {
    for (const auto& [pet, phone] : phones_) phone->removeFromParent();
    if (jar_) jar_->removeFromParent();
}

// The pointer leads into the map, so it holds only until this pet's phone is replaced or stashed.
const std::shared_ptr<scene::Node>* StagePhones::phone(const core::Uuid& pet) const {
    const auto found = phones_.find(pet);
    return found == phones_.end() ? nullptr : &found->second;
}

void StagePhones::showPhone(PetActor& actor, PhoneMode mode, double seconds) {
    const core::Uuid pet = actor.pet.id;
    tokens_.erase(pet);
    if (const auto held = phones_.find(pet); held != phones_.end()) {
        held->second->removeFromParent();
        phones_.erase(held);
    }
    const bool reduced = stage_.reduceMotion;
    const double size = stage_.pointSize();
    auto node = PhoneArt::phone(size, mode, reduced);
    const Grip hold = grip(mode);
    node->setRotation(hold.tilt);
    node->setZPosition(heldZ);
    node->setAlpha(reduced ? 1 : 0);
    actor.sprite->hold(node, hold.ahead * size, hold.up * size, true);
    if (!reduced) node->run(Action::fadeIn(fade));
    phones_[pet] = node;
    // Tells this showing from later ones. If a 20 second showing is replaced after 5 seconds by
    // another of 20, the first timer finds a different token at 20 and leaves the phone alone; the
    // second puts it away at 25.
    const core::Uuid token = core::Uuid::random();
    tokens_[pet] = token;
    clock_.after(seconds, [weak = std::weak_ptr(self_), pet, token] {
        const auto self = weak.lock();
        if (!self) return;
        const auto latest = (*self)->tokens_.find(pet);
        if (latest != (*self)->tokens_.end() && latest->second == token) (*self)->stashPhone(pet, true);
    });
    hooks_.motion().scheduleWorld(true);
}

void StagePhones::stashPhone(const core::Uuid& pet, bool animated) {
    tokens_.erase(pet);
    const auto held = phones_.find(pet);
    if (held == phones_.end()) return;
    // Keeps the node alive once its map entry is gone. The entry goes before the fade ends, so
    // `phone` reports nothing at once and a new phone can be shown meanwhile.
    const std::shared_ptr<scene::Node> phone = held->second;
    phones_.erase(held);
    if (animated && !stage_.reduceMotion)
        phone->run(Action::sequence({Action::fadeOut(fade), Action::removeFromParent()}));
    else
        phone->removeFromParent();
}

void StagePhones::ringPhone(PetActor& actor) {
    showPhone(actor, PhoneMode::call, ringSeconds);
    stage_.reports.send(report::Sound{audio::SoundEffect::ring});
    if (stage_.reduceMotion) return;
    // Present because `showPhone` has just stored it. The shake swings 0.25 to either side of the
    // call tilt of -0.3, eight times in about 1.1 seconds.
    const auto& phone = phones_.at(actor.pet.id);
    phone->run(Action::repeat(Action::sequence({Action::rotateTo(-0.55, 0.07), Action::rotateTo(-0.05, 0.07)}),
                              ringShakes));
}

void StagePhones::setPhoneJar(bool shown) {
    // An old basket goes even when a new one is wanted, so a repeated call redraws it at the
    // current pet size and place.
    if (jar_) {
        const std::shared_ptr<scene::Node> old = std::move(jar_);
        jar_.reset();
        old->run(Action::sequence({Action::fadeOut(stage_.reduceMotion ? 0 : jarFade), Action::removeFromParent()}));
    }
    if (!shown || stage_.isHidden()) return;
    const PetActor* first = nullptr;
    // The first visible pet decides which display gets the basket; with none, no basket appears.
    for (const auto& [id, actor] : stage_.actors())
        if (!actor->hidden) {
            first = actor.get();
            break;
        }
    if (!first) return;
    const auto floor = stage_.floor(first->display);
    const auto scene = stage_.scene(first->display);
    if (!floor || !scene) return;
    const double size = stage_.pointSize();
    jar_ = PhoneArt::jar(size);
    // At size 100 the centre lies 160 from the floor's left end, and the rim spans 120 to 200.
    jar_->setPosition(stage_.localPoint({floor->minX + 1.6 * size, floor->y}, first->display));
    scene->zida().addChild(jar_);
    if (stage_.reduceMotion) {
        jar_->setAlpha(1);
    } else {
        jar_->setAlpha(0);
        jar_->run(Action::fadeIn(jarFade));
    }
    hooks_.motion().scheduleWorld(true);
}

} // namespace kobble::stage
