/*
 * Plays the paint-along: an opening beat, a beat for each stroke up to a cap, and a last beat that
 * frames the picture. playPaintAlong lays all of them on the timeline in advance. Each callback
 * holds its own copy of Studio, but the copies point to one canvas node, so the picture grows on
 * it from stroke to stroke.
 */
#include "stage/shows/calm/CalmPieces.hpp"

#include "content/text/Localization.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/shows/ShowDirector.hpp"
#include "stage/shows/calm/CalmCast.hpp"
#include "stage/shows/calm/PaintProps.hpp"
#include "stage/shows/calm/PieceText.hpp"

#include <algorithm>
#include <string>

namespace kobble::stage::calm {
namespace {

struct Studio {
    ShowDirector& director;
    // The leader is kept as an id and looked up afresh in each beat; the result can be null, as it
    // is tested for in the opening.
    std::optional<core::Uuid> leaderId;
    CalmCast cast;
    std::shared_ptr<scene::Node> canvas;

    PetActor* leader() const { return director.actor(leaderId); }
};

void opening(const Studio& st) {
    ShowDirector& d = st.director;
    d.panel(showText(d.run().plan, "intro"), std::nullopt);
    d.place(st.canvas, d.point(0.5, 0), 4);
    PetActor* leader = st.leader();
    d.enter(leader, 0.36, 1);
    if (leader != nullptr) d.hold(leader, brush(d.size()), 0.5, false);
    CalmCast others;
    // The leader has its own place at 0.36, so it is left out of the group on the right. Without a
    // leader the empty optional equals no pet's id, and the whole cast is gathered there.
    std::ranges::copy_if(st.cast, std::back_inserter(others), [&](const core::Uuid& pet) { return pet != st.leaderId; });
    gather(d, others, 0.7, 0.92);
    d.sayAny(leader, "leaderSays");
}

void stroke(const Studio& st, std::size_t index, const std::string& text) {
    ShowDirector& d = st.director;
    d.panel(content::L("Stroke {n}", {{"n", content::LN(index + 1)}}), content::L(text));
    PetActor* leader = st.leader();
    d.lean(leader, true);
    d.wiggle(leader, 3, 0.08);
    paint(*st.canvas, static_cast<int>(index), d.size(), d.timeline().speed());
    // The leader talks on odd indexes, that is on the second, fourth and sixth strokes.
    if (index % 2 == 1) d.sayAny(leader, "paintSays");
}

} // namespace

void playPaintAlong(ShowDirector& director) {
    const brain::ShowPlan& plan = director.run().plan;
    const PetActor* leader = director.role("leader");
    const Studio st{director, leader ? std::optional{leader->pet.id} : std::nullopt, everyoneCalm(director),
                    easel(director.size())};
    ShowTimeline& timeline = director.timeline();
    timeline.beat(3, [st] { opening(st); });
    const std::vector<std::string> strokes = plan.show.strings("strokes");
    // The cap keeps the index within 0 to 9, the steps the landscape is made of: twelve strokes in
    // a full show play ten.
    for (std::size_t i = 0; i < std::min(strokes.size(), std::size_t{plan.full ? 10u : 6u}); ++i)
        timeline.beat(plan.full ? 9 : 7, [st, i, text = strokes[i]] { stroke(st, i, text); });
    timeline.beat(3.4, [st] {
        ShowDirector& d = st.director;
        frame(*st.canvas, d.size());
        d.sparkle(0.5, 1.2);
        d.panel(showText(d.run().plan, "endCaption"), std::nullopt);
        d.cheer(onStage(d, st.cast), true);
    });
}

} // namespace kobble::stage::calm
