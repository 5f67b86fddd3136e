/*
 * Flies up to four kites above the pets, lets them sway round after round, and has a gust carry
 * the first one off. playKiteDay queues an opening, 9 or 17 rounds and an ending on the timeline.
 * The opening fills a list of kites that the rounds and the ending read, so it has to run first.
 */
#include "stage/shows/calm/CalmPieces.hpp"

#include "scene/graph/Action.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/shows/ShowDirector.hpp"
#include "stage/shows/calm/CalmCast.hpp"
#include "stage/shows/calm/CalmProps.hpp"
#include "stage/shows/calm/PieceText.hpp"

#include <algorithm>
#include <array>
#include <memory>

namespace kobble::stage::calm {
namespace {

using scene::Action;

// The number of colours is also the limit on kites: a fifth pet gets none.
constexpr std::array<std::string_view, 4> kKiteColours{"#E5484D", "#5B4BDB", "#F6C445", "#3DB36B"};

// Each beat copies this struct before the opening has run. A plain vector would be copied while
// still empty; through the shared pointer the later beats see the kites the opening adds.
struct Field {
    ShowDirector& director;
    CalmCast cast;
    // Filled as the kites go up, read by every later round.
    std::shared_ptr<std::vector<std::shared_ptr<scene::Node>>> kites;
};

void opening(const Field& f) {
    ShowDirector& d = f.director;
    const ShowRun& run = d.run();
    d.panel(showText(run.plan, "intro"), std::nullopt);
    gather(d, f.cast, 0.15, 0.85);
    const double s = d.size(), speed = d.timeline().speed();
    const std::vector<PetActor*> flyers = onStage(d, f.cast);
    // Nothing is flown when the show's span has no width.
    for (std::size_t j = 0; j < std::min(flyers.size(), kKiteColours.size()) && run.right > run.left; ++j) {
        const auto at = d.fraction(*flyers[j]);
        // A pet without a position is passed over, so there may be fewer kites than pets, or none
        // at all.
        if (!at) continue;
        auto flying = kite(kKiteColours[j], s);
        d.place(flying, d.point(*at + 0.04, 0.8), 18, ShowDirector::Layer::effects);
        f.kites->push_back(flying);
        // Odd kites climb 2 sizes and even ones 1.6, so neighbours hang at different heights.
        flying->run(Action::moveBy(0, (1.6 + 0.4 * static_cast<double>(j % 2)) * s, 2.4 / speed));
    }
    d.sayAny(d.role("leader"), "leaderSays");
}

void sway(const Field& f, std::size_t r) {
    ShowDirector& d = f.director;
    const double s = d.size(), speed = d.timeline().speed();
    for (std::size_t k = 0; k < f.kites->size(); ++k) {
        // The factor is -1, 0 or 1 and changes each round, so over three rounds a kite's sideways
        // drift adds up to zero.
        const double drift = (static_cast<double>((r + k) % 3) - 1) * 0.4 * s;
        (*f.kites)[k]->run(Action::sequence(
            {Action::group({Action::moveBy(drift, k % 2 == 0 ? 6 : -6, 2.5 / speed), Action::rotateTo(0.15, 2.5 / speed)}),
             Action::rotateTo(-0.1, 2.5 / speed)}));
    }
}

void gust(const Field& f) {
    ShowDirector& d = f.director;
    d.panel(showText(d.run().plan, "intro"), showText(d.run().plan, "gustCaption"));
    const double s = d.size(), speed = d.timeline().speed();
    const QPointF away = d.point(0.92, 3.6);
    // front() needs at least one kite, which kiteRound checks. The second move has a fixed target,
    // so the kite heads there wherever the first has left it.
    f.kites->front()->run(Action::sequence({Action::moveBy(2 * s, 0.8 * s, 2 / speed), Action::moveTo(away.x(), away.y(), 1.5 / speed)}));
    d.gasp(onStage(d, f.cast));
}

void kiteRound(const Field& f, std::size_t r) {
    ShowDirector& d = f.director;
    if (!d.stage().reduceMotion) sway(f, r);
    // Rounds count from 0. The gust in round 4 and the caption in round 7 both fall within the
    // short show's 9 rounds.
    if (r == 4 && !f.kites->empty()) gust(f);
    if (r == 7) d.panel(showText(d.run().plan, "intro"), showText(d.run().plan, "backCaption"));
    if (r % 3 == 1)
        if (const auto who = d.drift().pick(onStage(d, f.cast))) d.sayAny(*who, "kiteSays");
}

} // namespace

void playKiteDay(ShowDirector& director) {
    const Field f{director, everyoneCalm(director), std::make_shared<std::vector<std::shared_ptr<scene::Node>>>()};
    ShowTimeline& timeline = director.timeline();
    timeline.beat(3, [f] { opening(f); });
    for (std::size_t r = 0; r < (director.run().plan.full ? 17u : 9u); ++r) timeline.beat(5, [f, r] { kiteRound(f, r); });
    timeline.beat(2.4, [f] {
        f.director.panel(showText(f.director.run().plan, "endCaption"), std::nullopt);
        // The kites are on the effects layer and are taken down here, one by one.
        for (const auto& flying : *f.kites) f.director.remove(flying);
    });
}

} // namespace kobble::stage::calm
