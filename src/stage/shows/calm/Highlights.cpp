/*
 * Plays a goal as a sports broadcast: the line-up, a build-up of passes, the goal with slower
 * replays, then a closing tribute, with analysis, ratings and an interview added in a full show.
 * playHighlights picks the roles, makes one goal and one ball, and queues beats that each carry a
 * copy of Match. The copies share those two nodes, so each replay has to put the ball back on its
 * spot before shooting again. Pets are kept as ids and looked up when a beat runs.
 */
#include "stage/shows/calm/CalmPieces.hpp"

#include "content/text/Localization.hpp"
#include "core/text/Graphemes.hpp"
#include "scene/effects/Effects.hpp"
#include "scene/graph/Action.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/shows/ShowDirector.hpp"
#include "stage/shows/calm/HighlightsProps.hpp"
#include "stage/shows/calm/PieceText.hpp"

#include <array>
#include <string>
#include <vector>

namespace kobble::stage::calm {
namespace {

using scene::Action;

// The score line fits on the card held up; the panel shows it whole.
constexpr std::int64_t kCardCharacters = 12;

// One showing of the goal. slow stretches the shot, the dive and the wait for the cheer, while
// beat is the time set aside for all of it. The texts are keys, translated when shown.
struct Replay {
    double beat;
    double slow;
    std::optional<std::string_view> burst;
    std::string_view caption;
};
// beat must exceed 1.2 * slow + 1.2, the moment replay sits the striker down again. For the last
// row that is 4.08 + 1.2 = 5.28, within 6.4. A short show uses the first two rows.
constexpr std::array<Replay, 4> kReplays{{{3.4, 1.0, std::nullopt, content::LK("The goal")},
                                          {5, 2.4, "REPLAY", content::LK("Again, slower")},
                                          {5, 2.4, "FROM BEHIND THE GOAL", content::LK("Again, slower")},
                                          {6.4, 3.4, "SUPER SLOW", content::LK("Again, slower")}}};
// Handed out in order to the rated players who are present, so if the keeper is gone the third
// player gets the 8. ratings collects at most three ids and indexes this array with them, so the
// two must keep the same length.
constexpr std::array<int, 3> kRatings{9, 8, 7};

// Holds ids, not pointers, because a pet may leave between the laying out and a later beat. The
// accessors can therefore return null whenever they are called.
struct Match {
    ShowDirector& director;
    std::optional<core::Uuid> commentatorId, strikerId, keeperId, thirdId;
    brain::ShowFacts facts;
    std::shared_ptr<scene::Node> goalFrame, matchBall;

