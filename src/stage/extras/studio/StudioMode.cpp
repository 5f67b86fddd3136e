/*
 * Runs studio mode around one shared Run, whose presence in `run_` is what running means. start
 * hides the alerts, creates the Run, lets layout give each display with a scene its backdrop, and
 * then counts down or calls `then` at once. layout can be called again at any time to match the
 * backdrops to the displays. end clears `run_` first, then stops the timers, fades the backdrops
 * out and brings the alerts back. The timer callbacks use `run_` without testing it, so they must
 * never outlive the run.
 */
#include "stage/extras/studio/StudioMode.hpp"

#include "scene/graph/Action.hpp"
#include "scene/graph/SpriteNode.hpp"
#include "scene/stage/StageScene.hpp"
#include "scene/views/studio/StudioCountdownView.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/geometry/Rect.hpp"
#include "stage/hooks/StageAlertReactions.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/reports/SceneReports.hpp"
#include "stage/speech/SceneOverlayViews.hpp"
#include "stage/types/OverlayItem.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace kobble::stage {

namespace {

constexpr double fadeIn = 0.4;
constexpr double fadeOut = 0.3;
constexpr double popSeconds = 0.3;
// Gap in points between the top of the display's visible frame and the hint.
constexpr double hintBelowTop = 24;
// The countdown's steps, in seconds after the start: a number each, then the end.
constexpr double numbersAt[] = {1.2, 2.2, 3.2};
// One second after the last number, so each number stands for a full second.
constexpr double countdownEnds = 4.2;

// A springy grow from 0.6 to full size that settles at 1 when `u` reaches 1.
double popScale(double u) {
    // The cosine makes it overshoot: u = 0 gives 0.6, u = 0.2 reaches 1, u = 0.4 about 1.08, and
    // at u = 1 the cosine is zero, which gives 1.
    return 1 - 0.4 * std::exp(-4 * u) * std::cos(2.5 * std::numbers::pi * u);
}

void paint(scene::SpriteNode& node, scene::Backdrop backdrop, double scale) {
    const QSizeF size = node.size();
    // Captures copies and not the node, so the drawing does not depend on the node's life. The
    // size is fixed here too: a resized node has to be painted again. A backdrop that yields no
    // image becomes an empty texture.
    node.setTextureLater([backdrop, size, scale] {
        return scene::Texture(scene::BackdropArt::image(backdrop, size, scale).value_or(QImage()));
    });
}

} // namespace

StudioMode::StudioMode(StageController& stage, StageHooks& hooks, StageClock& clock, OverlayViews& views,
                       scene::ViewContext context, ScreenReader* screenReader)
    : stage_(stage), hooks_(hooks), clock_(clock), views_(views), context_(context),
      screenReader_(screenReader) {}

StudioMode::~StudioMode() = default;

std::optional<scene::Backdrop> StudioMode::backdrop() const {
    if (!run_) return std::nullopt;
    return run_->backdrop;
}

std::optional<core::Date> StudioMode::until() const {
    if (!run_) return std::nullopt;
    return run_->until;
}

std::shared_ptr<scene::Node> StudioMode::backdropOn(DisplayID display) const {
    if (!run_) return nullptr;
    const auto found = run_->backdrops.find(display);
    return found == run_->backdrops.end() ? nullptr : found->second;
}

// Borrowed from the run: the pointer is good only until the next number, the countdown's finish or
// the end of the run.
const OverlayItem* StudioMode::countdown() const {
    return run_ ? run_->countdown.get() : nullptr;
}
const OverlayItem* StudioMode::hint() const {
    return run_ ? run_->hint.get() : nullptr;
}

void StudioMode::start(scene::Backdrop backdrop, const std::string& hint, bool countdown,
                       std::function<void()> then) {
    if (stage_.isHidden()) return;
    // Only the picture changes: the running end time and hint text stay, so repainting does not
    // lengthen a run.
    if (run_) {
        run_->backdrop = backdrop;
        const auto screens = stage_.screens();
        for (const auto& [display, node] : run_->backdrops)
            paint(*node, backdrop, scaleOf(screens, display));
        return;
    }
    if (stage_.onEvent) stage_.onEvent("studio on");
    hideAlerts(); // before the run is current: the cards let it hide them only then
    run_ = std::make_shared<Run>(
        Run{.backdrop = backdrop, .until = clock_.now().adding(minutes * 60), .hintText = hint});
    // Needs `run_`, since layout does nothing without a run.
    layout();
    stage_.pollSurfaces();
    hooks_.motion().scheduleWorld(true);
    if (countdown) return startCountdown(std::move(then));
    if (then) then();
}

