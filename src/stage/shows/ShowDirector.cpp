/*
 * Plays one show by laying it out on a timeline as beats: the curtains, the piece with its
 * bloopers, and the curtain call. Laying out only queues the beats; when they run they move pets,
 * fill the panel and play sounds. Beats that work on a group carry pet ids and ask for the actors
 * again, since a pet may have been hidden or gone by then. The plan, the floor, the panel's model
 * and the winners live in the shared run, and the host is told when the show is over.
 */
#include "stage/shows/ShowDirector.hpp"

#include "content/text/Localization.hpp"
#include "core/text/Graphemes.hpp"
#include "scene/effects/Effects.hpp"
#include "scene/graph/Action.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/reports/SpeechReports.hpp"
#include "stage/shows/ShowPieces.hpp"
#include "stage/shows/props/ShowProps.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {
namespace {

// The show's own stream: the same plan plays the same way.
constexpr std::uint64_t kShowStream = 0xB47C73972972B7B7ULL >> 1;
// A second stream from the same seed, so drawing from one generator does not shift the numbers of
// the other.
constexpr std::uint64_t kDriftStream = 7;
constexpr double kCurtainCallPets = 6;
constexpr std::string_view kBlooperPieces[] = {"heist",  "mystery", "silent", "news",   "highlights",
                                               "documentary", "awards", "giant", "science"};
// Show seconds past which a short show has no room for bloopers.
constexpr double kLongShow = 60;
// Pet lengths a second of a walk that must end in time.
constexpr double kTimedPace = 1.2;

// Keeps the order of the ids and leaves out pets that are gone or hidden, so the list may be
// shorter than the ids, or empty, but holds no null.
std::vector<PetActor*> actorsOf(const ShowDirector& director, const std::vector<core::Uuid>& ids) {
    std::vector<PetActor*> actors;
    for (const core::Uuid& id : ids)
        if (PetActor* actor = director.actor(id)) actors.push_back(actor);
    return actors;
}

} // namespace

ShowDirector::ShowDirector(StageController& stage, StageHooks& hooks, StageClock& clock, const ShowProps& props,
                           ShowRun& run, ShowHost& host)
    : stage_(stage), hooks_(hooks), clock_(clock), props_(props), run_(run), host_(host),
      timeline_(run.plan.full, run.speed, host), size_(stage.pointSize()), rng_(core::PCG32::seeded(run.plan.seed, kShowStream)),
      drift_(core::PCG32::seeded(run.plan.seed, kDriftStream)) {}

// The order of these calls is the order of the show. The curtain call has to come last, because
// its final beat ends the show.
void ShowDirector::layOut() {
    timeline_.beat(1.6, [this] { openCurtains(); });
    playPiece();
    curtainCall();
}

// A hidden pet counts as absent, the same as one that has left. Later steps should keep the id and
// ask again rather than hold the pointer.
PetActor* ShowDirector::actor(const std::optional<core::Uuid>& pet) const {
    if (!pet) return nullptr;
    PetActor* found = stage_.actor(*pet);
    return found != nullptr && !found->hidden ? found : nullptr;
}

std::vector<PetActor*> ShowDirector::everyone() const { return actorsOf(*this, run_.plan.cast()); }
std::vector<PetActor*> ShowDirector::audience() const { return actorsOf(*this, run_.plan.audience); }

// Gives a point in the display's own coordinates, as sprites use them; `up` is in pet lengths
// above the floor.
QPointF ShowDirector::point(double x, double up) const {
    return stage_.localPoint({stageX(x), run_.surface.y + up * size_}, run_.surface.display);
}

// Where the pet is seen now, as a share of the run's width. It reads the sprite because walk()
// moves that and does not write the actor's position. The sprite's x is local, so the display's
// left edge is added first: edge 1000, sprite at 300 and a run from 1100 to 1500 give (1300 -
// 1100) / 400 = 0.5. A run without width has no answer.
std::optional<double> ShowDirector::fraction(const PetActor& actor) const {
    if (run_.right <= run_.left) return std::nullopt;
    const auto display = std::ranges::find(stage_.displays(), run_.surface.display, &DisplayInfo::id);
    const double originX = display == stage_.displays().end() ? 0 : display->frame.x();
    return (originX + actor.sprite->position().x() - run_.left) / (run_.right - run_.left);
}