    PetActor* commentator() const { return director.actor(commentatorId); }
    PetActor* striker() const { return director.actor(strikerId); }
    PetActor* keeper() const { return director.actor(keeperId); }
    PetActor* third() const { return director.actor(thirdId); }
    // Its height, 0.11, is the same factor that sets the ball's radius in playHighlights.
    QPointF spot() const { return director.point(0.56, 0.11); }
    // One of the show's calls, drawn anew each time.
    std::optional<std::string> call() const {
        const auto line = director.random().pick(director.run().plan.show.strings("calls"));
        return line ? std::optional{content::L(*line)} : std::nullopt;
    }
};

// Gives no id when there are fewer than n + 1 players, so a small cast leaves the later roles
// empty.
std::optional<core::Uuid> nth(const std::vector<PetActor*>& actors, std::size_t n) {
    return n < actors.size() ? std::optional{actors[n]->pet.id} : std::nullopt;
}

// Held over the pet's head, then gone after a while (real seconds at the show's speed).
void holdUp(ShowDirector& d, PetActor* pet, std::shared_ptr<scene::Node> prop, bool stays) {
    d.hold(pet, prop, 1.2, true);
    const double s = d.timeline().speed();
    // With no pet to hold it, the prop gets no fade-out either.
    if (!stays && pet != nullptr)
        prop->run(Action::sequence({Action::wait(2.6 / s), Action::fadeOut(0.2 / s), Action::removeFromParent()}));
}

void opening(const Match& m) {
    ShowDirector& d = m.director;
    // Without a scoreline the panel falls back to the show's archive text.
    d.panel(showText(d.run().plan, "intro"),
            m.facts.scoreline ? m.facts.scoreline : showText(d.run().plan, "archive"));
    d.enter(m.commentator(), 0.08, 1);
    d.place(ShowProps::microphone(d.size()), d.point(0.13, 0), 5);
    d.sayAny(m.commentator(), "callerSays");
}

void lineUp(const Match& m) {
    ShowDirector& d = m.director;
    d.place(m.goalFrame, d.point(0.9, 0), -30);
    d.enter(m.keeper(), 0.88, -1);
    d.enter(m.striker(), 0.5, 1);
    d.enter(m.third(), 0.22, 1);
    d.place(m.matchBall, m.spot(), 6);
}

void buildUp(const Match& m) {
    ShowDirector& d = m.director;
    d.panel(content::L("The build-up"), m.call());
    // With reduced motion the ball goes straight to its spot, which is where the passes would have
    // left it.
    if (d.stage().reduceMotion) {
        m.matchBall->setPosition(m.spot());
    } else {
        m.matchBall->setPosition(d.point(0.2, 0.11));
        std::vector<Action> passes;
        // Both lists end at 0.56, the spot's own place, so the shot can follow on. Three passes of
        // 0.6 and a 0.4 rest take 3 in all, within the shorter beat of 3.6; without a third player
        // there are two longer passes.
        const std::vector<double> stops = m.third() != nullptr ? std::vector{0.3, 0.42, 0.56} : std::vector{0.35, 0.56};
        const double s = d.timeline().speed();
        for (const double f : stops) {
            const QPointF to = d.point(f, 0.11);
            passes.push_back(Action::moveTo(to.x(), to.y(), 0.6 / s));
            passes.push_back(Action::wait(0.4 / s));
        }
        m.matchBall->run(Action::sequence(std::move(passes)));
    }
    d.walk(m.third(), 0.3, 2.6);
    d.timeline().at(1.2, [m] { m.director.sayAny(m.commentator(), "buildUpSays"); });
}

// The ball curls from its spot into the top of the net and drops.
Action shot(const Match& m, double slow) {
    ShowDirector& d = m.director;
    const double s = d.timeline().speed();
    const QPointF from = m.spot(), to = d.point(0.92, 0.8);
    // The control point of a quadratic curve, halfway across and 0.9 sizes above the target. The
    // ball bends towards it without reaching it.
    const QPointF control((from.x() + to.x()) / 2, to.y() + 0.9 * d.size());
    // Wait and flight are slowed but the final drop is not, so the shot lasts 0.9 * slow + 0.3. At
    // slow = 2.4 that is 2.46, before the cheer at 2.88; at slow = 1 both come at 1.2.
    const double flight = 0.6 * slow / s;
    return Action::sequence({Action::wait(0.3 * slow / s), Action::custom(flight, [from, to, control, flight](scene::Node& ball, double t) {
                                 // u runs from 0 to 1 over the flight and is capped, so a late
                                 // frame can't carry the ball past the net. A flight of zero goes
                                 // straight to the end rather than dividing by zero.
                                 const double u = flight > 0 ? std::min(t / flight, 1.0) : 1;
                                 ball.setPosition((1 - u) * (1 - u) * from + 2 * (1 - u) * u * control + u * u * to);
                             }),
                             Action::moveBy(0, -0.65 * d.size(), 0.3 / s)});
}

// The keeper flings itself the wrong way and gets back up.
Action dive(ShowDirector& d, double slow) {
    const double s = d.timeline().speed(), g = d.size();
    // The moves add up to nothing: 0.4 left and back, 0.2 up and down, and the turn returns to 0.
    // That lets the dive be repeated in each replay without the keeper creeping away from the
    // goal.
    return Action::sequence({Action::wait(0.4 * slow / s),
                             Action::group({Action::rotateTo(1.1, 0.2 * slow / s), Action::moveBy(-0.4 * g, 0.2 * g, 0.2 * slow / s)}),
                             Action::moveBy(0, -0.2 * g, 0.15 / s), Action::rotateTo(0, 0.4 / s),
                             Action::moveBy(0.4 * g, 0, 0.3 / s)});
}

void replay(const Match& m, const Replay& r) {
    ShowDirector& d = m.director;
    if (r.burst) {
        auto label = d.props().burst(content::L(*r.burst), d.size(), "#5B8DEF");
        d.place(label, d.point(0.25, 2.4), 20, ShowDirector::Layer::effects);
        const double s = d.timeline().speed();
        label->run(Action::sequence({Action::wait(2 / s), Action::fadeOut(0.3 / s)}));
    }
    // Drawn once and kept, because a second m.call() could give a different line. The scorer
    // stands in when the show has no calls.
    const auto call = m.call();
    d.panel(content::L(r.caption), call ? call : m.facts.scorer);
    // Moves left over from the passes or an earlier shot would pull the ball off its new course,
    // so they are stopped before it is put back.
    m.matchBall->removeAllActions();
    m.matchBall->setPosition(m.spot());
    if (PetActor* striker = m.striker()) striker->setPose(core::Pose::jump, d.clock().now());
    m.matchBall->run(shot(m, r.slow));
    if (PetActor* keeper = m.keeper()) keeper->sprite->run(dive(d, r.slow));
    // The cheer waits for the slowed ball to land. It runs later, so the striker and the scene are
    // looked up afresh and may be absent.
    d.timeline().at(1.2 * r.slow, [m] {
        ShowDirector& d = m.director;
        if (PetActor* striker = m.striker()) striker->setPose(core::Pose::clap, d.clock().now());
        d.sound(audio::SoundEffect::cheer);
        if (const auto scene = d.stage().scene(d.run().surface.display))
            scene::Effects::confetti(d.point(0.9, 1.8), scene->effects(), 3 * d.size(), d.stage().reduceMotion, d.random());
        d.sayAny(m.commentator(), "goalSays");
    });
    d.timeline().at(1.2 * r.slow + 1.2, [m] {
        if (PetActor* striker = m.striker()) striker->setPose(core::Pose::sit, m.director.clock().now());
    });
}

void reset(const Match& m) {
    m.matchBall->setPosition(m.spot());
    m.director.walk(m.striker(), 0.5, 2.6);
}

void analysis(const Match& m) {
    ShowDirector& d = m.director;
    d.panel(content::L("The analysis"), m.call());
    // The points are already stage positions, so the stroke is placed at the zero point; any other
    // would shift it off the pitch.
    auto stroke = ShowProps::line({d.point(0.3, 0.5), d.point(0.56, 0.6), d.point(0.9, 0.9)}, "#F6C445", 4);
    // Starts invisible so that the fade-in has something to do. The fades and the wait take 4.4 of
    // the 5 in the beat.
    stroke->setAlpha(0);
    d.place(stroke, {}, 0, ShowDirector::Layer::effects);
    const double s = d.timeline().speed();
    stroke->run(Action::sequence({Action::fadeIn(0.6 / s), Action::wait(3.4 / s), Action::fadeOut(0.4 / s)}));
    d.sayAny(m.commentator(), "buildUpSays");
}

void ratings(const Match& m) {
    ShowDirector& d = m.director;
    d.panel(content::L("Player ratings"), std::nullopt);
    std::vector<core::Uuid> rated;
    // Absent players are left out before the cards are timed, so there is no gap in the row. The
    // cards come up 0.9 apart: at 0, 0.9 and 1.8.
    for (const auto& id : {m.strikerId, m.keeperId, m.thirdId})
        if (id && d.actor(id)) rated.push_back(*id);
    for (std::size_t i = 0; i < rated.size(); ++i)
        d.timeline().at(0.9 * static_cast<double>(i), [&d, id = rated[i], rating = kRatings[i]] {
            holdUp(d, d.actor(id), d.props().card(std::to_string(rating), d.size(), "#FFFFFF", "#241F2B"), false);
            d.sound(audio::SoundEffect::ding);
        });
}

void afterTheMatch(const Match& m) {
    ShowDirector& d = m.director;
    d.panel(content::L("After the match"), std::nullopt);
    d.walk(m.commentator(), 0.4, 2.6);
    d.sayAny(m.commentator(), "askSays");
    // The answer comes 1.8 after the question, leaving the commentator's line time to be read.
    d.timeline().at(1.8, [m] {
        m.director.sayAny(m.striker(), "replySays");
        m.director.hop(m.striker(), 1, 0.25);
    });
}

void goalOfTheDay(const Match& m) {
    ShowDirector& d = m.director;
    d.panel(content::L("Goal of the day"),
            m.facts.scorer ? std::optional{content::L("{name}, take a bow", {{"name", *m.facts.scorer}})} : m.facts.scoreline);
    if (PetActor* striker = m.striker()) {
        // Not translated: a score is written the same everywhere.
        const std::string card = m.facts.scoreline ? core::firstGraphemes(*m.facts.scoreline, kCardCharacters) : "1\u20130";
        holdUp(d, striker, d.props().card(card, d.size(), "#FFFFFF", "#241F2B"), true);
    }
    d.cheer(d.audience(), true);
}

} // namespace

void playHighlights(ShowDirector& director) {
    const brain::ShowPlan& plan = director.run().plan;
    const auto players = director.contestants();
    const PetActor* commentator = director.role("commentator");
    const double s = director.size();
    // The first three contestants become striker, keeper and third player, in that order, and a
    // missing commentator leaves an empty id.
    const Match m{director, commentator ? std::optional{commentator->pet.id} : std::nullopt,
                  nth(players, 0), nth(players, 1), nth(players, 2), plan.facts,
                  goal(1.7 * s, 1.15 * s), ball(0.11 * s)};
    ShowTimeline& timeline = director.timeline();
    director.seatAudience();
    timeline.beat(2.6, [m] { opening(m); });
    timeline.beat(1.6, [m] { lineUp(m); });
    timeline.beat(plan.full ? 5 : 3.6, [m] { buildUp(m); });
    // Each goal is followed by a short reset, so the striker is walking back to its place before
    // the next replay.
    for (std::size_t k = 0; k < (plan.full ? 4u : 2u); ++k) {
        timeline.beat(kReplays[k].beat, [m, k] { replay(m, kReplays[k]); });
        timeline.beat(0.8, [m] { reset(m); });
    }
    if (plan.full) {
        timeline.beat(5, [m] { analysis(m); });
        timeline.beat(4.4, [m] { ratings(m); });
        timeline.beat(5, [m] { afterTheMatch(m); });
    }
    timeline.beat(3, [m] { goalOfTheDay(m); });
    // Set while the show is being laid out, not in a beat, so the winner is known before the first
    // beat has played. With no contestants winners is left as it was.
    if (m.strikerId) director.run().winners = {*m.strikerId};
}

} // namespace kobble::stage::calm
