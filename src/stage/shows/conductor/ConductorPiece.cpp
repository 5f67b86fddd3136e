/*
 * Lays out an orchestra's concert as beats that grow shorter from bar to bar. conductor collects
 * the ids and the instruments in one Orchestra, then calls the sections in playing order, because
 * each appends its beats to the timeline. The callbacks run later and share that Orchestra through
 * a shared pointer; they look actors up by id when they need them. The baton stays null until the
 * opening beat has run, so the code that moves it tests for that.
 */
#include "stage/shows/conductor/ConductorPiece.hpp"

#include "content/text/Localization.hpp"
#include "scene/graph/Action.hpp"
#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/shows/ShowDirector.hpp"
#include "stage/shows/band/BandPiece.hpp"
#include "stage/shows/props/ShowProps.hpp"

namespace kobble::stage {

using scene::Action;

namespace {

// What the beats share: the players and their instruments, fixed when laid out, and the baton
// the opening makes.
struct Orchestra {
    std::optional<core::Uuid> conductor;
    std::vector<core::Uuid> players;
    // Players beyond the kit's size start again at its first instrument. It must hold at least one
    // entry, since its size serves as a divisor.
    std::vector<std::string> kit;
    std::shared_ptr<scene::Node> baton;
};

// Turns the baton to one angle and then to another, each turn taking `seconds`, so a whole swing
// lasts twice that.
void swing(ShowDirector& d, const Orchestra& o, double to, double then, double seconds) {
    if (!o.baton) return;
    const double s = d.timeline().speed();
    o.baton->run(Action::sequence({Action::rotateTo(to, seconds / s), Action::rotateTo(then, seconds / s)}));
}

void opening(ShowDirector& d, const std::shared_ptr<Orchestra>& o) {
    d.timeline().beat(2.6, [&d, o] {
        // A plan without an intro keeps its nullopt through transform; only an existing text is
        // localized.
        d.panel(d.run().plan.show.string("intro").transform([](const std::string& t) { return content::L(t); }),
                std::nullopt);
        d.place(d.props().podium(0.8 * d.size(), "#8A5A3B"), d.point(0.18, 0), -3);
        PetActor* leader = d.actor(o->conductor);
        d.enter(leader, 0.18, 1);
        o->baton = ShowProps::line({{0, 0}, {0.4 * d.size(), 0.25 * d.size()}}, "#FFFFFF", 2.5);
        d.hold(leader, o->baton, 0.55, false);
        // Players enter at 0.42, 0.55, 0.68 and so on, each with the instrument that bar later
        // sounds for the same index.
        for (std::size_t j = 0; j < o->players.size(); ++j) {
            PetActor* player = d.actor(o->players[j]);
            d.enter(player, 0.42 + 0.13 * static_cast<double>(j), -1);
            d.hold(player, ShowProps::instrument(o->kit[j % o->kit.size()], d.size()), 0.35, false);
        }
        d.sayAny(leader, "conductorSays");
    });
}

void tuning(ShowDirector& d, const std::shared_ptr<Orchestra>& o) {
    d.timeline().beat(d.run().plan.full ? 4.4 : 3.0, [&d, o] {
        d.panel(content::L("Tuning up"), std::nullopt);
        for (std::size_t j = 0; j < o->players.size(); ++j)
            d.timeline().at(0.6 * static_cast<double>(j), [&d, o, j] {
                // The players tune one after another, 0.6 apart, even places with the kazoo and
                // odd ones with the beep.
                d.sound(j % 2 == 0 ? audio::SoundEffect::kazoo : audio::SoundEffect::beep);
                d.hop(d.actor(o->players[j]), 1, 0.12);
            });
        // The conductor answers after the last player's turn: three players tune at 0, 0.6 and
        // 1.2, and the baton taps at 2.2.
        d.timeline().at(0.6 * static_cast<double>(o->players.size()) + 0.4, [&d, o] {
            if (o->baton) {
                const double s = d.timeline().speed(), up = 0.15 * d.size();
                // The two moves cancel out, which leaves the baton where it was held.
                o->baton->run(Action::sequence({Action::moveBy(0, up, 0.2 / s), Action::moveBy(0, -up, 0.2 / s)}));
            }
            d.sayAny(d.actor(o->conductor), "conductorSays");
        });
    });
}

void solo(ShowDirector& d, const std::shared_ptr<Orchestra>& o, core::Uuid player) {
    d.timeline().beat(3.2, [&d, o, player] {
        swing(d, *o, 0.8, 0, 0.3);
        PetActor* on = d.actor(player);
        // A player without an actor or a known position is taken to stand in the middle, so label
        // and notes still have a place.
        const double from = on ? d.fraction(*on).value_or(0.5) : 0.5;
        d.walk(on, from - 0.04, 2.6);
        const double at = on ? d.fraction(*on).value_or(0.5) : 0.5;
        const QPointF word = d.point(at, 1.5);
        d.label(content::L("Solo!"), {word.x() - 0.35 * d.size(), word.y() - d.size()}, "#5B4BDB");
        d.sound(audio::SoundEffect::tune);
        d.notes(at, 1.2, 4, "#5B4BDB");
        d.hop(on, 3, 0.25);
        d.timeline().at(2.2, [&d] { d.cheer(d.audience(), false); });
    });
}

void bar(ShowDirector& d, const std::shared_ptr<Orchestra>& o, int m, int bars) {
    const double step = d.run().plan.full ? 0.065 : 0.13;
    // The last bar of a short show lasts 2.4 - 13 * 0.13 = 0.71 and that of a full one 2.4 - 29 *
    // 0.065 = 0.515. Both stay above the floor of 0.5, which would matter only with more bars or a
    // larger step.
    const double length = std::max(2.4 - m * step, 0.5);
    d.timeline().beat(length, [&d, o, m, bars, length] {
        // Two turns of a third each let the baton come to rest before the next bar starts its own
        // swing.
        swing(d, *o, 0.6, -0.3, length / 3);
        const std::size_t players = o->players.size();
        // The divisor is at least 1, so with no players `who` is 0: the first instrument still
        // sounds, and the hop below is skipped.
        const std::size_t who = static_cast<std::size_t>(m) % std::max<std::size_t>(players, 1);
        d.sound(music::soundOf(o->kit[who % o->kit.size()]));
        // With 14 bars, "Faster!" comes at bar 7 and the livelier hops and notes from bar 8 on.
        const bool fast = m > bars / 2;
        d.notes(0.5 + 0.1 * (m % 3), 1.2, fast ? 4 : 2, "#5B4BDB");
        if (players > 0) d.hop(d.actor(o->players[who]), fast ? 3 : 1, 0.2);
        PetActor* leader = d.actor(o->conductor);
        if (m == bars / 2) {
            d.panel(content::L("Faster!"), std::nullopt);
            d.sayAny(leader, "fasterSays");
        }
        // With 14 bars the limit is 9, so the conductor wiggles through bars 10 to 13.
        if (m > 2 * bars / 3) d.wiggle(leader, 2, 0.25);
    });
}

void finish(ShowDirector& d, const std::shared_ptr<Orchestra>& o) {
    d.timeline().beat(3.0, [&d, o] {
        for (const core::Uuid& id : o->players) d.spin(d.actor(id));
        d.spin(d.actor(o->conductor));
        d.sound(audio::SoundEffect::bell);
        d.panel(content::L("The big finish!"), std::nullopt);
    });
    d.timeline().beat(2.2, [&d, o] {
        for (const core::Uuid& id : o->players)
            if (PetActor* on = d.actor(id)) on->setPose(core::Pose::dizzy, d.clock().now());
        if (PetActor* leader = d.actor(o->conductor)) leader->setPose(core::Pose::dizzy, d.clock().now());
        d.gasp(d.audience());
    });
    // This beat replaces the dizzy poses set in the one before: the players sit and the conductor
    // claps.
    d.timeline().beat(2.4, [&d, o] {
        for (const core::Uuid& id : o->players)
            if (PetActor* on = d.actor(id)) on->setPose(core::Pose::sit, d.clock().now());
        PetActor* leader = d.actor(o->conductor);
        if (leader != nullptr) leader->setPose(core::Pose::clap, d.clock().now());
        d.lean(leader, true);
        d.sayAny(leader, "bowSays");
        d.cheer(d.audience(), true);
    });
}

void encore(ShowDirector& d, const std::shared_ptr<Orchestra>& o) {
    d.timeline().beat(4.4, [&d, o] {
        d.panel(content::L("Encore!"), std::nullopt);
        // Two turns of 1.2 are over at 2.4, before the audience cheers at 3.0.
        swing(d, *o, 0.8, -0.2, 1.2);
        d.sound(audio::SoundEffect::tune);
        d.notes(0.55, 1.3, 5, "#5B4BDB");
        for (const core::Uuid& id : o->players) d.wiggle(d.actor(id), 2, 0.08);
        d.timeline().at(3.0, [&d] { d.cheer(d.audience(), true); });
    });
}

} // namespace

void conductor(ShowDirector& d) {
    const bool full = d.run().plan.full;
    auto o = std::make_shared<Orchestra>();
    // Without a pet in the role the id stays empty, and the sections go on with a conductor they
    // can't find.
    if (const PetActor* leader = d.role("conductor")) o->conductor = leader->pet.id;
    for (const PetActor* player : d.contestants()) o->players.push_back(player->pet.id);
    o->kit = music::instruments(d.run().plan.show);
    // The second movement starts at bar 4 of 14 or bar 10 of 30.
    const int bars = full ? 30 : 14, second = bars / 3;

    d.seatAudience();
    opening(d, o);
    tuning(d, o);
    for (int m = 0; m < bars; ++m) {
        // The announcement is laid out before its bar, so it plays as a beat of its own ahead of
        // the music.
        if (m == 0 || m == second)
            d.timeline().beat(2.4, [&d, o, m] {
                d.panel(content::L(m == 0 ? "Movement 1: slow and grand" : "Movement 2: the march"), std::nullopt);
                d.sayAny(d.actor(o->conductor), "conductorSays");
            });
        // The solos fall between the second movement's announcement and its first bar, one beat
        // for each player.
        if (m == second && full)
            for (const core::Uuid& player : o->players) solo(d, o, player);
        bar(d, o, m, bars);
    }
    finish(d, o);
    if (full) encore(d, o);
}

} // namespace kobble::stage
