// A club's goal on its own panel near the top of the alert display, in the display scene's
// effects layer: no window, no pets. It leaves by itself 5.5 s later.
#include "scene/graph/Action.hpp"
#include "scene/graph/LabelNode.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/scenes/matchday/ClubGoalPanel.hpp"
#include "stage/scenes/matchday/ClubMotifPlays.hpp"
#include "stage/scenes/matchday/MatchBoards.hpp"
#include "stage/speech/StageSpeech.hpp"

namespace kobble::stage {
namespace {

// Puts a goal panel on the alert display and lets it remove itself. showClubGoal does nothing
// without a display or its scene; otherwise it replaces any panel still up, starts the entrance
// and the timed exit side by side, and hands the letters to the motif's play.
constexpr double kUnderTop = 26; // points between the usable top and the panel
constexpr double kHeld = 5.2;
constexpr double kLeave = 0.3;

} // namespace

void MatchBoards::showClubGoal(ClubMotif motif, const TeamLook& team, const SportsMoment& moment) {
    const auto display = alertDisplay(parts_.controller);
    if (!display) return;
    const auto shown = parts_.controller.scene(display->id);
    if (!shown) return;
    const QRectF frame = display->frame, visible = display->visibleFrame;
    // The lower of the two limits wins, made relative to the frame. With a frame 900 high from 0,
    // safeTop 32 and a visible top of 875, top is 868 and the panel's centre 786.
    const double top = std::min(frame.y() + frame.height() - display->safeTop, visible.y() + visible.height()) - frame.y();
    const ClubGoalPanel panel = ClubGoalPanel::make(motif, team, moment, parts_.view);
    panel.root->setPosition({frame.width() * 0.5, top - ClubGoalPanel::halfHeight - kUnderTop});
    // Loops over a copy, because removing a child changes the list.
    for (const auto& child : std::vector(shown->effects().children()))
        if (child->name() == "clubGoal") child->removeFromParent();
    shown->effects().addChild(panel.root);
    using scene::Action;
    panel.root->setScale(0.6);
    panel.root->setAlpha(0);
    panel.root->run(
        Action::group({Action::fadeIn(0.15), Action::sequence({Action::scaleTo(1.06, 0.18), Action::scaleTo(1, 0.1)})}));
    panel.root->run(Action::sequence({Action::wait(kHeld),
                                      Action::group({Action::fadeOut(kLeave), Action::moveBy(0, 30, kLeave)}),
                                      Action::removeFromParent()}));
    // The panel still comes and goes, but no motif plays and no sound is sent.
    if (parts_.controller.reduceMotion) return panel.showLetters();
    StageController* stage = &parts_.controller;
    // The play may call this later, so the lifetime is checked before the controller is touched.
    const auto sound = [stage, alive = stage->lifetime()](audio::SoundEffect effect) {
        if (alive.lock()) stage->reports.send(report::Sound{effect});
    };
    playClubMotif(motif, ClubPlay{panel, shown->effects(), team.primary, team.secondary, sound, parts_.random});
}

} // namespace kobble::stage
