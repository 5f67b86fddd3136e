/*
 * Stages a tug of war whose outcome is fixed by the plan before the first pull. The winners of the
 * pulls are listed first, then each pull queues a line-up, a run of swaying steps, a verdict and a
 * clearing beat. One rope node is shared by the beats of a pull, and one win count by the beats of
 * the whole show. Rope and pets shift by the same distance in each step, so they move together.
 */
#include "content/text/Localization.hpp"
#include "scene/effects/Effects.hpp"
#include "scene/graph/Action.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/shows/ShowDirector.hpp"
#include "stage/shows/games/Games.hpp"
#include "stage/shows/games/PartyProps.hpp"
#include "stage/shows/games/Staging.hpp"
#include "stage/shows/props/ShowProps.hpp"

#include <array>

namespace kobble::stage::games {
namespace {

using Sides = std::vector<std::vector<PetActor*>>;

// Who wins each pull: the plan's side, once in a short show; best of three in a full one, cut to
// two straight pulls when the plan's first roll says so.
std::vector<std::size_t> pullWinners(const brain::ShowPlan& plan, std::size_t w) {
    // `1 - w` names the other side only for a `w` of 0 or 1. In both full forms `w` ends ahead, by
    // 2 to 1 or 2 to 0.
    if (!plan.full) return {w};
    if (!plan.rolls.empty() && plan.rolls.front() < 0) return {w, w};
    return {w, 1 - w, w};
}

// How far step `o` of a pull sways the rope, toward team 0 when negative: the plan's rolls, with
// firm tugs toward the pull's winner every fourth step and at the last.
double stepShift(const brain::ShowPlan& plan, int o, int steps, std::size_t winner) {
    const double toward = winner == 0 ? -1 : 1;
    // Tested before the fourth-step rule because step 11 of 12 meets both, and the last step needs
    // the decisive 1.4 rather than 0.35.
    if (o == steps - 1) return 1.4 * toward;
    if (o % 4 == 3) return 0.35 * toward;
    // Rolls are looked up by step alone, so each pull of a full show reads the same ones.
    if (const int* roll = entry(plan.rolls, o)) return 0.3 * *roll;
    // Without a roll the sway cycles through -0.3, 0 and 0.3.
    return 0.3 * (o % 3 - 1);
}

void setPoses(ShowDirector& d, const Sides& sides, core::Pose pose) {
    for (const auto& side : sides)
        for (PetActor* member : side) member->setPose(pose, d.clock().now());
}

} // namespace

// Two teams pull a rope across the middle; the plan says who wins each pull and the show.
void playTug(ShowDirector& director) {
    const brain::ShowPlan& plan = director.run().plan;
    const Sides sides = director.teams();
    // The code below indexes sides 0 and 1 directly, so another number of teams ends the game
    // before anything is queued.
    if (sides.size() != 2) return;
    const auto pulls = pullWinners(plan, winningTeam(plan));
    const auto wins = std::make_shared<std::array<int, 2>>();
    // A full show has shorter pulls but more of them: 12 steps of 1.8 last 21.6, against 25.2 for
    // the single pull of a short show.
    const int steps = plan.full ? 12 : 14;

    director.seatAudience();
    director.timeline().beat(2, [&d = director, sides] {
        d.panel(d.run().plan.show.string("intro"),
                d.run().plan.full ? std::optional(content::L("Best of three")) : std::nullopt);
        for (const auto& side : sides) d.sayAny(side.empty() ? nullptr : side.front(), "heaveSays");
    });
    for (std::size_t r = 0; r < pulls.size(); ++r) {
        const std::size_t w = pulls[r];
        // Made outside the callbacks so that this pull's beats move and remove the same node. A
        // fresh rope for each pull starts without the last one's drift.
        const auto line = rope(0.8 * (director.run().right - director.run().left), director.size());
        director.timeline().beat(2.4, [&d = director, sides, line, r] {
            d.panel(content::L("Round {n}", {{"n", content::LN(r + 1)}}), content::L("Pull!"));
            d.place(line, d.point(0.1, 0.35), 3);
            // The centre mark is placed once, as the clearing beat removes just the rope.
            if (r == 0) d.place(ShowProps::line({{0, 0}, {0, 0.1 * d.size()}}, "#FFFFFF", 4), d.point(0.5, 0), -5);
            // The teams mirror each other around 0.5: members 0, 1 and 2 stand at 0.34, 0.25 and
            // 0.16, or at 0.66, 0.75 and 0.84.
            for (std::size_t j = 0; j < sides[0].size(); ++j) d.enter(sides[0][j], 0.34 - 0.09 * static_cast<double>(j), 1);
            for (std::size_t j = 0; j < sides[1].size(); ++j) d.enter(sides[1][j], 0.66 + 0.09 * static_cast<double>(j), -1);
            setPoses(d, sides, core::Pose::carry);
            d.sound(audio::SoundEffect::whistle);
        });
        for (int o = 0; o < steps; ++o)
            director.timeline().beat(1.8, [&d = director, sides, line, o, shift = stepShift(plan, o, steps, w)] {
                // Reduced motion drops the sway and the lean but keeps the shouts and cheers, so
                // the beats last as long.
                if (!d.stage().reduceMotion) {
                    // The last step moves everything 1.4 * 0.3 = 0.42 of a pet length. Dividing
                    // the durations by the speed keeps the motion in step with a faster or slower
                    // show.
                    const double s = d.run().speed, dx = shift * 0.3 * d.size();
                    line->run(scene::Action::moveBy(dx, 0, 0.5 / s));
                    for (const auto& side : sides)
                        for (PetActor* member : side) {
                            // Leaning, holding and straightening take 1.0 at normal speed, which
                            // fits within the step's 1.8.
                            member->sprite->run(scene::Action::sequence(
                                {scene::Action::rotateTo(member->facingLeft ? -0.2 : 0.2, 0.2 / s), scene::Action::wait(0.6 / s),
                                 scene::Action::rotateTo(0, 0.2 / s)}));
                            member->sprite->run(scene::Action::moveBy(dx, 0, 0.5 / s));
                        }
                }
                if (o % 3 == 0) {
                    // Shouts come at steps 0, 3, 6 and 9, whose parity alternates, so the two
                    // sides take turns.
                    const auto& side = sides[static_cast<std::size_t>(o % 2)];
                    d.sayAny(side.empty() ? nullptr : side.front(), "heaveSays");
                }
                if (o % 4 == 1) d.cheer(d.audience(), false);
            });
        director.timeline().beat(2.6, [&d = director, sides, w, wins] {
            for (PetActor* loser : sides[1 - w]) loser->setPose(core::Pose::dizzy, d.clock().now());
            d.sound(audio::SoundEffect::thump);
            const auto scene = d.stage().scene(d.run().surface.display);
            if (scene && !d.stage().reduceMotion) scene::Effects::puff(d.point(0.5, 0.1), scene->effects(), d.size(), "#C9C3D3");
            // Counted when the verdict plays, so the scoreboard shows the score so far: 1-0, 1-1
            // and then 2-1 over three pulls won by side 0.
            ++(*wins)[w];
            std::vector<std::pair<core::Uuid, int>> rows;
            const auto& planTeams = d.run().plan.teams;
            for (std::size_t t = 0; t < planTeams.size(); ++t)
                if (!planTeams[t].empty()) rows.emplace_back(planTeams[t].front(), (*wins)[t]);
            d.scoreboard(rows);
            d.cheer(sides[w], true);
        });
        director.timeline().beat(1.4, [&d = director, sides, line] {
            d.remove(line);
            // Ends the carrying and dizzy poses of both teams before the next line-up or the
            // crowning.
            setPoses(d, sides, core::Pose::sit);
        });
    }
    director.crown(plan.winners, content::L("The winning team"));
    director.timeline().beat(5, [] {});
}

} // namespace kobble::stage::games
