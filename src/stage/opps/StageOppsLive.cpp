#include "stage/opps/StageOppsLive.hpp"

#include "content/text/Localization.hpp"
#include "scene/graph/Action.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/graph/SpriteNode.hpp"
#include "scene/textures/TextureCache.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageMenus.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/hooks/StageScenes.hpp"
#include "stage/hooks/StageSurprises.hpp"
#include "stage/opps/OppAdmission.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/reports/SceneReports.hpp"
#include "stage/world/StageWorld.hpp"
#include "stage/world/WorldRandom.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {
namespace {

constexpr double realAnchorY = 12.0 / 124.0;
constexpr double disguisedAnchorY = 1.0 / 7.0;
constexpr double oppZ = 40;
constexpr double fadeIn = 0.3;
constexpr double lingerSeconds = 7;
constexpr double roarToSit = 1.2;

// "The lion" from "the lion": the name opens the sentence.
std::string capitalised(std::string name) {
    if (!name.empty() && name.front() >= 'a' && name.front() <= 'z') name.front() = static_cast<char>(name.front() - 'a' + 'A');
    return name;
}

} // namespace

StageOppsLive::StageOppsLive(Parts parts)
    : stage_(parts.stage), world_(parts.world), hooks_(parts.hooks), clock_(parts.clock), random_(parts.random),
      art_(parts.art), views_(parts.views), announce_(std::move(parts.announce)) {}

StageOppsLive::~StageOppsLive() = default;

double StageOppsLive::size() const { return stage_.pointSize(); }
core::Date StageOppsLive::now() const { return clock_.now(); }
double StageOppsLive::uniform() { return std::min(random_.unit(), 1 - 1e-12); }

void StageOppsLive::later(double seconds, std::function<void(StageOppsLive&)> body) {
    std::weak_ptr<int> alive = alive_;
    std::weak_ptr<int> stage = stage_.lifetime();
    (void)clock_.after(seconds, [this, alive, stage, body = std::move(body)] {
        if (!alive.expired() && !stage.expired()) body(*this);
    }); // never cancelled: a late step finds the visit over and does nothing
}

OppRun* StageOppsLive::current(std::uint64_t visit) {
    return run_ && run_->visit == visit ? &*run_ : nullptr;
}

const DisplayInfo* StageOppsLive::displayOf(const OppRun& run) const {
    const auto& displays = stage_.displays();
    const auto found = std::ranges::find(displays, run.display, &DisplayInfo::id);
    return found == displays.end() ? nullptr : &*found;
}

double StageOppsLive::backingScale(DisplayID display) const { return scaleOf(stage_.screens(), display); }

PetActor* StageOppsLive::target(const OppRun& run) const {
    if (!run.plan.target) return nullptr;
    PetActor* pet = stage_.actor(*run.plan.target);
    return pet && !pet->hidden ? pet : nullptr;
}

std::optional<content::OppKind> StageOppsLive::oppOnScreen() const {
    if (!run_) return std::nullopt;
    return run_->plan.kind;
}

std::optional<std::string> StageOppsLive::debugOpp() const {
    if (!run_) return std::nullopt;
    return std::string(core::enumId(run_->plan.kind)) + " " + std::string(core::enumId(run_->plan.trick)) + " " +
           std::string(core::enumId(run_->phase));
}

OppRun StageOppsLive::stagedRun(OppEntry entry, scene::StageScene& scene, core::Date at) {
    OppRun run;
    run.visit = ++visits_;
    run.plan = std::move(entry.plan);
    run.display = entry.display.id;
    run.position = QPointF(entry.startX, entry.groundY);
    run.facingLeft = entry.facingLeft;
    run.lastFrame = run.phaseStart = run.lastTick = at;
    run.targetX = entry.targetX;
    run.speed = entry.speed;
    run.lastPrintX = entry.startX;
    run.body = OppBody::make(run.plan.kind, size(), run.position, run.facingLeft, entry.floorID);
    const bool disguised = run.disguised();

    run.sprite = scene::SpriteNode::make(scene::Texture(), entry.spriteSize);
    run.sprite->setAnchor(QPointF(0.5, disguised ? disguisedAnchorY : realAnchorY));
    run.sprite->setZPosition(oppZ);
    run.shadow = scene::ShapeNode::ellipse(QRectF(-5, -1.5, 10, 3), {.fill = QColor(0, 0, 0, 61)});
    run.shadow->setZPosition(oppZ - 1);
    if (!disguised) scene.zida().addChild(run.shadow);
    scene.zida().addChild(run.sprite);

    if (stage_.reduceMotion) {
        run.position.setX(run.targetX);
        run.body.x = run.targetX;
        run.sprite->setAlpha(0);
        run.shadow->setAlpha(0);
        run.sprite->run(scene::Action::fadeIn(fadeIn));
        run.shadow->run(scene::Action::fadeAlphaTo(1, fadeIn));
    }
    return run;
}

