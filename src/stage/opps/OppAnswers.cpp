// The user's answers to a visitor: shoo it, spray it with water, or call everyone over.
#include "stage/opps/StageOppsLive.hpp"

#include "scene/graph/Action.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/graph/SpriteNode.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/reports/SpeechReports.hpp"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace kobble::stage {
namespace {

using Phase = OppRun::Phase;
using scene::Action;

constexpr int droplets = 14;

std::string outcomeOf(OppResponse response) {
    switch (response) {
    case OppResponse::shoo:
        return "shooed";
    case OppResponse::spray:
        return "sprayed";
    case OppResponse::callEveryone:
        return "teamedUp";
    }
    return "shooed";
}

} // namespace

void StageOppsLive::fleeLater(double seconds) {
    later(seconds, [](StageOppsLive& self) {
        if (self.run_) self.flee(*self.run_, self.run_->plan.shooedLine);
    });
}

void StageOppsLive::respondToOpp(OppResponse response) {
    if (!run_ || run_->phase == Phase::fleeing || !displayOf(*run_)) return;
    OppRun& run = *run_;
    const bool reduced = stage_.reduceMotion;
    run.outcome = outcomeOf(response);
    if (run.disguised()) {
        revealImposter(run, true);
        if (response == OppResponse::spray) spray(run);
        fleeLater(reduced ? 0.3 : 1.2);
        return;
    }
    if (run.scare) {
        scareResponse(run, *run.scare, response);
        return;
    }
    switch (response) {
    case OppResponse::shoo:
        if (!reduced) {
            const double hop = 0.35 * size();
            run.sprite->run(Action::sequence({Action::moveBy(0, hop, 0.12), Action::moveBy(0, -hop, 0.14)}));
        }
        flee(run, run.plan.shooedLine);
        return;
    case OppResponse::spray:
        spray(run);
        stage_.reports.send(report::Sound{audio::SoundEffect::splash});
        fleeLater(reduced ? 0.2 : 0.9);
        return;
    case OppResponse::callEveryone:
        callEveryone(run, now());
        fleeLater(1.6);
        return;
    }
}

void StageOppsLive::spray(OppRun& run) {
    const auto scene = stage_.scene(run.display);
    if (!scene) return;
    const double S = size();
    const QPointF at = run.sprite->position();
    const QSizeF box = run.sprite->size();
    QPainterPath shape;
    shape.addRoundedRect(QRectF(-0.09 * S, -0.16 * S, 0.18 * S, 0.32 * S), 3, 3);
    auto bottle = scene::ShapeNode::make(shape, {.fill = QColor("#60A5FA"), .stroke = QColor("#241f2b"), .lineWidth = 1.5});
    bottle->setName("oppSpray");
    const QPointF from = at + QPointF((run.facingLeft ? 0.9 : -0.9) * box.width(), 0.5 * box.height());
    bottle->setPosition(from);
    bottle->setZPosition(46);
    bottle->run(Action::sequence({Action::wait(1.2), Action::fadeOut(0.3), Action::removeFromParent()}));
    scene->effects().addChild(std::move(bottle));
    if (stage_.reduceMotion) return;
    for (int i = 0; i < droplets; ++i) {
        auto drop = scene::ShapeNode::circle(0.035 * S, {.fill = QColor("#93C5FD")});
        drop->setPosition(from);
        drop->setZPosition(47);
        const QPointF to = at + QPointF(box.width() * (uniform() * 0.4 - 0.2), box.height() * (0.3 + uniform() * 0.5));
        drop->run(Action::sequence({Action::wait(0.04 * i), Action::moveTo(to.x(), to.y(), 0.25), Action::fadeOut(0.2),
                                    Action::removeFromParent()}));
        scene->effects().addChild(std::move(drop));
    }
    run.sprite->run(Action::sequence({Action::rotateTo(0.08, 0.06), Action::rotateTo(-0.08, 0.12), Action::rotateTo(0, 0.06)}));
}

// Everyone who can comes and stands round the visitor, taking turns right and left of it, each
// pair a little further out.
void StageOppsLive::callEveryone(OppRun& run, core::Date at) {
    const DisplayInfo* display = displayOf(run);
    const double S = size();
    const double w = run.sprite->size().width();
    const double x = run.position.x();
    const QRectF frame = display->frame;
    double side = -1;
    for (const auto& [id, actor] : stage_.actors()) {
        PetActor& pet = *actor;
        if (!takesPart(pet, run, at) || !onItsFloor(pet, *display)) continue;
        run.stoodUp.insert(id);
        run.ran.erase(id);
        const double n = static_cast<double>(run.stoodUp.size());
        const double goal = std::clamp(x - side * ((std::floor(n / 2) * 0.7 + 0.5) * S + 0.5 * w),
                                       frame.left() + 0.5 * S, frame.right() - 0.5 * S);
        stage_.walk(pet, goal, 200);
        stage_.emote(id, core::Mood::angry, 6);
        side = -side;
    }
    if (!run.stoodUp.empty()) say(*run.stoodUp.begin(), "opp.team");
}

} // namespace kobble::stage
