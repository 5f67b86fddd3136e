/*
 * Plays a journey along a list of stops, with the show's variant choosing the way of travel.
 * playJourney gathers the cast into a Voyage and queues the beats: setting out, boarding if there
 * is a vessel, an arrival and a find for the chosen stops, and the ending. The staging functions
 * setOut, board, arrive and findThing run later, from inside those beats, and branch on the
 * vehicle. A full show adds a breakdown with a snack break halfway and a photo after the finds.
 */
#include "content/text/Localization.hpp"
#include "scene/effects/Effects.hpp"
#include "scene/graph/Action.hpp"
#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/shows/ShowDirector.hpp"
#include "stage/shows/games/Staging.hpp"
#include "stage/shows/props/ShowProps.hpp"
#include "stage/shows/stories/Stories.hpp"
#include "stage/shows/stories/StoryProps.hpp"
#include "stage/shows/stories/StoryStaging.hpp"

#include <cmath>

namespace kobble::stage::stories {

using scene::Action;

namespace {

// Ship and sub carry the crew with them; the other three move the pets themselves, by walking or,
// for climb, along the slope.
enum class Vehicle { ship, sub, climb, treasure, other };

Vehicle vehicleOf(const std::optional<std::string>& variant) {
    // A missing variant counts as a ship, while a text that matches nothing becomes other.
    if (!variant || *variant == "ship") return Vehicle::ship;
    if (*variant == "sub") return Vehicle::sub;
    if (*variant == "climb") return Vehicle::climb;
    if (*variant == "treasure") return Vehicle::treasure;
    return Vehicle::other;
}

// Decides three things that belong together: whether the crew boards, whether arrive moves a
// vessel, and whether the ending brings the crew back down from it.
bool afloat(Vehicle v) { return v == Vehicle::ship || v == Vehicle::sub; }

// The mountain's height at strip fraction `x`: its peak of 2.6 sizes at 0.62, nothing 0.31 away.
double slope(double x) { return std::max(0.0, 1 - std::abs(x - 0.62) / 0.31) * 2.6; }

// The beats capture this by value while the show is still being laid out, before any vessel
// exists. That is why vessel is a pointer to a pointer: the copies share one slot, and what setOut
// stores in it is seen by the beats after it.
struct Voyage {
    Vehicle vehicle = Vehicle::ship;
    PetActor* captain = nullptr;
    // The captain comes first when there is one, then the contestants without a repeat of the
    // captain.
    std::vector<PetActor*> crew;
    // The submarine or the ship, once the intro has put it on the water.
    std::shared_ptr<std::shared_ptr<scene::Node>> vessel = std::make_shared<std::shared_ptr<scene::Node>>();
    std::shared_ptr<scene::Node> map;
    // Falls back from the captain to the first of the crew, and to null when there is nobody.
    PetActor* speaker() const { return captain != nullptr ? captain : crew.empty() ? nullptr : crew.front(); }
};

// Every stop when each has a fact; otherwise as many as the plan picked (two for one pick, three
// for none), always ending on the last.
std::vector<std::size_t> selectedStops(std::size_t stops, bool facts, std::size_t picks) {
    std::vector<std::size_t> selected;
    // With six stops and no facts, one pick gives a limit of 2 and the stops 0 and 5; no picks
    // give 3 and the stops 0, 1 and 5; four picks give 0, 1, 2 and 5.
    const std::size_t limit = facts ? stops : std::min(stops, picks == 1 ? 2 : picks == 0 ? 3 : picks);
    if (limit >= stops) {
        for (std::size_t u = 0; u < stops; ++u) selected.push_back(u);
        return selected;
    }
    // Written as u + 1 < limit because limit - 1 would wrap round to a huge number if limit were
    // 0. The last place is left free for the final stop.
    for (std::size_t u = 0; u + 1 < limit; ++u) selected.push_back(u);
    if (limit > 0) selected.push_back(stops - 1);
    return selected;
}

// Turns the pointer from games::entry into an optional copy, which a beat can keep after the list
// is gone. A stop without an entry of its own gives nullopt.
std::optional<std::string> entryOf(const std::vector<std::string>& list, std::size_t u) {
    const std::string* found = games::entry(list, static_cast<long long>(u));
    return found != nullptr ? std::optional(*found) : std::nullopt;
}

double crewOffset(const ShowDirector& d, std::size_t j, std::size_t c) {
    // The division c / 2 is a whole-number one. Three members stand at -0.35, 0 and 0.35 sizes;
    // four stand at -0.7, -0.35, 0 and 0.35, one place further to the left.
    return (static_cast<double>(j) - static_cast<double>(c / 2)) * 0.35 * d.size();
}

void hopAll(ShowDirector& d, const std::vector<PetActor*>& crew, double height) {
    for (PetActor* member : crew) d.hop(member, 1, height);
}

void setOut(ShowDirector& d, const Voyage& v) {
    d.panel(d.run().plan.show.string("intro"), d.run().plan.show.string("introFact"));
    const double width = d.run().right - d.run().left;
    // Member j enters at from + step * j, so for the submarine the crew comes in at 0.08, 0.12,
    // 0.16 and so on.
    const auto enterCrew = [&](double from, double step) {
        for (std::size_t j = 0; j < v.crew.size(); ++j) d.enter(v.crew[j], from + step * static_cast<double>(j), 1);
    };
    switch (v.vehicle) {
    case Vehicle::sub:
        d.place(waterBand(width, d.size()), d.point(0, 0), -40);
        *v.vessel = submarine(d.size());
        d.place(*v.vessel, d.point(0.12, 0.5), 8);
        enterCrew(0.08, 0.04);
        break;
    case Vehicle::climb:
        // The centre of 0.62 and the width of 0.62 agree with slope(), which falls to nothing 0.31
        // to either side of 0.62. Change one and the climbers no longer stand on the mountain.
        d.place(mountain(0.62 * width, d.size()), d.point(0.62, 0), -40);
        enterCrew(0.08, 0.06);
        break;
    case Vehicle::treasure:
        enterCrew(0.1, 0.06);
        d.hold(v.captain, v.map, 1.2, true);
        break;
    case Vehicle::ship:
    case Vehicle::other:
        // Ship and unknown ways share this scenery, but only for the ship does afloat() later have
        // the crew board.
        d.place(waterBand(width, 0.6 * d.size()), d.point(0, 0), -40);
        *v.vessel = ship(d.size());
        d.place(*v.vessel, d.point(0.14, 0), -10);
        enterCrew(0.1, 0.05);
        break;
    }
    d.sayAny(v.captain, "captainSays");
}

void board(ShowDirector& d, const Voyage& v) {
    const std::size_t c = v.crew.size();
    for (std::size_t j = 0; j < c; ++j) {
        auto& sprite = *v.crew[j]->sprite;
        slideTo(d, sprite, {d.point(0.12, 0).x() + crewOffset(d, j, c), d.point(0, 0.55).y()}, 0.5);
        // The depths belong to those in setOut: 7 puts the crew behind the submarine at 8, and -9
        // puts it in front of the ship at -10.
        sprite.setZPosition(v.vehicle == Vehicle::sub ? 7 : -9);
    }
}

void arrive(ShowDirector& d, const Voyage& v, std::size_t i, double x) {
    const std::size_t c = v.crew.size();
    const double s = d.run().speed;
    if (afloat(v.vehicle)) {
        // The submarine changes depth from stop to stop: at 0.5 for even i and 0.8 for odd i. The
        // crew gets the same rise on top of its 0.55, so it stays level with the hull.
        const double rise = v.vehicle == Vehicle::sub ? 0.3 * static_cast<double>(i % 2) : 0;
        // The slot stays empty until setOut has filled it.
        if (*v.vessel) {
            const QPointF to = d.point(x, v.vehicle == Vehicle::sub ? 0.5 + rise : 0);
            if (d.stage().reduceMotion) {
                (*v.vessel)->setPosition(to);
            } else {
                (*v.vessel)->run(Action::moveTo(to.x(), to.y(), 2.4 / s).withCurve(scene::TimingCurve::easeInEaseOut));
            }
        }
        // The same target and the same 2.4 as the vessel's move keep the crew with it along the
        // way.
        for (std::size_t j = 0; j < c; ++j)
            slideTo(d, *v.crew[j]->sprite, {d.point(x, 0).x() + crewOffset(d, j, c), d.point(0, 0.55 + rise).y()}, 2.4);
        if (v.vehicle == Vehicle::sub) bubbles(effectsLayer(d), d.point(x, 1), d.size(), s, d.drift());
        return;
    }
    for (std::size_t j = 0; j < c; ++j) {
        PetActor* member = v.crew[j];
        // The leader stops at x and those behind it trail: on foot, member 2 ends 0.1 short of x;
        // on the mountain, 0.08.
        const double t = x - (v.vehicle == Vehicle::climb ? 0.04 : 0.05) * static_cast<double>(j);
        if (v.vehicle != Vehicle::climb) {
            d.walk(member, t, 2.6);
            continue;
        }
        // Up the slope in a straight line to where the mountain is at that place.
        posed(d, member, core::Pose::walk);
        // Halfway up the left side, t = 0.465 gives 1 - 0.155 / 0.31 = 0.5, so a height of 1.3
        // sizes; at 0.31 and below it is 0.
        const QPointF to = d.point(t, slope(t));
        if (d.stage().reduceMotion) {
            member->sprite->setPosition(to);
            // No action runs in this branch, so the pet has to be seated here or it would keep its
            // walking pose.
            posed(d, member, core::Pose::sit);
            continue;
        }
        member->sprite->run(Action::sequence({Action::moveTo(to.x(), to.y(), 2.4 / s),
                                              Action::perform([&stage = d.stage(), &clock = d.clock(), pet = member->pet.id](scene::Node&) {
                                                  // Found again by id, since the pet may have left the
                                                  // stage during the climb.
                                                  if (PetActor* there = stage.actor(pet)) there->setPose(core::Pose::sit, clock.now());
                                              })}));
    }
}

void findThing(ShowDirector& d, const Voyage& v, double x, const std::string& id, const std::optional<std::string>& name) {
    if (v.vehicle == Vehicle::treasure) {
        if (!v.crew.empty()) posed(d, v.crew.back(), core::Pose::carry);
        // Three puffs of earth, 0.3 apart, go with the digging. The effects layer is fetched when
        // a puff is due, and without one, or with reduced motion, the puff is left out.
        for (const double at : {0.0, 0.3, 0.6})
            d.timeline().at(at, [&d, x] {
                if (scene::Node* layer = effectsLayer(d); layer != nullptr && !d.stage().reduceMotion)
                    scene::Effects::puff(d.point(x + 0.05, 0.05), *layer, d.size(), "#B98A4E");
            });
    }
    // The find shows low in the water for the submarine, and above the ground at that place for
    // the climb: at x = 0.62 that is 2.6 + 0.6 = 3.2 sizes.
    const double h = v.vehicle == Vehicle::sub ? 0.2 : v.vehicle == Vehicle::climb ? slope(x) + 0.6 : 0.7;
    const auto thing = found(d.props(), id, d.size());
    d.place(thing, d.point(x + 0.06, h), 9);
    const double s = d.run().speed;
    // Rise, wait and fade add up to 2.9 at speed 1, inside the beat of 3.4, and the node then
    // removes itself, so finds don't pile up from stop to stop.
    thing->run(Action::sequence({Action::moveBy(0, 0.3 * d.size(), 0.4 / s), Action::wait(2.2 / s), Action::fadeOut(0.3 / s),
                                 Action::removeFromParent()}));
    // Without a name the panel keeps the text it had from the arrival.
    if (name) d.run().model->setBody(content::L("Found: {thing}", {{"thing", *name}}));
    d.gasp(d.audience());
    // Who spots it is only a look: drawn off the show's own stream.
    PetActor* finder = v.crew.empty() ? nullptr : v.crew[d.drift().next32() % v.crew.size()];
    // An empty crew has no finder, and the draw above would divide by zero, so both places test
    // for it.
    if (!v.crew.empty()) d.sayAny(finder, "findSays", {{"thing", name.value_or("")}});
    d.sound(audio::SoundEffect::chime);
}

void layBreak(ShowDirector& director, const Voyage& v, double x) {
    const auto caption = director.run().plan.show.string("problemCaption");
    // The 2 is the time for the repair. With no caption the beat is 2 + 2.4 = 4.4 long, so the cue
    // at 2.4 below still falls inside it.
    const double seconds = caption && !caption->empty() ? 2 + factSeconds(caption, 2.4) : 4.4;
    director.timeline().beat(seconds, [&d = director, v, x] {
        d.panel(d.run().plan.show.string("problemCaption"), std::nullopt);
        d.gasp(v.crew);
        d.sayAny(v.speaker(), "problemSays");
        if (v.vehicle == Vehicle::sub) bubbles(effectsLayer(d), d.point(x - 0.1, 1), d.size(), d.run().speed, d.drift());
        d.timeline().at(2.4, [&d, v] {
            hopAll(d, v.crew, 0.15);
            d.sound(audio::SoundEffect::ding);
            // Replaces just the body text; the panel opened at the start of the beat stays up.
            d.run().model->setBody(d.run().plan.show.string("fixedCaption"));
        });
    });
    director.timeline().beat(4, [&d = director, v] {
        d.panel(content::L("Snack break"), std::nullopt);
        // At most the first three get a snack; a smaller crew sets the limit itself.
        for (std::size_t j = 0; j < std::min<std::size_t>(3, v.crew.size()); ++j) {
            const auto snack = cookie(d.size());
            d.hold(v.crew[j], snack, 0.5, false);
            d.remove(snack, 3.4);
        }
        if (!v.crew.empty()) d.sayAny(v.crew.back(), "stopSays");
    });
}

void layStops(ShowDirector& director, const Voyage& v) {
    const content::ShowDefinition& show = director.run().plan.show;
    const auto stops = show.strings("stops"), facts = show.strings("facts"), finds = show.strings("finds");
    // The same key is read twice, as texts above and as ids here. Both are indexed by the stop, so
    // a find's name and its picture stay paired.
    const auto ids = show.ids("finds");
    const auto selected = selectedStops(stops.size(), !facts.empty(), director.run().plan.picks.size());
    const std::size_t k = selected.size();
    for (std::size_t i = 0; i < k; ++i) {
        const std::size_t u = selected[i];
        // Spaces the stops evenly and ends at 0.87 whatever their number: with three they lie at
        // about 0.46, 0.66 and 0.87.
        const double x = 0.25 + 0.62 * static_cast<double>(i + 1) / static_cast<double>(k);
        // The break goes in before the arrival at the middle stop: with five stops, ahead of the
        // third. With a single stop, k / 2 is 0 and it comes before that one.
        if (director.run().plan.full && i == k / 2) layBreak(director, v, x);
        // Looked up by u, the place in the show's list, not by i, the place in this journey. After
        // a skip such as 0, 1, 5 the two differ, and i would fetch another stop's fact.
        const auto fact = entryOf(facts, u);
        director.timeline().beat(factSeconds(fact, 3.6), [&d = director, v, i, k, x, fact, name = stops[u]] {
            if (fact) {
                d.panel(name, fact);
            } else {
                // Without a fact the stop's name moves from the title to the body, and the title
                // counts the stops from 1.
                d.panel(content::L("Stop {n} of {total}", {{"n", content::LN(i + 1)}, {"total", content::LN(k)}}), name);
            }
            arrive(d, v, i, x);
        });
        // A stop without an id shows a star, so there is something to find at each one.
        director.timeline().beat(3.4, [&d = director, v, x, id = entryOf(ids, u).value_or("star"), name = entryOf(finds, u)] {
            findThing(d, v, x, id, name);
        });
        // What follows is the photo beat, which belongs to the full show alone.
        if (!director.run().plan.full) continue;
        director.timeline().beat(3.2, [&d = director, v, x] {
            d.sayAny(v.speaker(), "stopSays");
            d.timeline().at(1.4, [&d, v, x] {
                if (scene::Node* layer = effectsLayer(d)) ShowProps::flash(layer, d.point(x, 1.2), d.size());
                d.sound(audio::SoundEffect::pop);
                d.run().model->setBody(content::L("Snap! One for the album."));
                hopAll(d, v.crew, 0.12);
            });
        });
    }
}

void layJourneysEnd(ShowDirector& director, const Voyage& v) {
    director.timeline().beat(factSeconds(director.run().plan.show.string("endFact"), 3.6), [&d = director, v] {
        d.panel(d.run().plan.show.string("endCaption"), d.run().plan.show.string("endFact"));
        if (v.vehicle == Vehicle::climb) {
            // Planted at 2.7 sizes, just over the peak of 2.6 that slope() gives at 0.62.
            d.place(flag(d.props(), 0.7 * d.size()), d.point(0.62, 2.7), 9);
        } else if (v.vehicle == Vehicle::treasure) {
            const auto box = chest(d.size());
            d.place(box, d.point(0.82, 0), 6);
            d.timeline().at(1.2, [&d, box] {
                openChest(*box, d.size());
                d.sparkle(0.82, 0.6);
                d.sound(audio::SoundEffect::chime);
            });
        } else {
            d.sparkle(0.8, 1);
        }
        // A copy, because the audience is added to it and the voyage's own crew must stay as it
        // is.
        auto everyone = v.crew;
        const auto watching = d.audience();
        everyone.insert(everyone.end(), watching.begin(), watching.end());
        d.cheer(everyone, true);
        d.sayAny(v.captain, "endSays");
    });
    // Walkers are on the floor already; crews on a vessel or a mountain still have to come down.
    if (afloat(v.vehicle)) {
        director.timeline().beat(2, [&d = director, v] {
            for (std::size_t j = 0; j < v.crew.size(); ++j) {
                // Undoes the depth that board() set, which would leave the pets behind or in front
                // of the others afterwards.
                v.crew[j]->sprite->setZPosition(0);
                slideTo(d, *v.crew[j]->sprite, d.point(0.6 + 0.07 * static_cast<double>(j), 0), 0.6);
            }
        });
    } else if (v.vehicle == Vehicle::climb) {
        director.timeline().beat(2, [&d = director, v] {
            // The climbers line up from 0.2, to the left of the mountain's foot at 0.31.
            for (std::size_t j = 0; j < v.crew.size(); ++j)
                slideTo(d, *v.crew[j]->sprite, d.point(0.2 + 0.07 * static_cast<double>(j), 0), 1);
        });
    }
}

} // namespace

// A captain and a crew travel the strip by ship, submarine, climb or treasure map, finding
// something at every stop. The voyage names no winners.
void playJourney(ShowDirector& director) {
    Voyage v{.vehicle = vehicleOf(director.run().plan.show.variant), .captain = director.role("captain")};
    if (v.captain != nullptr) v.crew.push_back(v.captain);
    for (PetActor* contestant : director.contestants())
        if (contestant != v.captain) v.crew.push_back(contestant);
    v.map = treasureMap(director.props(), director.size());
    director.seatAudience();
    // The voyage is copied here with an empty vessel slot; setOut fills it once this beat plays.
    director.timeline().beat(factSeconds(director.run().plan.show.string("introFact"), 2.6), [&d = director, v] { setOut(d, v); });
    // Only a vessel is boarded; an unknown way goes on foot.
    if (afloat(v.vehicle)) director.timeline().beat(1.6, [&d = director, v] { board(d, v); });
    layStops(director, v);
    layJourneysEnd(director, v);
}

} // namespace kobble::stage::stories