void StageOppsLive::removeOpp(OppRun& run) {
    if (run.bubble) run.bubble->removeFromParent();
    run.bubble.reset();
    for (const auto& node : {std::static_pointer_cast<scene::Node>(run.sprite), std::static_pointer_cast<scene::Node>(run.shadow)})
        node->run(scene::Action::sequence({scene::Action::fadeOut(0.25), scene::Action::removeFromParent()}));
}

bool StageOppsLive::oppArrives(const OppPlan& asked) {
    if (run_ || scare_ || stage_.isHidden() || hooks_.surprises().surpriseRunning() || hooks_.scenes().sportsSceneRunning())
        return false;
    std::optional<OppTargetSpot> spot;
    if (asked.target) {
        if (const PetActor* pet = stage_.actor(*asked.target); pet && !pet->hidden)
            spot = OppTargetSpot{pet->pet.id, pet->position.x(), pet->surfaceID, pet->display};
    }
    auto entry = admitOpp(asked, spot, stage_.displays(), size(), stage_.reduceMotion,
                          [this] { return uniform() < 0.5; });
    if (!entry) return false;
    const auto scene = stage_.scene(entry->display.id);
    if (!scene) return false;

    const core::Date at = now();
    const DisplayInfo display = entry->display;
    OppRun run = stagedRun(std::move(*entry), *scene, at);
    const bool disguised = run.disguised();
    if (run.plan.scare) {
        run.scare = std::make_shared<OppScare>(*run.plan.scare, run.display, run.plan.scare->victim, stage_.reduceMotion, at);
        scare_ = run.scare;
        bringTheGroup(run, display, *scene, at);
    }
    run_ = std::move(run);
    OppRun& admitted = *run_;
    if (admitted.plan.trick == OppTrick::snack) {
        if (PetActor* pet = target(admitted)) giveSnack(*pet, admitted);
    }
    placeOpp(admitted, at);
    if (announce_) {
        const std::string text =
            disguised ? content::L("{name} came by.", {{"name", admitted.plan.disguise->name}})
                      : content::L("{Opp} turned up. Click it to shoo it away.",
                                   {{"Opp", capitalised(content::L(std::string(content::englishName(admitted.plan.kind))))}});
        announce_(text, arrivalPriority);
    }
    hooks_.motion().scheduleWorld(true);
    return true;
}

void StageOppsLive::setPhase(OppRun& run, OppRun::Phase phase, core::Date at) {
    run.phase = phase;
    run.phaseStart = at;
}

void StageOppsLive::runOpp(core::Date at) {
    runVisit(at);
    runPack(at);
    tickOppScare(at);
}

void StageOppsLive::runVisit(core::Date at) {
    if (!run_) return;
    if (stage_.isHidden()) {
        finishOpp("left");
        return;
    }
    OppRun& run = *run_;
    const double dt = std::clamp(at.since(run.lastTick), 0.0, longestFrame);
    run.lastTick = at;
    run.clock += dt;
    using Phase = OppRun::Phase;
    if (run.scare && (run.phase == Phase::approaching || run.phase == Phase::lingering)) {
        huntStep(run, *run.scare, at, dt);
        if (!run_) return;
    }
    switch (run.phase) {
    case Phase::acting:
        actOpp(run, at);
        if (!run_) return;
        moveOpp(run, at, dt);
        break;
    case Phase::lingering:
        if (!run.scare && at.since(run.phaseStart) > lingerSeconds) {
            leaveOpp(run, run.plan.leaveLine, false, std::nullopt);
        } else if (run.pose == render::OppPose::roar && at.since(run.phaseStart) > roarToSit) {
            run.pose = render::OppPose::sit;
        }
        moveOpp(run, at, dt);
        break;
    case Phase::approaching:
    case Phase::leaving:
    case Phase::fleeing:
        if (run.disguised()) {
            walkDisguised(run, at, dt);
        } else {
            moveOpp(run, at, dt);
            checkArrival(run, at);
        }
        break;
    }
    if (!run_) return;
    if (run.phase == Phase::approaching && run.plan.trick == OppTrick::paws &&
        std::abs(run.position.x() - run.lastPrintX) > 0.45 * size()) {
        run.lastPrintX = run.position.x();
        pawPrint(run);
    }
    followTarget(run);
    advanceOpp(run, at);
    placeOpp(run, at);
}

