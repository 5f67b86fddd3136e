// The first act of the giggles: the cast gathers around its first pet and takes turns whispering,
// each teller glancing away, leaning in with a paw raised and straightening up again, until the
// last listener giggles and the laughing fit may begin.
#include "stage/trouble/giggles/GigglesStage.hpp"

#include "scene/graph/Action.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/moments/SurpriseRun.hpp"
#include "stage/reports/SpeechReports.hpp"
#include "stage/surprises/SurpriseStage.hpp"
#include "stage/world/StageWorld.hpp"

#include <QColor>
#include <cmath>

namespace kobble::stage {
namespace {

using scene::Action;

constexpr double placeGap = 0.62; // pet sizes between neighbours
// whisper() sets this mood anew for the teller on each turn.
constexpr double suspicious = 40;
// Upper limit for the whole whispering; whisperTurn() clears the wait earlier, once the last turn
// is done.
constexpr double holdsRunnerWhispering = 60;
// Seconds between two looks at whether everybody has arrived.
constexpr double waitForArrivals = 0.4;

} // namespace

// Two pets a and b give a to b, b to a, a to b; a third pet c adds b to c. Pets from the fourth on
// gather but neither tell nor listen. The last entry's listener is the one who giggles at the end:
// b with two pets, c with three.
std::vector<GigglesStage::WhisperTurn> GigglesStage::whisperTurns(const std::vector<core::Uuid>& m) {
    if (m.size() < 2) return {};
    std::vector<WhisperTurn> turns{{m[0], m[1], "giggles.open"}, {m[1], m[0], "giggles.ask"},
                                   {m[0], m[1], "giggles.spill"}};
    if (m.size() >= 3) turns.push_back({m[1], m[2], "giggles.pass"});
    return turns;
}

// Like later(), but the body is also dropped when the round has changed. Starting the laughing fit
// or ending the scene raises `lookRound`, which silences the pending steps of the whispering.
void GigglesStage::laterInRound(double seconds, SurpriseRun& run, int token,
                                std::function<void(GigglesStage&, SurpriseRun&)> body) {
    later(seconds, run, [token, body = std::move(body)](GigglesStage& self, SurpriseRun& r) {
        if (r.giggles && r.giggles->lookRound == token) body(self, r);
    });
}

// Members without an actor are left out of the mean; with none left the result is 0.
double GigglesStage::membersCentre(const GigglesState& state) const {
    double sum = 0;
    int count = 0;
    for (const core::Uuid& id : state.members)
        if (const PetActor* pet = parts_.controller.actor(id)) sum += pet->position.x(), ++count;
    return count == 0 ? 0 : sum / count;
}

// Seats the cast around its first pet, counts those who still have to walk, and books the first
// turn. The surprise ends without an outcome if there are fewer than two pets or the first has no
// surface.
void GigglesStage::startWhisper(const content::SurpriseStep& step, SurpriseRun& run) {
    const auto cast = giggleCast(step, run);
    if (cast.size() < 2) return surprises_.finish(std::nullopt);
    PetActor& actor = *cast.front();
    const auto surface = parts_.controller.surface(actor);
    if (!surface) return surprises_.finish(std::nullopt);
    GigglesState& state = giggleState(run, cast);
    state.phase = GigglesState::Phase::whispering;
    const int token = ++state.lookRound;

    // An actor still coming in from beyond the edge leads the gathering from inside its floor.
    const double s = size(), ax = surface->clamp(actor.position.x(), 0.4 * s);
    // The second pet is placed on the side it already stands on, so it need not cross the first.
    const double d = cast[1]->position.x() >= ax ? 1 : -1;
    // Shared with the arrival callbacks, which can run after this function has returned.
    auto pending = std::make_shared<int>(0);
    SurpriseRun* held = &run;
    const auto alive = later_.alive();
    const auto settle = [this](PetActor& pet) {
        pet.mode = mode::Scripted{};
        pet.speed = 0;
        pet.setPose(core::Pose::sit, now());
    };
    for (std::size_t i = 0; i < cast.size(); ++i) {
        PetActor& pet = *cast[i];
        double x = ax; // the first pet keeps its place on the floor; the others alternate around it
        if (i > 0) {
            // At size 100 with the first pet at 500 and d = 1, the next four go to 562, 438, 624
            // and 376.
            const std::size_t other = i - 1;
            const double k = static_cast<double>(other / 2 + 1);
            x = ax + k * (other % 2 == 0 ? d : -d) * placeGap * s;
        }
        pet.mode = mode::Scripted{};
        parts_.controller.emote(pet.pet.id, core::Mood::sus, suspicious);
        // A pet already within 6 units of its place on the same surface sits down at once and is
        // not counted as pending.
        if (std::abs(pet.position.x() - x) <= 6 && pet.surfaceID == actor.surfaceID) {
            settle(pet);
            continue;
        }
        // Counted before go() is called, so an arrival reported at once finds its own count to
        // take off.
        ++*pending;
        const core::Uuid id = pet.pet.id;
        // Clamping can bring neighbours closer than the usual gap: at size 100 on a surface ending
        // at 580, a place at 562 becomes 540.
        parts_.world.go(pet, *surface, surface->clamp(x, 0.4 * s), std::nullopt,
                        [this, alive, id, held, pending, settle] {
                            if (!alive) return;
                            // The pet sits down even if its surprise is over by now; the counter
                            // and the wait matter only to the run that sent it.
                            if (PetActor* arrived = parts_.controller.actor(id)) settle(*arrived);
                            if (surprises_.run() != held) return;
                            if (--*pending == 0) held->waitingForArrival = false;
                        });
    }
    // Taken from the count after the loop, so pets that arrived during it are no longer waited
    // for.
    run.waitingForArrival = *pending > 0;
    run.waitUntil = now().adding(holdsRunnerWhispering);
    parts_.hooks.bubbles().effect(actor.pet.id, brain::StageEffect::sneak);
    // The turns keep ids instead of actor pointers, since a pet may be gone when its turn comes.
    std::vector<core::Uuid> members;
    for (const PetActor* pet : cast) members.push_back(pet->pet.id);
    later(1, run, [turns = whisperTurns(members), token](GigglesStage& self, SurpriseRun& r) {
        self.whisperTurn(r, turns, 0, token);
    });
}

// Plays the turn at `index`: it waits for arrivals, glances away and hands over to whisper(),
// which calls back with the next index. An index past the end closes the round.
void GigglesStage::whisperTurn(SurpriseRun& run, std::vector<WhisperTurn> turns, std::size_t index, int token) {
    if (!run.giggles || run.giggles->lookRound != token || run.giggles->phase != GigglesState::Phase::whispering)
        return;
    if (run.waitingForArrival) {
        // Asks again with the same index, so no turn is lost while somebody is still walking.
        laterInRound(waitForArrivals, run, token, [turns, index, token](GigglesStage& self, SurpriseRun& r) {
            self.whisperTurn(r, turns, index, token);
        });
        return;
    }
    // With three pets there are four turns, so index 4 lands here. Clearing the wait a second
    // later lets the listener's giggle show before the runner goes on.
    if (index >= turns.size()) {
        if (!turns.empty())
            if (PetActor* last = parts_.controller.actor(turns.back().listener)) shake(*last, false);
        laterInRound(1, run, token, [](GigglesStage&, SurpriseRun& r) { r.waitUntil.reset(); });
        return;
    }
    PetActor* teller = parts_.controller.actor(turns[index].teller);
    PetActor* listener = parts_.controller.actor(turns[index].listener);
    // A turn needs both pets in view; if one is missing or hidden the whole surprise ends without
    // an outcome.
    if (!teller || !listener || teller->hidden || listener->hidden) return surprises_.finish(std::nullopt);
    if (!parts_.controller.reduceMotion) {
        const double centre = membersCentre(*run.giggles), tx = teller->position.x();
        teller->face(tx >= centre ? tx + 100 : tx - 100); // a glance away from the group first
    }
    // With reduced motion there is no glance to show, so the pause is shorter.
    laterInRound(parts_.controller.reduceMotion ? 0.2 : 0.8, run, token,
                 [turns = std::move(turns), index, token](GigglesStage& self, SurpriseRun& r) {
                     self.whisper(r, turns, index, token);
                 });
}

// From the start of a whisper the line comes at 0.4 seconds, the voice at 1.5, the straightening
// at 2.5 and the next turn at 3.2. With the 0.8 second glance a turn takes 4 seconds, so four
// turns take 16 of the 60 the runner is held.
void GigglesStage::whisper(SurpriseRun& run, std::vector<WhisperTurn> turns, std::size_t index, int token) {
    const WhisperTurn turn = turns[index];
    PetActor* teller = parts_.controller.actor(turn.teller);
    PetActor* listener = parts_.controller.actor(turn.listener);
    if (!teller || !listener) return;
    const double s = size();
    // The side the listener is on, 1 for right and -1 for left; it mirrors the tilt, the shift and
    // the paw.
    const double d = listener->position.x() >= teller->position.x() ? 1 : -1;
    teller->face(listener->position.x());
    listener->face(teller->position.x());
    parts_.controller.emote(turn.teller, core::Mood::sus, suspicious);
    if (!parts_.controller.reduceMotion) {
        addWhisperPaw(*teller, d);
        teller->sprite->run(Action::group({Action::rotateTo(-0.2 * d, 0.3), Action::moveBy(0.2 * s * d, 0, 0.3)})
                                .withCurve(scene::TimingCurve::easeInEaseOut),
                            "lean");
        listener->sprite->run(Action::rotateTo(0.13 * d, 0.3), "lean");
    }
    laterInRound(0.4, run, token, [turn](GigglesStage& self, SurpriseRun& r) {
        self.parts_.controller.reports.send(
            report::Whisper{turn.teller, brain::LineRequest{.key = turn.line, .params = r.instance.params}});
    });
    laterInRound(1.5, run, token, [turn](GigglesStage& self, SurpriseRun&) {
        self.parts_.controller.reports.send(report::Voice{turn.teller, audio::VoiceCall::whisper});
    });
    // `d` is carried along so that the move back cancels the lean exactly, even if the two pets
    // have changed sides since.
    laterInRound(2.5, run, token, [turns = std::move(turns), index, token, d](GigglesStage& self, SurpriseRun& r) {
        const WhisperTurn& turn = turns[index];
        PetActor* teller = self.parts_.controller.actor(turn.teller);
        PetActor* listener = self.parts_.controller.actor(turn.listener);
        if (!teller || !listener) return;
        // Taken off before the next turn, in which another pet may be the teller.
        if (const auto paw = teller->sprite->childNamed("whisperPaw")) paw->removeFromParent();
        const double centre = self.membersCentre(*r.giggles);
        if (!self.parts_.controller.reduceMotion) {
            const double s = self.size();
            teller->sprite->run(Action::group({Action::rotateTo(0, 0.25), Action::moveBy(-0.2 * s * d, 0, 0.25)}),
                                "lean");
            listener->sprite->run(Action::rotateTo(0, 0.25), "lean");
            const double lx = listener->position.x();
            listener->face(lx >= centre ? lx + 100 : lx - 100);
        }
        // The straightening takes 0.25 seconds, so it is over before the next turn begins.
        self.laterInRound(0.7, r, token, [turns, index, token, centre](GigglesStage& me, SurpriseRun& again) {
            const WhisperTurn& done = turns[index];
            PetActor* teller = me.parts_.controller.actor(done.teller);
            PetActor* listener = me.parts_.controller.actor(done.listener);
            if (listener) listener->face(centre);
            if (teller && listener) teller->face(listener->position.x());
            me.whisperTurn(again, turns, index + 1, token);
        });
    });
}

// The name lets a new paw replace an old one, and lets startLaughFit() and endGigglesScene()
// remove a paw left by an interrupted turn.
void GigglesStage::addWhisperPaw(PetActor& pet, double toward) const {
    if (const auto old = pet.sprite->childNamed("whisperPaw")) old->removeFromParent();
    const double s = size();
    const scene::ShapeNode::Style style{.fill = QColor(QString::fromStdString(pet.sprite->look().fur)),
                                        .stroke = QColor("#241F2B"),
                                        .lineWidth = 2};
    auto paw = scene::ShapeNode::ellipse(QRectF(-0.08 * s, -0.1 * s, 0.16 * s, 0.2 * s), style);
    paw->setName("whisperPaw");
    // At size 100 the paw is 16 by 20 with its middle 20 to the listener's side and 40 up;
    // `toward` mirrors both place and tilt.
    paw->setPosition(QPointF(0.2 * s * toward, 0.4 * s));
    paw->setRotation(-0.5 * toward);
    paw->setZPosition(6);
    pet.sprite->addChild(paw);
}

} // namespace kobble::stage
