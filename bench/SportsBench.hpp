#pragma once

#include "StageBench.hpp"
#include "stage/scenes/SportsStage.hpp"

namespace kobble::stage::bench {

// Ten pets idle on the floor of one monitor with the world and the sports stage, all of them
// fans of the scoring side unless told otherwise.
struct SportsFloor {
    bench::IdleRow row;
    StageScenes noShows;
    SportsStage sports{row.parts(), noShows};

    SportsFloor() {
        row.hooks.install(sports);
        row.start(true);
    }
    ~SportsFloor() { row.hooks.clear(); }

    SportsMoment goal(SportsMoment::Style style, bool everyoneCheers) const {
        SportsMoment moment{.kind = SportsMoment::Kind::goal, .style = style, .scoreline = "HOM 2-1 AWY",
                            .sport = "soccer", .points = 1, .scoreWord = "GOAL!"};
        for (std::size_t i = 0; i < row.pets.size(); ++i)
            (everyoneCheers || i % 2 == 0 ? moment.happy : moment.sad).insert(row.pets[i].id);
        moment.team = TeamLook{.tla = "HOM", .primary = "#1D4FB8", .secondary = "#FFD23F", .routine = TeamRoutine::robot};
        return moment;
    }
    PartyMoment party() const {
        PartyMoment moment{.piece = content::PartyPiece{.id = "bench.party", .name = "Bench Party", .seconds = 12,
                                                        .formation = "pyramid", .beat = "drums", .bpm = 120},
                           .team = TeamLook{.tla = "HOM", .primary = "#1D4FB8", .secondary = "#FFD23F"},
                           .word = "WIN!", .scoreline = "HOM 2-1 AWY"};
        moment.piece.leader = content::PartyPiece::Leader{.prop = "speaker", .wear = "crown"};
        moment.piece.followers = content::PartyPiece::Followers{.move = "bounce", .prop = "flag"};
        moment.piece.effects = std::vector<content::PartyPiece::Effect>{{0.2, "confetti"}, {0.5, "foam"}, {0.7, "fireworks"}};
        moment.piece.sign = content::PartyPiece::Sign{.text = "{tla} {score}"};
        moment.piece.taunt = true;
        for (std::size_t i = 0; i < row.pets.size(); ++i) (i < 8 ? moment.happy : moment.sad).insert(row.pets[i].id);
        return moment;
    }
    // One frame: the clock and the drawn actions move on together.
    void frame(double dt) {
        row.clock.advance(dt);
        if (const auto shown = row.stage.scene(1)) {
            shown->zida().advanceActions(dt);
            shown->effects().advanceActions(dt);
            shown->overlay().advanceActions(dt);
        }
    }
};

} // namespace kobble::stage::bench
