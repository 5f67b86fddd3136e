#include "stage/cases/TimeOutScenes.hpp"

#include "brain/mind/StageEffect.hpp"
#include "content/text/Localization.hpp"
#include "scene/effects/Effects.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/police/PoliceProps.hpp"
#include "scene/stage/StageScene.hpp"
#include "scene/views/prompts/TimeOutCardView.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/cases/StageCasesLive.hpp"
#include "stage/cases/TimeOutSpots.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageStations.hpp"
#include "stage/hooks/StageSurprises.hpp"
#include "stage/reports/SceneReports.hpp"
#include "stage/reports/SpeechReports.hpp"
#include "stage/speech/SceneOverlayViews.hpp"
#include "stage/speech/StageSpeech.hpp"
#include "stage/world/StageWorld.hpp"
#include "stage/world/WorldRandom.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {

using brain::SentenceKind;

namespace {

using Action = scene::Action;

bool isStool(const TimeOutScenes::Scene& scene) { return scene.spell.kind == SentenceKind::stool; }

// The first mutter comes sooner than the later ones.
std::pair<double, double> mutterWait(SentenceKind kind, bool first) {
    if (kind == SentenceKind::stool) return first ? std::pair{14.0, 26.0} : std::pair{22.0, 40.0};
    return first ? std::pair{50.0, 90.0} : std::pair{60.0, 120.0};
}

std::string mutterKey(const brain::TimeOut& spell) {
    switch (spell.kind) {
    case SentenceKind::stool:
        return spell.companion ? "timeout.companion" : "timeout.sulk";
    case SentenceKind::service:
        return "service.sulk";
    case SentenceKind::grounded:
        return "grounded.sulk";
    }
    return "timeout.sulk";
}

std::string announcement(SentenceKind kind, const content::TextValues& args) {
    switch (kind) {
    case SentenceKind::stool:
        return content::L("{name} is in time-out for {count, plural, one {# minute} other {# minutes}}. Let them out "
                          "is in the pet's right-click menu and in the panel.",
                          args);
    case SentenceKind::service:
        return content::L("{name} is tidying the desk for {count, plural, one {# minute} other {# minutes}}. Let "
                          "them out is in the pet's right-click menu and in the panel.",
                          args);
    case SentenceKind::grounded:
        return content::L("{name} is at home in the box for {count, plural, one {# minute} other {# minutes}}. Let "
                          "them out is in the pet's right-click menu and in the panel.",
                          args);
    }
    return {};
}

std::string cardTitle(SentenceKind kind, const content::TextValues& args) {
    switch (kind) {
    case SentenceKind::stool:
        return content::L("{name} is in time-out", args);
    case SentenceKind::service:
        return content::L("{name} is tidying up", args);
    case SentenceKind::grounded:
        return content::L("{name} is at home in the box", args);
    }
    return {};
}

// A pet without a name is spoken of as a friend.
std::string petName(const PetActor& actor) { return actor.pet.name.empty() ? content::L("a friend") : actor.pet.name; }

void sitFor(PetActor& actor, double seconds, core::Date now) {
    actor.mode = mode::Sitting{now.adding(seconds)};
    actor.setPose(core::Pose::sit, now);
}

} // namespace

TimeOutScenes::TimeOutScenes(StageParts parts) : parts_(std::move(parts)) {}

TimeOutScenes::~TimeOutScenes() {
    for (const auto& [pet, scene] : scenes_) {
        if (scene->card && scene->card->hosting) scene->card->hosting->removeFromParent();
        for (const auto& prop : {scene->stool, scene->sign})
            if (prop) prop->removeFromParent();
    }
}

void TimeOutScenes::setLooks(const content::CaseCatalog& catalog) {
    timeOutSign_ = catalog.signText;
    serviceSign_ = catalog.serviceSignText;
    homeSign_ = catalog.homeSignText;
    props_ = catalog.props;
}

double TimeOutScenes::stoolSize() const {
    return props_.stool.points(core::enumId(parts_.controller.settings().petSize)).value_or(props_.stool.medium);
}

double TimeOutScenes::signSize() const {
    return props_.sign.points(core::enumId(parts_.controller.settings().petSize)).value_or(props_.sign.medium);
}

