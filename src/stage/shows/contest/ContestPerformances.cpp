// The one-at-a-time contest: the contestants wait in a line on the right, each in turn walks to
// the spot, performs, hears the judge and sees its card. A full show plays two rounds whose scores
// add up to twice the planned ones, so the totals keep the plan's order.
#include "stage/shows/contest/ContestPiece.hpp"

#include "content/text/Localization.hpp"
#include "core/text/Graphemes.hpp"
#include "scene/graph/Action.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/shows/ShowDirector.hpp"
#include "stage/shows/contest/ContestProps.hpp"
#include "stage/shows/props/ShowProps.hpp"

#include <cmath>
#include <map>
#include <numbers>

namespace kobble::stage::contests {

using scene::Action;
using scene::TimingCurve;

namespace {

using Totals = std::map<std::size_t, int>;

// The first three wait at 0.8, 0.86 and 0.92. The place depends on the index alone, so a
// contestant returns to the same spot after each turn.
double waitingX(std::size_t i) { return 0.8 + 0.06 * static_cast<double>(i); }
// A thrower stands near the left end, with the plane's landing range to its right; an egg is
// dropped at 0.3, where dropEgg lets it fall; the others perform in the middle.
double performanceX(std::string_view variant) { return variant == "throw" ? 0.06 : variant == "drop" ? 0.3 : 0.5; }

// A contestant's score in round `round`: winners, and everyone in a short show, score as planned;
// the others a point up in one round and down in the other, alternately by place in the plan.
int roundScore(const Contest& c, std::size_t i, int round) {
    const auto& plan = c.director.run().plan;
    const bool winner = std::ranges::find(plan.winners, c.cast[i]) != plan.winners.end();
    // A planned 7 at an even place scores 8 and then 6, at an odd place 6 and then 8; both total
    // 14.
    const int offset = plan.full && !winner ? (c.places[i] % 2 == 0 ? 1 : -1) : 0;
    // The second round takes the offset with the opposite sign, and the clamp holds each card
    // between 1 and 10.
    return std::clamp(c.score(i) + (round == 0 ? offset : -offset), 1, 10);
}

// Lifts each sprite and sets it down by the same amount, slowing towards the top and speeding up
// on the way down. Nothing moves when motion is reduced.
void bob(ShowDirector& d, const std::vector<PetActor*>& actors) {
    if (d.stage().reduceMotion) return;
    const double s = d.timeline().speed(), up = 0.12 * d.size();
    for (PetActor* on : actors)
        on->sprite->run(Action::sequence({Action::moveBy(0, up, 0.16 / s).withCurve(TimingCurve::easeOut),
                                          Action::moveBy(0, -up, 0.16 / s).withCurve(TimingCurve::easeIn)}));
}

// Plays one of six moves; the caller supplies a number from 0 to 5, and 5 is the jump at the end.
// The stretch and the jump set a pose that perform puts back to sitting in a short beat
// afterwards.
void danceMove(ShowDirector& d, PetActor* on, int move) {
    if (on == nullptr) return;
    const double s = d.timeline().speed(), size = d.size();
    switch (move) {
    case 0: d.spin(on); break;
    case 1: d.hop(on, 3, 0.3); break;
    case 2: d.wiggle(on, 6, 0.14); break;
    case 3: on->setPose(core::Pose::stretch, d.clock().now()); break;
    case 4:
        // The steps add up to zero (0.6 - 1.2 + 0.6), so the dancer ends where it began.
        on->sprite->run(Action::sequence({Action::moveBy(0.6 * size, 0, 0.3 / s), Action::moveBy(-1.2 * size, 0, 0.5 / s),
                                          Action::moveBy(0.6 * size, 0, 0.3 / s)}));
        break;
    default: on->setPose(core::Pose::jump, d.clock().now());
    }
}

// The paper plane flies from the judge's end along a curve, turned along it, and lands where the
// score carries it; the thrower's flag follows.
void throwPlane(ShowDirector& d, core::Uuid pet, int score) {
    // A score of 1 lands at 0.254 and a 10 at 0.92, so a better throw goes farther right.
    const double land = 0.18 + 0.074 * score, size = d.size(), s = d.timeline().speed();
    const QPointF a = d.point(0.08, 1.1), b = d.point(land, 0.1);
    auto plane = ShowProps::paperPlane(size);
    d.place(plane, a, 10, ShowDirector::Layer::effects);
    d.lean(d.actor(pet), true);
    if (d.stage().reduceMotion) {
        // With reduced motion the plane is set down at its goal at once; the flag still appears at
        // its usual time.
        plane->setPosition(b);
    } else {
        // The two control points lie 30 and 70 percent of the way across, raised 0.9 and 0.2 of
        // the size above the start, so the plane climbs first and then glides down.
        const QPointF c1(a.x() + 0.3 * (b.x() - a.x()), a.y() + 0.9 * size), c2(a.x() + 0.7 * (b.x() - a.x()), a.y() + 0.2 * size);
        const double seconds = 2.2 / s;
        plane->run(Action::custom(seconds, [a, b, c1, c2, seconds](scene::Node& node, double elapsed) {
            // The clamp keeps a call after the end of the flight from carrying the plane past its
            // landing point.
            const double t = std::clamp(elapsed / seconds, 0.0, 1.0), u = 1 - t;
            // A cubic Bezier curve: t = 0 gives a, t = 1 gives b, and halfway the four points
            // weigh 1/8, 3/8, 3/8 and 1/8.
            node.setPosition(u * u * u * a + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * b);
            // This is the curve's derivative, the direction of flight at t; its angle in radians
            // turns the plane along its path.
            const QPointF heading = 3 * u * u * (c1 - a) + 6 * u * t * (c2 - c1) + 3 * t * t * (b - c2);
            node.setRotation(std::atan2(heading.y(), heading.x()));
        }));
    }
    // The flight takes 2.2, so the flag is planted just after the landing. The pet is looked up
    // again by its id, and the flag is placed even if it can't be found.
    d.timeline().at(2.4, [&d, pet, land] {
        const PetActor* thrower = d.actor(pet);
        auto flag = ContestProps::distanceFlag(d.props(), thrower != nullptr ? thrower->pet.name : "", d.size());
        // secondRound finds the flags by this name when it clears the first round's away.
        flag->setName(std::string(ContestProps::flag));
        d.place(flag, d.point(land, 0), -4);
    });
}

// The egg falls with the gadget its score earns: slowly and whole, or fast and cracked.
void dropEgg(ShowDirector& d, int score) {
    const double s = d.timeline().speed();
    // From 6 upwards the egg survives: a 6 falls for 2.4 and is judged at 2.5, while a 5 falls for
    // 1.2 and is judged at 1.3. The outcome thus shows 0.1 after the landing in both cases.
    const bool safe = score >= 6;
    auto gadget = ContestProps::eggGadget(score, d.size());
    d.place(gadget, d.point(0.3, 3.2), 10, ShowDirector::Layer::effects);
    const QPointF ground = d.point(0.3, 0);
    gadget->run(Action::moveTo(ground.x(), ground.y(), (safe ? 2.4 : 1.2) / s));
    d.timeline().at(safe ? 2.5 : 1.3, [&d, gadget, safe] {
        if (safe) {
            d.label("TA-DA", 0.3, 1.1, "#2E9E5B");
            d.sound(audio::SoundEffect::ding);
            return;
        }
        // Only the children are exchanged, so the cracked egg lies where the gadget landed and
        // removing the gadget clears it too.
        gadget->removeAllChildren();
        gadget->addChild(ContestProps::crackedEgg(d.size()));
        d.label(d.run().plan.show.string("mishap").value_or("OOPS"), 0.3, 1.1, "#E5484D");
        d.sound(audio::SoundEffect::buzz);
    });
    // Clears the egg before the beat of 4.0 that perform gives it has ended.
    d.timeline().at(3.6, [&d, gadget] { d.remove(gadget); });
}

// The performance of one contestant, appended at the cursor.
void perform(const Contest& c, std::size_t i, const std::string& item, int score) {
    // The callbacks below capture the director, the pet's id and copied values, not `c`, which is
    // only a reference that may be gone when they run.
    ShowDirector& d = c.director;
    ShowTimeline& timeline = d.timeline();
    const bool full = d.run().plan.full;
    const core::Uuid pet = c.cast[i];
    const std::string_view variant = c.variant;
    if (variant == "sing") {
        const auto lyrics = d.run().plan.show.strings("lyricSays");
        const auto characters = static_cast<std::size_t>(core::graphemeCount(item, 1000));
        for (std::size_t k = 0; k < (full ? 3u : 2u); ++k) {
            // Without lyrics the pet sings a bare note sign, which also avoids a remainder by
            // zero.
            const std::string line = lyrics.empty() ? "\u266A" : content::LP(lyrics[(k + characters) % lyrics.size()]);
            timeline.beat(3.0, [&d, pet, line] {
                PetActor* on = d.actor(pet);
                d.say(on, line);
                d.notes(0.5, 1.3, 3, "#5B4BDB");
                d.sound(audio::SoundEffect::tune);
                d.wiggle(on, 3, 0.1);
                for (PetActor* watching : d.audience()) d.wiggle(watching, 3, 0.08);
            });
        }
    } else if (variant == "dance") {
        for (int k = 0; k < (full ? 4 : 3); ++k) {
            timeline.beat(2.0, [&d, pet, k, score] {
                PetActor* on = d.actor(pet);
                // The score picks where the sequence of moves starts: a score of 8 dances moves 2,
                // 3, 4 and 5.
                danceMove(d, on, (k + score) % 6);
                d.sound(audio::SoundEffect::drums);
                d.notes(0.5, 1.2, 2, "#E5484D");
                // The third move is the last one a short show reaches, so the line is spoken in
                // both lengths.
                if (k == 2) d.sayAny(on, "moveSays");
            });
            timeline.beat(0.1, [&d, pet] {
                if (PetActor* on = d.actor(pet)) on->setPose(core::Pose::sit, d.clock().now());
            });
        }
    } else if (variant == "beatbox") {
        for (int k = 0; k < (full ? 4 : 2); ++k)
            timeline.beat(2.2, [&d, pet, k] {
                PetActor* on = d.actor(pet);
                d.sayAny(on, "beatSays");
                d.sound(audio::SoundEffect::drums);
                d.hop(on, 2, 0.12);
                // The audience bobs on every second beat, once in a short show and twice in a full
                // one.
                if (k % 2 == 1) bob(d, d.audience());
            });
    } else if (variant == "runway") {
        d.walkBeat(pet, 0.5, 2.4);
        timeline.beat(2.6, [&d, pet] {
            PetActor* on = d.actor(pet);
            d.spin(on);
            d.sparkle(0.5, 0.6);
            // The flash needs the scene of the display the show runs on; without one the rest of
            // the pose goes on.
            if (const auto scene = d.stage().scene(d.run().surface.display))
                ShowProps::flash(&scene->effects(), d.point(0.5, 1), d.size());
            d.sayAny(on, "strutSays");
        });
        timeline.beat(1.4, [&d, pet] {
            if (PetActor* on = d.actor(pet)) on->setPose(core::Pose::stretch, d.clock().now());
        });
        timeline.beat(0.4, [&d, pet] {
            if (PetActor* on = d.actor(pet)) on->setPose(core::Pose::sit, d.clock().now());
        });
    } else if (variant == "throw") {
        timeline.beat(1.8, [&d, pet] {
            PetActor* on = d.actor(pet);
            d.lean(on, false);
            d.sayAny(on, "throwSays");
        });
        // The beat of 3.4 leaves time for the flag, which comes at 2.4.
        timeline.beat(3.4, [&d, pet, score] { throwPlane(d, pet, score); });
    } else if (variant == "drop") {
        timeline.beat(1.6, [&d, pet] { d.sayAny(d.actor(pet), "throwSays"); });
        timeline.beat(4.0, [&d, score] { dropEgg(d, score); });
    } else {
        // A variant with no branch of its own still gets a short act, so its walk and verdict have
        // something between them.
        timeline.beat(3.0, [&d, pet] { d.wiggle(d.actor(pet), 3, 0.14); });
    }
}

// Brings in all contestants at once in their waiting places and sets up the variant's prop, if it
// has one.
void lineUp(const std::shared_ptr<const Contest>& c) {
    ShowDirector& d = c->director;
    d.timeline().beat(1.6, [c, &d] {
        for (std::size_t i = 0; i < c->cast.size(); ++i) d.enter(c->contestant(i), waitingX(i), -1);
        if (c->variant == "sing" || c->variant == "beatbox") d.place(ShowProps::microphone(d.size()), d.point(0.5, 0), 4);
        if (c->variant == "runway")
            d.place(ContestProps::runway(0.5 * (d.run().right - d.run().left), d.size()), d.point(0.25, 0), -40);
    });
}

void secondRound(const std::shared_ptr<const Contest>& c) {
    ShowDirector& d = c->director;
    d.timeline().beat(3.2, [c, &d] {
        d.panel(content::L("Round {n}", {{"n", "2"}}), content::L("Everyone gets another go."));
        for (const auto& prop : d.run().props)
            if (prop->name() == ContestProps::flag) d.remove(prop);
        d.sayAny(c->speaker(), "judgeSays");
        d.cheer(d.audience(), false);
    });
}

void verdict(const std::shared_ptr<const Contest>& c, const std::shared_ptr<Totals>& totals, std::size_t i,
             const std::string& item, int score) {
    ShowDirector& d = c->director;
    d.timeline().beat(2.6, [c, totals, &d, i, item, score] {
        // The spoken verdict is chosen by this round's score, not by the running total.
        d.sayAny(c->speaker(), Contest::verdict(score), {{"item", item}, {"name", c->name(i)}});
        PetActor* judge = d.actor(c->judge);
        auto card = d.props().card(std::to_string(score), d.size(), "#FFFFFF", ShowProps::ink);
        // Without a judge on stage the contestant holds up its own card.
        d.hold(judge != nullptr ? judge : c->contestant(i), card, 1.2, true);
        const double s = d.timeline().speed();
        // The card waits 1.8, fades for 0.2 and removes itself, all within the beat of 2.6.
        card->run(Action::sequence({Action::wait(1.8 / s), Action::fadeOut(0.2 / s), Action::removeFromParent()}));
        (*totals)[i] += score;
        // Totals grow as the verdicts play, not while the timeline is laid out. In the first round
        // the scoreboard therefore lists only those already judged; in the second it shows the
        // sums so far.
        std::vector<std::pair<core::Uuid, int>> rows;
        for (const auto& [position, total] : *totals) rows.emplace_back(c->cast[position], total);
        d.scoreboard(rows);
        d.cheer(d.audience(), score >= 8);
    });
}

} // namespace

// Lays out the whole contest: the line-up, then for each contestant a walk to the spot, the act,
// the verdict and the walk back. Each of these appends to the timeline, so the order of the calls
// is the order on stage. The callbacks that need the contest hold its shared pointer, which keeps
// it alive after this returns.
void performances(const std::shared_ptr<const Contest>& c) {
    ShowDirector& d = c->director;
    const std::size_t n = c->cast.size();
    const int rounds = d.run().plan.full ? 2 : 1;
    // The second round's items are drawn now, so the timeline is fixed before it plays.
    std::vector<std::string> again;
    // New items are drawn from numbers past the planned contestants: with four planned, place 1
    // draws number 5. Where nothing can be drawn, the first round's item is used again.
    const auto planned = static_cast<int>(d.run().plan.contestants.size());
    for (std::size_t i = 0; i < n && rounds == 2; ++i)
        again.push_back(d.picked(Contest::itemKey(c->variant), planned + c->places[i]).value_or(c->items[i]));
    // The verdict callbacks share this one map, which is how the second round adds to the first.
    auto totals = std::make_shared<Totals>();

    lineUp(c);
    for (int round = 0; round < rounds; ++round) {
        if (round == 1) secondRound(c);
        for (std::size_t i = 0; i < n; ++i) {
            // `again` is empty in a short show, but it is read only in the second round, when it
            // has an entry for each contestant.
            const std::string item = round == 0 ? c->items[i] : again[i];
            // Worked out once and handed to both the act and the verdict, so the flight, the fall
            // or the dance matches the card.
            const int score = roundScore(*c, i, round);
            d.walkBeat(c->cast[i], performanceX(c->variant), 1.6, [c, &d, i, item, round, rounds] {
                d.panel(content::L("{name}: {item}", {{"name", c->name(i)}, {"item", item}}),
                        rounds == 2 ? std::optional{content::L("Round {n}", {{"n", content::LN(round + 1)}})}
                                    : std::nullopt);
            });
            perform(*c, i, item, score);
            verdict(c, totals, i, item, score);
            d.walkBeat(c->cast[i], waitingX(i), 1.6);
        }
    }
}

} // namespace kobble::stage::contests
