/*
 * Shows a goal on the alert display's overlay and announces it in words. A team with a motif goes
 * to showClubGoal instead; for the others the board is built, placed above its resting point and
 * given one action sequence that ends by removing it. Without a display or its scene, neither
 * board nor announcement is made.
 */
#include "scene/graph/Action.hpp"
#include "scene/stage/StageScene.hpp"
#include "scene/views/boards/TeamGoalBoardView.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/scenes/matchday/MatchBoards.hpp"
#include "stage/speech/SceneOverlayViews.hpp"
#include "stage/speech/StageSpeech.hpp"

#include <algorithm>

namespace kobble::stage {
namespace {

constexpr double kBelowTop = 18; // points under the usable top
constexpr double kDrop = 50;     // points it drops into place
constexpr double kFade = 0.3;
// Seconds from the start of the drop, so the wait is 3.2 - 0.3 = 2.9 and the board is gone after
// 3.5.
constexpr double kFadesAt = 3.2;
constexpr int kAnnouncePriority = 50;

} // namespace

// Older boards stay: two goals in quick succession show two, the newer on top.
void MatchBoards::showGoalBoard(const TeamLook& team, const SportsMoment& moment) {
    if (team.motif) return showClubGoal(*team.motif, team, moment);
    const auto display = alertDisplay(parts_.controller);
    if (!display) return;
    const auto shown = parts_.controller.scene(display->id);
    if (!shown) return;
    const std::string word = moment.scoreWord.value_or("");
    const OverlayView view =
        hostedView(scene::TeamGoalBoardView::make(parts_.view, {.word = word,
                                                                .tla = team.tla,
                                                                .scoreline = moment.scoreline,
                                                                .primary = team.primary,
                                                                .secondary = team.secondary}));
    const QRectF frame = display->frame, visible = display->visibleFrame;
    const double x = (frame.width() - view.size.width()) / 2;
    // The lower of the safe and visible tops, measured from the frame's bottom. With a usable top
    // of 868 and a board 100 high, restY is 750; the node starts at 900 and settles at 850, 18
    // under the top.
    const double top = std::min(frame.y() + frame.height() - display->safeTop, visible.y() + visible.height()) - frame.y();
    const double restY = top - view.size.height() - kBelowTop;
    view.node->setPosition({x, restY + kDrop + view.size.height()});
    // Transparent before it joins the overlay, so it can't show at full strength before the fade
    // in.
    view.node->setAlpha(0);
    shown->overlay().addChild(view.node);
    using scene::Action;
    view.node->run(Action::sequence({Action::group({Action::fadeIn(kFade), Action::moveBy(0, -kDrop, kFade)}),
                                     Action::wait(kFadesAt - kFade), Action::fadeOut(kFade),
                                     Action::removeFromParent()}));
    parts_.announce(word + " " + team.tla + ". " + moment.scoreline, kAnnouncePriority);
}

} // namespace kobble::stage