void ShowDirector::enter(PetActor* actor, double x, double facing) {
    if (actor == nullptr) return;
    actor->mode = mode::Scripted{};
    // Drops the callback of an earlier walk, which would otherwise belong to a journey the pet is
    // no longer on.
    actor->arrive = nullptr;
    // The clamp matters for places beyond the stage's ends, such as the audience's -0.12, which
    // must still land on the floor.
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
    // Added on each entry without a check, so a pet that comes on twice is listed twice.
    run_.cast.push_back(actor->pet.id);
}

// Sends the pet to x and returns the walk's length in show seconds, for callers that time the next
// step by it: 0 without a pet, 0.2 when Reduce Motion turns the walk into a jump.
double ShowDirector::walk(PetActor* actor, double x, double speed, std::optional<double> within) {
    if (actor == nullptr) return 0;
    const double target = point(x, 0).x();
    const double distance = std::abs(target - actor->sprite->position().x());
    // With `within` the pace is fixed and `speed` is ignored. At size 100 a distance of 600 takes
    // 2 s at speed 3; with a `within` of 4 it would take 600 / 120 = 5 s and is cut to 4. The
    // floor of 0.3 s wins over both.
    const double duration =
        std::max(within ? std::min(distance / (kTimedPace * size_), *within) : distance / (speed * size_), 0.3);
    const bool left = target < actor->sprite->position().x();
    actor->facingLeft = left;
    actor->sprite->setFacingLeft(left);
    if (stage_.reduceMotion) {
        actor->sprite->setPosition({target, actor->sprite->position().y()});
        return 0.2;
    }
    actor->setPose(core::Pose::walk, clock_.now());
    const core::Uuid pet = actor->pet.id;
    // The action runs in real time, hence the division by the show's speed, while the returned
    // duration stays in show seconds.
    actor->sprite->run(scene::Action::sequence(
        {scene::Action::moveTo(target, actor->sprite->position().y(), duration / timeline_.speed()),
         // The sprite may outlive the show: its last step holds nothing of the director.
         scene::Action::perform([&stage = stage_, &clock = clock_, pet](scene::Node&) {
             if (PetActor* arrived = stage.actor(pet)) arrived->setPose(core::Pose::sit, clock.now());
         })}));
    return duration;
}

// Each hop goes up and down by the same amount, so the pet ends at the height it started from. One
// hop lasts 0.32 show seconds; `height` is in pet lengths.
void ShowDirector::hop(PetActor* actor, int times, double height) {
    if (actor == nullptr || stage_.reduceMotion || times <= 0) return;
    const double up = height * size_, step = 0.16 / timeline_.speed();
    actor->sprite->run(scene::Action::repeat(
        scene::Action::sequence({scene::Action::moveBy(0, up, step), scene::Action::moveBy(0, -up, step)}), times));
}

// The actors are used unchecked, so the list must hold no null; everyone() and audience() give
// such lists.
void ShowDirector::cheer(const std::vector<PetActor*>& actors, bool sound) {
    for (PetActor* actor : actors) {
        actor->setPose(core::Pose::clap, clock_.now());
        stage_.emote(actor->pet.id, core::Mood::happy, 3);
        hop(actor, 2, 0.18);
    }
    // The parameter hides the method of the same name, hence the explicit this.
    if (sound) this->sound(audio::SoundEffect::cheer);
}

// Sets every part of the panel, so no option, pick or right answer of the one before carries over.
void ShowDirector::panel(std::optional<std::string> caption, std::optional<std::string> body,
                         std::vector<scene::ShowPanelOption> options, Pick onPick) {
    run_.model->setCaption(std::move(caption));
    run_.model->setBody(std::move(body));
    run_.model->setOptions(std::move(options));
    run_.model->setPicked(std::nullopt);
    run_.model->setRight(std::nullopt);
    // Without a handler nobody hears a pick, so the panel offers none.
    if (!onPick) return run_.model->setOnPick({});
    // A pressed button may outlive the panel's model.
    run_.model->setOnPick([model = std::weak_ptr(run_.model), onPick = std::move(onPick)](const std::string& id) {
        // Marked before the handler runs, so that whatever the handler sets on the panel comes
        // afterwards and stands.
        if (const auto shown = model.lock()) shown->setPicked(id);
        onPick(id);
    });
}

