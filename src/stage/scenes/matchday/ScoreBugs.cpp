#include "scene/graph/Action.hpp"
#include "scene/stage/StageScene.hpp"
#include "scene/views/boards/ScoreBugView.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/scenes/matchday/MatchBoards.hpp"
#include "stage/speech/SceneOverlayViews.hpp"
#include "stage/speech/StageSpeech.hpp"

namespace kobble::stage {
namespace {

constexpr double kBugLeft = 18;     // points from the display's left edge
constexpr double kBugBelowTop = 14; // points under the usable top
constexpr double kBugShown = 8;
constexpr double kBugFade = 0.35;
constexpr int kBugPriority = 50;

} // namespace

// One bug a display: a newer one takes the older one's place at once, without its fade. It
// lives on its own timer, not the scene's.
void MatchBoards::showScoreBug(const scene::ScoreBug& bug) {
    const auto display = alertDisplay(parts_.controller);
    if (!display) return;
    const auto shown = parts_.controller.scene(display->id);
    if (!shown) return;
    for (const auto& child : std::vector(shown->overlay().children()))
        if (child->name() == scoreBugName) child->removeFromParent();
    const OverlayView view = hostedView(scene::ScoreBugView::make(parts_.view, bug));
    view.node->setName(std::string(scoreBugName));
    const QRectF frame = display->frame, visible = display->visibleFrame;
    const double top = std::min(frame.y() + frame.height() - display->safeTop, visible.y() + visible.height()) - frame.y();
    view.node->setPosition({kBugLeft, top - kBugBelowTop});
    shown->overlay().addChild(view.node);
    using scene::Action;
    view.node->run(Action::sequence({Action::wait(kBugShown), Action::fadeOut(kBugFade), Action::removeFromParent()}));
    parts_.announce(bug.spoken(), kBugPriority);
}

} // namespace kobble::stage
