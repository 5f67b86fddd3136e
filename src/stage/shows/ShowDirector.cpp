#include "stage/shows/ShowDirector.hpp"

#include "content/text/Localization.hpp"
#include "scene/effects/Effects.hpp"
#include "scene/graph/Action.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/reports/SpeechReports.hpp"
#include "stage/shows/ShowPieces.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {
namespace {

// The show's own stream: the same plan plays the same way.
constexpr std::uint64_t kShowStream = 0xB47C73972972B7B7ULL >> 1;
constexpr double kCurtainCallPets = 6;

std::vector<PetActor*> actorsOf(const ShowDirector& director, const std::vector<core::Uuid>& ids) {
    std::vector<PetActor*> actors;
    for (const core::Uuid& id : ids)
        if (PetActor* actor = director.actor(id)) actors.push_back(actor);
    return actors;
}

} // namespace

ShowDirector::ShowDirector(StageController& stage, StageHooks& hooks, StageClock& clock, const render::Theme& theme,
                           ShowRun& run, Schedule schedule, End end)
    : stage_(stage), hooks_(hooks), clock_(clock), run_(run), timeline_(run.plan.full, run.speed, std::move(schedule)),
      end_(std::move(end)), size_(stage.pointSize()), props_(theme),
      rng_(core::PCG32::seeded(run.plan.seed, kShowStream)) {}

void ShowDirector::layOut() {
    timeline_.beat(1.6, [this] { openCurtains(); });
    playPiece();
    curtainCall();
}

PetActor* ShowDirector::actor(const std::optional<core::Uuid>& pet) const {
    if (!pet) return nullptr;
    PetActor* found = stage_.actor(*pet);
    return found != nullptr && !found->hidden ? found : nullptr;
}

std::vector<PetActor*> ShowDirector::everyone() const { return actorsOf(*this, run_.plan.cast()); }
std::vector<PetActor*> ShowDirector::audience() const { return actorsOf(*this, run_.plan.audience); }
std::vector<PetActor*> ShowDirector::contestants() const { return actorsOf(*this, run_.plan.contestants); }
PetActor* ShowDirector::role(std::string_view key) const { return actor(run_.plan.role(key)); }

QPointF ShowDirector::point(double x, double up) const {
    return stage_.localPoint({stageX(x), run_.surface.y + up * size_}, run_.surface.display);
}

std::optional<double> ShowDirector::fraction(const PetActor& actor) const {
    if (run_.right <= run_.left) return std::nullopt;
    const auto display = std::ranges::find(stage_.displays(), run_.surface.display, &DisplayInfo::id);
    const double originX = display == stage_.displays().end() ? 0 : display->frame.x();
    return (originX + actor.sprite->position().x() - run_.left) / (run_.right - run_.left);
}

void ShowDirector::enter(PetActor* actor, double x, double facing) {
    if (actor == nullptr) return;
    actor->mode = mode::Scripted{};
    actor->arrive = nullptr;
    actor->position = {run_.surface.clamp(stageX(x), 0.4 * size_), run_.surface.y};
    actor->surfaceID = run_.surface.id;
    actor->display = run_.surface.display;
    actor->windowOffset.reset();
    stage_.attach(*actor);
    // Coming on is a jump, not a walk: the world must not turn the pet the way it jumped.
    actor->lastSpriteX = actor->sprite->position().x();
    actor->travelVelocity = 0;
    actor->facingLeft = facing < 0;
    actor->sprite->setFacingLeft(facing < 0);
    actor->setPose(core::Pose::sit, clock_.now());
    if (const auto scene = stage_.scene(run_.surface.display))
        scene::Effects::puff(stage_.localPoint(actor->position, run_.surface.display), scene->effects(), size_, "#C9C3D3");
    run_.cast.push_back(actor->pet.id);
}