// While it chases, the animal keeps aiming at its target, and holds where it is while the
// target is out of reach.
void StageOppsLive::followTarget(OppRun& run) {
    const bool chasing = run.plan.trick == OppTrick::chase || (run.plan.trick == OppTrick::imposter && run.revealed);
    if (run.phase != OppRun::Phase::approaching || !chasing || run.step != 1) return;
    const PetActor* pet = target(run);
    if (!pet) return;
    if (pet->escaping || pet->isAirborne()) {
        run.targetX = run.position.x();
        return;
    }
    const double x = run.position.x();
    run.targetX = x < pet->position.x() ? pet->position.x() - 1.3 * size() : pet->position.x() + 1.3 * size();
}

void StageOppsLive::endVisit() {
    finishOpp("left");
    if (scare_) endOppScare(*scare_); // a comeback still playing
}

void StageOppsLive::finishOpp(std::string outcome) {
    if (!run_) return;
    OppRun run = std::move(*run_);
    run_.reset();
    for (const auto& prop : run.props) {
        if (prop->parent()) prop->run(scene::Action::sequence({scene::Action::fadeOut(0.3), scene::Action::removeFromParent()}));
    }
    removeOpp(run);

    OppResult result{.kind = run.plan.kind,
                     .trick = run.plan.trick,
                     .victim = run.plan.trick == OppTrick::paws ? std::nullopt : run.plan.target,
                     .stoodUp = {run.stoodUp.begin(), run.stoodUp.end()},
                     .outcome = std::move(outcome),
                     .disguise = run.plan.disguise ? std::optional(run.plan.disguise->name) : std::nullopt};
    for (const core::Uuid& pet : run.ran)
        if (!run.stoodUp.contains(pet)) result.ran.push_back(pet);
    if (run.scare) result.scare = oppScareOver(*run.scare, result.outcome);
    stage_.reports.send(report::OppEnded{std::move(result)});
}

std::vector<const OppRun*> StageOppsLive::visitors() const {
    std::vector<const OppRun*> opps;
    if (run_) opps.push_back(&*run_);
    for (const OppRun& follower : followers_) opps.push_back(&follower);
    return opps;
}

std::optional<QRectF> StageOppsLive::clickFrame(const OppRun& run) const {
    // A fading visitor takes no clicks; the picture's transparent margin does not count.
    if (!run.sprite->parent() || run.sprite->alpha() <= 0.3 || !displayOf(run)) return std::nullopt;
    const QSizeF box = run.sprite->size();
    const QPointF anchor = run.sprite->anchor();
    const QRectF frame(run.position.x() - box.width() * anchor.x(), run.position.y() - box.height() * anchor.y(), box.width(),
                       box.height());
    const double dx = 0.12 * box.width(), dy = 0.12 * box.height();
    return frame.adjusted(dx, dy, -dx, -dy);
}

std::optional<StageOpps::OppHit> StageOppsLive::oppUnder(QPointF point) const {
    for (const OppRun* run : visitors()) {
        const auto frame = clickFrame(*run);
        if (frame && frame->contains(point)) return OppHit{.display = run->display, .disguised = run->disguised()};
    }
    return std::nullopt;
}

std::vector<QRectF> StageOppsLive::oppFrames(DisplayID display) const {
    std::vector<QRectF> frames;
    for (const OppRun* run : visitors()) {
        if (run->display != display) continue;
        if (const auto frame = clickFrame(*run)) frames.push_back(frame->translated(-displayOf(*run)->frame.topLeft()));
    }
    return frames;
}

bool StageOppsLive::showOppMenu(DisplayID display) {
    if (!run_ || run_->disguised() || !hooks_.menus().rightClicked("opp")) return false;
    const DisplayInfo* shown = nullptr;
    for (const DisplayInfo& d : stage_.displays())
        if (d.id == display) shown = &d;
    if (!shown) return false;
    const auto items = stage_.reports.ask(ask::OppMenu{});
    if (items.empty()) return false;
    std::vector<scene::PetMenuItem> menu;
    std::weak_ptr<int> alive = alive_;
    for (const OppMenuItem& item : items) {
        menu.emplace_back("opp." + std::string(core::enumId(item.response)), item.title, item.symbol, scene::PetMenuItem::Tone::normal,
                          [this, alive, response = item.response] {
                              if (!alive.expired()) respondToOpp(response);
                          });
    }
    const OppRun& run = *run_;
    const QSizeF box = run.sprite->size();
    const QPointF origin = shown->frame.topLeft();
    const QRectF frame(run.position.x() - box.width() / 2, run.position.y(), box.width(), box.height());
    MenuRequest request{.owner = "opp", .display = display, .anchor = frame.translated(-origin)};
    request.subject = [this, alive] {
        if (alive.expired() || !run_ || run_->phase == OppRun::Phase::fleeing) return MenuSubject{};
        return MenuSubject{.present = true};
    };
    const std::string name = capitalised(content::L(std::string(content::englishName(run.plan.kind))));
    return hooks_.menus().openMenu(scene::PetMenu(name, {menu}), std::move(request));
}

} // namespace kobble::stage
