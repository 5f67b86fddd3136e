/*
 * Stages a two-player board game as a queue of timed beats: an entrance with a guess panel,
 * alternating moves broken by a halftime, a toppled king and a friendly meeting before the
 * crowning. The winner is read from the plan before the first beat is queued, so the moves are for
 * show and decide nothing. The entrance, the moves and the checkmate share one board node, which
 * their lambdas hold by pointer.
 */
#include "content/text/Localization.hpp"
#include "scene/graph/Action.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/shows/ShowDirector.hpp"
#include "stage/shows/games/ChessProps.hpp"
#include "stage/shows/games/Games.hpp"
#include "stage/shows/props/ShowProps.hpp"

#include <numbers>

namespace kobble::stage::games {

// Two players trade moves across a small board; the plan has settled who mates whom.
void playMatch(ShowDirector& director) {
    const brain::ShowPlan& plan = director.run().plan;
    const auto players = director.contestants();
    // This has to come before the two index reads below; with any other number of contestants no
    // beat is queued.
    if (players.size() != 2) return;
    PetActor* light = players[0];
    PetActor* dark = players[1];
    PetActor* commentator = director.role("commentator");
    // Dark is the winner on stage whenever the plan's first winner is not light, which includes an
    // empty list.
    const bool lightWins = !plan.winners.empty() && plan.winners.front() == light->pet.id;
    PetActor* winner = lightWins ? light : dark;
    PetActor* loser = lightWins ? dark : light;
    const auto board = chessBoard(director.size());
    // Both counts are even, so dark makes the last move whoever wins.
    const int moves = plan.full ? 28 : 14;

    director.seatAudience();
    director.timeline().beat(2.2, [&d = director, light, dark, commentator, board] {
        d.place(ShowProps::table(1.6 * d.size(), d.size(), "#C98B4E"), d.point(0.5, 0), -12);
        d.place(board, d.point(0.5, 0.58), -11);
        d.enter(light, 0.38, 1);
        d.enter(dark, 0.62, -1);
        d.enter(commentator, 0.9, -1);
        if (commentator != nullptr) d.place(ShowProps::microphone(d.size()), d.point(0.86, 0), 4);
        d.panel(d.run().plan.show.string("intro"), content::L("Who will win?"),
                {{light->pet.id.text(), light->pet.name}, {dark->pet.id.text(), dark->pet.name}},
                [&d, alive = d.lifetime()](const std::string& id) {
                    // A pick can arrive after the show has ended, so the lifetime token is tested
                    // before the director is touched.
                    if (!alive) return;
                    const auto& winners = d.run().plan.winners;
                    d.run().youGotIt = !winners.empty() && winners.front().text() == id;
                });
    });
    for (int k = 0; k < moves; ++k) {
        // The break is queued ahead of move k, so with 14 moves it falls between "Move 7" and
        // "Move 8".
        if (k == moves / 2)
            director.timeline().beat(4.4, [&d = director, light, dark, commentator] {
                d.panel(content::L("Halftime"), d.run().plan.show.string("breakCaption"));
                for (PetActor* player : {light, dark}) {
                    const auto drink = ShowProps::cup(d.size());
                    d.hold(player, drink, 0.5, false);
                    d.remove(drink, 3.6);
                }
                const auto watching = d.audience();
                // Without a commentator the first pet in the audience speaks instead; with
                // neither, the speaker is null.
                d.sayAny(commentator != nullptr ? commentator : watching.empty() ? nullptr : watching.front(), "commentatorSays");
            });
        PetActor* mover = k % 2 == 0 ? light : dark;
        // Every third move is a pondered one: k = 2, 5, 8 and 11 of 14, so the short game spends 4
        // × 4.2 + 10 × 2.6 = 42.8 on moves, plus the break.
        const bool thinks = k % 3 == 2;
        director.timeline().beat(thinks ? 4.2 : 2.6, [&d = director, mover, commentator, board, k, thinks] {
            if (thinks) {
                const auto bubble = d.props().thought("…", d.size());
                d.hold(mover, bubble, 1.3, true);
                // The bubble's 2.6 is shorter than the 4.2 of a pondered beat, so it is gone
                // before the next player moves.
                d.remove(bubble, 2.6);
                d.sayAny(mover, "thinkSays");
            }
            d.lean(mover, true);
            movePiece(*board, k, d.size(), d.run().speed);
            d.sound(audio::SoundEffect::boop);
            // Odd k is dark's turn, so the commentary follows each full exchange rather than each
            // move.
            if (k % 2 == 1) d.sayAny(commentator, "commentatorSays");
            d.panel(content::L("Move {n}", {{"n", content::LN(k + 1)}}), d.random().pick(d.run().plan.show.strings("calls")));
        });
    }
    director.timeline().beat(2.4, [&d = director, winner, loser, board] {
        d.say(winner, content::LP("checkmate."));
        // A quarter turn lays the king on its side; the duration is divided by the show's speed
        // because the action runs on the node, not as a beat.
        if (const auto king = board->childNamed("king")) king->run(scene::Action::rotateTo(-std::numbers::pi / 2, 0.5 / d.run().speed));
        d.gasp(d.audience());
        d.stage().emote(loser->pet.id, core::Mood::sad, 3);
    });
    director.timeline().beat(2.4, [&d = director, winner, loser] {
        d.walk(winner, 0.48, 2.6);
        d.walk(loser, 0.52, 2.6);
        d.hearts(loser);
        d.sayAny(loser, "goodGameSays");
    });
    director.crown(plan.winners, content::L("Checkmate!"));
    director.timeline().beat(5, [] {});
}

} // namespace kobble::stage::games
