/*
 * Plays a fishing trip: up to four pets take rods beside a pond, one of them reels something in
 * during each beat, and the last catch goes back into the water. `playFishing` settles the angler
 * and the catch of every cast in advance, and `reelIn` then shows the item, counts it and redraws
 * the scoreboard. Each callback holds its own copy of `Lake`, but the tally sits behind a shared
 * pointer, so all copies count in one map.
 */
#include "stage/shows/calm/CalmPieces.hpp"

#include "content/text/Localization.hpp"
#include "scene/effects/Effects.hpp"
#include "scene/graph/Action.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/shows/ShowDirector.hpp"
#include "stage/shows/calm/CalmCast.hpp"
#include "stage/shows/calm/FishingProps.hpp"
#include "stage/shows/calm/PieceText.hpp"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

namespace kobble::stage::calm {
namespace {

using scene::Action;

constexpr std::size_t kAnglers = 4;

struct Lake {
    ShowDirector& director;
    CalmCast anglers;
    // Both lists come from the plan's "catches" and are read with the same index: the text for the
    // panel, the id for the prop. Keep them in the same order.
    std::vector<std::string> catches, ids;
    // Catches per angler, shared by every cast of the show.
    std::shared_ptr<std::map<core::Uuid, int>> tally;
};

double bank(std::size_t a) {
    // Four anglers stand at 0.16, 0.84, 0.1 and 0.9, filling both banks outwards in pairs.
    const double out = 0.06 * static_cast<double>(a / 2);
    return a % 2 == 0 ? 0.16 - out : 0.84 + out;
}

// Which catch a cast brings up: the last one is a fish to put back; the others go round the list.
std::size_t catchFor(const Lake& lake, std::size_t cast, std::size_t casts) {
    if (cast + 1 == casts) {
        const auto fish = std::ranges::find(lake.ids, "fish");
        // Without a fish in the list the last cast falls back to the first entry.
        return fish == lake.ids.end() ? 0 : static_cast<std::size_t>(fish - lake.ids.begin());
    }
    // Steps of five mix the order: eight catches come up as 3, 0, 5, 2, 7, 4. A list whose length
    // is not a multiple of five is gone through completely before an entry returns. The lower
    // bound of 1 avoids a remainder by zero and gives 0 for an empty list.
    return (5 * cast + 3) % std::max<std::size_t>(lake.catches.size(), 1);
}

void opening(const Lake& lake) {
    ShowDirector& d = lake.director;
    const ShowRun& run = d.run();
    d.panel(showText(run.plan, "intro"), std::nullopt);
    d.place(pond(0.6 * (run.right - run.left), d.size()), d.point(0.5, 0), -30);
    for (std::size_t a = 0; a < lake.anglers.size(); ++a) {
        PetActor* angler = d.stage().actor(lake.anglers[a]);
        d.enter(angler, bank(a), bank(a) < 0.5 ? 1 : -1);
        if (angler != nullptr) d.hold(angler, fishingRod(d.size()), 0.4, false);
    }
    d.sayAny(d.role("leader"), "leaderSays");
}

// `side` is handed on from `reelIn`, so the splash of colour appears where the item went down even
// if the angler has moved since. Reduced motion drops the puff but not the hearts.
void release(const Lake& lake, const core::Uuid& anglerId, double side) {
    ShowDirector& d = lake.director;
    d.run().model->setBody(showText(d.run().plan, "releaseCaption").value_or(""));
    if (const auto scene = d.stage().scene(d.run().surface.display); scene && !d.stage().reduceMotion)
        scene::Effects::puff(d.point(side, 0.1), scene->effects(), d.size(), "#BFE6FA");
    d.hearts(d.stage().actor(anglerId));
}

void reelIn(const Lake& lake, const core::Uuid& anglerId, std::size_t cast, std::size_t index, bool last) {
    ShowDirector& d = lake.director;
    PetActor* angler = d.stage().actor(anglerId);
    d.lean(angler, false);
    d.sound(audio::SoundEffect::splash);
    const auto at = angler != nullptr ? d.fraction(*angler) : std::nullopt;
    // An angler on the left half brings its catch up at 0.3. One that cannot be found counts as
    // 0.5 and so gets 0.7.
    const double side = at.value_or(0.5) < 0.5 ? 0.3 : 0.7;
    const std::string id = index < lake.ids.size() ? lake.ids[index] : "boot";
    auto item = catchItem(id, d.size());
    d.place(item, d.point(side, 0.2), 10);
    const double s = d.timeline().speed(), lift = 0.9 * d.size();
    // The item rises, hangs and fades, and the last one sinks as it fades. At speed 1 the sinking
    // starts at 2.7, so the release at 2.8 below falls into it; keep the two in step.
    item->run(Action::sequence({Action::moveBy(0, lift, 0.5 / s), Action::wait(2.2 / s),
                                last ? Action::group({Action::moveBy(0, -lift, 0.5 / s), Action::fadeOut(0.5 / s)})
                                     : Action::fadeOut(0.3 / s),
                                Action::removeFromParent()}));
    if (index < lake.catches.size())
        d.panel(content::L("{name} caught\u2026", {{"name", angler != nullptr ? angler->pet.name : std::string()}}),
                content::L(lake.catches[index]));
    // The first catch creates the angler's entry at zero before counting it. The board lists every
    // angler, so those without an entry are given 0 there.
    ++(*lake.tally)[anglerId];
    std::vector<std::pair<core::Uuid, int>> board;
    for (const core::Uuid& pet : lake.anglers) board.emplace_back(pet, lake.tally->contains(pet) ? lake.tally->at(pet) : 0);
    d.scoreboard(board);
    if (last) {
        d.timeline().at(2.8, [lake, anglerId, side] { release(lake, anglerId, side); });
    } else if (cast % 2 == 0) {
        d.sayAny(angler, "catchSays");
    }
}

} // namespace

void playFishing(ShowDirector& director) {
    const brain::ShowPlan& plan = director.run().plan;
    CalmCast anglers = everyoneCalm(director);
    // The leader comes first in the cast, so cutting the list keeps it among the anglers.
    anglers.resize(std::min(anglers.size(), kAnglers));
    const Lake lake{director, anglers, plan.show.strings("catches"), plan.show.ids("catches"),
                    std::make_shared<std::map<core::Uuid, int>>()};
    ShowTimeline& timeline = director.timeline();
    timeline.beat(3.4, [lake] { opening(lake); });
    const std::size_t casts = plan.full ? 13 : 7;
    for (std::size_t b = 0; b < casts; ++b) {
        const bool last = b + 1 == casts;
        const auto angler = anglers.empty() ? std::nullopt : std::optional{anglers[b % anglers.size()]};
        // The last beat is longer because the release comes 2 + 2.8 = 4.8 into it. With no anglers
        // the beats are still queued but do nothing.
        timeline.beat(last ? 7 : 6, [lake, angler, b, index = catchFor(lake, b, casts), last] {
            if (angler)
                lake.director.timeline().at(2, [lake, angler, b, index, last] { reelIn(lake, *angler, b, index, last); });
        });
    }
}

} // namespace kobble::stage::calm
