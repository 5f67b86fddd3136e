#pragma once

#include "content/catalogs/story/SurpriseCatalog.hpp"
#include "stage/hooks/StageGiggles.hpp"
#include "stage/trouble/giggles/GigglesState.hpp"
#include "stage/world/StageParts.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kobble::stage {

class PetActor;
class SurpriseStage;
struct SurpriseRun;

// The giggles surprise on the stage: housemates burst into a laughing fit that shakes them beat
// by beat; the user may click a laughing pet, which is caught, runs off in shame, hides behind its
// paws and comes back. When the fit is over and every caught pet is back, the surprise finishes
// with "caught." and the first caught role, or with no choice. The surprise runner hands it its
// `whisper` and `laughFit` steps and its clicks, and takes it down with its visuals. Main thread
// only.
class GigglesStage final : public StageGiggles {
public:
    static constexpr double defaultFit = 26;  // seconds
    static constexpr double lastResort = 45;  // seconds after the fit's planned end
    static constexpr double holdsRunner = 120;

    GigglesStage(StageParts parts, SurpriseStage& surprises);
    ~GigglesStage() override;
    GigglesStage(const GigglesStage&) = delete;
    GigglesStage& operator=(const GigglesStage&) = delete;

    void startWhisper(const content::SurpriseStep& step, SurpriseRun& run) override;
    void startLaughFit(const content::SurpriseStep& step, SurpriseRun& run) override;
    bool giggleClicked(const core::Uuid& pet, SurpriseRun& run) override;
    void endGigglesScene(SurpriseRun& run) override;

    // The pets a step is played with: its actor, then its group, those on the stage and visible.
    std::vector<PetActor*> giggleCast(const content::SurpriseStep& step, const SurpriseRun& run) const;
    // Who whispers what to whom: open, ask and spill between the first two members, then pass
    // from the second to the third.
    struct WhisperTurn {
        core::Uuid teller, listener;
        std::string line;
        bool operator==(const WhisperTurn&) const = default;
    };
    static std::vector<WhisperTurn> whisperTurns(const std::vector<core::Uuid>& members);
    // One giggle shake of the pet's sprite.
    void shake(PetActor& pet, bool big) const;

private:
    // Runs `body` after `seconds` while this, the stage and the run live on and the run is the one
    // playing and the stage is in view.
    void later(double seconds, SurpriseRun& run, std::function<void(GigglesStage&, SurpriseRun&)> body);
    bool current(const SurpriseRun& run) const;
    GigglesState& giggleState(SurpriseRun& run, const std::vector<PetActor*>& cast) const;
    void beat(SurpriseRun& run);
    void endFit(SurpriseRun& run);
    void maybeFinish(SurpriseRun& run);
    void finish(SurpriseRun& run);
    void say(const core::Uuid& pet, std::string key, const SurpriseRun& run);

    // Whispers (GiggleWhispers.cpp).
    void laterInRound(double seconds, SurpriseRun& run, int token,
                      std::function<void(GigglesStage&, SurpriseRun&)> body);
    void whisperTurn(SurpriseRun& run, std::vector<WhisperTurn> turns, std::size_t index, int token);
    void whisper(SurpriseRun& run, std::vector<WhisperTurn> turns, std::size_t index, int token);
    void addWhisperPaw(PetActor& pet, double toward) const;
    double membersCentre(const GigglesState& state) const;

    // Caught gigglers (GiggleShame.cpp).
    void shame(PetActor& pet, SurpriseRun& run, GigglesState& state);
    void hide(const core::Uuid& pet, SurpriseRun& run, double awayFrom);
    void comeBack(const core::Uuid& pet, SurpriseRun& run);
    void backWith(const core::Uuid& pet, const std::optional<core::Uuid>& nearest, SurpriseRun& run);
    void addCover(PetActor& pet) const;
    void clearEmote(PetActor& pet) const;

    double size() const;
    core::Date now() const;

    SurpriseStage& surprises_;
    StageParts parts_;
    Later later_{parts_.later()};
};

} // namespace kobble::stage
