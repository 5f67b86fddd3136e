/*
 * Stages a sports day: warm-up, a series of events, a podium and the crowning. For each event the
 * plan's rolls become a finishing order, and that order sets how long each runner takes, so the
 * race on screen ends as planned. The beats share one medal tally, which the result beats raise
 * and the podium beat reads at the end. An event's props live in a list of their own, filled at
 * its start and emptied at its result.
 */
#include "content/text/Localization.hpp"
#include "scene/graph/Action.hpp"
#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/shows/ShowDirector.hpp"
#include "stage/shows/games/Games.hpp"
#include "stage/shows/games/RaceProps.hpp"
#include "stage/shows/games/Staging.hpp"
#include "stage/shows/props/ShowProps.hpp"

#include <algorithm>
#include <map>

namespace kobble::stage::games {
namespace {

using Tally = std::map<core::Uuid, int>;
using Props = std::vector<std::shared_ptr<scene::Node>>;

// What a runner does on its way besides running: hops in a sack, jumps bars, wobbles a spoon.
std::optional<scene::Action> eventMotion(const std::string& id, double t, double size, double speed) {
    using scene::Action;
    // Up and down cancel out, so the runner lands at the height it left; one jump lasts twice
    // `up`.
    const auto jump = [&](double height, double up) {
        return Action::sequence({Action::moveBy(0, height * size, up / speed), Action::moveBy(0, -height * size, up / speed)});
    };
    // One hop takes 0.4, and rounding down keeps the hopping within the run: t = 5 gives 12 hops,
    // or 4.8. The count needs no speed because the hops and the run are shortened alike.
    if (id == "sack") return Action::repeat(jump(0.25, 0.2), static_cast<int>(t / 0.4));
    // The wait puts the peak near the bar in mid-stage: for t = 5 it comes at 2.25 + 0.25 = 2.5,
    // half of the run.
    if (id == "highJump") return Action::sequence({Action::wait(0.45 * t / speed), jump(0.7, 0.25)});
    // Three jumps for the three hurdles; for t = 5 they peak at 1.3, 2.3 and 3.3.
    if (id == "hurdles")
        return Action::sequence({Action::wait(0.22 * t / speed), jump(0.5, 0.2), Action::wait(0.12 * t / speed), jump(0.5, 0.2),
                                 Action::wait(0.12 * t / speed), jump(0.5, 0.2)});
    // One wobble takes 0.6 and ends tilted, which is why the run finishes by turning the sprite
    // back to 0.
    if (id == "spoon")
        return Action::repeat(Action::sequence({Action::rotateTo(0.08, 0.3 / speed), Action::rotateTo(-0.08, 0.3 / speed)}),
                              static_cast<int>(t / 0.6));
    return std::nullopt;
}

// Rows come out in runner order, and a runner without a medal gets a 0 instead of being left out.
std::vector<std::pair<core::Uuid, int>> medalRows(const std::vector<PetActor*>& runners, const Tally& tally) {
    std::vector<std::pair<core::Uuid, int>> rows;
    for (PetActor* runner : runners) rows.emplace_back(runner->pet.id, tally.contains(runner->pet.id) ? tally.at(runner->pet.id) : 0);
    return rows;
}

// What the events have in common. Beats copy the members they need, and the copied tally pointer
// still leads to the one map.
struct SportsDay {
    ShowDirector& director;
    PetActor* host;
    std::vector<PetActor*> runners;
    // The winner's running time before speed is applied; each later place adds 0.8.
    double baseRunTime;
    std::shared_ptr<Tally> tally = std::make_shared<Tally>();

