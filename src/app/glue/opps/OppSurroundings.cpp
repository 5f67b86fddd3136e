#include "app/glue/opps/OppSurroundings.hpp"

#include "app/glue/life/DropIns.hpp"
#include "app/services/shell/PetSounds.hpp"
#include "app/services/stage/Cast.hpp"
#include "app/services/stage/StageGlue.hpp"
#include "brain/time/BrainClock.hpp"
#include "dialogue/DialogueService.hpp"

#include <utility>

namespace kobble::app {

OppSurroundings::~OppSurroundings() = default;

bool StageOppSurroundings::troubleOn() const { return dropIns_.troubleOn(); }

std::optional<std::string> StageOppSurroundings::line(const brain::LineRequest& request) {
    return dialogue_.line(request, nullptr, cast_.allNames(), clock_.calendar().hour(clock_.now()));
}

// Not kept in the replay.
void StageOppSurroundings::roar() {
    if (sound_.gates.soundsAllowedNow() && sound_.gates.allowAmbient(SoundReason::alert))
        sound_.player.play(audio::SoundEffect::roar);
}

void StageOppSurroundings::later(double seconds, std::function<void()> job) {
    later_.after(seconds, std::move(job));
}

} // namespace kobble::app