std::string TimeOutScenes::signText(SentenceKind kind) const {
    switch (kind) {
    case SentenceKind::stool:
        return content::L(timeOutSign_);
    case SentenceKind::service:
        return content::L(serviceSign_);
    case SentenceKind::grounded:
        return content::L(homeSign_);
    }
    return {};
}

std::vector<TimeOutScenes::Scene*> TimeOutScenes::bySlot() const {
    std::vector<Scene*> all;
    for (const auto& [pet, scene] : scenes_) all.push_back(scene.get());
    std::ranges::stable_sort(all, {}, &Scene::slot);
    return all;
}

std::vector<TimeOutScenes::Scene*> TimeOutScenes::row(DisplayID display) {
    auto all = bySlot();
    std::erase_if(all, [&](const Scene* scene) { return scene->display != display; });
    return all;
}

void TimeOutScenes::addProp(const std::shared_ptr<scene::Node>& prop, DisplayID display, QPointF at) {
    const auto scene = parts_.controller.scene(display);
    prop->setPosition(parts_.controller.localPoint(at, display));
    prop->setZPosition(propZ);
    scene->zida().addChild(prop);
    if (parts_.controller.reduceMotion) {
        prop->setAlpha(1);
    } else {
        prop->setAlpha(0);
        prop->run(Action::fadeIn(fade));
    }
}

void TimeOutScenes::dropProp(const std::shared_ptr<scene::Node>& prop) {
    if (!prop) return;
    if (parts_.controller.reduceMotion || parts_.controller.isHidden())
        prop->removeFromParent();
    else
        prop->run(Action::sequence({Action::fadeOut(fade), Action::removeFromParent()}));
}

void TimeOutScenes::begin(const brain::TimeOut& spell) {
    clear(spell.pet);
    StageController& stage = parts_.controller;
    PetActor* actor = stage.actor(spell.pet);
    if (!actor || actor->hidden || stage.isHidden()) return;
    const auto floor = stage.floor(actor->display);
    if (!floor || !stage.scene(actor->display)) return;
    const double p = stage.pointSize();

    std::vector<TimeOutSpots::Standing> standing;
    for (const Scene* scene : row(actor->display))
        standing.push_back({.kind = scene->spell.kind, .x = scene->x, .slot = scene->slot});
    std::vector<double> others;
    for (const auto& [id, other] : stage.actors())
        if (id != spell.pet && !other->hidden && other->display == actor->display) others.push_back(other->position.x());
    const auto spot = TimeOutSpots::place(spell.kind, *floor, actor->position.x(), standing, others, p);

    auto scene = std::make_shared<Scene>();
    scene->spell = spell;
    scene->display = actor->display;
    scene->x = spot.x;
    scene->slot = spot.slot;
    const double stool = stoolSize();
    const double signOffset = 0.6 * stool + 0.55 * p;
    if (spell.kind == SentenceKind::stool) {
        scene->stool = scene::PoliceProps::stool(stool);
        scene->seat = scene::PoliceProps::seatHeight(stool);
        addProp(scene->stool, actor->display, {spot.x, floor->y});
    }
    if (spot.slot == 0) {
        scene->sign = scene::PoliceProps::sign(signSize(), signText(spell.kind));
        addProp(scene->sign, actor->display, {spot.x + spot.dir * signOffset, floor->y});
    }
    const core::Date now = parts_.clock.now();
    const auto [lo, hi] = mutterWait(spell.kind, true);
    scene->nextMutter = now.adding(parts_.random.uniform(lo, hi));
    scenes_[spell.pet] = scene;

    actor->mode = mode::Scripted{};
    actor->arrive = nullptr;
    const double signX = spot.x + spot.dir * signOffset;
    parts_.world.keepClear(std::min(spot.x, signX), std::max(spot.x, signX), floor->y, actor->display, {spell.pet},
                           spell.until, clearPadding);
    scene->facing = -spot.dir;
    walkTo(*actor, *scene, scene->facing);
    if (spot.slot == 0) showCard(*scene);
    parts_.announce(announcement(spell.kind, {{"name", petName(*actor)}, {"count", std::to_string(spell.minutes())}}),
                    StageCasesLive::announcePriority);
}

