/*
 * Keeps at most one lead visit in visitors_.run, and beside it a shared scare that can outlast
 * that visit. An admitted plan is staged and stored by oppArrives; runOpp then moves it on each
 * call, with the phase choosing between acting out the trick, waiting and walking. Whatever ends
 * the visit goes through finishOpp, which empties visitors_.run before it clears the picture and
 * sends the report. A reference into visitors_.run therefore dies with the visit, and the frame
 * code looks again after each step that may end it.
 */
#include "stage/opps/StageOppsLive.hpp"

#include "content/text/Localization.hpp"
#include "scene/graph/Action.hpp"
#include "scene/graph/SpriteNode.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageMenus.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/hooks/StageScenes.hpp"
#include "stage/hooks/StageSurprises.hpp"
#include "stage/opps/OppAdmission.hpp"
#include "stage/reports/SceneReports.hpp"
#include "stage/world/StageWorld.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {
namespace {

constexpr double lingerSeconds = 7;
constexpr double roarToSit = 1.2;

// "The lion" from "the lion": the name opens the sentence.
std::string capitalised(std::string name) {
    // Only plain a to z is raised, so an empty name or one opening with a digit or an accented
    // letter comes back unchanged.
    if (!name.empty() && name.front() >= 'a' && name.front() <= 'z') name.front() = static_cast<char>(name.front() - 'a' + 'A');
    return name;
}

// The visitor's card, which goes once the visitor leaves or turns to flee.
class OppMenuOwner final : public MenuOwner {
public:
    OppMenuOwner(const StageOppsLive& opps, Later::Alive alive) : opps_(opps), alive_(std::move(alive)) {}

    // An empty subject tells the menu that its visitor is gone. The alive_ test comes before opps_
    // is touched, because opps_ is a plain reference and does not keep its object in being.
    MenuSubject now() const override {
        if (!alive_ || !opps_.run() || opps_.run()->phase == OppRun::Phase::fleeing) return MenuSubject{};
        return MenuSubject{.present = true};
    }
    void whileOpen() override {}

private:
    const StageOppsLive& opps_;
    Later::Alive alive_;
};

} // namespace

// Members are built in the order the header declares them, and staging_ and stageScare_ are handed
// earlier ones. The initialisers use parts_ because the parameter has been moved from by then;
// reordering the fields would change what already exists when the later two are constructed.
StageOppsLive::StageOppsLive(StageParts parts, OverlayViews& views)
    : parts_(std::move(parts)), staging_(parts_, views, visitors_),
      stageScare_(parts_, visitors_, staging_, *this) {}

StageOppsLive::~StageOppsLive() = default;

double StageOppsLive::size() const {
    return parts_.controller.pointSize();
}
core::Date StageOppsLive::now() const {
    return parts_.clock.now();
}

// Null when the plan names no pet, the pet is gone or it is hidden, so callers must test the
// result. The lookup by id happens on every call, which spares the run from holding a pointer to a
// pet that may leave.
PetActor* StageOppsLive::target(const OppRun& run) const {
    if (!run.plan.target) return nullptr;
    PetActor* pet = parts_.controller.actor(*run.plan.target);
    return pet && !pet->hidden ? pet : nullptr;
}

std::optional<content::OppKind> StageOppsLive::oppOnScreen() const {
    if (!visitors_.run) return std::nullopt;
    return visitors_.run->plan.kind;
}

std::optional<std::string> StageOppsLive::debugOpp() const {
    if (!visitors_.run) return std::nullopt;
    return std::string(core::enumId(visitors_.run->plan.kind)) + " " +
           std::string(core::enumId(visitors_.run->plan.trick)) + " " +
           std::string(core::enumId(visitors_.run->phase));
}

// The scare is tested as well as the run, since a scare can still be playing after its lead has
// gone. Nothing is put into visitors_ until both the admission and the display's scene are there,
// so a refusal leaves it as it was.
bool StageOppsLive::oppArrives(const OppPlan& asked) {
    if (visitors_.run || visitors_.scare || parts_.controller.isHidden() ||
        parts_.hooks.surprises().surpriseRunning() || parts_.hooks.scenes().sportsSceneRunning())
        return false;
    // Stays empty when the plan has no target or the target is missing or hidden; admitOpp then
    // decides without a spot.
    std::optional<OppTargetSpot> spot;
    if (asked.target) {
        if (const PetActor* pet = parts_.controller.actor(*asked.target); pet && !pet->hidden)
            spot = OppTargetSpot{pet->pet.id, pet->position.x(), pet->surfaceID, pet->display};
    }
    auto entry = admitOpp(asked, spot, parts_.controller.displays(), size(), parts_.controller.reduceMotion,
                          [this] { return staging_.uniform() < 0.5; });
    if (!entry) return false;
    const auto scene = parts_.controller.scene(entry->display.id);
    if (!scene) return false;

    const core::Date at = now();
    // Copied out because the entry is moved into the run on the next line, while bringTheGroup
    // still needs the display.
    const DisplayInfo display = entry->display;
    OppRun run = staging_.stagedRun(std::move(*entry), *scene, at);
    const bool disguised = run.disguised();
    if (run.plan.scare) {
        // The run and visitors_ share one scare object, so it stays reachable through visitors_
        // when the run is dropped first.
        run.scare = std::make_shared<OppScare>(*run.plan.scare, run.display, run.plan.scare->victim,
                                               parts_.controller.reduceMotion, at);
        visitors_.scare = run.scare;
        stageScare_.bringTheGroup(run, display, *scene, at);
    }
    visitors_.run = std::move(run);
    // The local run has been moved from, so everything below must work on the stored one.
    OppRun& admitted = *visitors_.run;
    if (admitted.plan.trick == OppTrick::snack) {
        if (PetActor* pet = target(admitted)) giveSnack(*pet, admitted);
    }
    staging_.placeOpp(admitted, at);
    // A disguised visitor is announced under its costume's name, with no hint to shoo it, so the
    // notice does not give the trick away.
    const std::string text =
        disguised
            ? content::L("{name} came by.", {{"name", admitted.plan.disguise->name}})
            : content::L(
                  "{Opp} turned up. Click it to shoo it away.",
                  {{"Opp", capitalised(content::L(std::string(content::englishName(admitted.plan.kind))))}});
    staging_.announce(text, arrivalPriority);
    parts_.hooks.motion().scheduleWorld(true);
    return true;
}