void StudioMode::end() {
    if (!run_) return;
    if (stage_.onEvent) stage_.onEvent("studio off");
    // Held locally while `run_` is already empty, so everything called from here on sees no run,
    // and a nested end() returns at once.
    const auto run = std::move(run_);
    run_.reset();
    // Also drops a waiting hint timer; any callback left over would dereference the empty `run_`.
    later_.cancel(); // the countdown's numbers stop
    takeOff(run->countdown);
    takeOff(run->hint);
    // The run lets go of the nodes here, but their scenes keep them until the fade is over and
    // they remove themselves.
    for (const auto& [display, node] : run->backdrops)
        node->run(
            scene::Action::sequence({scene::Action::fadeOut(fadeOut), scene::Action::removeFromParent()}));
    stage_.pollSurfaces();
    showAlerts();
    stage_.reports.send(report::StudioEnded{});
}

std::shared_ptr<scene::SpriteNode> StudioMode::makeBackdrop(const DisplayInfo& display,
                                                            scene::Backdrop backdrop) const {
    auto node = std::make_shared<scene::SpriteNode>();
    node->setName(backdropName);
    // Anchored at its corner, so that a node left at the scene's origin and as large as the
    // display covers it.
    node->setAnchor({0, 0});
    node->setZPosition(backdropZ);
    node->setSize(display.frame.size());
    paint(*node, backdrop, scaleOf(stage_.screens(), display.id));
    return node;
}

void StudioMode::layout() {
    if (!run_) return;
    std::erase_if(run_->backdrops, [&](const auto& entry) {
        const bool gone = std::ranges::none_of(stage_.displays(),
                                               [&](const DisplayInfo& d) { return d.id == entry.first; });
        if (gone) entry.second->removeFromParent();
        return gone;
    });
    for (const DisplayInfo& display : stage_.displays()) {
        const auto scene = stage_.scene(display.id);
        // Skipped before the map is touched: the lookup below creates an empty entry for a new
        // display, and start dereferences each entry when it repaints.
        if (!scene) continue;
        auto& node = run_->backdrops[display.id];
        if (node) {
            // Painting is costly enough to be put off, so an unchanged size keeps its texture and
            // only a new size is painted.
            if (node->size() != display.frame.size()) {
                node->setSize(display.frame.size());
                paint(*node, run_->backdrop, scaleOf(stage_.screens(), display.id));
            }
            // A rebuilt display brings a new scene: the backdrop moves over.
            if (node->parent() != scene.get()) {
                node->removeFromParent();
                scene->addChild(node);
            }
            continue;
        }
        node = makeBackdrop(display, run_->backdrop);
        node->setAlpha(0);
        scene->addChild(node);
        node->run(scene::Action::fadeIn(fadeIn));
    }
}

void StudioMode::startCountdown(std::function<void()> then) {
    // With nowhere to show numbers the countdown is skipped, but `then` still runs, at once.
    if (stage_.displays().empty() || !stage_.scene(stage_.displays().front().id)) {
        if (then) then();
        return;
    }
    // Shows 3 at 1.2 seconds, 2 at 2.2 and 1 at 3.2.
    for (int i = 0; i < 3; ++i)
        later_.after(numbersAt[i], [this, number = 3 - i] { showNumber(number); });
    later_.after(countdownEnds, [this, then = std::move(then)] {
        // The last number goes before `then` is called, since `then` may end the run and leave
        // `run_` empty.
        takeOff(run_->countdown);
        if (then) then();
    });
}

