/*
 * Plans a whole game of musical chairs in advance by queueing beats on the director's timeline.
 * The elimination is worked out while planning: each round picks who goes out, queues its music,
 * stop and leaving beats, then shortens the local player list for the next round. The beats carry
 * their own copies of the players they need. The chair nodes don't exist until the opening beat
 * runs, so they sit in a shared list which that beat fills and the leaving beats empty.
 */
#include "content/text/Localization.hpp"
#include "scene/graph/Action.hpp"
#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/shows/ShowDirector.hpp"
#include "stage/shows/games/Games.hpp"
#include "stage/shows/games/PartyProps.hpp"
#include "stage/shows/games/Staging.hpp"
#include "stage/shows/props/ShowProps.hpp"

#include <algorithm>
#include <array>

namespace kobble::stage::games {
namespace {

constexpr std::array<std::string_view, 4> kChairColours{"#E5484D", "#5B4BDB", "#F2A65A", "#3DB36B"};

// `count` seats centred on the strip, 0.16 apart, left to right.
std::vector<double> seatsFor(std::size_t count) {
    std::vector<double> seats;
    // Three seats land at 0.34, 0.5 and 0.66; a single seat lands at 0.5.
    for (std::size_t i = 0; i < count; ++i)
        seats.push_back(0.5 + (static_cast<double>(i) - static_cast<double>(count - 1) * 0.5) * 0.16);
    return seats;
}

// Show seconds of one round's music: the show's budget shared by its rounds, 5 to 26 s.
double musicLength(bool full, std::size_t rounds) {
    const double budget = full ? 121.66666666666669 : 65.71428571428571;
    // The 5 taken off each share leaves room for the stop and leaving beats, 2.6 and 2 long. Four
    // rounds of a full show get about 25.4 s each, while three would get 35.6 and are held to 26.
    // The number of rounds must not be zero.
    return std::clamp(budget / static_cast<double>(rounds) - 5, 5.0, 26.0);
}

// Lives only while the show is being planned, so its closures capture the members they use and
// never the struct itself.
struct Chairs {
    ShowDirector& director;
    PetActor* host;
    std::vector<double> row;
    // Shared, because the closures that fill and empty the list are separate copies.
    std::shared_ptr<std::vector<std::shared_ptr<scene::Node>>> chairs =
        std::make_shared<std::vector<std::shared_ptr<scene::Node>>>();

