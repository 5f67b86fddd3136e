#include "stage/reactions/ReactionChoreography.hpp"

#include "content/text/Localization.hpp"
#include "scene/effects/Effects.hpp"
#include "scene/graph/Colour.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/reactions/AlertProps.hpp"
#include "stage/world/WorldRandom.hpp"

#include <array>
#include <numbers>

namespace kobble::stage {
namespace {

using scene::Action;
using core::Mood;
using core::Pose;
using R = AlertReaction;


Action forever(std::vector<Action> steps) { return Action::repeatForever(Action::sequence(std::move(steps))); }

// A bit that falls or flies off once and removes itself; not one of the reaction's props.
void launch(scene::Node& parent, std::shared_ptr<scene::Node> bit, QPointF at, std::optional<double> z, Action path) {
    bit->setPosition(at);
    if (z) bit->setZPosition(*z);
    bit->run(Action::sequence({std::move(path), Action::removeFromParent()}));
    parent.addChild(std::move(bit));
}

std::shared_ptr<scene::ShapeNode> streak(double width, double height, std::string_view colour) {
    return scene::ShapeNode::rect({0, 0, width, height}, 0, {.fill = scene::hexColour(colour)});
}

} // namespace

ReactionChoreography::Setup ReactionChoreography::setup(AlertReaction reaction) {
    switch (reaction) {
    case R::outOfSteam: return {Mood::sad, Pose::sit};
    case R::fanSelf:
    case R::umbrella:
    case R::shiver:
    case R::lookFar:
    case R::tapWatch:
    case R::searchSignal:
    case R::standGuard: return {Mood::neutral, Pose::sit};
    case R::yawn: return {Mood::neutral, Pose::sleep};
    case R::stretch: return {Mood::happy, Pose::stretch};
    case R::celebrate:
    case R::cheer: return {Mood::happy, Pose::clap};
    case R::uhOh:
    case R::squeeze:
    case R::reportDue:
    case R::statusBoard: return {Mood::sus, Pose::sit};
    case R::present:
    case R::sip:
    case R::waveArms:
    case R::deliverBox:
    case R::readNews:
    case R::brightIdea:
    case R::report:
    case R::chargeUp:
    case R::packBag: return {Mood::happy, Pose::sit};
    }
    return {Mood::happy, Pose::sit};
}

ReactionChoreography::ReactionChoreography(StageController& stage, StageHooks& hooks, StageClock& clock,
                                           WorldRandom& random)
    : stage_(stage), hooks_(hooks), clock_(clock), random_(random), confetti_(core::PCG32::seeded(random(), 0x7265616374)) {}

std::vector<ReactionChoreography::Placed> ReactionChoreography::propsOf(AlertReaction reaction, double s, double f,
                                                                        std::string_view a, std::string_view fur) {
    using P = AlertProps;
    switch (reaction) {
    case R::outOfSteam: return {{P::plug(s, a), {0.55 * f * s, 0.12 * s}, 5}};
    case R::fanSelf: return {{P::fan(s, a), {0.42 * f * s, 0.62 * s}, 5}};
    case R::umbrella: return {{P::umbrella(s, a), {0, 0.4 * s}, 6}};
    case R::sip: return {{P::cup(s), {0.32 * f * s, 0.48 * s}, 5}};
    case R::tapWatch: return {{P::clock(s, a), {0.15 * f * s, 1.15 * s}, 6}};
    case R::uhOh: return {{P::cloud(s), {0, 1.35 * s}, 6}};
    case R::deliverBox: return {{P::box(s), {0.6 * f * s, 0.16 * s}, 5}};
    case R::readNews: return {{P::openPaper(s, fur), {0.04 * f * s, 0.28 * s}, 6}};
    case R::brightIdea: return {{P::bulb(s), {0, 1.2 * s}, 6}};
    case R::report:
        return {{P::clipboard(s), {0.3 * f * s, 0.45 * s}, 6}, {P::envelope(s, a), {-0.55 * f * s, 0.14 * s}, 4}};
    case R::reportDue:
        return {{P::alarmBell(s), {0, 1.3 * s}, 6}, {P::envelope(s, a), {0.35 * f * s, 0.95 * s}, 6}};
    case R::chargeUp:
        return {{P::plug(s, a), {-0.55 * f * s, 0.12 * s}, 5}, {P::batteryMeter(s, a), {0, 1.25 * s}, 6}};
    case R::packBag: return {{P::suitcase(s, a), {0.62 * f * s, 0.2 * s}, 5}};
    case R::statusBoard: return {{P::clipboard(s), {0.3 * f * s, 0.45 * s}, 6}};
    default: return {};
    }
}

std::vector<ReactionChoreography::NodePtr> ReactionChoreography::play(PetActor& actor, const AlertLook& look,
                                                                      bool still) {
    const double s = stage_.pointSize();
    if (look.reaction == R::standGuard) turnAround(actor);
    const double f = actor.facingLeft ? -1 : 1;
    const Setup shown = setup(look.reaction);
    const auto now = clock_.now();
    actor.emote = PetActor::Emote{shown.mood, now.adding(moodSeconds)};
    actor.setPose(shown.pose, now);

    std::vector<NodePtr> props;
    for (Placed& placed : propsOf(look.reaction, s, f, look.accent, actor.sprite->look().fur)) {
        placed.node->setPosition(placed.at);
        placed.node->setZPosition(placed.z);
        placed.node->setName(std::string(propName));
        hooks_.moments().keepOutOfReplays(placed.node);
        actor.sprite->addChild(placed.node);
        props.push_back(std::move(placed.node));
    }
    if (still) return props;
    Moves moves = animate(actor, look, props, s, f);
    if (moves.step) props.push_back(stepNode(actor.pet.id, std::move(moves)));
    return props;
}

ReactionChoreography::NodePtr ReactionChoreography::stepNode(const core::Uuid& pet, Moves moves) {
    auto node = scene::Node::make();
    node->setZPosition(5);
    node->setName(std::string(propName));
    hooks_.moments().keepOutOfReplays(node);
    const auto alive = later_.alive();
    const std::weak_ptr<int> stage = stage_.lifetime();
    node->run(forever({Action::wait(moves.period),
                       Action::perform([this, alive, stage, pet, step = std::move(moves.step)](scene::Node&) {
                           if (!alive || !stage.lock()) return;
                           if (PetActor* actor = stage_.actor(pet)) step(*actor);
                       })}));
    if (PetActor* actor = stage_.actor(pet)) actor->sprite->addChild(node);
    return node;
}

ReactionChoreography::Moves ReactionChoreography::animate(PetActor& actor, const AlertLook& look,
                                                          const std::vector<NodePtr>& props, double s, double f) {
    scene::Node& sprite = *actor.sprite;
    const auto spriteLoop = [&](std::vector<Action> steps) { sprite.run(forever(std::move(steps)), std::string(actionKey)); };
    const std::string accent = look.accent;
    const std::weak_ptr<scene::Node> first = props.empty() ? nullptr : props.front();
    switch (look.reaction) {
    case R::present:
        spriteLoop({Action::wait(2.4), Action::moveBy(0, 0.08 * s, 0.12), Action::moveBy(0, -0.08 * s, 0.12)});
        return {};
    case R::outOfSteam:
        spriteLoop({Action::scaleTo(1, 0.93, 1.1), Action::scaleTo(1, 1, 1.1)});
        return {3.2, [this, s](PetActor& a) {
                    const auto scene = stage_.scene(a.display);
                    if (!scene) return;
                    scene::Effects::puff(stage_.localPoint(a.position + QPointF(0, 0.95 * s), a.display), scene->effects(),
                                         0.6 * s, "#C9C3D3");
                }};
    case R::fanSelf:
        props[0]->run(forever({Action::rotateTo(0.45, 0.18), Action::rotateTo(-0.25, 0.18)}));
        return {1.1, [this, s](PetActor& a) {
                    launch(*a.sprite, AlertProps::drop(s, "#7CC4F8"), {random_.uniform(-0.3 * s, 0.3 * s), 0.95 * s}, 7,
                           Action::group({Action::moveBy(0, -0.5 * s, 0.7), Action::fadeOut(0.7)}));
                }};
    case R::umbrella:
        return {0.25, [this, s](PetActor& a) {
                    const double side = random_.chance(0.5) ? -1 : 1;
                    launch(*a.sprite, streak(1.5, 0.12 * s, "#7CC4F8"), {side * random_.uniform(0.62 * s, 0.85 * s), 1.4 * s},
                           4, Action::moveBy(0, -1.4 * s, 0.5));
                }};
    case R::shiver:
        spriteLoop({Action::moveBy(1.5, 0, 0.05), Action::moveBy(-3, 0, 0.1), Action::moveBy(1.5, 0, 0.05),
                    Action::wait(0.5)});
        return {0.6, [this, s](PetActor& a) {
                    launch(*a.sprite, AlertProps::flake(0.14 * s), {random_.uniform(-0.8 * s, 0.8 * s), 1.5 * s}, 4,
                           Action::group({Action::moveBy(random_.uniform(-10, 10), -1.5 * s, 2.2), Action::rotateBy(2, 2.2)}));
                }};
    case R::sip:
        props[0]->run(forever({Action::wait(1.6), Action::rotateTo(-0.5 * f, 0.3), Action::wait(0.6), Action::rotateTo(0, 0.3)}));
        return {};
    case R::stretch:
        return {1.6, [this](PetActor& a) {
                    a.setPose(a.pose() == Pose::stretch ? Pose::sit : Pose::stretch, clock_.now());
                }};
    case R::lookFar: return {1.8, [](PetActor& a) { turnAround(a); }};
    case R::tapWatch:
        if (const auto hand = props[0]->childNamed("hand")) hand->run(Action::repeatForever(Action::rotateBy(-2 * std::numbers::pi, 2)));
        spriteLoop({Action::wait(1.4), Action::moveBy(0, 0.1 * s, 0.1), Action::moveBy(0, -0.1 * s, 0.1),
                    Action::moveBy(0, 0.1 * s, 0.1), Action::moveBy(0, -0.1 * s, 0.1)});
        return {};
    case R::celebrate:
    case R::cheer: {
        spriteLoop({Action::moveBy(0, 0.14 * s, 0.15), Action::moveBy(0, -0.14 * s, 0.15), Action::wait(0.7)});
        const bool confetti = look.reaction == R::celebrate;
        return {2.6, [this, s, confetti](PetActor& a) {
                    const auto scene = stage_.scene(a.display);
                    if (!scene) return;
                    const QPointF at = stage_.localPoint(a.position + QPointF(0, s), a.display);
                    if (confetti)
                        scene::Effects::confetti(at, scene->effects(), 2.5 * s, false, confetti_);
                    else
                        scene::Effects::sparkle(at, scene->effects(), s, false, 1.2);
                }};
    }
    case R::uhOh:
        props[0]->run(forever({Action::moveBy(4, 0, 1), Action::moveBy(-4, 0, 1)}));
        return {0.35, [this, s, first](PetActor&) {
                    const auto cloud = first.lock();
                    if (!cloud) return;
                    launch(*cloud, streak(1.2, 0.08 * s, "#9AA5B1"), {random_.uniform(-0.25 * s, 0.25 * s), -0.08 * s},
                           std::nullopt, Action::moveBy(0, -0.3 * s, 0.35));
                }};
    case R::waveArms: {
        const core::Uuid pet = actor.pet.id;
        const auto pose = [this, pet](Pose p) {
            return Action::perform([this, pet, p, stage = stage_.lifetime()](scene::Node&) {
                if (!stage.lock()) return;
                if (PetActor* a = stage_.actor(pet)) a->setPose(p, clock_.now());
            });
        };
        spriteLoop({pose(Pose::jump), Action::moveBy(0, 0.3 * s, 0.18), Action::moveBy(0, -0.3 * s, 0.18), pose(Pose::sit),
                    Action::wait(1.1)});
        return {1.46, [this, s, accent](PetActor& a) { label(a, "!", {0, 0.95 * s}, s, accent); }};
    }
    case R::deliverBox:
        props[0]->setScale(0.2);
        props[0]->run(Action::sequence({Action::scaleTo(1.1, 0.2), Action::scaleTo(1, 0.1)}));
        return {2.8, [this, s, f](PetActor& a) { sparkle(a, {0.6 * f * s, 0.4 * s}, 0.6 * s); }};
    case R::searchSignal:
        return {1.6, [this, s](PetActor& a) {
                    turnAround(a);
                    label(a, "?", {0, 0.95 * s}, s, "#687076");
                }};
    case R::squeeze:
        spriteLoop({Action::scaleTo(1.16, 0.86, 0.35), Action::scaleTo(1, 1, 0.3), Action::wait(0.6)});
        return {1.25, [this, s](PetActor& a) {
                    auto scrap = scene::ShapeNode::rect({-0.07 * s, -0.09 * s, 0.14 * s, 0.18 * s}, 1.5,
                                                        {.fill = QColor(Qt::white),
                                                         .stroke = scene::hexColour(AlertProps::ink),
                                                         .lineWidth = 1});
                    const double dx = random_.uniform(-0.9 * s, 0.9 * s);
                    launch(*a.sprite, scrap, {0, 0.6 * s}, 7,
                           Action::sequence({Action::group({Action::moveBy(dx, 0.5 * s, 0.35), Action::rotateBy(1.5, 0.35)}),
                                             Action::group({Action::moveBy(0.3 * dx, -1.1 * s, 0.8), Action::fadeOut(0.8)})}));
                }};
    case R::yawn:
        return {2.2, [this, s](PetActor& a) {
                    const bool asleep = a.pose() == Pose::sleep;
                    a.setPose(asleep ? Pose::sit : Pose::sleep, clock_.now());
                    if (!asleep) label(a, "z", {0.2 * s, 0.95 * s}, 0.8 * s, "#3E63DD");
                }};
    case R::readNews: {
        const core::Uuid pet = actor.pet.id;
        const auto exclaim = Action::perform([this, pet, s, f, accent, stage = stage_.lifetime()](scene::Node&) {
            if (!stage.lock()) return;
            if (PetActor* a = stage_.actor(pet)) label(*a, "!", {-0.3 * f * s, 1.3 * s}, s, accent);
        });
        props[0]->run(forever({Action::rotateTo(0.04, 0.3), Action::rotateTo(-0.03, 0.3), Action::wait(1.2),
                               Action::group({Action::moveBy(0, -0.22 * s, 0.18), Action::rotateTo(0, 0.18)}), exclaim,
                               Action::wait(0.7), Action::moveBy(0, 0.22 * s, 0.22), Action::wait(0.3)}));
        return {};
    }
    case R::brightIdea:
        props[0]->run(forever({Action::fadeAlphaTo(0.6, 0.6), Action::fadeAlphaTo(1, 0.6)}));
        return {};
    case R::standGuard:
        return {4, [this, s](PetActor& a) { label(a, content::L("shh"), {0, 0.95 * s}, s, "#12A594"); }};
    case R::report:
        props[0]->run(forever({Action::rotateTo(0.06, 0.3), Action::rotateTo(-0.03, 0.3), Action::wait(1.2)}));
        props[1]->run(forever({Action::moveBy(0, 0.05 * s, 0.5), Action::moveBy(0, -0.05 * s, 0.5)}));
        return {1.8, [this, s, f, accent](PetActor& a) { label(a, "\u2713", {0.35 * f * s, 0.85 * s}, 0.8 * s, accent); }};
    case R::reportDue:
        props[0]->run(forever({Action::repeat(Action::sequence({Action::rotateTo(0.25, 0.05), Action::rotateTo(-0.25, 0.05)}), 6),
                               Action::rotateTo(0, 0.05), Action::wait(1)}));
        props[1]->run(forever({Action::moveBy(0, 0.12 * s, 0.2), Action::moveBy(0, -0.12 * s, 0.2), Action::wait(0.5)}));
        return {1.6, [this, s, f, accent](PetActor& a) { label(a, "!", {-0.45 * f * s, 1.45 * s}, s, accent); }};
    case R::chargeUp:
        if (const auto charge = props[1]->childNamed("fill")) {
            charge->setXScale(0.15);
            charge->run(forever({Action::scaleXTo(1, 2.4), Action::wait(0.4), Action::scaleXTo(0.15, 0)}));
        }
        return {1.2, [this, s, accent](PetActor& a) {
                    label(a, "\u26A1\uFE0E", {random_.uniform(-0.4 * s, 0.4 * s), 0.8 * s}, 0.8 * s, accent);
                }};
    case R::packBag: {
        props[0]->run(forever({Action::scaleTo(1, 0.9, 0.12), Action::scaleTo(1, 1.05, 0.12), Action::scaleTo(1, 1, 0.1),
                               Action::wait(1.2)}));
        return {1.5, [this, s, f](PetActor& a) {
                    static constexpr std::array<std::string_view, 4> fills{"#FF6B9A", "#4F7CFF", "#FFD84D", "#1F9D55"};
                    const auto pick = std::min<std::size_t>(static_cast<std::size_t>(random_.unit() * fills.size()), fills.size() - 1);
                    auto cloth = scene::ShapeNode::rect({-0.07 * s, -0.05 * s, 0.14 * s, 0.1 * s}, 2,
                                                        {.fill = scene::hexColour(fills[pick]),
                                                         .stroke = scene::hexColour(AlertProps::ink),
                                                         .lineWidth = 1});
                    launch(*a.sprite, cloth, {0, 0.9 * s}, 7,
                           Action::sequence({Action::group({Action::moveTo(0.62 * f * s, 0.35 * s, 0.45), Action::rotateBy(2, 0.45)}),
                                             Action::fadeOut(0.1)}));
                }};
    }
    case R::statusBoard:
        props[0]->run(forever({Action::rotateTo(0.06, 0.3), Action::rotateTo(-0.03, 0.3), Action::wait(1.4)}));
        return {2.2, [this, s, f, accent](PetActor& a) { label(a, "?", {0.35 * f * s, 0.9 * s}, 0.8 * s, accent); }};
    }
    return {};
}

void ReactionChoreography::label(const PetActor& actor, std::string text, QPointF offset, double size,
                                 std::string_view colour) {
    const auto scene = stage_.scene(actor.display);
    if (!scene) return;
    const std::string drawn = AlertProps::isAccent(colour) ? std::string(colour) : std::string(AlertProps::themeAccent);
    scene::Effects::label(std::move(text), stage_.localPoint(actor.position + offset, actor.display), scene->effects(), size,
                          drawn, false);
}

void ReactionChoreography::sparkle(const PetActor& actor, QPointF offset, double size) {
    const auto scene = stage_.scene(actor.display);
    if (!scene) return;
    scene::Effects::sparkle(stage_.localPoint(actor.position + offset, actor.display), scene->effects(), size, false, 1.2);
}

void ReactionChoreography::turnAround(PetActor& actor) {
    actor.facingLeft = !actor.facingLeft;
    actor.sprite->setFacingLeft(actor.facingLeft);
}

} // namespace kobble::stage
