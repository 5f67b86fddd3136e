#include "stage/farewell/FarewellScene.hpp"

#include "scene/graph/ShapeNode.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/hooks/StageExtras.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageScenes.hpp"
#include "stage/hooks/StageSurprises.hpp"
#include "stage/reports/SceneReports.hpp"
#include "stage/types/PetSize.hpp"

#include <QColor>
#include <QPainterPath>
#include <algorithm>

namespace kobble::stage {

using Phase = FarewellDirector::Phase;

std::shared_ptr<scene::Node> farewellPlane(double size) {
    auto root = scene::Node::make();
    root->setName(std::string(FarewellScene::planeNode));
    root->setZPosition(8);
    const QColor body("#F8FAFC");
    const QColor trim("#2563EB");
    QPainterPath hull;
    hull.moveTo(-size * 0.5, size * 0.08);
    hull.cubicTo(-size * 0.2, size * 0.16, size * 0.3, size * 0.16, size * 0.5, size * 0.06);
    hull.cubicTo(size * 0.42, -size * 0.04, -size * 0.2, -size * 0.06, -size * 0.5, size * 0.0);
    hull.closeSubpath();
    root->addChild(scene::ShapeNode::make(hull, {.fill = body, .stroke = QColor("#64748B"), .lineWidth = 1}));
    QPainterPath wing;
    wing.moveTo(-size * 0.05, size * 0.06);
    wing.lineTo(size * 0.12, size * 0.06);
    wing.lineTo(-size * 0.12, -size * 0.2);
    wing.lineTo(-size * 0.2, -size * 0.2);
    wing.closeSubpath();
    root->addChild(scene::ShapeNode::make(wing, {.fill = trim}));
    QPainterPath tail;
    tail.moveTo(-size * 0.5, size * 0.04);
    tail.lineTo(-size * 0.42, size * 0.26);
    tail.lineTo(-size * 0.34, size * 0.26);
    tail.lineTo(-size * 0.3, size * 0.08);
    tail.closeSubpath();
    root->addChild(scene::ShapeNode::make(tail, {.fill = trim}));
    for (int window = 0; window < 4; ++window)
        root->addChild(scene::ShapeNode::rect(QRectF(-size * 0.18 + window * size * 0.11, size * 0.07, size * 0.06, size * 0.04),
                                              1, {.fill = QColor("#93C5FD")}));
    return root;
}

std::shared_ptr<scene::Node> farewellSuitcase(double size) {
    auto root = scene::Node::make();
    root->setName(std::string(FarewellScene::suitcaseNode));
    root->setPosition({size * 0.55, 0});
    const QRectF box(-size * 0.18, 0, size * 0.36, size * 0.28);
    root->addChild(scene::ShapeNode::rect(QRectF(-size * 0.07, size * 0.26, size * 0.14, size * 0.06), 2,
                                          {.stroke = QColor("#5B3A1E"), .lineWidth = size * 0.025}));
    root->addChild(scene::ShapeNode::rect(box, 3, {.fill = QColor("#B45309"), .stroke = QColor("#5B3A1E")}));
    root->addChild(scene::ShapeNode::rect(QRectF(-size * 0.18, size * 0.12, size * 0.36, size * 0.04), 0,
                                          {.fill = QColor("#78350F")}));
    // A sticker from somewhere far away.
    root->addChild(scene::ShapeNode::circle(size * 0.045, {.fill = QColor("#FDE68A")}));
    root->children().back()->setPosition({size * 0.08, size * 0.07});
    return root;
}

FarewellScene::~FarewellScene() {
    if (run_ && run_->plane) run_->plane->removeFromParent();
}

PetActor* FarewellScene::leaver() const { return run_ ? stage_.actor(run_->script.leaver) : nullptr; }

bool FarewellScene::playFarewell(const FarewellScript& script) {
    if (run_ || stage_.isHidden() || hooks_.surprises().surpriseRunning()) return false;
    PetActor* actor = stage_.actor(script.leaver);
    if (actor == nullptr || actor->hidden || actor->isHolding || actor->isStationed || actor->carried ||
        !actor->surfaceID || std::holds_alternative<mode::Scripted>(actor->mode) ||
        std::holds_alternative<mode::Boxed>(actor->mode) || hooks_.scenes().inSportsCast(script.leaver) ||
        !hooks_.extras().rivals(*actor).empty())
        return false;
    run_ = Run{.script = script,
               .director = FarewellDirector(static_cast<int>(script.attempts.size())),
               .last = clock_.now()};
    // The scene moves the pet from now on; it stands where it is.
    actor->mode = mode::Scripted{};
    actor->setPose(core::Pose::sit, clock_.now());
    return true;
}

void FarewellScene::tickFarewell(core::Date now) {
    if (!run_) return;
    const double dt = now.since(run_->last);
    run_->last = now;
    // Held while the pets are put away: nobody would see it.
    play(run_->director.advance(dt, stage_.isHidden()));
    if (!run_ || !run_->plane) return;
    // The plane climbs from the gate and off the screen over the takeoff.
    const double t = std::clamp(run_->director.phaseTime / FarewellDirector::takeoffTime, 0.0, 1.0);
    const double s = points(stage_.settings().petSize);
    run_->plane->setPosition(run_->gate + QPointF(t * s * 40, t * t * s * 14));
}

void FarewellScene::play(const std::vector<FarewellDirector::Event>& events) {
    for (const auto& event : events) {
        if (const auto* entered = std::get_if<FarewellDirector::Entered>(&event)) {
            if (entered->phase == Phase::packing)
                if (PetActor* actor = leaver()) actor->sprite->addChild(farewellSuitcase(points(stage_.settings().petSize)));
            if (entered->phase == Phase::takeoff) board();
            if (entered->phase == Phase::comeback) comeBack();
        } else if (std::holds_alternative<FarewellDirector::PlaneLeft>(event)) {
            report(true);
        } else if (std::holds_alternative<FarewellDirector::Finished>(event)) {
            return end();
        }
    }
}

void FarewellScene::board() {
    PetActor* actor = leaver();
    if (actor == nullptr) return;
    const auto scene = stage_.scene(actor->display);
    if (!scene) return;
    run_->gate = actor->sprite->position();
    run_->plane = farewellPlane(points(stage_.settings().petSize) * 1.6);
    run_->plane->setPosition(run_->gate);
    scene->effects().addChild(run_->plane);
    actor->sprite->setHidden(true);
}

void FarewellScene::comeBack() {
    if (run_->plane) {
        run_->plane->removeFromParent();
        run_->plane.reset();
    }
    if (PetActor* actor = leaver()) {
        actor->sprite->setHidden(false);
        while (const auto old = actor->sprite->childNamed(suitcaseNode)) old->removeFromParent();
    }
}

void FarewellScene::report(bool left) {
    if (!run_ || run_->reported) return;
    run_->reported = true;
    const auto& script = run_->script;
    brain::GreatFarewellReport result{.pet = script.leaver,
                                      .outcome = left ? brain::GreatFarewellOutcome::left : brain::GreatFarewellOutcome::stayed};
    if (left) {
        const auto played = static_cast<std::size_t>(std::clamp(run_->director.trucesPlayed(), 0,
                                                                 static_cast<int>(script.attempts.size())));
        result.truces.assign(script.attempts.begin(), script.attempts.begin() + static_cast<std::ptrdiff_t>(played));
        for (const auto& friendID : script.friends)
            if (stage_.actor(friendID) != nullptr) result.watchers.push_back(friendID);
    }
    stage_.reports.send(report::FarewellEnded{result});
}

bool FarewellScene::callOffFarewell() {
    if (!run_) return false;
    const auto events = run_->director.callOff();
    if (!events) return false;
    report(false);
    play(*events);
    return true;
}

void FarewellScene::end() {
    comeBack();
    // A pet that stayed, or one the household keeps for now, takes up its own life again.
    if (PetActor* actor = leaver()) actor->mode = mode::Idle{};
    run_.reset();
}

} // namespace kobble::stage