    void music(int round, const std::vector<PetActor*>& players, double length) const;
    void stop(int round, const std::vector<PetActor*>& players, PetActor* out) const;
    void leave(PetActor* out) const;
};

void Chairs::music(int round, const std::vector<PetActor*>& players, double length) const {
    director.timeline().beat(length, [&d = director, round, players, length] {
        d.panel(content::L("Round {n}", {{"n", content::LN(round + 1)}}), content::L("The music's playing…"));
        d.sound(audio::SoundEffect::kazoo);
        d.notes(0.05, 1.2, 4, "#5B4BDB");
        if (!d.stage().reduceMotion) {
            // One step out and back takes 1.8 s at speed 1, which is why the number of repeats
            // below is the length divided by 1.8.
            const double step = 1.2 * d.size(), seconds = 0.9 / d.run().speed;
            const int moves = std::max(2, static_cast<int>(length / 1.8));
            for (PetActor* player : players) {
                player->setPose(core::Pose::walk, d.clock().now());
                player->sprite->run(scene::Action::repeat(
                    scene::Action::sequence({scene::Action::moveBy(step, 0, seconds), scene::Action::moveBy(-step, 0, seconds)}),
                    moves));
            }
        }
        // The first kazoo has already sounded, so counting starts at 1. A length of 12 gives five
        // cues, the later ones at 2.2, 4.4, 6.6 and 8.8, and none falls on the end of the beat.
        const int cues = std::max(2, static_cast<int>(length / 2.2));
        for (int j = 1; j < cues; ++j) d.timeline().at(2.2 * j, [&d] { d.sound(audio::SoundEffect::kazoo); });
    });
}

void Chairs::stop(int round, const std::vector<PetActor*>& players, PetActor* out) const {
    // The players make for the chairs still standing: the leftmost of the row, one fewer each round.
    const std::vector<double> seats(row.begin(), row.begin() + static_cast<std::ptrdiff_t>(players.size() - 1));
    director.timeline().beat(2.6, [&d = director, host = host, round, players, out, seats] {
        d.say(host, content::LP("stop!"));
        d.sound(audio::SoundEffect::beep);
        d.panel(content::L("Round {n}", {{"n", content::LN(round + 1)}}), content::L("The music stops!"));
        std::size_t j = 0;
        for (PetActor* player : players) {
            if (player == out) continue;
            // The swaying from the music may still be running and would pull against the walk to
            // the chair.
            player->sprite->removeAllActions();
            d.walk(player, seats[std::min(j++, seats.size() - 1)], 4.5);
        }
        out->sprite->removeAllActions();
        d.walk(out, 0.5, 4.5);
        d.timeline().at(1.2, [&d, out] {
            out->setPose(core::Pose::dizzy, d.clock().now());
            d.sayAny(out, "outSays");
            d.gasp(d.audience());
        });
    });
}

void Chairs::leave(PetActor* out) const {
    director.timeline().beat(2, [&d = director, out, chairs = chairs] {
        d.walk(out, 1.08, 2.6);
        d.timeline().at(1.4, [&d, out] { d.cheer({out}, false); });
        // Chairs were added left to right, so the last one is the rightmost. Taking it keeps the
        // standing chairs in line with the leftmost seats the next stop hands out.
        if (chairs->empty()) return;
        d.remove(chairs->back());
        chairs->pop_back();
    });
}

} // namespace

// One chair fewer than players; when the music stops, the one left standing is out.
void playChairs(ShowDirector& director) {
    const brain::ShowPlan& plan = director.run().plan;
    std::vector<PetActor*> players = director.contestants();
    if (players.size() < 2) return;
    const Chairs show{director, director.role("host"), seatsFor(players.size() - 1)};

    director.seatAudience();
    director.welcome(show.host, 0.08);
    director.timeline().beat(1.8, [&d = director, row = show.row, chairs = show.chairs, players] {
        for (const double x : row) {
            const auto chair = ShowProps::chair(d.size(), kChairColours[chairs->size() % kChairColours.size()]);
            d.place(chair, d.point(x, 0), -8);
            chairs->push_back(chair);
        }
        for (std::size_t i = 0; i < players.size(); ++i) d.enter(players[i], 0.2 + 0.13 * static_cast<double>(i), 1);
        d.place(boombox(d.size()), d.point(0.04, 0), 4);
    });

    std::vector<core::Uuid> order;
    // The rolls become an order of leaving; one that matches no contestant is skipped.
    for (const int r : plan.rolls)
        if (const core::Uuid* pet = entry(plan.contestants, r)) order.push_back(*pet);
    const std::size_t rounds = players.size() - 1;
    const double length = musicLength(plan.full, rounds);
    for (std::size_t r = 0; r < rounds; ++r) {
        const auto playing = [&](const core::Uuid& pet) {
            return std::ranges::any_of(players, [&](PetActor* p) { return p->pet.id == pet; });
        };
        // The first pet in the order that is still in and isn't the first planned winner goes out.
        // A pet rolled twice does no harm, since it no longer counts as playing the second time.
        const auto next = std::ranges::find_if(order, [&](const core::Uuid& pet) {
            return playing(pet) && (plan.winners.empty() || pet != plan.winners.front());
        });
        // The pet found is known to be among the players, so this search can't miss. If the order
        // yields nobody, the last player in the list goes.
        PetActor* out = next != order.end() ? *std::ranges::find(players, *next, [](PetActor* p) { return p->pet.id; })
                                            : players.back();
        show.music(static_cast<int>(r), players, length);
        show.stop(static_cast<int>(r), players, out);
        show.leave(out);
        // Done while planning, so the next round is queued with one player fewer; the beats
        // already queued keep their own lists. Four players give rounds of 4, 3 and 2, so there is
        // at least one seat in each.
        std::erase(players, out);
    }
    director.crown(plan.winners, content::L("Last one sitting"));
    // An empty beat that holds the ending for 5 s.
    director.timeline().beat(5, [] {});
}

} // namespace kobble::stage::games
