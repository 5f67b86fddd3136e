// A goal past an opposing keeper: one of the wild visitors stands in goal in the rival kit, dives
// the wrong way, complains and walks off while the scorer's side celebrates.
#include "stage/scenes/matchday/KeeperGoal.hpp"

#include "audio/names/SoundEffect.hpp"
#include "content/text/Localization.hpp"
#include "render/opponents/OppArtwork.hpp"
#include "scene/effects/Effects.hpp"
#include "scene/graph/Action.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/graph/SpriteNode.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/scenes/SceneCues.hpp"
#include "stage/scenes/SceneFloor.hpp"
#include "stage/scenes/SportsProps.hpp"
#include "stage/scenes/SportsScene.hpp"
#include "stage/scenes/SportsSetPieces.hpp"
#include "stage/scenes/matchday/ClubArtKit.hpp"
#include "stage/scenes/matchday/ClubPlayKit.hpp"
#include "stage/scenes/matchday/RivalKit.hpp"
#include "stage/world/WorldRandom.hpp"

#include <algorithm>
#include <array>
#include <numbers>

namespace kobble::stage {
namespace {

using content::OppKind;
using render::OppPose;

struct Keeper {
    OppKind kind;
    double scale; // of its art against a pet
};
// The crocodile keeps no goal.
constexpr std::array kKeepers{Keeper{OppKind::lion, 1.3}, Keeper{OppKind::tiger, 1.3}, Keeper{OppKind::bull, 1.35},
                              Keeper{OppKind::trex, 1.55}, Keeper{OppKind::fox, 1.05}};

} // namespace

// Plays into a scene the caller has already opened. The first happy pet in cast order is the
// scorer and up to three more are mates. Shot, celebration, complaint and exit are separate calls
// at 0.9, 1.7, 2.4 and 4.0 s, timed so that each movement ends before the next call needs its
// node.
bool KeeperGoal::play(const SportsMoment& moment, const std::vector<PetActor*>& cast, const Surface& surface,
                      SportsScene& scene) {
    StageController& stage = parts_.controller;
    std::vector<PetActor*> side;
    for (PetActor* actor : cast)
        if (moment.happy.contains(actor->pet.id)) side.push_back(actor);
    // An empty side gives a null scene and the end iterator, so front is never called on it and
    // the one test below covers both cases.
    const auto shown = side.empty() ? nullptr : stage.scene(side.front()->display);
    const auto display = side.empty() ? stage.displays().end()
                                      : std::ranges::find(stage.displays(), side.front()->display, &DisplayInfo::id);
    if (!shown || display == stage.displays().end()) return false;
    // All distances scale with the pet size s. The goal stands 1.7 s from the right end, the
    // scorer 3.8 s left of it and the mates at 5.6, 6.7 and 7.8 s.
    const double s = petSize(parts_), goalX = surface.maxX - 1.7 * s;
    PetActor& scorer = *side.front();
    floor_.standOn(scorer, surface, goalX - 3.8 * s, false);
    scene.cast.push_back(scorer.pet.id);
    std::vector<core::Uuid> mates;
    for (std::size_t j = 1; j < side.size() && mates.size() < 3; ++j) {
        floor_.standOn(*side[j], surface, goalX - (5.6 + 1.1 * static_cast<double>(mates.size())) * s, false);
        scene.cast.push_back(side[j]->pet.id);
        mates.push_back(side[j]->pet.id);
    }
    const DisplayID screen = scorer.display;
    // Nodes are placed in the display's own coordinates, while pets are placed on the surface,
    // hence the conversion. On a floor no wider than 0.8 s the goal goes to the middle instead.
    const QPointF mouth = stage.localPoint({surface.width() > 0.8 * s ? goalX : (surface.minX + surface.maxX) / 2, surface.y}, screen);
    const double floorY = mouth.y();
    auto goal = goalNode(2.3 * s, 1.45 * s, "#FFFFFF");
    goal->setPosition(mouth);
    // Behind the keeper, who is at -40 in the same layer; the ball goes in the effects layer.
    goal->setZPosition(-50);
    shown->zida().addChild(goal);

    // A draw of 0.5 gives index 2, the bull. The min keeps a draw that reaches 1 inside the array.
    const Keeper keeper = kKeepers[std::min<std::size_t>(static_cast<std::size_t>(parts_.random.unit() * kKeepers.size()), kKeepers.size() - 1)];
    const auto screens = stage.screens();
    const auto own = std::ranges::find(screens, screen, &Screen::id);
    // Falls back to 2 when the screen is not in the list.
    const double backing = own != screens.end() ? own->scale : 2;
    const double m = keeper.scale * 0.85 * s / 110;
    const QSizeF keeperSize(render::OppArtwork::width * m, render::OppArtwork::height * m);
    // Captures by value because the later calls use it to change the pose after play has returned.
    // A missing picture becomes an empty image.
    const auto art = [kind = keeper.kind, s, backing](OppPose pose, int frame) {
        return render::OppArtwork::image(kind, pose, frame, std::nullopt, 0.85 * s, backing, true).value_or(QImage());
    };
    auto keeperNode = scene::SpriteNode::make(art(OppPose::roar, 0), keeperSize);
    // Anchored at the feet, so setting y to floorY stands the keeper on the floor whatever its
    // height.
    keeperNode->setAnchor({0.5, render::OppArtwork::footAnchorY});
    keeperNode->setPosition({mouth.x() + 0.2 * s, floorY});
    keeperNode->setZPosition(-40);
    const RivalKit kit = RivalKit::of(moment.rivalKit);
    const double w = keeperSize.width(), h = keeperSize.height();
    // The shirt and its band are sized as fractions of the keeper and are its children, so they
    // follow the dive, the shaking and the walk. The shirt spans 0.28 to 0.52 of the height.
    auto shirt = scene::ShapeNode::rect(QRectF(-0.17 * w, 0.28 * h, 0.34 * w, 0.24 * h), 6, clubart::inked(kit.shirt, 2));
    shirt->setZPosition(1);
    shirt->addChild(scene::ShapeNode::rect(QRectF(-0.17 * w + 2, 0.38 * h, 0.34 * w - 4, 0.05 * h), 0, clubart::filled(kit.band)));
    keeperNode->addChild(shirt);
    shown->zida().addChild(keeperNode);
    auto ball = ballNode(0.11 * s);
    ball->setPosition(stage.localPoint({scorer.position.x() + 0.5 * s, surface.y + 0.11 * s}, screen));
    shown->effects().addChild(ball);
    scene.props.insert(scene.props.end(), {goal, keeperNode, ball});
    playSound(parts_, audio::SoundEffect::roar);
    // Drawn once and captured, so the ball's flight and the keeper's wrong guess use the same
    // value.
    const bool high = parts_.random.chance(0.5);
    const core::Uuid scorerID = scorer.pet.id;
    using scene::Action;

    floor_.later(0.9, scene, [this, scorerID, ball, keeperNode, art, mouth, floorY, high, s](SportsScene&) {
        playSound(parts_, audio::SoundEffect::whistle);
        // If the scorer can no longer take part, only its hop is skipped; the ball still flies and
        // the keeper still dives.
        if (PetActor* shooter = floor_.still(scorerID)) {
            shooter->setPose(core::Pose::jump, parts_.clock.now());
            shooter->sprite->run(Action::sequence({Action::moveBy(0.4 * s, 0.12 * s, 0.14), Action::moveBy(0, -0.12 * s, 0.12)}));
        }
        const QPointF from = ball->position(), to(mouth.x() + 0.75 * s, floorY + (high ? 1.05 : 0.25) * s);
        // The control point lies halfway across and above the target, which bends the path into an
        // arc, higher for a high ball.
        const QPointF control((from.x() + to.x()) / 2, to.y() + (high ? 0.8 : 0.2) * s);
        // The 0.18 s wait lets the scorer's 0.14 s lunge come first. The ball lands at 0.9 + 0.18
        // + 0.5 = 1.58 s, just before the goal shakes at 1.7.
        ball->run(Action::sequence({Action::wait(0.18), Action::group({clubplay::followQuad(from, control, to, 0.5, false),
                                                                        Action::rotateBy(-4 * std::numbers::pi, 0.5)})}));
        // The keeper guesses wrong: low for a high ball, high for a low one.
        keeperNode->setTexture(art(OppPose::run, 1));
        // The dive takes 1.1 s in all and ends at 2.0, before the complaint. yTo brings the keeper
        // back to floorY from either dive, while the 0.6 s step to the left remains.
        keeperNode->run(Action::sequence(
            {Action::wait(0.2),
             Action::group({Action::moveBy(-0.6 * s, high ? -0.05 * s : 0.55 * s, 0.3), Action::rotateTo(high ? 1.2 : -0.7, 0.3)}),
             Action::wait(0.4),
             Action::group({clubplay::yTo(floorY, 0.2), Action::rotateTo(0, 0.2)})}));
    });
    floor_.later(1.7, scene, [this, scorerID, mates, goal, moment, s](SportsScene& sc) {
        goal->run(Action::sequence({Action::scaleXTo(1.06, 0.08), Action::scaleXTo(1, 0.15)}));
        playSound(parts_, audio::SoundEffect::cheer);
        PetActor* shooter = floor_.still(scorerID);
        // Without the scorer the goal still shakes and the cheer plays, but the mates' run and the
        // sign are skipped.
        if (shooter == nullptr) return;
        const core::Date now = parts_.clock.now();
        shooter->setPose(core::Pose::clap, now);
        parts_.controller.emote(scorerID, core::Mood::happy, 5);
        sayLine(parts_, scorerID, "sports.us");
        // Read now and not at the start, because the lunge has moved the scorer.
        const double scorerX = shooter->sprite->position().x();
        for (std::size_t j = 0; j < mates.size(); ++j) {
            PetActor* mate = floor_.still(mates[j]);
            if (mate == nullptr) continue;
            const double jj = static_cast<double>(j);
            mate->setPose(core::Pose::jump, now);
            // Mates set off 0.1 s apart and stop 0.5, 0.85 and 1.2 s behind the scorer, so they do
            // not land on one spot. Each hop goes down as far as it went up.
            mate->sprite->run(Action::sequence(
                {Action::wait(0.1 * jj), clubplay::xTo(scorerX - (0.5 + 0.35 * jj) * s, 0.45),
                 Action::repeat(Action::sequence({Action::moveBy(0, 0.3 * s, 0.15), Action::moveBy(0, -0.3 * s, 0.15)}), 3)}));
            parts_.controller.emote(mates[j], core::Mood::happy, 5);
        }
        // The first mate holds the sign, or the scorer when there are no mates. If that mate is
        // gone, nobody else takes it over.
        PetActor* holder = mates.empty() ? shooter : floor_.still(mates.front());
        if (holder) pieces_.holdSign(*holder, moment, sc);
    });
    floor_.later(2.4, scene, [this, keeperNode, art, shown, s](SportsScene&) {
        keeperNode->setTexture(art(OppPose::roar, 1));
        playSound(parts_, audio::SoundEffect::roar);
        // Near the top of the keeper, since its position is at its feet.
        const QPointF at = keeperNode->position() + QPointF(0, 0.95 * keeperNode->size().height());
        scene::Effects::label(content::L("WRONG WAY?!"), at, shown->effects(), 0.3 * s, "#B91C1C",
                              parts_.controller.reduceMotion);
        // Eight shakes of 0.1 s end at 3.2, each back at its starting x, before the walk begins at
        // 4.0.
        keeperNode->run(Action::repeat(Action::sequence({Action::moveBy(4, 0, 0.05), Action::moveBy(-4, 0, 0.05)}), 8));
    });
    // Kept as a plain number so the delayed call does not hold the display iterator.
    const double displayWidth = display->frame.width();
    floor_.later(4.0, scene, [keeperNode, art, displayWidth, s](SportsScene&) {
        keeperNode->setTexture(art(OppPose::sulk, 0));
        keeperNode->setXScale(-1);
        // A full keeper width past the right edge, so the centred sprite is wholly out of view
        // before it is removed. Dividing the distance by 2 s keeps the pace at two pet sizes a
        // second: 600 units at s = 100 take 3 s.
        const double to = displayWidth + keeperNode->size().width();
        keeperNode->run(Action::sequence(
            {Action::moveTo(to, keeperNode->position().y(), std::abs(to - keeperNode->position().x()) / (2 * s)),
             Action::removeFromParent()}));
    });
    floor_.finishSports(scene, 6.5);
    return true;
}

} // namespace kobble::stage
