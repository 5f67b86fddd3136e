#pragma once

#include "audio/pets/PetVoice.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "brain/mind/LineRequest.hpp"
#include "core/Uuid.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::helpers {
struct HelperAlert;
}

namespace kobble::app {

// What the stage's features (the drop-ins, the wild visitors, the kept moment, studio mode and
// the show glue) reach beyond the model's doors: one another, the lines and voices the stage gives
// its pets, and the stage's time. The stage bridge, which makes them all, answers for the running
// model and outlives them; the features' tests share one fake. Main thread only.
class StageFeatureSurroundings {
public:
    virtual ~StageFeatureSurroundings();

    // --- the stage's time ---
    // Runs the job `seconds` from now on the stage's time, never once the stage's features are
    // gone.
    virtual void later(double seconds, std::function<void()> job) = 0;

    // --- lines and voices ---
    // The line the dialogue has for the pet and key, if any.
    virtual std::optional<std::string> line(const brain::Pet& pet, std::string_view key) = 0;
    // The dialogue's line for the request, said by no pet of the household; none when it has none.
    virtual std::optional<std::string> line(const brain::LineRequest& request) = 0;
    // The pet's voice through the speech gates, as an alert.
    virtual void voice(const core::Uuid& pet, const audio::PetVoice& voice) = 0;
    // The wild visitor's roar, through the sound gates as an alert.
    virtual void roar() = 0;

    // --- the drop-ins ---
    // Hands a pet's helper card, with its spoken line if any, to the stage.
    virtual void deliverPetCard(const helpers::HelperAlert& alert, const core::Uuid& pet,
                                const std::optional<std::string>& line) = 0;
    // A pet that dropped in to cause trouble is still on the stage.
    virtual bool troubleOn() const = 0;

    // --- the kept moment ---
    // Its toast may show: no call, full-screen app, focus or quiet time; the stage shown; studio
    // mode off.
    virtual bool mayShowToast() const = 0;

    // --- studio mode ---
    // The desktop is cleared for the studio: the moment toast, a waiting courier, the panel.
    virtual void clearDesktop() = 0;
    // Once the countdown ends: a chase between two pets out, or a build.
    virtual void stirThingsUp() = 0;
    // The helpers look again at what they held back while the studio ran.
    virtual void evaluateHelpers() = 0;

    // --- show night ---
    // The question numbers the show that ended had planned to ask, handed over once; empty when it
    // had none.
    virtual std::vector<int> takePicks() = 0;
    // The pets called onto the stage for the show go back home.
    virtual void endCallIn() = 0;
    // The next show night is worked out again.
    virtual void updateNextShow() = 0;
};

} // namespace kobble::app
