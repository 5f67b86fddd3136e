#pragma once

#include "app/glue/StageFeatureSurroundings.hpp"
#include "app/glue/cases/CaseDesk.hpp"
#include "app/glue/moments/MomentKeeper.hpp"
#include "app/glue/opps/OppVisits.hpp"
#include "app/glue/putaway/ZidaReturn.hpp"
#include "app/glue/studio/Laser.hpp"
#include "app/glue/studio/Studio.hpp"
#include "app/shows/ShowNights.hpp"
#include "app/hotkeys/HotkeyAction.hpp"
#include "app/scores/ScoreScenes.hpp"
#include "stage/hooks/StageHooks.hpp"

#include <memory>
#include <vector>

namespace kobble::stage {
class StageController;
}

namespace kobble::app {

class AppModel;
class PetChases;
class StageCast;
class StageGlue;
class StagePlay;

// The stage's features as the bridge holds them: visitors, kept moments, studio mode, the
// laser pointer, the onlookers of trouble, the desk of cases and the pets' planned return, each
// wired to the model, the stage and the speech road here; each hears its own reports from the stage.
// A feature that nobody calls by name is kept (`keep`) rather than named here.
struct StageFeatures {
    // What the features are made from: the model, the stage with its hooks, the cast on the stage
    // and the features beside them, the bridge's sound gates and putting away, and what the
    // features reach of one another and of the stage (`around`, answered by the bridge).
    struct Parts {
        AppModel& model;
        ScoresModel& scores; // the household's sport, which the score scenes play
        stage::StageController& stage;
        stage::StageHooks& hooks;
        StageCast& cast;
        StagePlay& play;
        PetChases& chases;
        StageGlue& glue;
        StageFeatureSurroundings& around;
    };

private:
    Parts parts_; // first: the features below are made from it

public:
    explicit StageFeatures(Parts parts);

    // The studio hot key toggles studio mode; the laser's holds the laser on until its keys are let
    // go; the pause and hide-a-while keys put the pets away. False for a hot key that is not the
    // stage's.
    bool hotkeyPressed(HotkeyAction action);
    void laserReleased() { laser.laserHeld(false); }
    // Starts a chase between two pets out, or a build at once; false when nothing could start.
    bool stirThingsUp();

    // Keeps a feature nobody calls by name while the features live: it hears its own reports, and
    // one that fills a stage hook (a stage part made here beside its app part) is installed in the
    // stage's registry until it goes.
    template <class Feature>
    Feature& keep(std::unique_ptr<Feature> feature);

    OppVisits opps;
    MomentKeeper moments;
    Studio studio;
    Laser laser;
    // Shared with the model, whose brain events reach it as its `Cases` service.
    std::shared_ptr<CaseDesk> cases;
    ZidaReturn zidaReturn;
    ShowNights showNights;
    ScoreScenes scores;

private:
    std::vector<std::shared_ptr<void>> kept_; // last: let go first
};

template <class Feature>
Feature& StageFeatures::keep(std::unique_ptr<Feature> feature) {
    Feature& kept = *feature;
    if constexpr (stage::StageHooks::fills<Feature>()) {
        parts_.hooks.install(kept);
        kept_.push_back(std::shared_ptr<void>(feature.release(), [&hooks = parts_.hooks](void* held) {
            auto* one = static_cast<Feature*>(held);
            hooks.remove(*one);
            delete one;
        }));
    } else {
        kept_.push_back(std::shared_ptr<Feature>(std::move(feature)));
    }
    return kept;
}

} // namespace kobble::app
