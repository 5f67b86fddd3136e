/*
 * Runs one farewell at a time from `playFarewell` to `end`, with its state in `run_`. Each tick
 * advances the director, plays the events it returns, runs the due steps, then places the card and
 * moves what follows the leaver. Calling off and skipping go through the same `play`, with the old
 * steps thrown away first. An event can end the run and free `run_` in mid-loop, so `tickFarewell`
 * and `play` compare its address with the one they started with before going on. `report` sends
 * the outcome once, and `end` releases the cast.
 */
#include "stage/farewell/FarewellScene.hpp"

#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/hooks/StageCases.hpp"
#include "stage/hooks/StageExtras.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageScenes.hpp"
#include "stage/hooks/StageSurprises.hpp"
#include "stage/reports/SceneReports.hpp"
#include "scene/views/kit/ViewHost.hpp"
#include "stage/farewell/FarewellCardView.hpp"
#include "stage/farewell/FarewellProps.hpp"
#include "stage/farewell/airport/AirportArt.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/hooks/StageOpps.hpp"
#include "stage/types/PetSize.hpp"
#include "content/text/Localization.hpp"

#include <algorithm>
#include <cmath>
#include <set>

namespace kobble::stage {

using Phase = FarewellDirector::Phase;

FarewellScene::~FarewellScene() {
    if (run_) clearProps(false);
}

// Null without a run, and also once the leaver has gone from the stage, which the tick takes as
// the end of the farewell.
PetActor* FarewellScene::leaver() const {
    return run_ ? parts_.controller.actor(run_->script.leaver) : nullptr;
}

bool FarewellScene::canTakePart(const PetActor& actor, bool leaving) const {
    const core::Date now = parts_.clock.now();
    const bool apart = actor.pet.simmer && actor.pet.simmer->isApart(now);
    if (actor.hidden || actor.isHolding || actor.isStationed || actor.carried || apart || !actor.surfaceID) return false;
    if (!leaving && actor.isOutsider) return false;
    const bool free = std::holds_alternative<mode::Sitting>(actor.mode) || std::holds_alternative<mode::Walking>(actor.mode) ||
                      std::holds_alternative<mode::Napping>(actor.mode) || std::holds_alternative<mode::Looking>(actor.mode) ||
                      std::holds_alternative<mode::Chasing>(actor.mode) || std::holds_alternative<mode::Idle>(actor.mode);
    // The leaver may already be held for the scene by the app; the others must be free.
    return free || (leaving && std::holds_alternative<mode::Scripted>(actor.mode));
}

// The widest floor of the leaver's display that holds the scene, the first of equally wide ones.
std::optional<Surface> FarewellScene::stripFor(const PetActor& leaver) const {
    // With a point size of 100 a floor has to be 1300 points wide to count. An empty result is no
    // refusal: `playFarewell` then plays the scene without animation.
    const double least = farewellStripWidth(parts_.controller.pointSize());
    std::optional<Surface> widest;
    for (const Surface& surface : parts_.controller.surfaces())
        if (surface.kind == Surface::Kind::floor && surface.display == leaver.display && surface.width() >= least &&
            (!widest || surface.width() > widest->width()))
            widest = surface;
    return widest;
}

// Friends, foes and the filmer that are free join the leaver; everyone in the cast is held.
void FarewellScene::gather(FarewellRun& run) {
    // The leaver has to stay first: `report` takes everyone after it as the watchers.
    run.cast = {run.script.leaver};
    std::vector<core::Uuid> candidates = run.script.friends;
    candidates.insert(candidates.end(), run.script.foes.begin(), run.script.foes.end());
    if (run.script.filmer) candidates.push_back(*run.script.filmer);
    for (const core::Uuid& id : candidates) {
        const PetActor* actor = parts_.controller.actor(id);
        // The cast check keeps out doubles, such as a filmer who is also a friend.
        if (actor != nullptr && !run.inCast(id) && canTakePart(*actor, false)) run.cast.push_back(id);
    }
    // A year ahead, so that no behaviour of their own falls due while the scene lasts; `end` sets
    // a near date again.
    const core::Date never = parts_.clock.now().adding(365 * 86400.0);
    for (const core::Uuid& id : run.cast) {
        PetActor* actor = parts_.controller.actor(id);
        actor->mode = mode::Scripted{};
        actor->pursuit.reset();
        actor->speed = 0;
        actor->nextBehavior = never;
    }
}

bool FarewellScene::playFarewell(const FarewellScript& script) {
    if (parts_.controller.onEvent) parts_.controller.onEvent("farewell");
    // Nothing is claimed or held until `run_` is made below, so a refusal here or in the next test
    // has nothing to undo.
    if (run_ || parts_.controller.isHidden() || parts_.hooks.surprises().surpriseRunning() ||
        parts_.hooks.scenes().sportsSceneRunning() || parts_.hooks.opps().oppRunning())
        return false;
    PetActor* actor = parts_.controller.actor(script.leaver);
    if (actor == nullptr || !canTakePart(*actor, true) || parts_.hooks.scenes().inSportsCast(script.leaver) ||
        !parts_.hooks.extras().rivals(*actor).empty())
        return false;
    const auto strip = stripFor(*actor);
    // Reduced motion or the lack of a wide floor turns the animated parts off, but captions, lines
    // and the card still play. `animated` therefore implies that the run has a strip.
    const bool animated = !parts_.controller.reduceMotion && strip.has_value();
    run_ = std::make_unique<FarewellRun>(script, actor->display, animated, parts_.clock.now());
    parts_.hooks.scenes().holdSceneSlot(run_->scene);
    if (animated) {
        run_->strip = strip;
        run_->layout = layoutFarewell(script, *strip, parts_.controller.pointSize());
    }
    // The cast has to stand before `announce` is entered, because `say` and `castOf` pass over
    // pets outside it.
    gather(*run_);
    actor->setPose(core::Pose::sit, parts_.clock.now());
    run_->model->title = content::L("{name} is leaving for good", {{"name", run_->name()}});
    showCard();
    entered(FarewellDirector::Phase::announce);
    parts_.hooks.motion().scheduleWorld(true);
    return true;
}

void FarewellScene::tickFarewell(core::Date now) {
    if (!run_) return;
    const double dt = now.since(run_->lastTick);
    // Moves on even while the scene is held, so the held time does not come back as one big step
    // afterwards.
    run_->lastTick = now;
    if (leaver() == nullptr) return end(false);
    if (const bool paused = parts_.controller.isHidden() || parts_.controller.farewellOnHold;
        paused != run_->paused)
        pause(paused);
    // A clock set back or a difference that is not finite gives 0, and a long gap counts as
    // `longestStep` at most.
    const double step = std::clamp(std::isfinite(dt) ? dt : 0.0, 0.0, longestStep);
    const FarewellRun& run = *run_;
    play(run, run_->director.advance(step, run_->paused));
    // Only the address of `run` may be used here, as the object is gone if an event ended it.
    if (run_.get() != &run) return;
    for (auto& due : run_->dueSteps()) {
        due.body();
        if (run_.get() != &run) return;
    }
    placeCard();
    moveWithLeaver(step);
}

// The scene's own nodes stand still with it; the pets are held by their modes.
void FarewellScene::pause(bool paused) {
    run_->paused = paused;
    for (const auto& node : run_->scene->props)
        node->setPaused(paused);
    for (const auto& [pet, sign] : run_->signs) sign->setPaused(paused);
}

void FarewellScene::moveWithLeaver(double step) {
    PetActor* actor = leaver();
    const double s = parts_.controller.pointSize();
    // The lower half of the sine is cut off, so the pet hops and rests by turns, about once in 0.9
    // seconds. At a point size of 100 it rises 7 points at most.
    if (run_->director.phase == FarewellDirector::Phase::begging && run_->animated &&
        !parts_.controller.isHidden())
        actor->rideLift = std::max(0.0, std::sin(7 * run_->director.total)) * s * 0.07;
    else if (run_->director.phase != FarewellDirector::Phase::comeback)
        actor->rideLift = 0;
    if (!run_->carrying || !run_->animated || !run_->strip) return;
    // Each bag closes a share of its gap per tick: 9 / 60 = 0.15 of it at 60 ticks a second, and
    // all of it from a step of 1/9 second on. The cap at 1 keeps it from overshooting.
    const double k = std::min(1.0, 9 * step);
    for (std::size_t i = 0; i < run_->bags.size(); ++i) {
        // Behind means against the way the pet faces: for a pet at 500 and a size of 100, two bags
        // aim for 430 and 365 when it faces right, and for 570 and 635 when it faces left.
        const double behind = (i == 0 ? 0.7 : 1.35) * s * (actor->facingLeft ? -1 : 1);
        const QPointF target =
            parts_.controller.localPoint({actor->position.x() - behind, run_->strip->y}, run_->display);
        auto& bag = *run_->bags[i];
        bag.setPosition({bag.position().x() + (target.x() - bag.position().x()) * k, target.y()});
    }
}

void FarewellScene::play(const FarewellRun& run, const std::vector<FarewellDirector::Event>& events) {
    using Director = FarewellDirector;
    for (const auto& event : events) {
        if (run_.get() != &run) return;
        if (const auto* e = std::get_if<Director::Entered>(&event)) {
            entered(e->phase);
        } else if (const auto* started = std::get_if<Director::TruceStarted>(&event)) {
            truceStarted(started->index);
        } else if (const auto* answered = std::get_if<Director::TruceAnswered>(&event)) {
            truceAnswered(answered->index);
        } else if (const auto* ended = std::get_if<Director::TruceEnded>(&event)) {
            truceEnded(ended->index);
        } else if (std::holds_alternative<Director::PlaneLeft>(event)) {
            report(brain::GreatFarewellOutcome::left);
        } else if (std::holds_alternative<Director::Finished>(event)) {
            // Only a run that has reached the afterglow and was not called off takes the leaver
            // off the stage.
            const bool left = !run_->director.calledOff && run_->director.phase >= Director::Phase::afterglow;
            return end(left);
        }
    }
}

void FarewellScene::showCard() {
    const auto scene = parts_.controller.scene(run_->display);
    if (!scene || leaver() == nullptr) return;
    // The item starts without a view, which `placeCard` notices and builds before the view is
    // added to the overlay.
    run_->card = std::make_shared<OverlayItem>(nullptr, true, run_->script.leaver, std::nullopt, run_->display);
    placeCard();
    scene->overlay().addChild(run_->card->hosting);
}

void FarewellScene::placeCard() {
    OverlayItem* card = run_->card.get();
    if (card == nullptr) return;
    const auto display = std::ranges::find(parts_.controller.displays(), run_->display, &DisplayInfo::id);
    if (display == parts_.controller.displays().end()) return;
    // The view is built anew whenever the model differs from what was last drawn, which is how a
    // changed caption or button reaches the card.
    if (!card->hosting || run_->drawn != *run_->model) {
        // Both buttons test this token before they use the captured `this`.
        const auto alive = later_.alive();
        auto host = scene::ViewHost::make(FarewellCardView::make(
            parts_.view, run_->model, run_->name(),
            [this, alive] {
                if (alive) callOffFarewell();
            },
            [this, alive] {
                if (alive) skipFarewell();
            }));
        const QSizeF size = host->layout();
        if (card->hosting) {
            // The parent is known only through the old view, so the new one has to join it before
            // the old one is removed.
            if (auto parent = card->hosting->parent()) parent->addChild(host);
            card->hosting->removeFromParent();
        }
        // A fresh view has to be told again, or a rebuilt card would show while the cards are
        // hidden.
        host->setHidden(cardsHidden_);
        card->hosting = std::move(host);
        card->setSize(size);
        run_->drawn = *run_->model;
    }
    // Over the leaver's place on the strip, else over the pet itself; kept on the display and under
    // its top panel.
    const PetActor* actor = leaver();
    const double s = parts_.controller.pointSize();
    QPointF anchor;
    if (run_->strip) anchor = {run_->layout.standX, run_->strip->y + 2.7 * s};
    else if (actor != nullptr) anchor = actor->position + QPointF(0, 1.9 * s + s);
    else return;
    const QPointF p = parts_.controller.localPoint(anchor, run_->display);
    const QRectF& frame = display->frame;
    const QSizeF size = card->frame.size();
    // Keeps 8 points free at the sides: on a display 1440 wide, a card of 300 centred on 100 moves
    // to x 8 and one centred on 1400 to 1132. If the card is too wide for both margins, the right
    // one wins.
    const double x = std::min(frame.width() - size.width() - 8, std::max(8.0, p.x() - size.width() / 2));
    // The lower of two edges, measured from the display's own bottom: a frame from 0 to 900 with a
    // visible top at 875 and a `safeTop` of 32 gives min(875, 868) = 868. A card 120 high then
    // starts at 744 at most.
    const double top = std::min(display->visibleFrame.y() + display->visibleFrame.height(),
                                frame.y() + frame.height() - display->safeTop) - frame.y();
    const double y = std::min(top - size.height() - 4, p.y());
    card->setOrigin({x, y});
}

void FarewellScene::setFarewellCardsHidden(bool hidden) {
    cardsHidden_ = hidden;
    if (run_ && run_->card && run_->card->hosting) run_->card->hosting->setHidden(hidden);
}

void FarewellScene::caption(std::string text) {
    // An unchanged caption stops here so that it is not announced again. The card picks up a new
    // one from the model the next time it is placed.
    if (run_->model->caption == text) return;
    run_->model->caption = text;
    parts_.announce(text, announcePriority);
}

void FarewellScene::clearProps(bool fade) {
    // At the scene's end its props fade out as every scene's do; a stage going takes them at once.
    const auto clear = [fade](scene::Node& node) {
        if (!fade) return node.removeFromParent();
        // The scene can end while it is held, and a paused node would not play its fade.
        node.setPaused(false);
        node.run(scene::Action::sequence({scene::Action::fadeOut(propsFade), scene::Action::removeFromParent()}));
    };
    // The bags and the airport are among the props.
    for (const auto& node : run_->scene->props)
        clear(*node);
    for (const auto& [pet, sign] : run_->signs) clear(*sign);
    // The run only lets go of its own hold; fading nodes live on through their parent until their
    // last action removes them.
    run_->scene->props.clear();
    run_->bags.clear();
    run_->airport.clear();
    run_->signs.clear();
    run_->plane.reset();
}

void FarewellScene::report(brain::GreatFarewellOutcome outcome) {
    // The first outcome is final: once it has been sent, a later call changes nothing.
    if (!run_ || run_->reported) return;
    run_->reported = true;
    run_->model->canStay = false;
    run_->model->canSkip = false;
    const bool left = outcome == brain::GreatFarewellOutcome::left;
    // After a skip that ends in leaving, every scripted attempt counts; otherwise only those
    // answered on stage do.
    brain::GreatFarewellReport result{.pet = run_->script.leaver,
                                      .outcome = outcome,
                                      .truces = left && run_->director.skipped ? run_->script.attempts : run_->played,
                                      .watchers = std::vector(run_->cast.begin() + 1, run_->cast.end())};
    if (left) {
        // Flown off with the plane: out of sight, and nothing moves it any more.
        if (PetActor* actor = leaver()) {
            actor->sprite->setAlpha(0);
            actor->hidden = true;
        }
        run_->model->title = content::L("{name} is on the way", {{"name", run_->name()}});
    }
    parts_.controller.reports.send(report::FarewellEnded{result});
}

bool FarewellScene::callOffFarewell() {
    if (!run_) return false;
    const FarewellRun& run = *run_;
    const auto events = run_->director.callOff();
    if (!events) return false;
    // Emptied before `play`, because a phase entered there queues steps of its own that must
    // survive. The report also goes first, so the outcome is settled before the events play.
    run_->queue.clear();
    report(brain::GreatFarewellOutcome::stayed);
    play(run, *events);
    return true;
}

void FarewellScene::skipFarewell() {
    if (!run_) return;
    const FarewellRun& run = *run_;
    auto events = run_->director.skipToEnd();
    // From the takeoff on the scene's own steps still have to play: the pet must board and fly.
    if (events.empty()) return;
    run_->queue.clear();
    run_->model->confirmingSkip = false;
    run_->model->canSkip = false;
    // The jump passes over the truces still to come, so all of them are put down as played.
    run_->played = run_->script.attempts;
    play(run, events);
}

void FarewellScene::end(bool removeLeaver) {
    run_->scene->finished = true;
    if (run_->card && run_->card->hosting) run_->card->hosting->removeFromParent();
    // The zone was claimed around the whole cast, whoever of it has left the stage since.
    parts_.hooks.motion().releaseZone(std::set<core::Uuid>(run_->cast.begin(), run_->cast.end()));
    clearProps(true);
    const core::Date now = parts_.clock.now();
    for (const core::Uuid& id : run_->cast) {
        PetActor* actor = parts_.controller.actor(id);
        if (actor == nullptr) continue;
        parts_.hooks.cases().stashPhone(id, false);
        actor->rideLift = 0;
        if (id == run_->script.leaver && removeLeaver) {
            // The actor must not be touched after this, so the loop goes straight on to the next
            // pet.
            parts_.controller.remove(*actor);
            continue;
        }
        parts_.controller.settleFromSprite(*actor);
        // A short sit where the scene left it, then everyone takes up their own life one by one.
        if (std::holds_alternative<mode::Scripted>(actor->mode)) {
            actor->mode = mode::Sitting{now.adding(parts_.random.uniform(2.0, 4.0))};
            actor->setPose(core::Pose::sit, now);
        }
        actor->nextBehavior = now.adding(parts_.random.uniform(3.0, 7.0));
    }
    parts_.hooks.scenes().releaseSceneSlot(*run_->scene);
    // The slot is released through `run_->scene`, so that has to happen before the reset. The
    // listener below is told afterwards, when no farewell is running any more.
    run_.reset();
    if (parts_.controller.onEvent) parts_.controller.onEvent("farewell ended");
    parts_.hooks.motion().scheduleWorld(true);
}

} // namespace kobble::stage
