/*
 * Admits one show at a time, runs it and takes it down again. playShow turns a plan away when
 * something else holds the stage, nobody of the cast is present or the floor is too narrow;
 * otherwise it builds a shared Playing record, puts up the panel, lays out the timeline and seats
 * the audience. Scheduled callbacks hold that record weakly, so they do nothing once it has gone.
 * The stop button, hiding, a leaving participant and the host's end call all meet in endShow,
 * which acts once per run.
 */
#include "stage/shows/ShowStage.hpp"

#include "content/text/Localization.hpp"
#include "scene/graph/Action.hpp"
#include "scene/stage/StageScene.hpp"
#include "scene/views/boards/ShowPanelView.hpp"
#include "scene/views/kit/ViewHost.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageOpps.hpp"
#include "stage/hooks/StageScenes.hpp"
#include "stage/hooks/StageSurprises.hpp"
#include "stage/shows/ShowReports.hpp"
#include "stage/speech/SceneOverlayViews.hpp"
#include "stage/world/StageWorld.hpp"

#include <algorithm>
#include <cmath>
#include <map>

namespace kobble::stage {
namespace {

constexpr std::string_view kDefaultAccent = "#B3261E";
constexpr double kZonePadding = 1.4;
constexpr double kHeldBack = 5; // seconds past the end the strip stays clear
constexpr double kPropsFade = 0.3;

std::string yesNo(bool value) { return value ? "true" : "false"; }

// Null when no listed display has the id; otherwise a pointer into the controller's own list, to
// be used at once rather than kept.
const DisplayInfo* displayOf(const StageController& stage, DisplayID id) {
    const auto found = std::ranges::find(stage.displays(), id, &DisplayInfo::id);
    return found == stage.displays().end() ? nullptr : &*found;
}

// Free to be walked to a seat: not away, held or busy with something of its own.
bool seatable(const PetActor& actor, DisplayID display) {
    return !actor.hidden && actor.display == display &&
           !isOneOf<mode::Offscreen, mode::Dragged, mode::Scripted, mode::Boxed>(actor.mode);
}

} // namespace

// The props read the theme from parts_, not from the parameter, which has been moved from by then;
// parts_ must therefore stay declared before props_.
ShowStage::ShowStage(StageParts parts) : parts_(std::move(parts)), props_(parts_.view.theme) {}

// Takes down only the panel: unlike endShow it neither settles the cast nor sends a report.
ShowStage::~ShowStage() {
    if (playing_ && playing_->run.panel) playing_->run.panel->hosting->removeFromParent();
}

// Empty when a show may start. Otherwise the text gives every flag, the false ones too, as in
// "busy: hidden [], show false, surprise true, scene false, opp false".
std::optional<std::string> ShowStage::busy() const {
    const bool surprise = parts_.hooks.surprises().surpriseRunning();
    const bool scene = parts_.hooks.scenes().sportsSceneRunning();
    const bool opp = parts_.hooks.opps().oppRunning();
    if (!parts_.controller.isHidden() && !playing_ && !surprise && !scene && !opp) return std::nullopt;
    std::string reasons;
    const auto& ids = core::EnumIds<HideReason>::ids;
    // The index doubles as the HideReason value, so the ids must stay in the enum's order, counted
    // from zero.
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (parts_.controller.isHidden(static_cast<HideReason>(i)))
            reasons += (reasons.empty() ? "" : ", ") + std::string(ids[i]);
    return "busy: hidden [" + reasons + "], show " + yesNo(playing_ != nullptr) + ", surprise " + yesNo(surprise) +
           ", scene " + yesNo(scene) + ", opp " + yesNo(opp);
}

std::optional<Surface> ShowStage::showFloor(const std::vector<PetActor*>& actors) const {
    if (parts_.controller.displays().empty()) return std::nullopt;
    std::map<DisplayID, int> standing;
    for (const PetActor* actor : actors) ++standing[actor->display];
    // The first display is the fallback, and the strict comparison below keeps the earlier one on
    // a tie: two pets on each of two displays choose the one listed first.
    DisplayID display = parts_.controller.displays().front().id;
    int most = 0;
    for (const DisplayInfo& d : parts_.controller.displays())
        if (standing[d.id] > most) {
            most = standing[d.id];
            display = d.id;
        }
    // Lower than the 8.7 pet sizes playShow needs (a 6.5 strip and 2.2 of margins), so a floor of
    // 7 is still returned here and then refused there as too narrow, with its width in the reason.
    const double widest = 6 * parts_.controller.pointSize();
    std::optional<Surface> best;
    for (const Surface& surface : parts_.controller.surfaces())
        if (surface.kind == Surface::Kind::floor && surface.display == display && surface.width() >= widest &&
            (!best || surface.width() > best->width()))
            best = surface;
    return best;
}

bool ShowStage::playShow(const brain::ShowPlan& plan, bool theater, double speed) {
    // Sent before any check, so a show that is then refused has been announced as well.
    if (parts_.controller.onEvent)
        parts_.controller.onEvent("show " + plan.show.id + (plan.full ? " full" : " short") +
                                  (theater ? " theater" : ""));
    if (auto why = busy()) {
        refusal_ = std::move(why);
        return false;
    }
    // Pets that are hidden or not found are dropped, and the show goes on with the rest; only an
    // empty cast refuses it.
    const std::vector<core::Uuid> castIDs = plan.cast();
    std::vector<PetActor*> cast;
    for (const core::Uuid& id : castIDs)
        if (PetActor* actor = parts_.controller.actor(id); actor != nullptr && !actor->hidden)
            cast.push_back(actor);
    const auto floor = cast.empty() ? std::nullopt : showFloor(cast);
    if (!floor || !parts_.controller.scene(floor->display)) {
        refusal_ = "no stage: cast " + std::to_string(cast.size()) + " of " + std::to_string(castIDs.size());
        return false;
    }
    const double pt = parts_.controller.pointSize();
    // With a pet size of 100, a floor of 1000 gives a strip of 780 and a floor of 1500 is capped
    // at 950; below 870 the strip falls under 650 and the show is refused.
    const double width = std::min(floor->width() - 2.2 * pt, widestStrip * pt);
    // A floor of exactly the narrowest strip and its margins still plays, whatever the rounding.
    if (width < narrowestStrip * pt - 1e-6) {
        refusal_ = "too narrow: " + std::to_string(static_cast<long>(floor->width())) + " pt";
        return false;
    }
    refusal_.reset();

    // playing_ must be set before addPanel, since placePanel works from it, and layOut must come
    // before the end time, since it fills in run.length.
    playing_ = makeRun(plan, *floor, width, theater, speed, cast);
    ShowRun& run = playing_->run;
    addPanel(run);
    layOut(playing_);
    // Real time: 60 show seconds at speed 2 keep the strip clear for 30 + 5 = 35 seconds.
    const core::Date until = parts_.clock.now().adding(run.length / run.speed + kHeldBack);
    parts_.world.keepClear(run.left, run.right, run.surface.y, run.surface.display, run.zone, until,
                           kZonePadding);
    gatherAudience(run, until);
    parts_.hooks.motion().scheduleWorld(true);
    return true;
}

std::shared_ptr<ShowStage::Playing> ShowStage::makeRun(const brain::ShowPlan& plan, const Surface& floor, double width,
                                                       bool theater, double speed, const std::vector<PetActor*>& cast) {
    auto playing = std::make_shared<Playing>();
    ShowRun& run = playing->run;
    const double centre = (floor.minX + floor.maxX) / 2;
    run.plan = plan;
    run.surface = floor;
    run.left = centre - width / 2;
    run.right = centre + width / 2;
    run.theater = theater && !parts_.controller.reduceMotion;
    // Times are divided by the speed, so it is held at 0.25 or above; a speed of 0 would otherwise
    // divide by zero.
    run.speed = std::max(speed, ShowTimeline::slowest);
    run.model = std::make_shared<scene::ShowPanelModel>(content::L(plan.show.name),
                                                        plan.show.curtain.value_or(std::string(kDefaultAccent)));
    run.winners = plan.winners;
    run.scores = plan.scores;
    for (const PetActor* actor : cast) run.zone.insert(actor->pet.id);
    // The panel's stop button ends the show just after its press, not while the panel handles it.
    run.model->setOnStop([this, weak = std::weak_ptr(playing)] {
        parts_.clock.after(0, [this, weak] {
            if (const auto shown = weak.lock()) endShow(shown, false);
        });
    });
    // The pointer is weak here and above because the run owns the model and the model keeps these
    // callbacks; a shared pointer would form a cycle. The comparison ignores changes from a model
    // whose run is not the current one.
    run.model->observers().add([this, weak = std::weak_ptr(playing)] {
        if (weak.lock() == playing_) placePanel();
    });
    return playing;
}

// The whole timeline at once, and the panel's progress every two show seconds along it.
void ShowStage::layOut(const std::shared_ptr<Playing>& playing) {
    ShowRun& run = playing->run;
    // The director takes the host by reference, so the host is made first. Playing also declares
    // it first, which destroys the director before it.
    playing->host = std::make_unique<Host>(*this, playing);
    playing->director = std::make_unique<ShowDirector>(parts_.controller, parts_.hooks, parts_.clock, props_, run,
                                                       *playing->host);
    playing->director->layOut();
    // Once everything is laid out, the cursor stands at the end of the last beat, which is the
    // show's length.
    run.length = playing->director->timeline().cursor();
    // A length of 5 gives steps at 0, 2 and 4 with progress 0, 0.4 and 0.8; at speed 2 they come
    // at 0, 1 and 2 real seconds. The plain reference to run holds because Host::after keeps the
    // run alive during the call.
    for (double t = 0; t <= run.length; t += 2)
        playing->host->after(t / run.speed, [&run, t] {
            run.model->setProgress(run.length >= 1 ? std::min(t / run.length, 1.0) : std::min(t, 1.0));
        });
}

void ShowStage::Host::after(double seconds, std::function<void()> action) {
    shows_.parts_.clock.after(seconds, [weak = playing_, action = std::move(action)] {
        // The shared pointer lives until the action returns, so an action that ends the show does
        // not destroy the run, or its own director, beneath itself.
        const auto shown = weak.lock();
        if (shown && !shown->run.ended) action();
    });
}

void ShowStage::Host::end(bool finished) {
    if (const auto shown = playing_.lock()) shows_.endShow(shown, finished);
}

void ShowStage::addPanel(ShowRun& run) {
    const auto scene = parts_.controller.scene(run.surface.display);
    if (!scene) return;
    const OverlayView view = hostedView(scene::ShowPanelView::make(parts_.view, run.model));
    run.panel = std::make_shared<OverlayItem>(view.node, true, std::nullopt, std::nullopt, run.surface.display);
    run.panel->setSize(view.size);
    scene->overlay().addChild(run.panel->hosting);
    placePanel();
}

// Centred over the strip, 3.3 pet heights above its floor, 8 points inside the display's sides
// and 4 below its usable top.
void ShowStage::placePanel() {
    // Model changes also lead here, and they can come before the panel is up.
    if (!playing_ || !playing_->run.panel) return;
    ShowRun& run = playing_->run;
    const DisplayInfo* display = displayOf(parts_.controller, run.surface.display);
    if (display == nullptr) return;
    // The size is measured again first, because a change of the model can change it and both
    // limits below depend on it.
    if (auto* host = dynamic_cast<scene::ViewHost*>(run.panel->hosting.get())) run.panel->setSize(host->layout());
    const QSizeF size = run.panel->frame.size();
    const QPointF anchor = parts_.controller.localPoint(
        {(run.left + run.right) / 2, run.surface.y + 3.3 * parts_.controller.pointSize()}, display->id);
    // On a display 1000 wide a panel of 300 keeps its left edge between 8 and 692. If the panel is
    // too wide for both margins, the right one wins and the left edge goes below 8.
    const double x = std::min(std::max(anchor.x() - size.width() / 2, 8.0), display->frame.width() - size.width() - 8);
    // Heights grow upwards, so the smaller value is the lower of the two tops. It is in global
    // coordinates, hence the frame's own y is taken off below.
    const double top = std::min(display->frame.y() + display->frame.height() - display->safeTop,
                                display->visibleFrame.y() + display->visibleFrame.height());
    const double y = std::min(anchor.y(), top - display->frame.y() - size.height() - 4);
    run.panel->setOrigin({std::round(x), std::round(y)});
}

void ShowStage::gatherAudience(ShowRun& run, core::Date until) {
    const double pt = parts_.controller.pointSize();
    std::size_t seated = 0;
    for (const core::Uuid& id : run.plan.audience) {
        PetActor* actor = parts_.controller.actor(id);
        // Tested before a seat is counted, so a pet that cannot come leaves its seat to the next
        // in the list.
        if (actor == nullptr || !seatable(*actor, run.surface.display)) continue;
        if (seated == seats) break;
        const std::size_t i = seated++;
        actor->nextBehavior = until;
        // Seats alternate left and right and move outwards in pairs: 0 and 1 sit 1.9 pet sizes
        // beyond the strip, 2 and 3 at 2.85, 4 and 5 at 3.8. The clamp then draws them in to 0.4
        // from the floor's edge.
        const double out = (static_cast<double>(i / 2) * 0.95 + 1.9) * pt;
        const double x = run.surface.width() > 0.8 * pt ? run.surface.clamp(i % 2 ? run.right + out : run.left - out, 0.4 * pt)
                                                        : (run.surface.minX + run.surface.maxX) / 2;
        const double middle = (run.left + run.right) / 2;
        parts_.world.go(*actor, run.surface, x, std::nullopt, [this, id, middle, until] {
            // Looked up again on arrival, because the pet may have gone during the walk.
            PetActor* seatedPet = parts_.controller.actor(id);
            if (seatedPet == nullptr) return;
            seatedPet->face(parts_.controller.localPoint({middle, 0}, seatedPet->display).x());
            seatedPet->mode = mode::Sitting{until};
            seatedPet->setPose(core::Pose::sit, parts_.clock.now());
        });
    }
}

// Hiding ends the show for good; it is not paused and does not resume.
void ShowStage::showTick() {
    if (playing_ && !playing_->run.ended && (parts_.controller.isHidden() || parts_.controller.isPutAway()))
        stopShow();
}

// Goes by the plan, not by who came: a listed spectator who never got a seat ends the show too.
void ShowStage::petLeaving(const core::Uuid& pet) {
    if (!playing_ || playing_->run.ended) return;
    const brain::ShowPlan& plan = playing_->run.plan;
    const auto cast = plan.cast();
    if (std::ranges::find(cast, pet) != cast.end() || std::ranges::find(plan.audience, pet) != plan.audience.end()) stopShow();
}

void ShowStage::stopShow() {
    if (playing_) endShow(playing_, false);
}

// Reads run.cast, the pets endShow settles, where petLeaving reads the plan's cast.
bool ShowStage::inSportsCast(const core::Uuid& pet) const {
    return playing_ && std::ranges::find(playing_->run.cast, pet) != playing_->run.cast.end();
}

std::optional<std::string> ShowStage::nowShowing() const {
    if (!playing_) return std::nullopt;
    return content::L(playing_->run.plan.show.name);
}

void ShowStage::endShow(std::shared_ptr<Playing> playing, bool finished) {
    ShowRun& run = playing->run;
    if (run.ended) return;
    // youGotIt has three states: while it is unset, no such event is sent.
    if (parts_.controller.onEvent && run.youGotIt)
        parts_.controller.onEvent(*run.youGotIt ? "show youGotIt true" : "show youGotIt false");
    if (parts_.controller.onEvent) parts_.controller.onEvent(finished ? "show finished" : "show stopped");
    // Set before the teardown, so that a second call returns at once and Host::after drops
    // whatever is still scheduled.
    run.ended = true;
    parts_.world.releaseZone(run.zone);
    if (run.panel) run.panel->hosting->removeFromParent();
    run.panel.reset();
    // The props fade and remove themselves, so the run can let go of them straight away.
    for (const auto& prop : run.props)
        prop->run(scene::Action::sequence({scene::Action::fadeOut(kPropsFade), scene::Action::removeFromParent()}));
    run.props.clear();
    const core::Date now = parts_.clock.now();
    // Seeded from the plan, so the same plan gives the same rests of 1 to 3 seconds, drawn in cast
    // order.
    core::PCG32 rest = core::PCG32::seeded(run.plan.seed, 1);
    for (const core::Uuid& id : run.cast) {
        PetActor* actor = parts_.controller.actor(id);
        if (actor == nullptr) continue;
        parts_.controller.settleFromSprite(*actor);
        // A pet that has meanwhile gone into another mode, such as being dragged, keeps it.
        if (std::holds_alternative<mode::Scripted>(actor->mode)) {
            actor->mode = mode::Sitting{now.adding(rest.doubleIn(1, 3))};
            actor->setPose(core::Pose::sit, now);
        }
    }
    // Cleared before the report goes out, so isPlayingShow is already false for whoever receives
    // it. The parameter keeps the run alive for outcome.
    if (playing_ == playing) playing_.reset();
    parts_.controller.reports.send(report::ShowEnded{run.outcome(finished)});
}

} // namespace kobble::stage
