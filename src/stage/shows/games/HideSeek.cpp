/*
 * Plays hide and seek as a run of timeline beats, laid out in one go and acted out later.
 * playHideSeek settles the spots, the cast, and each round's hiding places and finding order, then
 * HideSeek::round turns one round into beats for counting, hiding and finding. Between rounds the
 * seeker and the first pet found trade places, so the beats carry their own copies of the cast.
 * Hiding places travel as indexes into the spots, and the user's guess is matched against the same
 * indexes.
 */
#include "content/text/Localization.hpp"
#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/shows/ShowDirector.hpp"
#include "stage/shows/games/Games.hpp"
#include "stage/shows/games/PartyProps.hpp"

#include <algorithm>
#include <numeric>

namespace kobble::stage::games {
namespace {

// Lives only as a local of playHideSeek, so the beats copy names and spots out of it instead of
// capturing this.
struct HideSeek {
    ShowDirector& director;
    std::vector<std::string> names;
    std::size_t spotCount;
    std::vector<double> spots;

    void round(int r, PetActor* seeker, const std::vector<PetActor*>& hiders, const std::vector<std::size_t>& shuffle,
               const std::vector<std::size_t>& found) const;
};

// shuffle[i] is the spot of hiders[i], and found lists indexes into hiders in the order they are
// caught. hiders must hold no null, because the beats dereference each one.
void HideSeek::round(int r, PetActor* seeker, const std::vector<PetActor*>& hiders, const std::vector<std::size_t>& shuffle,
                     const std::vector<std::size_t>& found) const {
    const bool full = director.run().plan.full;
    director.timeline().beat(full ? 8 : 5.5, [&d = director, r, seeker, hiders, shuffle, spots = spots, full] {
        d.panel(content::L("Round {n}", {{"n", content::LN(r + 1)}}),
                content::L("{seeker} is counting", {{"seeker", seeker ? seeker->pet.name : std::string()}}));
        d.walk(seeker, 0.06, 2.6);
        if (seeker != nullptr) seeker->setPose(core::Pose::sleep, d.clock().now());
        for (std::size_t i = 0; i < hiders.size(); ++i) d.walk(hiders[i], spots[shuffle[i]], 3.5);
        const int step = full ? 1 : 2;
        // Delays are (10 - k) * apart. A full show counts 10 to 1 and ends at 9 * 0.7 = 6.3 within
        // a beat of 8; a short one counts 10, 8, 6, 4, 2 and ends at 8 * 0.5 = 4 within 5.5.
        // Change these together with the beat length.
        const double apart = full ? 0.7 : 0.5;
        for (int k = 10; k >= 1; k -= step)
            d.timeline().at((10 - k) * apart, [&d, k] { d.run().model->setBody(std::to_string(k) + "…"); });
    });
    director.timeline().beat(2.2, [&d = director, r, seeker, hiders, shuffle, names = names, count = spotCount] {
        for (PetActor* hider : hiders) hider->sprite->setZPosition(-1);
        if (seeker != nullptr) seeker->setPose(core::Pose::sit, d.clock().now());
        d.sayAny(seeker, "readySays");
        // Only the first round asks the user, and front() needs at least one hider. Option ids are
        // spot indexes as text, so the right id is shuffle.front().
        if (r != 0 || hiders.empty()) return;
        std::vector<scene::ShowPanelOption> options;
        for (std::size_t i = 0; i < std::min(count, names.size()); ++i) options.push_back({std::to_string(i), names[i]});
        d.panel(content::L("Where's {name} hiding?", {{"name", hiders.front()->pet.name}}), std::nullopt,
                std::move(options),
                [&d, alive = d.lifetime(), right = std::to_string(shuffle.front())](const std::string& id) {
                    if (alive) d.run().youGotIt = id == right;
                });
    });
    for (std::size_t i = 0; i < found.size(); ++i) {
        PetActor* hider = hiders[found[i]];
        const std::size_t spot = shuffle[found[i]];
        // Some finds start with a try at the next spot along: the second and fourth in round 0,
        // the first and third in round 1.
        if ((static_cast<std::size_t>(r) + i) % 2 == 1) {
            director.walkBeat(seeker, spots[(spot + 1) % spotCount] - 0.06, 1.6);
            director.timeline().beat(2, [&d = director, seeker] {
                d.lean(seeker, true);
                d.sayAny(seeker, "notHereSays");
            });
        }
        director.walkBeat(seeker, spots[spot] - 0.06, 1.6);
        // Round 0 starts with hider 0, the pet the question named, so this spot is its answer.
        // Clearing the handler keeps later picks from changing youGotIt.
        director.timeline().beat(2.6, [&d = director, seeker, hider, spot, first = r == 0 && i == 0] {
            d.lean(seeker, true);
            if (first) {
                d.run().model->setRight(std::to_string(spot));
                d.run().model->setOnPick({});
            }
            hider->sprite->setZPosition(2);
            d.hop(hider, 2, 0.4);
            d.say(seeker, content::LP("found you, {name}!", {{"name", hider->pet.name}}));
            d.timeline().at(0.8, [&d, hider] { d.sayAny(hider, "foundSays"); });
            d.gasp(d.audience());
        });
    }
}

} // namespace

// The seeker counts while the hiders slip behind the spots; the first found seeks next.
void playHideSeek(ShowDirector& director) {
    const brain::ShowPlan& plan = director.run().plan;
    const auto players = director.contestants();
    if (players.empty()) return;
    const auto names = plan.show.strings("spots");
    const auto kinds = plan.show.ids("spots");
    // No spots means a count of 0, and the rounds then run without hiders. Missing names alone
    // still allow one spot.
    const std::size_t count = std::min({std::max<std::size_t>(names.size(), 1), kinds.size(), players.size()});
    std::vector<double> spots;
    // Spreads the spots from 0.22 to 0.92: three land at 0.22, 0.57 and 0.92. Treating a count of
    // 1 as 2 avoids dividing by zero.
    for (std::size_t i = 0; i < count; ++i)
        spots.push_back(0.22 + static_cast<double>(i) * 0.7 / static_cast<double>(std::max<std::size_t>(count, 2) - 1));
    const HideSeek show{director, names, count, spots};

    director.seatAudience();
    // Shared because the opening beat fills it and the closing beat empties it, both after this
    // function has laid them out.
    const auto standing = std::make_shared<std::vector<std::shared_ptr<scene::Node>>>();
    director.timeline().beat(2.2, [&d = director, spots, kinds, players, count, standing, seeker = director.role("seeker")] {
        d.panel(d.run().plan.show.string("intro"), std::nullopt);
        for (std::size_t i = 0; i < spots.size(); ++i) {
            standing->push_back(hidingSpot(kinds[i], d.size()));
            d.place(standing->back(), d.point(spots[i], 0), 8);
        }
        d.enter(seeker, 0.06, -1);
        for (std::size_t i = 0; i < count; ++i) d.enter(players[i], 0.1 + 0.06 * static_cast<double>(i), 1);
    });
    std::vector<PetActor*> hiders(players.begin(), players.begin() + static_cast<std::ptrdiff_t>(count));
    PetActor* seeker = director.role("seeker");
    const int rounds = plan.full ? 3 : 2;
    for (int r = 0; r < rounds; ++r) {
        std::vector<std::size_t> shuffle(count);
        std::iota(shuffle.begin(), shuffle.end(), 0);
        shuffle = director.random().shuffled(std::move(shuffle));
        std::vector<std::size_t> found;
        // Starts one hider later each round: with three hiders, round 1 finds 1, 2, 0.
        for (std::size_t i = 0; i < hiders.size(); ++i) found.push_back((i + static_cast<std::size_t>(r)) % hiders.size());
        show.round(r, seeker, hiders, shuffle, found);
        // One pet out and one in keeps hiders as long as shuffle, given distinct pets. Without a
        // seeker the swap is skipped, so no null enters hiders.
        if (!found.empty() && seeker != nullptr) {
            PetActor* first = hiders[found.front()];
            std::erase(hiders, first);
            hiders.push_back(seeker);
            seeker = first;
        }
    }
    director.timeline().beat(1, [&d = director, standing] {
        for (const auto& spot : *standing) d.remove(spot);
        standing->clear();
    });
    director.crown(plan.winners, content::L("Best hider"));
    director.timeline().beat(5, [] {});
}

} // namespace kobble::stage::games