std::string ShowDirector::names(const std::vector<core::Uuid>& pets) const {
    std::vector<std::string> shown;
    for (const core::Uuid& pet : pets)
        if (const PetActor* on = actor(pet)) shown.push_back(on->pet.name);
    // The steps below need at least one name, as back() on an empty list is undefined.
    if (shown.empty()) return {};
    std::string joined = shown.back();
    // Joins from the end backwards. For A, B and C the first turn makes "B and C" and the second
    // "A, B and C"; a single name skips the loop.
    for (std::size_t i = shown.size() - 1; i-- > 0;)
        joined = i + 2 == shown.size() ? content::L("{first} and {last}", {{"first", shown[i]}, {"last", joined}})
                                       : shown[i] + ", " + joined;
    return joined;
}

// Can be called while the show is laid out or from a running beat. In the first case it queues
// itself and comes back here when its turn comes, since the panel and the sounds belong to the
// moment of playing.
void ShowDirector::crown(std::vector<core::Uuid> winners, std::optional<std::string> caption) {
    if (!timeline_.running()) {
        timeline_.beat(0, [this, winners = std::move(winners), caption = std::move(caption)] { crown(winners, caption); });
        return;
    }
    // Kept in the run because the step 1.6 s later reads the winners from there, not from the
    // argument. With no winners the panel names nobody, and everyone simply cheers.
    run_.winners = winners;
    panel(caption ? caption : std::optional{content::L("And the winner is…")},
          winners.empty() ? std::nullopt : std::optional{content::L("{name}!", {{"name", names(winners)}})});
    sound(audio::SoundEffect::drumroll);
    timeline_.at(1.6, [this] {
        for (const core::Uuid& id : run_.winners) {
            PetActor* winner = actor(id);
            if (winner == nullptr) continue;
            // Only the first of several winners gets the trophy; all that are present clap, hop
            // and get confetti.
            if (id == run_.winners.front()) hold(winner, ShowProps::trophy(size_), 1.2, true);
            winner->setPose(core::Pose::clap, clock_.now());
            stage_.emote(id, core::Mood::happy, 6);
            hop(winner, 3, 0.3);
            const auto at = fraction(*winner);
            if (const auto scene = stage_.scene(run_.surface.display); scene && at)
                scene::Effects::confetti(point(*at, 1.8), scene->effects(), 3 * size_, stage_.reduceMotion, rng_);
        }
        sound(audio::SoundEffect::cheer);
        // Those who did not win join in along with the audience. Their cheer is silent because the
        // sound has just been played.
        std::vector<PetActor*> others;
        for (PetActor* pet : everyone())
            if (std::ranges::find(run_.winners, pet->pet.id) == run_.winners.end()) others.push_back(pet);
        const auto watching = audience();
        others.insert(others.end(), watching.begin(), watching.end());
        cheer(others, false);
    });
}

void ShowDirector::openCurtains() { sound(audio::SoundEffect::tune); }

void ShowDirector::welcome(PetActor* host, double x) {
    timeline_.beat(2.2, [this, host, x] {
        enter(host, x, 1);
        panel(run_.plan.show.string("intro"), std::nullopt);
        sayAny(host, "hostSays", {{"show", content::LP(run_.plan.show.name)}});
        hop(host, 2, 0.25);
    });
}

void ShowDirector::seatAudience() {
    const auto watching = run_.plan.audience;
    timeline_.beat(0.3, [this, watching] {
        for (std::size_t i = 0; i < watching.size(); ++i) {
            // Whole division seats the audience in pairs, one at either side and each pair further
            // out: -0.12, 1.12, -0.20, 1.20. Even places are on the left and face right, odd ones
            // the other way.
            const double out = 0.08 * static_cast<double>(i / 2);
            enter(actor(watching[i]), i % 2 == 0 ? -0.12 - out : 1.12 + out, i % 2 == 0 ? 1 : -1);
        }
    });
}

// The piece must add its beats before the bloopers are decided on, because that choice reads how
// far the timeline has got.
void ShowDirector::playPiece() {
    if (const PiecePlayer play = piecePlayer(run_.plan.show.piece)) {
        play(*this);
    } else {
        // A piece without a player still gets a second of its own, and the show goes on to the
        // curtain call.
        timeline_.beat(1, [] {});
    }
    // Pieces with a story to fluff get their outtakes, unless a short show is long already.
    if (std::ranges::find(kBlooperPieces, run_.plan.show.piece) != std::end(kBlooperPieces) &&
        (run_.plan.full || timeline_.cursor() < kLongShow))
        bloopers();
}