void TimeOutScenes::walkTo(PetActor& actor, Scene& scene, double facing) {
    const auto floor = parts_.controller.floorAt(scene.display, scene.x);
    if (!floor) return;
    parts_.world.go(actor, *floor, scene.x, walkSpeed,
                    [weak = std::weak_ptr(self_), pet = scene.spell.pet, held = weakScene(scene), facing] {
                        const auto self = weak.lock();
                        const auto scene = held.lock();
                        if (!self || !scene) return;
                        TimeOutScenes& scenes = **self;
                        const auto current = scenes.scenes_.find(pet);
                        PetActor* actor = scenes.parts_.controller.actor(pet);
                        // A newer scene of the same pet makes this walk's end void.
                        if (actor && current != scenes.scenes_.end() && current->second == scene)
                            scenes.arrive(*actor, *scene, facing);
                    });
}

std::weak_ptr<TimeOutScenes::Scene> TimeOutScenes::weakScene(const Scene& scene) const {
    const auto found = scenes_.find(scene.spell.pet);
    return found != scenes_.end() && found->second.get() == &scene ? found->second : nullptr;
}

void TimeOutScenes::arrive(PetActor& actor, Scene& scene, double facing) {
    const core::Date now = parts_.clock.now();
    actor.mode = mode::Scripted{};
    scene.seated = true;
    switch (scene.spell.kind) {
    case SentenceKind::stool:
        actor.face(actor.position.x() + 10 * facing);
        actor.setPose(core::Pose::sit, now);
        actor.rideLift = scene.seat;
        if (!parts_.controller.reduceMotion)
            actor.sprite->run(
                Action::sequence({Action::moveBy(0, scene.seat / 2, 0.1), Action::moveBy(0, -scene.seat / 2, 0.12)}));
        break;
    case SentenceKind::service:
        actor.setPose(core::Pose::sit, now);
        parts_.hooks.stations().setDesk(actor.pet.id, true);
        parts_.hooks.stations().setDesk(actor.pet.id, StageStations::DeskMode::tidying, scene.spell.progress(now));
        scene.deskGiven = true;
        break;
    case SentenceKind::grounded:
        enterBox(actor);
        break;
    }
}

void TimeOutScenes::enterBox(PetActor& actor) {
    const core::Date now = parts_.clock.now();
    actor.boxName = actor.pet.name;
    actor.sprite->setBoxName(actor.pet.name);
    actor.mode = mode::Boxed{};
    actor.setPose(core::Pose::box, now);
    if (const auto scene = parts_.controller.scene(actor.display))
        scene::Effects::puff(parts_.controller.localPoint(actor.position, actor.display), scene->effects(),
                             1.5 * parts_.controller.pointSize(), boxColor);
}

void TimeOutScenes::leaveBox(PetActor& actor) {
    if (!actor.boxName) return;
    const core::Date now = parts_.clock.now();
    actor.boxName.reset();
    actor.sprite->setBoxName(std::nullopt);
    if (std::holds_alternative<mode::Boxed>(actor.mode)) {
        actor.mode = mode::Sitting{now.adding(3)};
        actor.setPose(core::Pose::clap, now);
    }
    if (const auto scene = parts_.controller.scene(actor.display))
        scene::Effects::puff(parts_.controller.localPoint(actor.position, actor.display), scene->effects(),
                             1.2 * parts_.controller.pointSize(), boxColor);
}

bool TimeOutScenes::showCard(const core::Uuid& pet) {
    const auto found = scenes_.find(pet);
    if (found == scenes_.end() || found->second->spell.kind != SentenceKind::grounded) return false;
    showCard(*found->second);
    return true;
}

void TimeOutScenes::takeCard(Scene& scene) {
    if (scene.card && scene.card->hosting) scene.card->hosting->removeFromParent();
    scene.card.reset();
}