// The lead moves before the pack and the poll comes last, so the poll's decisions rest on this
// frame's positions. The scare is ticked even without a lead run.
void StageOppsLive::runOpp(core::Date at) {
    runVisit(at);
    stageScare_.runPack(at);
    stageScare_.tickOppScare(at);
}

void StageOppsLive::runVisit(core::Date at) {
    if (!visitors_.run) return;
    if (parts_.controller.isHidden()) {
        finishOpp("left");
        return;
    }
    OppRun& run = *visitors_.run;
    // A clock that steps back gives 0 and a long pause gives at most longestFrame, so the visitor
    // never leaps. The run's own clock adds up these clamped steps and can fall behind the real
    // time that the phase checks use.
    const double dt = std::clamp(at.since(run.lastTick), 0.0, OppStaging::longestFrame);
    run.lastTick = at;
    run.clock += dt;
    using Phase = OppRun::Phase;
    if (run.scare && (run.phase == Phase::approaching || run.phase == Phase::lingering)) {
        stageScare_.huntStep(run, *run.scare, at, dt);
        // The local reference points into visitors_.run, so it must not be used once the hunt step
        // has ended the visit. If only the phase changed, the switch below already acts on the new
        // one.
        if (!visitors_.run) return;
    }
    switch (run.phase) {
    case Phase::acting:
        actOpp(run, at);
        if (!visitors_.run) return;
        staging_.moveOpp(run, at, dt);
        break;
    case Phase::lingering:
        // The linger limit holds only without a scare; a scare visit is sent off by the scare's
        // own rules. Its roar still settles into sitting after 1.2 seconds, through the second
        // branch.
        if (!run.scare && at.since(run.phaseStart) > lingerSeconds) {
            leaveOpp(run, run.plan.leaveLine, false, std::nullopt);
        } else if (run.pose == render::OppPose::roar && at.since(run.phaseStart) > roarToSit) {
            run.pose = render::OppPose::sit;
        }
        staging_.moveOpp(run, at, dt);
        break;
    case Phase::approaching:
    case Phase::leaving:
    case Phase::fleeing:
        if (run.disguised()) {
            walkDisguised(run, at, dt);
        } else {
            staging_.moveOpp(run, at, dt);
            checkArrival(run, at);
        }
        break;
    }
    if (!visitors_.run) return;
    // Prints are spaced by distance and not by time, in either direction: at size 100 a new one
    // falls once the visitor is more than 45 points from the last.
    if (run.phase == Phase::approaching && run.plan.trick == OppTrick::paws &&
        std::abs(run.position.x() - run.lastPrintX) > 0.45 * size()) {
        run.lastPrintX = run.position.x();
        staging_.pawPrint(run);
    }
    // Comes after the move, so the new aim takes effect in the next frame.
    followTarget(run);
    staging_.advanceOpp(run, at);
    staging_.placeOpp(run, at);
}

// While it chases, the animal keeps aiming at its target, and holds where it is while the
// target is out of reach.
void StageOppsLive::followTarget(OppRun& run) {
    const bool chasing = run.plan.trick == OppTrick::chase || (run.plan.trick == OppTrick::imposter && run.revealed);
    if (run.phase != OppRun::Phase::approaching || !chasing || run.step != 1) return;
    const PetActor* pet = target(run);
    if (!pet) return;
    if (pet->escaping || pet->isAirborne()) {
        // Aiming at its own position makes the visitor stand still until the pet is within reach
        // again.
        run.targetX = run.position.x();
        return;
    }
    const double x = run.position.x();
    // Stops 1.3 sizes short, on the side it comes from: at size 80, a visitor at 100 chasing a pet
    // at 500 aims for 396. On equal positions it takes the right side.
    run.targetX = x < pet->position.x() ? pet->position.x() - 1.3 * size() : pet->position.x() + 1.3 * size();
}

