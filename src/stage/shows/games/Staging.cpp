#include "stage/shows/games/Staging.hpp"

#include "content/text/Localization.hpp"
#include "scene/effects/Effects.hpp"
#include "scene/graph/Action.hpp"
#include "scene/graph/Colour.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/shows/ShowDirector.hpp"

#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace kobble::stage::games {

void placeProp(ShowDirector& director, const std::shared_ptr<scene::Node>& prop, double x, double up, double z) {
    prop->setPosition(director.point(x, up));
    prop->setZPosition(z);
    if (prop->parent() != nullptr) return;
    const auto scene = director.stage().scene(director.run().surface.display);
    if (!scene) return;
    prop->setAlpha(0);
    scene->zida().addChild(prop);
    prop->run(scene::Action::fadeIn((director.stage().reduceMotion ? 0.05 : 0.25) / director.run().speed));
    director.run().props.push_back(prop);
}

void takeDown(ShowDirector& director, const std::shared_ptr<scene::Node>& prop) {
    if (!prop) return;
    prop->run(scene::Action::sequence(
        {scene::Action::fadeOut(0.25 / director.run().speed), scene::Action::removeFromParent()}));
}

void walkBeat(ShowDirector& director, PetActor* actor, double x, double seconds) {
    director.timeline().beat(seconds + 0.3, [&director, actor, x, seconds] {
        if (actor == nullptr) return;
        // An unhurried pace of 1.2 pet lengths a second, quicker when the walk must fit its time.
        const double distance = std::abs(director.point(x, 0).x() - actor->sprite->position().x()) / director.size();
        director.walk(actor, x, std::max(1.2, distance / seconds));
    });
}

PetActor* role(ShowDirector& director, std::string_view name) { return director.actor(director.run().plan.role(name)); }

std::vector<std::vector<PetActor*>> teams(const ShowDirector& director) {
    std::vector<std::vector<PetActor*>> teams;
    for (const auto& team : director.run().plan.teams) {
        auto& actors = teams.emplace_back();
        for (const core::Uuid& pet : team)
            if (PetActor* actor = director.actor(pet)) actors.push_back(actor);
    }
    return teams;
}

std::vector<PetActor*> contestants(const ShowDirector& director) {
    std::vector<PetActor*> actors;
    for (const core::Uuid& pet : director.run().plan.contestants)
        if (PetActor* actor = director.actor(pet)) actors.push_back(actor);
    return actors;
}

std::size_t winningTeam(const brain::ShowPlan& plan) {
    for (std::size_t p = 0; p < plan.teams.size(); ++p)
        if (plan.teams[p] == plan.winners) return p;
    return 0;
}

void welcome(ShowDirector& director, PetActor* host, double x) {
    director.timeline().beat(2.2, [&director, host, x] {
        director.enter(host, x, 1);
        director.panel(director.run().plan.show.string("intro"), std::nullopt);
        director.sayAny(host, "hostSays", {{"show", content::LP(director.run().plan.show.name)}});
        director.hop(host, 2, 0.25);
    });
}

void hold(ShowDirector& director, PetActor* actor, const std::shared_ptr<scene::Node>& prop, double up, bool overHead) {
    if (actor == nullptr) return;
    const double s = director.size();
    prop->setPosition({overHead ? 0 : 0.38 * s, up * s});
    prop->setZPosition(2);
    if (overHead) prop->setName("heldProp");
    actor->sprite->addChild(prop);
    if (!director.stage().reduceMotion) {
        prop->setScale(0.2);
        prop->run(scene::Action::sequence({scene::Action::scaleTo(1.08, 0.14), scene::Action::scaleTo(1, 0.08)}));
    }
    director.run().props.push_back(prop);
}

void holdFor(ShowDirector& director, const std::shared_ptr<scene::Node>& prop, double seconds) {
    const double speed = director.run().speed;
    prop->run(scene::Action::sequence({scene::Action::wait(seconds / speed), scene::Action::fadeOut(0.2 / speed),
                                       scene::Action::removeFromParent()}));
}

void gasp(ShowDirector& director, const std::vector<PetActor*>& actors) {
    for (PetActor* actor : actors) {
        director.stage().emote(actor->pet.id, core::Mood::sus, 2);
        if (director.stage().reduceMotion) continue;
        const double step = 0.06 / director.run().speed;
        actor->sprite->run(scene::Action::sequence(
            {scene::Action::moveBy(0, 0.08 * director.size(), step), scene::Action::moveBy(0, -0.08 * director.size(), step)}));
    }
}

void wiggle(ShowDirector& director, PetActor* actor, int times, double angle) {
    if (actor == nullptr || director.stage().reduceMotion || times <= 0) return;
    const double s = director.run().speed;
    actor->sprite->run(scene::Action::sequence(
        {scene::Action::repeat(scene::Action::sequence({scene::Action::rotateTo(angle, 0.12 / s),
                                                        scene::Action::rotateTo(-angle, 0.12 / s)}),
                               times),
         scene::Action::rotateTo(0, 0.08 / s)}));
}