void TimeOutScenes::showCard(Scene& scene) {
    PetActor* actor = parts_.controller.actor(scene.spell.pet);
    const auto display = parts_.controller.scene(scene.display);
    if (!actor || !display) return;
    takeCard(scene);
    const core::Date now = parts_.clock.now();
    const int left = std::max(1, static_cast<int>(std::ceil(scene.spell.remaining(now) / 60)));
    OverlayView made = hostedView(scene::TimeOutCardView::make(
        parts_.view, cardTitle(scene.spell.kind, {{"name", petName(*actor)}}),
        content::L("{count, plural, one {# minute left} other {# minutes left}}",
                   {{"count", std::to_string(left)}}),
        content::L("Let them out"), [weak = std::weak_ptr(self_), pet = scene.spell.pet] {
            if (const auto self = weak.lock()) (*self)->letOut(pet);
        }));
    scene.card = std::make_shared<OverlayItem>(std::move(made.node), true, scene.spell.pet, now.adding(cardSeconds),
                                               scene.display);
    scene.card->setSize(made.size);
    display->overlay().addChild(scene.card->hosting);
    parts_.speech.positionAbove(*scene.card, *actor, 8 + scene.seat);
}

void TimeOutScenes::letOut(const core::Uuid& pet) { parts_.controller.reports.send(report::LetOut{pet}); }

void TimeOutScenes::tick(core::Date now) {
    if (scenes_.empty()) return;
    std::vector<std::shared_ptr<Scene>> all;
    for (const auto& [pet, scene] : scenes_) all.push_back(scene);
    for (const auto& held : all) {
        Scene& scene = *held;
        PetActor* actor = parts_.controller.actor(scene.spell.pet);
        if (!actor) {
            clear(scene.spell.pet);
            continue;
        }
        if (actor->hidden) continue;
        // Its walk was taken over on the way (stepping out from under one of Kobble's windows
        // when the floor split, making room for another scene): it sets off again.
        if (!scene.seated && isOneOf<mode::Sitting, mode::Idle>(actor->mode)) {
            actor->mode = mode::Scripted{};
            walkTo(*actor, scene, scene.facing);
        }
        if (const auto display = parts_.controller.scene(scene.display))
            for (const auto& prop : {scene.stool, scene.sign})
                if (prop && !prop->parent()) display->zida().addChild(prop);
        if (scene.card) {
            if (scene.card->expires && now >= *scene.card->expires)
                takeCard(scene);
            else
                parts_.speech.positionAbove(*scene.card, *actor, scene.seat + 8);
        }
        if (scene.seated) {
            switch (scene.spell.kind) {
            case SentenceKind::service:
                if (parts_.hooks.stations().hasDesk(scene.spell.pet))
                    parts_.hooks.stations().setDesk(scene.spell.pet, StageStations::DeskMode::tidying,
                                                    scene.spell.progress(now));
                break;
            case SentenceKind::grounded:
                if (!std::holds_alternative<mode::Boxed>(actor->mode) && !std::holds_alternative<mode::Dragged>(actor->mode))
                    enterBox(*actor);
                break;
            case SentenceKind::stool:
                if (std::holds_alternative<mode::Scripted>(actor->mode)) actor->rideLift = scene.seat;
                break;
            }
        }
        if (now >= scene.nextMutter) mutter(scene, now);
    }
}

void TimeOutScenes::mutter(Scene& scene, core::Date now) {
    const auto [lo, hi] = mutterWait(scene.spell.kind, false);
    scene.nextMutter = now.adding(parts_.random.uniform(lo, hi));
    parts_.controller.reports.send(
        report::Speak{scene.spell.pet, {mutterKey(scene.spell), {{"a", "pet:" + scene.spell.pet.text()}}}});
}

void TimeOutScenes::end(const core::Uuid& pet, brain::TimeOutEnd how, const std::optional<core::Uuid>& cheeredBy) {
    const auto found = scenes_.find(pet);
    if (found == scenes_.end()) return;
    const Scene& scene = *found->second;
    const double x = scene.x;
    const DisplayID display = scene.display;
    const SentenceKind kind = scene.spell.kind;
    const core::Date now = parts_.clock.now();
    PetActor* actor = parts_.controller.actor(pet);
    if (actor && !actor->hidden) {
        actor->rideLift = 0;
        if (kind == SentenceKind::grounded) leaveBox(*actor);
        if (kind == SentenceKind::service && scene.deskGiven) parts_.hooks.stations().setDesk(pet, false);
        if (kind != SentenceKind::grounded && std::holds_alternative<mode::Scripted>(actor->mode)) sitFor(*actor, 3, now);
        const bool quiet = how == brain::TimeOutEnd::interrupted || how == brain::TimeOutEnd::gone;
        if (!quiet && !parts_.controller.reduceMotion)
            actor->sprite->run(Action::sequence({Action::moveBy(0, 6, 0.1), Action::moveBy(0, -6, 0.12)}));
        if (how == brain::TimeOutEnd::served) parts_.hooks.bubbles().effect(pet, brain::StageEffect::sparkle);
        else if (!quiet) parts_.hooks.bubbles().effect(pet, brain::StageEffect::hearts);
    }
    if (cheeredBy && (how == brain::TimeOutEnd::cheered || kind != SentenceKind::stool))
        friendComes(*cheeredBy, x, display);
    clear(pet);
}