    void event(std::size_t position, const std::string& id, const std::string& name, const std::vector<std::size_t>& order) const;
    void run(const std::string& id, const std::vector<std::size_t>& order) const;
    void podium() const;
};

// Queues one event from entrance to scoreboard. order lists indices into runners from first place
// to last and must not be empty, since its front is the winner.
void SportsDay::event(std::size_t position, const std::string& id, const std::string& name,
                      const std::vector<std::size_t>& order) const {
    // Shared by the beat that fills it and the beat that clears it, and new for each event, so one
    // event cannot remove the props of another.
    const auto props = std::make_shared<Props>();
    director.timeline().beat(2.6, [&d = director, runners = runners, props, position, id, name] {
        d.panel(content::L("Event {n}: {event}", {{"n", content::LN(position + 1)}, {"event", name}}), std::nullopt);
        const double s = d.size();
        for (std::size_t k = 0; k < runners.size(); ++k) {
            // Later runners start further back, at 0.06, 0.035 and 0.01, so they do not stand on
            // one spot.
            d.enter(runners[k], 0.06 - 0.025 * static_cast<double>(k), 1);
            const auto carry = [&](std::shared_ptr<scene::Node> prop, double up) {
                d.hold(runners[k], prop, up, false);
                props->push_back(std::move(prop));
            };
            if (id == "sack") carry(sack(s), 0);
            if (id == "spoon") carry(eggSpoon(s), 0.45);
            // The baton goes to the first runner alone; the others start a relay empty-handed.
            if (id == "relay" && k == 0) carry(baton(s), 0.4);
        }
        if (id == "highJump") {
            props->push_back(highJumpBar(s));
            d.place(props->back(), d.point(0.5, 0), 4);
        }
        if (id == "hurdles")
            for (const double x : {0.3, 0.5, 0.7}) {
                props->push_back(hurdle(s));
                d.place(props->back(), d.point(x, 0), 4);
            }
    });
    // front() is valid here because a show with fewer than two runners never gets this far.
    director.timeline().beat(2.4, [&d = director, starter = host ? host : runners.front()] {
        d.say(starter, content::LP("on your marks… get set…"));
        d.sound(audio::SoundEffect::beep);
        d.timeline().at(1.2, [&d] { d.sound(audio::SoundEffect::beep); });
    });
    run(id, order);
    // The run's own beat lasts just 0.4, so this one waits for the stragglers. With three runners
    // and a base of 5 it lasts 8.0, while the last runner needs 6.6.
    director.timeline().beat(baseRunTime + 0.8 * static_cast<double>(runners.size()) + 0.6, [] {});
    director.timeline().beat(3.0, [&d = director, host = host, winner = runners[order.front()], runners = runners,
                                   tally = tally, props] {
        // Counted when the beat plays, not when it is queued, so the scoreboard below shows the
        // medals won so far.
        ++(*tally)[winner->pet.id];
        // The medal is kept out of props, so the clean-up at the end of this beat leaves it with
        // the winner.
        d.hold(winner, medal(d.props(), d.size()), 0.55, false);
        d.sound(audio::SoundEffect::cheer);
        auto cheering = d.audience();
        cheering.insert(cheering.begin(), winner);
        d.cheer(cheering, false);
        d.sayAny(host ? host : winner, "winSays", {{"name", winner->pet.name}});
        d.scoreboard(medalRows(runners, *tally));
        for (const auto& prop : *props) d.remove(prop);
    });
}

void SportsDay::run(const std::string& id, const std::vector<std::size_t>& order) const {
    director.timeline().beat(0.4, [&d = director, host = host, runners = runners, id, order, base = baseRunTime] {
        d.sound(audio::SoundEffect::whistle);
        // With reduced motion nobody runs, but the whistle, the comments and the result still take
        // place.
        for (std::size_t p = 0; p < order.size() && !d.stage().reduceMotion; ++p) {
            PetActor* runner = runners[order[p]];
            // The place sets the time: with a base of 5 the first three take 5, 5.8 and 6.6.
            const double t = base + 0.8 * static_cast<double>(p), speed = d.run().speed;
            runner->setPose(id == "sack" ? core::Pose::jump : core::Pose::walk, d.clock().now());
            // Each place stops 0.02 behind the one before, at 0.92, 0.90 and 0.88, so the
            // finishers stay apart and short of the line at 0.94.
            const auto move = scene::Action::moveTo(d.point(0.92 - 0.02 * static_cast<double>(p), 0).x(),
                                                    runner->sprite->position().y(), t / speed);
            const auto motion = eventMotion(id, t, d.size(), speed);
            runner->sprite->run(scene::Action::sequence(
                {motion ? scene::Action::group({move, *motion}) : move, scene::Action::rotateTo(0, 0),
                 // The sprite may outlive the show: its last step holds nothing of the director.
                 scene::Action::perform([&stage = d.stage(), &clock = d.clock(), pet = runner->pet.id](scene::Node&) {
                     if (PetActor* arrived = stage.actor(pet)) arrived->setPose(core::Pose::sit, clock.now());
                 })}));
        }
        // Half the base time falls while everyone is still running, as even the winner needs all
        // of it.
        d.timeline().at(base * 0.5, [&d, host] {
            const auto watching = d.audience();
            d.sayAny(host ? host : watching.empty() ? nullptr : watching.front(), "commentSays");
            d.cheer(watching, false);
        });
    });
}

// Has to be queued after the last event, because its beat ranks the pets by the tally as it stands
// then.
void SportsDay::podium() const {
    director.timeline().beat(4.0, [&d = director, runners = runners, tally = tally, steps = podiumSteps(director.props(), director.size())] {
        d.panel(content::L("The podium"), std::nullopt);
        d.place(steps, d.point(0.5, 0), -4);
        auto ranked = medalRows(runners, *tally);
        // The sort is stable, so pets with equal medals keep their runner order: 1, 2, 1 puts the
        // second pet on top and the first pet next.
        std::ranges::stable_sort(ranked, std::greater{}, &std::pair<core::Uuid, int>::second);
        // Stage position and lift for first, second and third. The lifts equal the step heights in
        // podiumSteps, and the two must change together or the pets will float or sink.
        static constexpr std::array<std::pair<double, double>, 3> places{{{0.5, 0.5}, {0.42, 0.32}, {0.58, 0.18}}};
        // Pets beyond the third stay off the podium, and two runners leave the lowest step empty.
        for (std::size_t k = 0; k < std::min(places.size(), ranked.size()); ++k) {
            PetActor* pet = d.actor(ranked[k].first);
            d.enter(pet, places[k].first, 1);
            // The lift is added to the position the pet has after entering, so this must follow
            // enter.
            if (pet != nullptr) pet->sprite->setPosition(pet->sprite->position() + QPointF(0, d.size() * places[k].second));
        }
        d.sound(audio::SoundEffect::tune);
    });
}

} // namespace

// A sports day: the plan's events run in its order, each winner gets a medal, the most medals win.
void playRace(ShowDirector& director) {
    const brain::ShowPlan& plan = director.run().plan;
    // A full show runs on a longer base time, which stretches the events and the waits computed
    // from it.
    const SportsDay day{director, director.role("host"), director.contestants(), plan.full ? 7.0 : 5.0};
    if (day.runners.size() < 2) return;
    const auto ids = plan.show.ids("events");
    const auto names = plan.show.strings("events");

    director.seatAudience();
    if (day.host != nullptr) director.welcome(day.host, 0.04);
    director.timeline().beat(0.6, [&d = director] {
        d.place(ShowProps::line({{0, 0}, {0, 1.1 * d.size()}}, "#FFFFFF", 4), d.point(0.08, 0), -6);
        d.place(finishLine(d.size()), d.point(0.94, 0), -6);
    });
    director.timeline().beat(3.4, [&d = director, runners = day.runners] {
        d.panel(d.run().plan.show.string("intro"), content::L("Warm-up"));
        for (PetActor* runner : runners) runner->setPose(core::Pose::stretch, d.clock().now());
        d.sayAny(runners.front(), "warmUpSays");
    });
    // Ends the stretch before the first event brings the runners to the start.
    director.timeline().beat(0.4, [&d = director, runners = day.runners] {
        for (PetActor* runner : runners) runner->setPose(core::Pose::sit, d.clock().now());
    });
    // Rolls form one flat list with a block of `count` per event: with three runners the first
    // event reads 0 to 2 and the second 3 to 5.
    std::size_t offset = 0;
    const std::size_t count = day.runners.size();
    for (std::size_t i = 0; i < plan.picks.size(); ++i) {
        const std::string* id = entry(ids, plan.picks[i]);
        // A skipped pick takes no block, because offset moves on only for an event that is staged.
        if (id == nullptr) continue;
        const std::string* name = entry(names, plan.picks[i]);
        std::vector<std::size_t> order;
        for (std::size_t j = 0; j < count; ++j) {
            const int* roll = entry(plan.rolls, static_cast<long long>(offset + j));
            // The clamp keeps the index valid for runners. A missing roll falls back to j, so with
            // no rolls at all the runners finish in their listed order.
            order.push_back(roll ? static_cast<std::size_t>(std::clamp(*roll, 0, static_cast<int>(count) - 1)) : j);
        }
        offset += count;
        // An event without a name in the parallel list is announced by its id.
        day.event(i, *id, name ? *name : *id, order);
    }
    day.podium();
    // The crown follows the plan's winners and not the tally, so the plan's rolls and winners need
    // to agree.
    director.crown(plan.winners, content::L("Most medals"));
    director.timeline().beat(5, [] {});
}

} // namespace kobble::stage::games