void StageOppsLive::endVisit() {
    finishOpp("left");
    if (visitors_.scare) stageScare_.endOppScare(*visitors_.scare); // a comeback still playing
}

void StageOppsLive::finishOpp(std::string outcome) {
    if (!visitors_.run) return;
    // The run is taken out before anything else happens, so a second call, or one made from a step
    // below, returns at once and the visit is reported once.
    OppRun run = std::move(*visitors_.run);
    visitors_.run.reset();
    for (const auto& prop : run.props) {
        // A prop without a parent has already left the scene; the others fade and then remove
        // themselves.
        if (prop->parent()) prop->run(scene::Action::sequence({scene::Action::fadeOut(0.3), scene::Action::removeFromParent()}));
    }
    staging_.removeOpp(run);

    // A paw print visit reports no victim, even if its plan names a target.
    OppResult result{.kind = run.plan.kind,
                     .trick = run.plan.trick,
                     .victim = run.plan.trick == OppTrick::paws ? std::nullopt : run.plan.target,
                     .stoodUp = {run.stoodUp.begin(), run.stoodUp.end()},
                     .outcome = std::move(outcome),
                     .disguise = run.plan.disguise ? std::optional(run.plan.disguise->name) : std::nullopt};
    // A pet that ran and also stood up counts only as having stood up: with A and B in ran and B
    // in stoodUp, just A is added.
    for (const core::Uuid& pet : run.ran)
        if (!run.stoodUp.contains(pet)) result.ran.push_back(pet);
    // Must follow the building of the result, because the outcome has been moved into it and is
    // read from there.
    if (run.scare) result.scare = stageScare_.oppScareOver(*run.scare, result.outcome);
    parts_.controller.reports.send(report::OppEnded{std::move(result)});
}

std::optional<QRectF> StageOppsLive::clickFrame(const OppRun& run) const {
    // A fading visitor takes no clicks; the picture's transparent margin does not count.
    if (!run.sprite->parent() || run.sprite->alpha() <= 0.3 || !staging_.displayOf(run)) return std::nullopt;
    const QSizeF box = run.sprite->size();
    const QPointF anchor = run.sprite->anchor();
    const QRectF frame(run.position.x() - box.width() * anchor.x(), run.position.y() - box.height() * anchor.y(), box.width(),
                       box.height());
    // Trims 12 percent from each side: a box of 200 by 100 leaves 152 by 76 to click.
    const double dx = 0.12 * box.width(), dy = 0.12 * box.height();
    return frame.adjusted(dx, dy, -dx, -dy);
}

std::optional<StageOpps::OppHit> StageOppsLive::oppUnder(QPointF point) const {
    // Where visitors overlap, the first in the order of visitors_.all() takes the click.
    for (const OppRun* run : visitors_.all()) {
        const auto frame = clickFrame(*run);
        if (frame && frame->contains(point)) return OppHit{.display = run->display, .disguised = run->disguised()};
    }
    return std::nullopt;
}

std::vector<QRectF> StageOppsLive::oppFrames(DisplayID display) const {
    std::vector<QRectF> frames;
    for (const OppRun* run : visitors_.all()) {
        if (run->display != display) continue;
        // clickFrame gives a frame only when displayOf finds a display, which is why the result
        // can be dereferenced here. The shift turns stage points into points of that display.
        if (const auto frame = clickFrame(*run))
            frames.push_back(frame->translated(-staging_.displayOf(*run)->frame.topLeft()));
    }
    return frames;
}

bool StageOppsLive::showOppMenu(DisplayID display) {
    if (!visitors_.run || visitors_.run->disguised() || !parts_.hooks.menus().rightClicked("opp"))
        return false;
    const DisplayInfo* shown = nullptr;
    for (const DisplayInfo& d : parts_.controller.displays())
        if (d.id == display) shown = &d;
    if (!shown) return false;
    const auto items = parts_.controller.reports.ask(ask::OppMenu{});
    if (items.empty()) return false;
    std::vector<scene::PetMenuItem> menu;
    for (const OppMenuItem& item : items) {
        // The response is captured by value, since the list of items is gone by the time the user
        // picks an entry.
        menu.emplace_back(
            "opp." + std::string(core::enumId(item.response)), item.title, item.symbol,
            scene::PetMenuItem::Tone::normal,
            staging_.later().guarded([this, response = item.response] { respondToOpp(response); }));
    }
    const OppRun& run = *visitors_.run;
    const QSizeF box = run.sprite->size();
    const QPointF origin = shown->frame.topLeft();
    const QRectF frame(run.position.x() - box.width() / 2, run.position.y(), box.width(), box.height());
    MenuRequest request{.owner = "opp", .display = display, .anchor = frame.translated(-origin)};
    request.subject = std::make_unique<OppMenuOwner>(*this, staging_.later().alive());
    const std::string name = capitalised(content::L(std::string(content::englishName(run.plan.kind))));
    return parts_.hooks.menus().openMenu(scene::PetMenu(name, {menu}), std::move(request));
}

} // namespace kobble::stage