void TimeOutScenes::friendComes(const core::Uuid& friendPet, double x, DisplayID display) {
    PetActor* buddy = parts_.controller.actor(friendPet);
    if (!buddy || buddy->hidden) return;
    const double gap = 0.9 * parts_.controller.pointSize();
    const double to = buddy->position.x() < x ? x - gap : x + gap;
    const auto floor = parts_.controller.floorAt(display, to);
    if (!floor) return;
    parts_.world.go(*buddy, *floor, to, std::nullopt, [weak = std::weak_ptr(self_), friendPet, x] {
        const auto self = weak.lock();
        PetActor* buddy = self ? (*self)->parts_.controller.actor(friendPet) : nullptr;
        if (!buddy) return;
        buddy->face(x);
        (*self)->parts_.hooks.bubbles().effect(friendPet, brain::StageEffect::confetti);
    });
}

void TimeOutScenes::clear(const core::Uuid& pet) {
    const auto found = scenes_.find(pet);
    if (found == scenes_.end()) return;
    const std::shared_ptr<Scene> scene = found->second;
    scenes_.erase(found);
    parts_.world.releaseZone({pet});
    takeCard(*scene);
    dropProp(scene->stool);
    if (scene->sign) {
        Scene* heir = nullptr;
        if (isStool(*scene))
            for (Scene* other : row(scene->display))
                if (isStool(*other) && (!heir || other->slot < heir->slot)) heir = other;
        if (heir)
            heir->sign = scene->sign; // the row keeps its sign where it stands
        else
            dropProp(scene->sign);
    }
    PetActor* actor = parts_.controller.actor(pet);
    if (!actor) return;
    actor->rideLift = 0;
    if (scene->spell.kind == SentenceKind::service && scene->deskGiven) parts_.hooks.stations().setDesk(pet, false);
    if (scene->spell.kind == SentenceKind::grounded) leaveBox(*actor);
    if (std::holds_alternative<mode::Scripted>(actor->mode) && !parts_.hooks.surprises().surpriseRunning())
        sitFor(*actor, 2, parts_.clock.now());
}

void TimeOutScenes::redraw() {
    std::vector<brain::TimeOut> kept;
    for (const Scene* scene : bySlot())
        if (parts_.controller.actor(scene->spell.pet)) kept.push_back(scene->spell);
    for (const core::Uuid& pet : pets()) clear(pet);
    for (const brain::TimeOut& spell : kept) begin(spell);
}

std::vector<core::Uuid> TimeOutScenes::pets() const {
    std::vector<core::Uuid> sitters;
    for (const Scene* scene : bySlot()) sitters.push_back(scene->spell.pet);
    return sitters;
}

std::vector<const OverlayItem*> TimeOutScenes::cardItems() const {
    std::vector<const OverlayItem*> cards;
    for (const Scene* scene : bySlot())
        if (scene->card) cards.push_back(scene->card.get());
    return cards;
}

const TimeOutScenes::Scene* TimeOutScenes::scene(const core::Uuid& pet) const {
    const auto found = scenes_.find(pet);
    return found == scenes_.end() ? nullptr : found->second.get();
}

std::optional<std::pair<QPointF, DisplayID>> TimeOutScenes::center() const {
    const auto all = bySlot();
    if (all.empty()) return std::nullopt;
    const auto floor = parts_.controller.floor(all.front()->display);
    if (!floor) return std::nullopt;
    return std::pair{QPointF((all.front()->x + all.back()->x) / 2, floor->y + 0.3 * parts_.controller.pointSize()),
                     all.front()->display};
}

} // namespace kobble::stage