double ShowDirector::walk(PetActor* actor, double x, double speed) {
    if (actor == nullptr) return 0;
    const double target = point(x, 0).x();
    const double distance = std::abs(target - actor->sprite->position().x());
    const double duration = std::max(distance / (speed * size_), 0.3);
    const bool left = target < actor->sprite->position().x();
    actor->facingLeft = left;
    actor->sprite->setFacingLeft(left);
    if (stage_.reduceMotion) {
        actor->sprite->setPosition({target, actor->sprite->position().y()});
        return 0.2;
    }
    actor->setPose(core::Pose::walk, clock_.now());
    const core::Uuid pet = actor->pet.id;
    actor->sprite->run(scene::Action::sequence(
        {scene::Action::moveTo(target, actor->sprite->position().y(), duration / timeline_.speed()),
         // The sprite may outlive the show: its last step holds nothing of the director.
         scene::Action::perform([&stage = stage_, &clock = clock_, pet](scene::Node&) {
             if (PetActor* arrived = stage.actor(pet)) arrived->setPose(core::Pose::sit, clock.now());
         })}));
    return duration;
}

void ShowDirector::hop(PetActor* actor, int times, double height) {
    if (actor == nullptr || stage_.reduceMotion || times <= 0) return;
    const double up = height * size_, step = 0.16 / timeline_.speed();
    actor->sprite->run(scene::Action::repeat(
        scene::Action::sequence({scene::Action::moveBy(0, up, step), scene::Action::moveBy(0, -up, step)}), times));
}

void ShowDirector::lean(PetActor* actor, bool forward) {
    if (actor == nullptr || stage_.reduceMotion) return;
    const double tip = (forward ? 0.25 : -0.2) * (actor->facingLeft ? 1 : -1), s = timeline_.speed();
    actor->sprite->run(scene::Action::sequence({scene::Action::rotateTo(tip, 0.2 / s), scene::Action::wait(0.6 / s),
                                               scene::Action::rotateTo(0, 0.2 / s)}));
}

void ShowDirector::wiggle(PetActor* actor, int times, double angle) {
    if (actor == nullptr || stage_.reduceMotion || times <= 0) return;
    const double s = timeline_.speed();
    actor->sprite->run(scene::Action::sequence(
        {scene::Action::repeat(scene::Action::sequence({scene::Action::rotateTo(angle, 0.12 / s),
                                                        scene::Action::rotateTo(-angle, 0.12 / s)}),
                               times),
         scene::Action::rotateTo(0, 0.08 / s)}));
}

void ShowDirector::gasp(const std::vector<PetActor*>& actors) {
    for (PetActor* actor : actors) {
        stage_.emote(actor->pet.id, core::Mood::sus, 2);
        if (stage_.reduceMotion) continue;
        const double up = 0.12 * size_, step = 0.16 / timeline_.speed();
        actor->sprite->run(scene::Action::sequence({scene::Action::moveBy(0, up, step), scene::Action::moveBy(0, -up, step)}));
    }
}

void ShowDirector::cheer(const std::vector<PetActor*>& actors, bool sound) {
    for (PetActor* actor : actors) {
        actor->setPose(core::Pose::clap, clock_.now());
        stage_.emote(actor->pet.id, core::Mood::happy, 3);
        hop(actor, 2, 0.18);
    }
    if (sound) this->sound(audio::SoundEffect::cheer);
}

void ShowDirector::panel(std::optional<std::string> caption, std::optional<std::string> body) {
    run_.model->setCaption(std::move(caption));
    run_.model->setBody(std::move(body));
    run_.model->setOptions({});
    run_.model->setPicked(std::nullopt);
    run_.model->setRight(std::nullopt);
}

std::string ShowDirector::names(const std::vector<core::Uuid>& pets) const {
    std::vector<std::string> shown;
    for (const core::Uuid& pet : pets)
        if (const PetActor* on = actor(pet)) shown.push_back(on->pet.name);
    if (shown.empty()) return {};
    std::string joined = shown.back();
    for (std::size_t i = shown.size() - 1; i-- > 0;)
        joined = i + 2 == shown.size() ? content::L("{first} and {last}", {{"first", shown[i]}, {"last", joined}})
                                       : shown[i] + ", " + joined;
    return joined;
}

