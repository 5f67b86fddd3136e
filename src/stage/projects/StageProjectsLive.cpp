/*
 * Runs a project from its start through four timed building steps to its removal, and answers
 * where it stands, what the pointer is over and which menu rows it offers. The map of runs, keyed
 * by id, is the shared state: startProject fills it, takeStep advances an entry, and removeProject
 * takes it out. Delayed work carries just the id and looks it up again, since the project may have
 * been packed away or wrecked in between. Changes in the number of projects are reported after the
 * map has changed, so the count sent is the new one.
 */
#include "stage/projects/StageProjectsLive.hpp"

#include "content/text/Localization.hpp"
#include "scene/effects/Effects.hpp"
#include "scene/graph/Action.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageSurprises.hpp"
#include "stage/projects/ProjectKinds.hpp"
#include "stage/projects/ProjectPainter.hpp"
#include "stage/projects/ProjectRules.hpp"
#include "stage/reports/NeighbourReports.hpp"
#include "stage/world/StageWorld.hpp"
#include "stage/world/WorldRandom.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <fmt/ranges.h>

namespace kobble::stage {

namespace {

constexpr std::string_view dustColour = "#C9C3D3";

// The frame of a node with everything below it, in its parent's points.
QRectF treeBounds(const scene::Node& node) {
    QRectF bounds = node.contentBounds();
    for (const auto& child : node.children()) {
        const QRectF inner = treeBounds(*child);
        // An empty child is left out because a rect with no width but some height would still
        // stretch the union.
        if (!inner.isEmpty()) bounds = bounds.united(inner);
    }
    // The children's rects are in this node's points, so the transform comes last and carries the
    // whole union into the parent's points.
    return node.localTransform().mapRect(bounds);
}

void speak(StageController& stage, const core::Uuid& pet, std::string key) {
    stage.reports.send(report::Speak{pet, brain::LineRequest{.key = std::move(key)}});
}

} // namespace

StageProjectsLive::StageProjectsLive(StageParts parts) : parts_(std::move(parts)) {}

double StageProjectsLive::size() const {
    return parts_.controller.pointSize();
}
core::Date StageProjectsLive::now() const {
    return parts_.clock.now();
}

void StageProjectsLive::later(double seconds, std::function<void(StageProjectsLive&)> body) {
    later_.after(seconds, [this, body = std::move(body)] { body(*this); });
}

std::vector<StageProjects::Project> StageProjectsLive::projects() const {
    std::vector<Project> all;
    for (const auto& [id, run] : projects_)
        all.push_back({.id = id, .display = run.display, .wrecked = run.wrecked, .step = run.step,
                       .builder = run.builder, .kind = run.kind});
    return all;
}

std::optional<QRectF> StageProjectsLive::projectFrame(const core::Uuid& id) const {
    const auto found = projects_.find(id);
    // A node that hangs in no scene has no place on a display, so it has no frame either.
    if (found == projects_.end() || !found->second.node->parent()) return std::nullopt;
    const auto& displays = parts_.controller.displays();
    const auto display = std::ranges::find(displays, found->second.display, &DisplayInfo::id);
    if (display == displays.end()) return std::nullopt;
    const QRectF frame = treeBounds(*found->second.node);
    if (frame.isEmpty()) return std::nullopt;
    // Six points of margin on each side, then from display points to those shared by all displays:
    // a tree from x 100 to 160 on a display starting at 1440 gives 1534 to 1606.
    return frame.adjusted(-6, -6, 6, 6).translated(display->frame.left(), display->frame.top());
}

std::vector<std::pair<core::Uuid, std::string>> StageProjectsLive::projectSurfaces() const {
    std::vector<std::pair<core::Uuid, std::string>> all;
    for (const auto& [id, run] : projects_) all.emplace_back(id, run.surfaceID);
    return all;
}

std::string StageProjectsLive::refusalLine(const PetActor& actor, const std::optional<Surface>& surface) const {
    std::vector<std::string> ids;
    for (const auto& s : parts_.controller.surfaces())
        ids.push_back(s.id);
    // Sorting before the cut to six makes the line name the same surfaces whatever order the
    // controller lists them in.
    std::ranges::sort(ids);
    if (ids.size() > 6) ids.resize(6);
    std::vector<std::string> hidden;
    for (const HideReason reason : core::allCases<HideReason>())
        if (parts_.controller.isHidden(reason)) hidden.emplace_back(core::enumId(reason));
    const bool zone = parts_.world.clearZone(actor.position, actor.display, actor.pet.id).has_value();
    // A missing surface reads as "none" with a width of -1; a real width loses its fraction, so
    // 412.9 shows as 412.
    return fmt::format(
        "builds {}, hidden [{}], surprise {}, surface {} {} pt of [{}], zone {}", projects_.size(),
        fmt::join(hidden, ", "), parts_.hooks.surprises().surpriseRunning(), surface ? surface->id : "none",
        surface ? static_cast<long>(std::trunc(surface->width())) : -1L, fmt::join(ids, ", "), zone);
}

void StageProjectsLive::refuse(PetActor& actor, std::string why) {
    refusal_ = std::move(why);
    actor.mode = mode::Sitting{now().adding(3)};
}

// Answers whether a project was started. A refusal is not without effect: it keeps the reason and
// makes the pet sit for three seconds.
bool StageProjectsLive::startProject(PetActor& actor, const std::optional<std::string>& kind, double stepSeconds) {
    const double s = size();
    const auto surface = parts_.controller.surface(actor);
    const auto scene = parts_.controller.scene(actor.display);
    // The missing surface is tested before its width is read. The width must exceed 3.2 pet sizes,
    // so at size 50 a surface of 160 points is still refused; a clear zone found at the pet's spot
    // refuses too.
    const bool refused = projects_.size() >= mostProjects || parts_.controller.isHidden() ||
                         parts_.hooks.surprises().surpriseRunning() || !surface ||
                         surface->width() <= 3.2 * s ||
                         parts_.world.clearZone(actor.position, actor.display, actor.pet.id) || !scene;
    if (refused) {
        refuse(actor, refusalLine(actor, surface));
        return false;
    }
    refusal_.clear();
    ProjectRun run;
    run.id = core::Uuid::random();
    run.builder = actor.pet.id;
    run.kind = kind.value_or(projectKinds::pick(parts_.random.unit()));
    run.surfaceID = surface->id;
    run.display = actor.display;
    run.started = now();
    const double w = projectKinds::halfWidth(run.kind) + 0.1;
    const double h = (w - 0.1) * s;
    const double x = actor.position.x();
    // The project goes to the pet's right if there is room, otherwise to its left. With a half
    // width of 0.9, size 50 and the pet at 500, the test is 565 < maxX - 40: a surface ending at
    // 700 puts it at 550, one ending at 600 puts it at 450.
    run.x = x + (w + 0.3) * s < surface->maxX - 0.8 * s ? x + w * s : x - w * s;
    // Keeps both edges of the project on the surface. The clamp needs its lower bound to be no
    // higher than its upper one, so the project must not be wider than the surface.
    run.x = std::clamp(run.x, surface->minX + h, surface->maxX - h);
    run.node->setPosition(parts_.controller.localPoint({run.x, surface->y}, run.display));
    run.node->setZPosition(-5);
    scene->zida().addChild(run.node);
    // Id and kind are copied here because the run is moved into the map below and must not be read
    // afterwards.
    const core::Uuid id = run.id;
    const std::string madeKind = run.kind;
    projects_.emplace(id, std::move(run));
    parts_.controller.reports.send(report::ProjectsChanged{static_cast<int>(projects_.size())});
    if (parts_.controller.onEvent) parts_.controller.onEvent("project " + madeKind);

    actor.mode = mode::Scripted{};
    actor.face(projects_.at(id).x);
    actor.setPose(core::Pose::clap, now());
    speak(parts_.controller, actor.pet.id, "project.start");
    // Each step has its own timer: with 2.2 seconds a step they fall at 2.2, 4.4, 6.6 and 8.8
    // seconds, and the expiry at 178.8.
    for (int k = 1; k <= 4; ++k) later(k * stepSeconds, [id, k](StageProjectsLive& self) { self.takeStep(id, k); });
    expire(id, 4 * stepSeconds + 170);
    return true;
}

// Draws one step and, at the fourth, finishes the project. Timers are not cancelled when a project
// goes or is wrecked, so the lookup here is what stops the remaining steps.
void StageProjectsLive::takeStep(const core::Uuid& id, int step) {
    const auto found = projects_.find(id);
    if (found == projects_.end() || found->second.wrecked) return;
    ProjectRun& run = found->second;
    const double s = size();
    run.step = step;
    drawProject(run, s, parts_.controller.reduceMotion);
    parts_.controller.reports.send(report::Sound{audio::SoundEffect::pop});
    const auto scene = parts_.controller.scene(run.display);
    const QPointF at = run.node->position();
    if (scene) scene::Effects::puff(at + QPointF(0, 0.3 * s), scene->effects(), 0.5 * s, dustColour);
    if (step == 4) {
        run.finished = true;
        if (scene)
            (void)scene::Effects::sparkle(at + QPointF(0, s), scene->effects(), s,
                                          parts_.controller.reduceMotion, 1.2);
        // The effects get the id rather than the run, so they can outlive the map entry.
        comeAlive(run, s, parts_.controller.reduceMotion, std::make_shared<Around>(*this, run.id));
        parts_.controller.reports.send(report::ProjectFinished{run.id, run.builder, run.kind});
    }
    PetActor* builder = parts_.controller.actor(run.builder);
    // A builder that has left, or was put in another mode, is left alone; the project itself is
    // built to the end without it.
    if (!builder || !std::holds_alternative<mode::Scripted>(builder->mode)) return;
    // Odd steps stretch and even ones clap; the clap of step four gives way to sitting just below.
    builder->setPose(step % 2 == 1 ? core::Pose::stretch : core::Pose::clap, now());
    if (step < 4) return;
    builder->setPose(core::Pose::sit, now());
    parts_.controller.emote(builder->pet.id, core::Mood::happy, 4);
    builder->mode = mode::Sitting{now().adding(15)};
    speak(parts_.controller, builder->pet.id, "project.done");
}

double StageProjectsLive::Around::uniform(double lo, double hi) {
    return alive_ ? projects_.parts_.random.uniform(lo, hi) : lo;
}

// The pointer leads into the map and holds until that project is erased, so callers use it at
// once. The scene can be null even when the run is found, which is why they test both.
std::pair<const ProjectRun*, std::shared_ptr<scene::StageScene>> StageProjectsLive::Around::standing() const {
    if (!alive_) return {};
    const auto found = projects_.projects_.find(id_);
    if (found == projects_.projects_.end() || found->second.wrecked) return {};
    return {&found->second, projects_.parts_.controller.scene(found->second.display)};
}

void StageProjectsLive::Around::smoke(QPointF at) {
    const auto [run, scene] = standing();
    if (run && scene)
        scene::Effects::puff(run->node->position() + at, scene->effects(), 0.35 * projects_.size(), "#EDE7DD");
}

void StageProjectsLive::Around::sparkle() {
    const auto [run, scene] = standing();
    if (run && scene)
        (void)scene::Effects::sparkle(run->node->position() + QPointF(0, 0.55 * projects_.size()), scene->effects(),
                                      0.7 * projects_.size(), projects_.parts_.controller.reduceMotion, 1.0);
}

void StageProjectsLive::Around::rocketOff() {
    if (alive_) projects_.parts_.controller.reports.send(report::Sound{audio::SoundEffect::whoosh});
}

// Removes the project after the delay unless it is busy then; in that case it waits again until
// one second past the busy time. With 12 seconds of it left, the next look comes in 13.
void StageProjectsLive::expire(const core::Uuid& id, double after) {
    later(after, [id](StageProjectsLive& self) {
        const auto found = self.projects_.find(id);
        if (found == self.projects_.end()) return;
        const double busy = found->second.busyUntil.since(self.now());
        if (busy > 0)
            self.expire(id, busy + 1);
        else
            self.removeProject(id);
    });
}

void StageProjectsLive::removeProject(const core::Uuid& id) {
    const auto found = projects_.find(id);
    if (found == projects_.end()) return;
    // This copy keeps the node alive once the entry is erased. The project is gone from lookups
    // and from the count at once, while its picture still fades for 0.6 seconds.
    const auto node = found->second.node;
    projects_.erase(found);
    // Old actions are cleared before the fade starts; in the other order the fade would be cleared
    // with them.
    node->removeAllActions();
    node->run(scene::Action::sequence({scene::Action::fadeOut(0.6), scene::Action::removeFromParent()}));
    parts_.controller.reports.send(report::ProjectsChanged{static_cast<int>(projects_.size())});
}

void StageProjectsLive::packAwayProject(const core::Uuid& id, bool byYou) {
    const auto found = projects_.find(id);
    if (found == projects_.end()) return;
    const double s = size();
    // Builder and position are copied now because removeProject erases the entry that found points
    // to.
    const core::Uuid builderID = found->second.builder;
    const double x = found->second.x;
    if (const auto scene = parts_.controller.scene(found->second.display))
        scene::Effects::puff(found->second.node->position() + QPointF(0, 0.4 * s), scene->effects(), 1.1 * s,
                             dustColour);
    parts_.controller.reports.send(report::Sound{audio::SoundEffect::poof});
    removeProject(id);
    PetActor* builder = parts_.controller.actor(builderID);
    // The builder minds only when the user packed the project away and it is free to join in; the
    // removal is done either way.
    if (!byYou || !builder || !canJoinProject(*builder, now())) return;
    builder->face(x);
    parts_.controller.emote(builderID, core::Mood::sad, 3);
    speak(parts_.controller, builderID, "project.packed");
}

int StageProjectsLive::clearAll() {
    // Ordered by id, the way the map keeps them; only the first builder minds.
    std::vector<core::Uuid> ids;
    // The ids are gathered first, since packing away erases from the map and would break a loop
    // running over it.
    for (const auto& [id, run] : projects_) ids.push_back(id);
    for (std::size_t i = 0; i < ids.size(); ++i) packAwayProject(ids[i], i == 0);
    return static_cast<int>(ids.size());
}

std::optional<DisplayID> StageProjectsLive::hoverProjects(QPointF point) {
    std::optional<DisplayID> hovered;
    // The loop goes through all projects without stopping at a hit, so that one the pointer has
    // just left gets its normal look back.
    for (auto& [id, run] : projects_) {
        if (run.wrecked || run.step < 1) continue;
        const auto frame = projectFrame(id);
        // While the stage is hidden nothing counts as hovered, which also clears a highlight left
        // from before.
        const bool over = !parts_.controller.isHidden() && frame && frame->contains(point);
        if (over) hovered = run.display;
        // Acts only when the pointer enters or leaves, so moving about inside a project does not
        // start the scaling again.
        if (over == run.hovered) continue;
        run.hovered = over;
        if (!parts_.controller.reduceMotion)
            run.node->run(scene::Action::scaleTo(over ? 1.06 : 1.0, 0.12), "hover");
        run.node->setAlpha(over ? 0.85 : 1.0);
    }
    return hovered;
}

// Where frames overlap, the project with the lowest id answers. Wrecked ones and those before
// their first step cannot be hit.
std::optional<core::Uuid> StageProjectsLive::project(QPointF point) const {
    for (const auto& [id, run] : projects_) {
        if (run.wrecked || run.step < 1) continue;
        if (const auto frame = projectFrame(id); frame && frame->contains(point)) return id;
    }
    return std::nullopt;
}

std::vector<scene::PetMenuItem> StageProjectsLive::projectMenu(const core::Uuid& id) {
    using Tone = scene::PetMenuItem::Tone;
    const auto found = projects_.find(id);
    if (found == projects_.end()) return {};
    const std::string kind = found->second.kind;
    const std::string name = content::L(projectKinds::name(kind).value_or(kind));
    // The rows may be chosen after the stage has gone, so each handler keeps this token and tests
    // it before using the stage.
    const auto alive = later_.alive();
    std::vector<scene::PetMenuItem> menu;
    menu.emplace_back("project.pack", content::L("Pack away this {project}", {{"project", name}}),
                      "shippingbox", Tone::normal, [this, alive, id] {
                          if (alive) packAwayProject(id, true);
                      });
    // With a single project this row would do the same as the one above, so it needs at least two.
    if (projects_.size() > 1)
        menu.emplace_back("project.packAll", content::L("Pack away everything they built"),
                          "shippingbox.fill", Tone::normal, [this, alive] {
                              if (alive) (void)clearAll();
                          });
    return menu;
}

// True means a free pet was found and asked, not that a project now stands.
bool StageProjectsLive::startBuildNow() {
    const auto at = now();
    std::vector<PetActor*> free;
    for (const auto& [id, actor] : parts_.controller.actors())
        if (!actor->hidden && actor->isAvailableForBehavior(at) && canJoinProject(*actor, at)) free.push_back(actor.get());
    if (free.empty()) return false;
    // The draw is scaled to an index: with three free pets 0.5 gives 1.5, cut to 1. The minimum
    // keeps a draw of exactly 1 from reaching past the end.
    const auto pick = std::min(free.size() - 1, static_cast<std::size_t>(parts_.random.unit() * free.size()));
    (void)startProject(*free[pick], std::nullopt, 2.2); // a refused start still stirred a pet
    return true;
}

} // namespace kobble::stage
