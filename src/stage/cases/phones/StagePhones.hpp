#pragma once

#include "core/Uuid.hpp"
#include "stage/cases/phones/PhoneArt.hpp"
#include "stage/desktop/StageClock.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace kobble::scene {
class Node;
}

namespace kobble::stage {

class PetActor;
class StageController;
class StageHooks;

// The phones in the pets' paws: shown for a while in a mode, put away when that while is over or
// a scene asks, rung when a call comes, and the basket they lie in while the user focuses. A pet
// holds one phone at most; only the latest showing's timer puts it away. Main thread only.
class StagePhones {
public:
    static constexpr double fade = 0.2;
    static constexpr double jarFade = 0.3;
    static constexpr double ringSeconds = 20;
    static constexpr int ringShakes = 8;
    static constexpr double heldZ = 7;

    StagePhones(StageController& stage, StageHooks& hooks, StageClock& clock);
    ~StagePhones();
    StagePhones(const StagePhones&) = delete;
    StagePhones& operator=(const StagePhones&) = delete;

    void showPhone(PetActor& actor, PhoneMode mode, double seconds);
    void stashPhone(const core::Uuid& pet, bool animated);
    void ringPhone(PetActor& actor);
    void setPhoneJar(bool shown);

    const std::shared_ptr<scene::Node>* phone(const core::Uuid& pet) const;
    const std::shared_ptr<scene::Node>& jar() const { return jar_; }

private:
    StageController& stage_;
    StageHooks& hooks_;
    StageClock& clock_;
    std::map<core::Uuid, std::shared_ptr<scene::Node>> phones_;
    std::map<core::Uuid, core::Uuid> tokens_; // the latest showing's, by pet
    std::shared_ptr<scene::Node> jar_;
    std::shared_ptr<StagePhones*> self_ = std::make_shared<StagePhones*>(this);
};

} // namespace kobble::stage