void ShowDirector::crown(std::vector<core::Uuid> winners, std::optional<std::string> caption) {
    if (!timeline_.running()) {
        timeline_.beat(0, [this, winners = std::move(winners), caption = std::move(caption)] { crown(winners, caption); });
        return;
    }
    run_.winners = winners;
    panel(caption ? caption : std::optional{content::L("And the winner is…")},
          winners.empty() ? std::nullopt : std::optional{content::L("{name}!", {{"name", names(winners)}})});
    sound(audio::SoundEffect::drumroll);
    timeline_.at(1.6, [this] {
        for (const core::Uuid& id : run_.winners) {
            PetActor* winner = actor(id);
            if (winner == nullptr) continue;
            winner->setPose(core::Pose::clap, clock_.now());
            stage_.emote(id, core::Mood::happy, 6);
            hop(winner, 3, 0.3);
            const auto at = fraction(*winner);
            if (const auto scene = stage_.scene(run_.surface.display); scene && at)
                scene::Effects::confetti(point(*at, 1.8), scene->effects(), 3 * size_, stage_.reduceMotion, rng_);
        }
        sound(audio::SoundEffect::cheer);
        std::vector<PetActor*> others;
        for (PetActor* pet : everyone())
            if (std::ranges::find(run_.winners, pet->pet.id) == run_.winners.end()) others.push_back(pet);
        const auto watching = audience();
        others.insert(others.end(), watching.begin(), watching.end());
        cheer(others, false);
    });
}

void ShowDirector::openCurtains() { sound(audio::SoundEffect::tune); }

void ShowDirector::seatAudience() {
    const auto watching = run_.plan.audience;
    timeline_.beat(0.3, [this, watching] {
        for (std::size_t i = 0; i < watching.size(); ++i) {
            const double out = 0.08 * static_cast<double>(i / 2);
            enter(actor(watching[i]), i % 2 == 0 ? -0.12 - out : 1.12 + out, i % 2 == 0 ? 1 : -1);
        }
    });
}

// A piece nobody stages yet is a parade: the audience sits down, the cast comes on in a row for
// a moment, and the plan's winners are crowned.
void ShowDirector::playPiece() {
    if (const PiecePlayer play = piecePlayer(run_.plan.show.piece)) return play(*this);
    seatAudience();
    const std::vector<core::Uuid> cast = run_.plan.cast();
    timeline_.beat(1, [this, cast] {
        const double n = static_cast<double>(cast.size());
        for (std::size_t i = 0; i < cast.size(); ++i)
            enter(actor(cast[i]), 0.2 + 0.6 * (static_cast<double>(i) + 0.5) / n, 1);
    });
    if (!run_.plan.winners.empty()) crown(run_.plan.winners);
}

void ShowDirector::bow(PetActor& actor) {
    actor.facingLeft = false;
    actor.sprite->setFacingLeft(false);
    if (stage_.reduceMotion) return;
    const double s = timeline_.speed();
    actor.sprite->run(scene::Action::sequence({scene::Action::rotateTo(-0.25, 0.2 / s), scene::Action::wait(0.6 / s),
                                               scene::Action::rotateTo(0, 0.2 / s)}));
}

void ShowDirector::curtainCall() {
    std::vector<core::Uuid> line;
    for (const PetActor* pet : everyone())
        if (line.size() < kCurtainCallPets) line.push_back(pet->pet.id);
    timeline_.beat(1.2, [this, line] {
        panel(content::L("Thanks for watching!"), std::nullopt);
        const double n = static_cast<double>(line.size());
        for (std::size_t i = 0; i < line.size(); ++i) walk(actor(line[i]), 0.5 + (static_cast<double>(i) - (n - 1) / 2) * 0.13, 2.6);
    });
    timeline_.beat(1.8, [this, line] {
        for (const core::Uuid& id : line)
            if (PetActor* pet = actor(id)) bow(*pet);
        cheer(audience(), true);
    });
    timeline_.beat(1.6, [] {});
    timeline_.beat(0.4, [this] { end_(true); });
}


} // namespace kobble::stage
