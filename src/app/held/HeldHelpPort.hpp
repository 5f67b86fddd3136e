#pragma once

#include "core/Uuid.hpp"

#include <functional>
#include <optional>

namespace kobble::app {

class AppModel;

// What asking a housemate to hold a load reaches in the model. Empty members stand for a model
// without them: nobody answers an ask, and delayed steps run at once.
struct HeldHelpPort {
    using Answered = std::function<void(std::optional<bool> accepted)>;
    // The helper's answer, decided by the household on the brain thread and shown like every
    // engine change; `answered` hears yes or no, or none when no decision was made (the
    // household's storage is being recovered or replaced).
    std::function<void(const core::Uuid& asker, const core::Uuid& helper, Answered answered)> answer;
    // Work on the main thread `seconds` from now, dropped once the model is gone.
    std::function<void(double seconds, std::function<void()> job)> later;
};

HeldHelpPort heldHelpPortOf(AppModel& model);

} // namespace kobble::app
