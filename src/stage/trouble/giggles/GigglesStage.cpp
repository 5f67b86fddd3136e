// The laughing fit of the giggles surprise: everybody faces the group and laughs, beat by beat,
// until the fit's time is up or nobody is left laughing; then they calm down and the surprise ends
// once every caught pet is back.
#include "stage/trouble/giggles/GigglesStage.hpp"

#include "content/text/Localization.hpp"
#include "scene/effects/Effects.hpp"
#include "scene/graph/Action.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/moments/SurpriseRun.hpp"
#include "stage/reports/SpeechReports.hpp"
#include "stage/surprises/SurpriseStage.hpp"
#include "stage/world/WorldRandom.hpp"

#include <algorithm>
#include <array>

namespace kobble::stage {
namespace {

using scene::Action;

// beat() picks from these by beat number and place in the group, so neighbours laughing together
// show different texts.
constexpr std::array<const char*, 5> laughTexts{"ha ha ha", "hee hee", "HA HA HA", "hehe", "hahaha"};
// Seconds between the opening lines of two pets: the third one speaks at 0.5.
constexpr double burstSpacing = 0.25;
constexpr double firstBeat = 0.35;
// Leaves room for the recovery lines, which endFit() books at 1.7 and 2.8 seconds.
constexpr double recovers = 4.5;

// The big beats are 1, 6, 12 and so on, so these spoken lines fall on small ones.
bool fitLineBeat(int beat) {
    return beat == 4 || beat == 10 || beat == 16;
}

} // namespace

GigglesStage::GigglesStage(StageParts parts, SurpriseStage& surprises)
    : surprises_(surprises), parts_(std::move(parts)) {}

GigglesStage::~GigglesStage() = default;

core::Date GigglesStage::now() const {
    return parts_.clock.now();
}

double GigglesStage::size() const {
    return parts_.controller.pointSize();
}

// The address is compared first, so the run's own fields are read only if it is the one playing. A
// hidden stage also counts as not current.
bool GigglesStage::current(const SurpriseRun& run) const {
    return surprises_.run() == &run && !run.ended && !parts_.controller.isHidden();
}

// A step whose time comes while the run is over, replaced or hidden is dropped, not postponed.
void GigglesStage::later(double seconds, SurpriseRun& run,
                         std::function<void(GigglesStage&, SurpriseRun&)> body) {
    SurpriseRun* held = &run; // looked at only while it is still the run playing
    later_.after(seconds, [this, held, body = std::move(body)] {
        if (surprises_.run() != held) return;
        if (!current(*held)) return;
        body(*this, *held);
    });
}

void GigglesStage::say(const core::Uuid& pet, std::string key, const SurpriseRun& run) {
    parts_.controller.reports.send(
        report::Speak{pet, brain::LineRequest{.key = std::move(key), .params = run.instance.params}});
}

// The step's actor comes first and the group follows in its written order, which decides who leads
// the whispering. Roles without a visible pet are skipped, and a pet with two roles is listed
// once.
std::vector<PetActor*> GigglesStage::giggleCast(const content::SurpriseStep& step, const SurpriseRun& run) const {
    std::vector<std::string> roles;
    if (step.actor) roles.push_back(*step.actor);
    if (step.group) roles.insert(roles.end(), step.group->begin(), step.group->end());
    std::vector<PetActor*> cast;
    for (const std::string& role : roles) {
        const auto id = run.pet(role);
        PetActor* actor = id ? parts_.controller.actor(*id) : nullptr;
        if (actor && !actor->hidden && std::ranges::find(cast, actor) == cast.end()) cast.push_back(actor);
    }
    return cast;
}

// Built once per run: a laughing fit after the whispering gets the same state back, with the
// members of the first cast, whatever cast it passes.
GigglesState& GigglesStage::giggleState(SurpriseRun& run, const std::vector<PetActor*>& cast) const {
    if (run.giggles) return *run.giggles;
    auto state = std::make_shared<GigglesState>();
    for (const PetActor* pet : cast) {
        state->members.push_back(pet->pet.id);
        for (const auto& [role, id] : run.instance.roles)
            if (id == pet->pet.id && !state->roles.contains(id)) state->roles[id] = role; // the first by name
    }
    run.giggles = state;
    return *state;
}

// The wobble takes 0.46 seconds and the bounce 0.42 at most, so both are over before the next
// beat, which comes after 0.85 at the earliest. Each ends at its starting value.
void GigglesStage::shake(PetActor& pet, bool big) const {
    if (parts_.controller.reduceMotion) return;
    const double a = big ? 0.14 : 0.07;
    const double b = (big ? 0.08 : 0.035) * size();
    const auto wobble = Action::sequence({Action::rotateTo(a, 0.06), Action::rotateTo(-a, 0.12),
                                          Action::rotateTo(a, 0.12), Action::rotateTo(-0.6 * a, 0.10),
                                          Action::rotateTo(0, 0.06)});
    const auto bounce = Action::repeat(Action::sequence({Action::moveBy(0, b, 0.07), Action::moveBy(0, -b, 0.07)}),
                                       big ? 3 : 2);
    pet.sprite->run(Action::group({wobble, bounce}), "giggle");
}

// Takes over from the whispering or starts fresh, resets each pet's pose and books the beats.
// Needs two pets, or the surprise ends without an outcome.
void GigglesStage::startLaughFit(const content::SurpriseStep& step, SurpriseRun& run) {
    const auto cast = giggleCast(step, run);
    if (cast.size() < 2) return surprises_.finish(std::nullopt);
    GigglesState& state = giggleState(run, cast);
    state.phase = GigglesState::Phase::laughing;
    // Drops whisper steps still waiting, which would otherwise move the pets during the fit.
    ++state.lookRound;
    state.laughing.clear();
    for (const PetActor* pet : cast) state.laughing.insert(pet->pet.id);
    const double fit = step.seconds.value_or(defaultFit);
    state.fitEnds = now().adding(fit);
    double centre = 0;
    for (const PetActor* pet : cast) centre += pet->position.x() / static_cast<double>(cast.size());
    for (std::size_t k = 0; k < cast.size(); ++k) {
        PetActor& pet = *cast[k];
        pet.mode = mode::Scripted{};
        pet.speed = 0;
        // The whispering may have been cut off in the middle of a turn, so its paw, lean and tilt
        // are cleared here.
        if (const auto paw = pet.sprite->childNamed("whisperPaw")) paw->removeFromParent();
        pet.sprite->removeAction("giggle");
        pet.sprite->removeAction("lean");
        pet.sprite->setRotation(0);
        parts_.controller.attach(pet);
        // One unit past the centre gives a pet standing exactly on it a direction too: it looks
        // left.
        pet.face(pet.position.x() >= centre ? centre - 1 : centre + 1);
        pet.setPose(core::Pose::sit, now());
        parts_.controller.emote(pet.pet.id, core::Mood::happy, fit + 6);
        const core::Uuid id = pet.pet.id;
        // A pet may be caught before its delay is up; it then says nothing.
        later(burstSpacing * static_cast<double>(k), run, [id](GigglesStage& self, SurpriseRun& r) {
            if (r.giggles && r.giggles->laughing.contains(id)) self.say(id, "giggles.burst", r);
        });
    }
    run.waitUntil = now().adding(holdsRunner);
    later(firstBeat, run, [](GigglesStage& self, SurpriseRun& r) { self.beat(r); });
    // Ends the surprise even if a caught pet does not make it back; if the run is already over,
    // later() drops this.
    later(fit + lastResort, run, [](GigglesStage& self, SurpriseRun& r) { self.finish(r); });
}

// One beat of laughter, which books the next one itself. It stops when the time is up or nobody
// laughs, and endFit() takes over.
void GigglesStage::beat(SurpriseRun& run) {
    if (!run.giggles || run.giggles->phase != GigglesState::Phase::laughing) return;
    GigglesState& state = *run.giggles;
    // Looked at only on a beat, so the fit can overrun its time by up to one pause, 1.9 seconds at
    // most.
    if (now() >= state.fitEnds) return endFit(run);
    std::vector<core::Uuid> laughers;
    // Collected in member order, which keeps the changing of the lead below steady.
    for (const core::Uuid& id : state.members)
        if (state.laughing.contains(id)) laughers.push_back(id);
    if (laughers.empty()) return endFit(run);
    const int n = ++state.beat;
    const bool big = n == 1 || n % 6 == 0;
    // With three laughers, beats 1 to 4 are led by the first, second, third and first again. When
    // one is caught, the others share the lead.
    const core::Uuid lead = laughers[static_cast<std::size_t>(n - 1) % laughers.size()];
    // Beats 1 to 6 sound as guffaw, laugh, giggle, laugh, giggle, guffaw.
    const audio::VoiceCall call = big ? audio::VoiceCall::guffaw : n % 2 == 1 ? audio::VoiceCall::giggle
                                                                              : audio::VoiceCall::laugh;
    parts_.controller.reports.send(report::Voice{lead, call});
    for (const core::Uuid& id : laughers) {
        PetActor* pet = parts_.controller.actor(id);
        if (!pet) continue;
        shake(*pet, big);
        // Everybody shakes, but on a small beat only the lead gets a text; on a big one each
        // laugher does.
        if (!big && id != lead) continue;
        const auto scene = parts_.controller.scene(pet->display);
        if (!scene) continue;
        const QPointF at = parts_.controller.localPoint(pet->position, pet->display);
        const auto place = std::ranges::find(state.members, id) - state.members.begin();
        // On beat 6 the third member has place 2, and 8 % 5 picks entry 3, "hehe".
        const std::size_t text = static_cast<std::size_t>(n + place) % laughTexts.size();
        scene::Effects::label(content::L(laughTexts[text]), at, scene->effects(), size(),
                              big ? "#E5484D" : "#5D5866", parts_.controller.reduceMotion);
        if (big) scene::Effects::joyTears(at, scene->effects(), size(), parts_.controller.reduceMotion);
    }
    if (fitLineBeat(n)) {
        const auto pick =
            static_cast<std::size_t>(parts_.random.unit() * static_cast<double>(laughers.size()));
        // The limit keeps the index inside the list should the product reach its size.
        say(laughers[std::min(pick, laughers.size() - 1)], "giggles.fit", run);
    }
    // A big laugh gets a longer pause before the next beat.
    const double next = big ? parts_.random.uniform(1.5, 1.9) : parts_.random.uniform(0.85, 1.3);
    later(next, run, [](GigglesStage& self, SurpriseRun& r) { self.beat(r); });
}

// The emote is dropped before the mood is asked for, so the sprite no longer shows it.
void GigglesStage::clearEmote(PetActor& pet) const {
    pet.emote.reset();
    pet.sprite->setPose(pet.pose(), pet.displayMood(now()));
}

// Calms the pets that were not caught; the caught ones go on with their own hiding and return. The
// phase test lets this happen once per fit.
void GigglesStage::endFit(SurpriseRun& run) {
    if (!run.giggles || run.giggles->phase == GigglesState::Phase::over) return;
    GigglesState& state = *run.giggles;
    state.phase = GigglesState::Phase::over;
    int recovering = 0;
    for (const core::Uuid& id : state.members) {
        PetActor* pet = parts_.controller.actor(id);
        if (!pet || pet->hidden || state.shamed.contains(id)) continue;
        pet->sprite->removeAction("giggle");
        pet->sprite->removeAction("lean");
        pet->sprite->setRotation(0);
        parts_.controller.attach(*pet);
        clearEmote(*pet);
        pet->setPose(core::Pose::sit, now());
        state.laughing.erase(id);
        // Only the first two pets to calm down speak, one after the other.
        if (recovering < 2)
            later(recovering++ == 0 ? 1.7 : 2.8, run,
                  [id](GigglesStage& self, SurpriseRun& r) { self.say(id, "giggles.recover", r); });
    }
    // `recovered` is set before the check, since maybeFinish() refuses to end the surprise without
    // it.
    later(recovers, run, [](GigglesStage& self, SurpriseRun& r) {
        if (!r.giggles) return;
        r.giggles->recovered = true;
        self.maybeFinish(r);
    });
}

// Called after the recovery and after each return, so the later of the two ends the surprise. If
// nobody was caught, the test over the empty list holds and the recovery alone is enough.
void GigglesStage::maybeFinish(SurpriseRun& run) {
    if (!run.giggles || !run.giggles->recovered) return;
    const bool allBack = std::ranges::all_of(run.giggles->shamed, [](const auto& entry) {
        return entry.second == GigglesState::Shame::back;
    });
    if (allBack) finish(run);
}

// The outcome carries the role of the first caught pet, or is empty if no role was recorded.
void GigglesStage::finish(SurpriseRun& run) {
    if (run.giggles && run.giggles->caught) return surprises_.finish("caught." + *run.giggles->caught);
    surprises_.finish(std::nullopt);
}

// Puts the pets back in order when the scene ends at whatever point: it removes paws and covers,
// stops the motions and drops the emotes. Raising `lookRound` silences the whisper steps still
// waiting.
void GigglesStage::endGigglesScene(SurpriseRun& run) {
    if (!run.giggles) return;
    GigglesState& state = *run.giggles;
    state.phase = GigglesState::Phase::over;
    ++state.lookRound;
    for (const core::Uuid& id : state.members) {
        PetActor* pet = parts_.controller.actor(id);
        if (!pet) continue;
        for (const char* name : {"giggleCover", "whisperPaw"})
            if (const auto node = pet->sprite->childNamed(name)) node->removeFromParent();
        // The pet is attached again only if a motion was cut short, since that can leave the
        // sprite shifted from its place.
        if (pet->sprite->hasAction("giggle") || pet->sprite->hasAction("lean")) {
            pet->sprite->removeAction("giggle");
            pet->sprite->removeAction("lean");
            pet->sprite->setRotation(0);
            parts_.controller.attach(*pet);
        }
        pet->sprite->setRotation(0);
        if (pet->emote) {
            pet->emote.reset();
            pet->sprite->setPose(pet->pose(), pet->pet.mood);
        }
        const auto shame = state.shamed.find(id);
        // Only a walk that belongs to the shame is stopped; a pet walking for another reason keeps
        // going.
        const bool walking = shame != state.shamed.end() &&
                             (shame->second == GigglesState::Shame::running ||
                              shame->second == GigglesState::Shame::returning) &&
                             std::holds_alternative<mode::Walking>(pet->mode);
        if (walking) {
            pet->speed = 0;
            // Cleared so that the stopped walk does not call hide() or backWith() later.
            pet->arrive = nullptr;
            pet->mode = mode::Scripted{};
            pet->setPose(core::Pose::sit, now());
        }
    }
}

} // namespace kobble::stage