void lean(ShowDirector& director, PetActor* actor, bool forward) {
    if (actor == nullptr || director.stage().reduceMotion) return;
    const double s = director.run().speed, facing = actor->facingLeft ? 1 : -1;
    const double angle = (forward ? 0.25 : -0.2) * facing;
    actor->sprite->run(scene::Action::sequence({scene::Action::rotateTo(angle, 0.2 / s), scene::Action::wait(0.6 / s),
                                                scene::Action::rotateTo(0, 0.2 / s)}));
}

void spin(ShowDirector& director, PetActor* actor) {
    if (actor == nullptr || director.stage().reduceMotion) return;
    actor->sprite->run(scene::Action::sequence({scene::Action::rotateBy(-2 * std::numbers::pi, 0.5 / director.run().speed),
                                                scene::Action::perform([](scene::Node& node) { node.setRotation(0); })}));
}

void hearts(ShowDirector& director, PetActor* actor) {
    if (actor == nullptr) return;
    const auto at = director.fraction(*actor);
    const auto scene = director.stage().scene(director.run().surface.display);
    if (at && scene)
        scene::Effects::hearts(director.point(*at, 1.3), scene->effects(), director.size(), director.stage().reduceMotion);
}

void mark(ShowDirector& director, std::string text, double x, double up, double scale, std::string_view colour) {
    const auto scene = director.stage().scene(director.run().surface.display);
    if (!scene) return;
    // The effect sits its label up and to the right of the point it is given: offset back.
    const double s = director.size();
    scene::Effects::label(std::move(text), director.point(x, up) - QPointF(0.35 * s, s), scene->effects(), scale * s,
                          colour, director.stage().reduceMotion);
}

void notes(ShowDirector& director, double x, double up, int count, std::string_view colour) {
    const auto scene = director.stage().scene(director.run().surface.display);
    if (!scene) return;
    const double s = director.size(), speed = director.run().speed;
    for (int k = 0; k < count; ++k) {
        auto note = centredLabel(k % 2 == 0 ? "♪" : "♫", 0.3 * s, colour, director.point(x, up) + QPointF((k - 1) * 0.18 * s, 0));
        scene->effects().addChild(note);
        const double rise = director.stage().reduceMotion ? 0 : 0.6 * s;
        note->run(scene::Action::sequence({scene::Action::wait(0.15 * k / speed),
                                           scene::Action::group({scene::Action::moveBy(0, rise, 1.2 / speed),
                                                                 scene::Action::fadeOut(1.2 / speed)}),
                                           scene::Action::removeFromParent()}));
    }
}

void scoreboard(ShowDirector& director, const std::vector<std::pair<core::Uuid, int>>& rows) {
    int best = 0;
    for (const auto& row : rows) best = std::max(best, row.second);
    std::vector<scene::ShowPanelScore> scores;
    for (const auto& [pet, value] : rows) {
        const PetActor* actor = director.actor(pet);
        scores.push_back({.id = pet.text(),
                          .name = actor != nullptr ? actor->pet.name : std::string(),
                          .value = std::to_string(value),
                          .leading = best != 0 && value == best});
    }
    director.run().model->setScores(std::move(scores));
}

std::vector<std::string> decoys(const std::vector<std::string>& words, const std::string& word) {
    std::vector<std::string> others;
    for (const std::string& other : words)
        if (other != word && std::ranges::find(others, other) == others.end()) others.push_back(other);
    return others;
}

std::optional<std::string> objectText(const content::JSONValue::Object& object, const std::string& key) {
    const auto found = object.find(key);
    if (found == object.end()) return std::nullopt;
    const auto* text = std::get_if<std::string>(&found->second.payload());
    return text != nullptr ? std::optional(*text) : std::nullopt;
}

scene::ShapeNode::Style outlined(std::string_view fill, double lineWidth) {
    return {.fill = scene::hexColour(fill), .stroke = scene::hexColour(ink), .lineWidth = lineWidth,
            .cap = Qt::RoundCap, .join = Qt::RoundJoin};
}

std::shared_ptr<scene::ShapeNode> roundedBox(QRectF box, double radius, std::string_view fill, double lineWidth) {
    return scene::ShapeNode::rect(box, radius, outlined(fill, lineWidth));
}

std::shared_ptr<scene::ShapeNode> polygon(const std::vector<QPointF>& points, std::string_view fill, double lineWidth) {
    QPainterPath path;
    if (!points.empty()) path.addPolygon(QPolygonF(QList<QPointF>(points.begin(), points.end())));
    path.closeSubpath();
    return scene::ShapeNode::make(std::move(path), outlined(fill, lineWidth));
}

std::shared_ptr<scene::LabelNode> centredLabel(std::string text, double size, std::string_view colour, QPointF at) {
    auto label = scene::LabelNode::make(std::move(text),
                                        {.size = size, .bold = true, .color = scene::hexColour(colour), .centredVertically = true});
    label->setPosition(at);
    return label;
}

} // namespace kobble::stage::games