void StudioMode::showNumber(int number) {
    const DisplayInfo& display = stage_.displays().front();
    const auto scene = stage_.scene(display.id);
    if (!scene) return;
    takeOff(run_->countdown);
    scene::ViewContext context = context_;
    // The stored context may be older than the setting, so the current one is put into a copy.
    context.reduceMotion = stage_.reduceMotion;
    const OverlayView view = hostedView(scene::StudioCountdownView::make(context, number));
    auto item = std::make_shared<OverlayItem>(view.node, false, std::nullopt, std::nullopt, display.id);
    item->setSize(view.size);
    // In the scene's own coordinates, so the display's origin is not added: a 200 by 200 view on a
    // 1440 by 900 display starts at (620, 350).
    const QSizeF size = view.size;
    item->setOrigin(
        {(display.frame.width() - size.width()) / 2, (display.frame.height() - size.height()) / 2});
    scene->overlay().addChild(item->hosting);
    if (!stage_.reduceMotion) {
        const QPointF centre = item->frame.center();
        auto& node = *item->hosting;
        node.setAlpha(0);
        node.run(scene::Action::custom(popSeconds, [centre, size](scene::Node& n, double elapsed) {
            const double u = std::clamp(elapsed / popSeconds, 0.0, 1.0);
            const double s = popScale(u);
            // A hosted view is drawn flipped: its y scale stays negative.
            n.setXScale(s);
            n.setYScale(-s);
            n.setAlpha(std::min(1.0, 2 * u));
            // Moves the origin as the view grows, so its centre stays put. Around (720, 450) with
            // a 200 by 200 view and s = 0.6 it is (660, 510); the negative y scale then draws down
            // from 510 to 390.
            n.setPosition({centre.x() - size.width() / 2 * s, centre.y() + size.height() / 2 * s});
        }));
    }
    run_->countdown = std::move(item);
    if (screenReader_) screenReader_->announce(std::to_string(number), announcePriority);
}

void StudioMode::showHint() {
    if (!run_ || stage_.displays().empty()) return;
    const QPointF pointer = stage_.pointer();
    const auto& displays = stage_.displays();
    // The hint appears where the user is pointing; a pointer between or outside the displays falls
    // back to the first one.
    const auto under =
        std::ranges::find_if(displays, [&](const DisplayInfo& d) { return d.frame.contains(pointer); });
    const DisplayInfo& display = under != displays.end() ? *under : displays.front();
    const auto scene = stage_.scene(display.id);
    if (!scene) return;
    // After the scene check, so a hint already showing stays if the new one has no place to go.
    takeOff(run_->hint);
    const OverlayView view = views_.hint(run_->hintText);
    auto item = std::make_shared<OverlayItem>(view.node, false, std::nullopt, std::nullopt, display.id);
    item->setSize(view.size);
    // The visible frame is in desktop coordinates and the scene in its own, hence the subtraction:
    // a frame from y = 900 whose visible part ends at 1775 gives 851.
    const double top = maxY(display.visibleFrame) - display.frame.y() - hintBelowTop;
    item->setOrigin({(display.frame.width() - view.size.width()) / 2, top - view.size.height()});
    scene->overlay().addChild(item->hosting);
    run_->hint = item;
    if (screenReader_) screenReader_->announce(run_->hintText, announcePriority);
    // Tells this hint from a later one. If hints are shown at 0 and 2 seconds, the timer at 3
    // finds another item and leaves it, and the one at 5 removes it.
    std::weak_ptr<OverlayItem> shown = item;
    later_.after(hintSeconds, [this, shown] {
        if (run_->hint && run_->hint == shown.lock()) takeOff(run_->hint);
    });
}

void StudioMode::hideAlerts() {
    hooks_.alertReactions().stopReaction();
    hooks_.moments().setCardsHidden(true);
    hooks_.moments().refreshIsland();
}

void StudioMode::showAlerts() {
    hooks_.moments().refreshIsland();
    // The stage may have been hidden during the run, and then the cards must stay hidden.
    hooks_.moments().setCardsHidden(stage_.isHidden());
    hooks_.moments().cardBackFromStudio(clock_.now());
}

// Takes the caller's pointer by reference and empties it, so a second call does nothing.
void StudioMode::takeOff(std::shared_ptr<OverlayItem>& item) {
    if (!item) return;
    if (item->hosting) item->hosting->removeFromParent();
    item.reset();
}

} // namespace kobble::stage
