#pragma once

#include "brain/mind/LineRequest.hpp"
#include "stage/desktop/Later.hpp"

#include <functional>
#include <optional>
#include <string>

namespace kobble::brain {
class BrainClock;
}
namespace kobble::dialogue {
class DialogueService;
}

namespace kobble::app {

class Cast;
class DropIns;
class PetSounds;
class StageGlue;

// What the wild visitors reach beyond the model's doors: the drop-ins, which keep them away while
// one brings trouble, the lines the dialogue has for them, the sound gates, and the stage's time.
class OppSurroundings {
public:
    virtual ~OppSurroundings();

    // A pet that dropped in to cause trouble is still on the stage.
    virtual bool troubleOn() const = 0;
    // The dialogue's line for the request, said by no pet of the household; none when it has none.
    virtual std::optional<std::string> line(const brain::LineRequest& request) = 0;
    // The visitor's roar, through the sound gates as an alert.
    virtual void roar() = 0;
    // Runs the job `seconds` from now on the stage's time, never once these surroundings are gone.
    virtual void later(double seconds, std::function<void()> job) = 0;
};

// The surroundings on the stage: the drop-ins, the dialogue with the cast's names at the
// household's hour, the roar through the stage glue's sound gates and the stage's clock.
class StageOppSurroundings final : public OppSurroundings {
public:
    struct Sound {
        StageGlue& gates;
        PetSounds& player;
    };

    StageOppSurroundings(const DropIns& dropIns, dialogue::DialogueService& dialogue, const Cast& cast,
                         const brain::BrainClock& clock, Sound sound, stage::StageClock& stageClock)
        : dropIns_(dropIns), dialogue_(dialogue), cast_(cast), clock_(clock), sound_(sound),
          later_(stageClock) {}

    bool troubleOn() const override;
    std::optional<std::string> line(const brain::LineRequest& request) override;
    void roar() override;
    void later(double seconds, std::function<void()> job) override;

private:
    const DropIns& dropIns_;
    dialogue::DialogueService& dialogue_;
    const Cast& cast_;
    const brain::BrainClock& clock_;
    Sound sound_;
    stage::Later later_;
};

} // namespace kobble::app