void ShowDirector::bloopers() {
    std::vector<core::Uuid> cast;
    for (const PetActor* pet : everyone())
        if (cast.size() < 4) cast.push_back(pet->pet.id);
    if (cast.empty()) return;
    // A full show has one take more than it has pets, between 2 and 4: one pet gives 2, two give
    // 3, three or four give 4. A short show has 2.
    const int takes = run_.plan.full ? std::clamp(static_cast<int>(cast.size()) + 1, 2, 4) : 2;
    timeline_.beat(3, [this, cast] {
        panel(content::L("Blooper reel"), content::L("Take 2"));
        for (std::size_t i = 0; i < cast.size(); ++i)
            enter(actor(cast[i]), 0.3 + 0.13 * static_cast<double>(i), i % 2 == 0 ? 1 : -1);
        sound(audio::SoundEffect::boop);
    });
    for (int take = 0; take < takes; ++take) {
        const std::size_t n = cast.size(), i = static_cast<std::size_t>(take);
        // The leading part goes round the cast, and the partner is the next in line: with three
        // pets take 2 pairs the third with the first. A lone pet has no partner, which blooper()
        // allows for.
        const core::Uuid a = cast[i % n];
        const std::optional<core::Uuid> b = n >= 2 ? std::optional{cast[(i + 1) % n]} : std::nullopt;
        timeline_.beat(4, [this, take, a, b] { blooper(take, a, b); });
    }
    timeline_.beat(3, [this, cast] {
        panel(content::L("Blooper reel"), content::L("That's a wrap!"));
        for (const core::Uuid& id : cast)
            if (PetActor* pet = actor(id)) pet->setPose(core::Pose::clap, clock_.now());
        sound(audio::SoundEffect::cheer);
    });
    timeline_.beat(0.2, [this, cast] {
        for (const core::Uuid& id : cast)
            if (PetActor* pet = actor(id)) pet->setPose(core::Pose::sit, clock_.now());
    });
}

// One take: a forgotten line, a bump into the partner, the giggles or a missed cue.
void ShowDirector::blooper(int take, core::Uuid a, std::optional<core::Uuid> b) {
    // Counted from 2, in step with the opening panel: take 0 is shown as "Take 2".
    run_.model->setBody(content::L("Take {n}", {{"n", content::LN(take + 2)}}));
    PetActor* first = actor(a);
    switch (take % 4) {
    case 0:
        say(first, content::LP("…what's my line?"));
        wiggle(first, 4, 0.14);
        break;
    case 1:
        if (!b) {
            say(first, content::LP("sorry, sorry. from the top."));
            break;
        }
        // The two walk to places only 0.04 apart, so they meet in the middle for the bump.
        walk(first, 0.5, 3.5);
        walk(actor(b), 0.54, 3.5);
        // This take's steps at 1, 2.2 and 2.6 s stay inside its beat of 4 s, so both pets are out
        // of the dizzy pose before the next take.
        timeline_.at(1, [this, a, b] {
            label("BONK", 0.52, 1.1, ShowProps::ink);
            // The first id is wrapped so that both entries have one type, as the braced list
            // requires. A pet that has gone is skipped.
            for (const auto& id : {std::optional{a}, b})
                if (PetActor* pet = actor(id)) pet->setPose(core::Pose::dizzy, clock_.now());
        });
        timeline_.at(2.6, [this, a, b] {
            for (const auto& id : {std::optional{a}, b})
                if (PetActor* pet = actor(id)) pet->setPose(core::Pose::sit, clock_.now());
            say(actor(b), content::LP("sorry, sorry. from the top."));
        });
        break;
    case 2:
        say(first, content::LP("I can't stop laughing."));
        hop(first, 3, 0.2);
        break;
    default:
        say(first, content::LP("wait, was that my cue?"));
        spin(first);
    }
    timeline_.at(2.2, [this] { cheer(audience(), false); });
}

// Everyone is turned the same way first, so the whole line bows in one direction. The bow takes
// one show second; with Reduce Motion only the turn remains.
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
    // Pets past the sixth are not called to the line and do not bow.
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
    // An empty beat that leaves the cheer time to play out before the end.
    timeline_.beat(1.6, [] {});
    // Nothing should be queued after this beat, since it ends the show.
    timeline_.beat(0.4, [this] { host_.end(true); });
}


} // namespace kobble::stage
