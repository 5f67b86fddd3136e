/*
 * Lays out a heist told in timed beats. playHeist gathers the cast into a Gang and builds the
 * vault, then layPlan, layJob and layEnding queue their beats in playing order, and the lambdas do
 * the staging when their turn comes. The one vault node runs through the piece: the first beat
 * places it and the last beat of the job opens it, so that order has to hold.
 */
#include "content/text/Localization.hpp"
#include "scene/graph/Action.hpp"
#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/shows/ShowDirector.hpp"
#include "stage/shows/stories/Stories.hpp"
#include "stage/shows/stories/StoryProps.hpp"
#include "stage/shows/stories/StoryStaging.hpp"

namespace kobble::stage::stories {

using scene::Action;

namespace {

// Who takes part, as the piece found them when it started: the mastermind leads the crew.
struct Gang {
    // Either role may be null when nobody is cast; playHeist and layEnding test for that before
    // they use the pointer.
    PetActor* mastermind = nullptr;
    PetActor* guard = nullptr;
    // Holds no null: the mastermind comes first if there is one, then the contestants in their own
    // order.
    std::vector<PetActor*> crew;
};

// Through the beams: up to them, two jumps over them, on to the vault.
void sneak(ShowDirector& d, PetActor* member, std::size_t j) {
    // With reduced motion the member neither moves nor changes pose, so the crew stays where
    // layPlan let it enter.
    if (d.stage().reduceMotion) return;
    member->setPose(core::Pose::walk, d.clock().now());
    const double s = d.run().speed, y = member->sprite->position().y(), jump = 0.8 * d.size();
    // The way up and the way down cancel out, so a hop ends at the height it began.
    const Action hop = Action::sequence({Action::moveBy(0, jump, 0.35 / s), Action::moveBy(0, -jump, 0.35 / s)});
    // A hop takes 0.35 + 0.35 = 0.7, so two of them fill the 1.4 of the crossing exactly. The last
    // leg spreads the crew out: members 0, 1 and 2 stop at 0.76, 0.79 and 0.82.
    member->sprite->run(Action::sequence(
        {Action::moveTo(d.point(0.36, 0).x(), y, 0.6 / s),
         Action::group({Action::moveTo(d.point(0.66, 0).x(), y, 1.4 / s), Action::repeat(hop, 2)}),
         Action::moveTo(d.point(0.76 + 0.03 * static_cast<double>(j), 0).x(), y, 0.6 / s),
         Action::perform([&stage = d.stage(), &clock = d.clock(), pet = member->pet.id](scene::Node&) {
             // The pet is looked up again by id because the actor may have left the stage while
             // the run was under way; a kept pointer could then dangle.
             if (PetActor* there = stage.actor(pet)) there->setPose(core::Pose::sit, clock.now());
         })}));
}

void layPlan(ShowDirector& director, const Gang& gang, const std::shared_ptr<scene::Node>& safe) {
    auto& timeline = director.timeline();
    // The gang and the vault are captured by value, since layPlan has returned by the time the
    // beat plays.
    timeline.beat(2.6, [&d = director, gang, safe] {
        d.panel(d.run().plan.show.string("intro"), std::nullopt);
        d.place(whiteboard(d.props(), d.size()), d.point(0.14, 0), -12);
        d.place(safe, d.point(0.86, 0), -10);
        d.enter(gang.guard, 0.7, 1);
        posed(d, gang.guard, core::Pose::sleep);
        // The crew lines up from 0.22 in steps of 0.07: 0.22, 0.29, 0.36 and so on.
        for (std::size_t j = 0; j < gang.crew.size(); ++j) d.enter(gang.crew[j], 0.22 + 0.07 * static_cast<double>(j), -1);
        d.sayAny(gang.mastermind, "mastermindSays");
    });
    auto steps = director.run().plan.show.strings("steps");
    // A show that isn't full keeps the first three steps at most; a shorter list stays as it is.
    if (!director.run().plan.full && steps.size() > 3) steps.resize(3);
    for (std::size_t i = 0; i < steps.size(); ++i)
        timeline.beat(3, [&d = director, gang, i, step = steps[i]] {
            d.panel(content::L("The plan, step {n}", {{"n", content::LN(i + 1)}}), step);
            d.lean(gang.mastermind, true);
            // Somebody other than the first of the crew nods along: a look only, off the show's stream.
            if (gang.crew.size() >= 2) {
                const auto others = static_cast<std::uint32_t>(gang.crew.size() - 1);
                // With a crew of four, others is 3 and the index is 1 plus 0 to 2, so it never
                // reaches crew[0]. The size test above also keeps the modulo from dividing by
                // zero.
                d.hop(gang.crew[1 + d.drift().next32() % others], 1, 0.25);
            }
        });
}

void layJob(ShowDirector& director, const Gang& gang, const std::shared_ptr<scene::Node>& safe) {
    auto& timeline = director.timeline();
    // One beat fills this list and a later one empties the stage of its beams. Both lambdas hold
    // the same heap object, because a copied vector would still be empty in the second.
    const auto lasers = std::make_shared<std::vector<std::shared_ptr<scene::Node>>>();
    timeline.beat(2.2, [&d = director, gang, lasers] {
        d.panel(d.run().plan.show.string("goCaption"), std::nullopt);
        for (int h = 0; h < 3; ++h) {
            // The three beams stand at 0.4, 0.48 and 0.56 of the strip, at heights of 0.3, 0.55
            // and 0.8 sizes.
            auto beam = laser(d.size(), 0.3 + 0.25 * h);
            d.place(beam, d.point(0.4 + 0.08 * h, 0), 6);
            lasers->push_back(std::move(beam));
        }
        d.sayAny(gang.guard, "guardSays");
    });
    // The members go one beat apart. A run lasts 0.6 + 1.4 + 0.6 = 2.6 at speed 1 against a beat
    // of 1.4, so the next one sets off while the last is still on the way.
    for (std::size_t j = 0; j < gang.crew.size(); ++j)
        timeline.beat(1.4, [&d = director, member = gang.crew[j], j] { sneak(d, member, j); });
    timeline.beat(4, [&d = director, gang] {
        d.panel(d.run().plan.show.string("closeCallCaption"), std::nullopt);
        posed(d, gang.guard, core::Pose::sit);
        d.sayAny(gang.guard, "guardSays");
        posed(d, gang.crew, core::Pose::stretch);
        d.gasp(d.audience());
        // The relief comes 2.6 into a beat of 4, which leaves 1.4 for the line before the vault
        // opens.
        d.timeline().at(2.6, [&d, gang] {
            posed(d, gang.guard, core::Pose::sleep);
            posed(d, gang.crew, core::Pose::sit);
            d.sayAny(gang.mastermind, "phewSays");
        });
    });
    timeline.beat(3.4, [&d = director, safe, lasers] {
        openVault(*safe, d.size(), d.run().speed);
        d.sound(audio::SoundEffect::chime);
        d.sparkle(0.86, 0.7);
        d.panel(d.run().plan.show.string("vaultCaption"), std::nullopt);
        for (const auto& beam : *lasers) d.remove(beam);
    });
}

void layEnding(ShowDirector& director, const Gang& gang) {
    auto& timeline = director.timeline();
    timeline.beat(3, [&d = director, gang] {
        if (gang.guard != nullptr) {
            posed(d, gang.guard, core::Pose::sit);
            d.stage().emote(gang.guard->pet.id, core::Mood::sus, 2);
        }
        d.gasp(gang.crew);
        d.sayAny(gang.guard, "twistSays");
    });
    timeline.beat(3.2, [&d = director, gang] {
        d.panel(d.run().plan.show.string("shareCaption"), std::nullopt);
        std::vector<PetActor*> sharers;
        // The guard can be null, so it's tested here to keep the list free of null entries.
        if (gang.guard != nullptr) sharers.push_back(gang.guard);
        sharers.insert(sharers.end(), gang.crew.begin(), gang.crew.end());
        // A cookie each, held in front until the curtain.
        for (PetActor* sharer : sharers) d.hold(sharer, cookie(d.size()), 0.5, false);
        // The audience joins the list after the cookies are handed out: it cheers along but holds
        // none.
        const auto watching = d.audience();
        sharers.insert(sharers.end(), watching.begin(), watching.end());
        d.cheer(sharers, true);
        d.sayAny(gang.mastermind, "endSays");
    });
}

} // namespace

// A crew sneaks past a sleeping guard through laser beams to a vault of cookies, and the guard
// joins in to share them. The plan's winners are the run's from the start: there is no crowning.
void playHeist(ShowDirector& director) {
    // The mastermind may also be among the contestants. Adding it first and skipping it in the
    // loop keeps it from entering, sneaking and getting a cookie twice.
    Gang gang{.mastermind = director.role("mastermind"), .guard = director.role("guard")};
    if (gang.mastermind != nullptr) gang.crew.push_back(gang.mastermind);
    for (PetActor* contestant : director.contestants())
        if (contestant != gang.mastermind) gang.crew.push_back(contestant);
    director.seatAudience();
    // Built once, out here, because layPlan and layJob must work on the same node.
    const auto safe = vault(director.size());
    layPlan(director, gang, safe);
    layJob(director, gang, safe);
    layEnding(director, gang);
    director.run().winners = director.run().plan.winners;
}

} // namespace kobble::stage::stories
