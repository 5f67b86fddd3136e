#pragma once

#include "brain/mind/SurpriseInstance.hpp"
#include "core/Uuid.hpp"
#include "scene/graph/Node.hpp"
#include "stage/desktop/Later.hpp"

#include <map>
#include <memory>

namespace kobble::stage {

class PetActor;
class StageClock;
class StageController;
class StageHooks;

// The reporter's hand microphone in a news interview: held for a step's seconds, put away when
// they run out, and tidied with the interview's phones when a news surprise ends. Each hold has a
// token of its own, so a timer of an earlier hold finds a different one and does nothing. Main
// thread only.
class NewsMic {
public:
    static constexpr double fadeSeconds = 0.2;
    static constexpr std::string_view newsPrefix = "news.";

    NewsMic(StageController& stage, StageHooks& hooks, StageClock& clock);
    NewsMic(const NewsMic&) = delete;
    NewsMic& operator=(const NewsMic&) = delete;

    void holdMic(PetActor& actor, double seconds);
    void putAwayMic(const core::Uuid& pet, bool animated);
    // For any surprise that ends; only a news interview's cast lose their microphones and phones.
    void endNewsScene(const brain::SurpriseInstance& instance);
    const std::map<core::Uuid, std::shared_ptr<scene::Node>>& mics() const { return mics_; }

    static std::shared_ptr<scene::Node> handMic(double size);

private:
    void retire(const std::shared_ptr<scene::Node>& node, bool animated) const;

    StageController& stage_;
    StageHooks& hooks_;
    StageClock& clock_;
    std::map<core::Uuid, std::shared_ptr<scene::Node>> mics_;
    std::map<core::Uuid, std::uint64_t> tokens_;
    std::uint64_t holds_ = 0;
    Later later_{clock_};
};

} // namespace kobble::stage
