// The side-by-side contest: everyone works at a station of their own for a set number of steps,
// the judge tours the stations half-way, one contestant has a mishap, and the results come one by
// one at the end.
#include "stage/shows/contest/ContestPiece.hpp"

#include "content/text/Localization.hpp"
#include "scene/effects/Effects.hpp"
#include "scene/graph/Action.hpp"
#include "scene/graph/Colour.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/shows/ShowDirector.hpp"
#include "stage/shows/contest/ContestProps.hpp"
#include "stage/shows/props/ShowProps.hpp"

#include <map>

namespace kobble::stage::contests {

using scene::Action;

namespace {

// What the stations' beats build up as the contest plays.
struct Stations {
    // Keyed by position in the cast, not by place in the plan. It is filled when the stations'
    // beat plays, so it is still empty while the timeline is being laid out.
    std::map<std::size_t, std::shared_ptr<scene::Node>> byPosition;
    // Grows by one entry with each reveal, in the order the results are shown.
    std::vector<std::pair<core::Uuid, int>> revealed;
};

double spot(std::size_t i, std::size_t n) {
    // Spreads the contestants evenly from 0.34 to 0.94: three stand at 0.34, 0.64 and 0.94. A
    // single one gets a fixed spot, which also avoids dividing by n - 1 = 0.
    return n < 2 ? 0.62 : 0.34 + static_cast<double>(i) * 0.6 / static_cast<double>(n - 1);
}
// The station stands a little before its contestant and the judge's stop a little before the
// station. The middle one of three is at 0.64, the station at 0.57 and the judge at 0.48.
double stationX(std::size_t i, std::size_t n) { return spot(i, n) - 0.07; }
double visitX(std::size_t i, std::size_t n) { return spot(i, n) - 0.16; }

void puff(ShowDirector& d, double x, double up) {
    if (d.stage().reduceMotion) return;
    if (const auto scene = d.stage().scene(d.run().surface.display))
        scene::Effects::puff(d.point(x, up), scene->effects(), d.size(), "#FFFFFF");
}

// A word over the station: popping up left of and below the point, as the pets' effects pop.
void shout(ShowDirector& d, std::string text, double x, double up, std::string_view colour) {
    const QPointF at = d.point(x, up);
    d.label(std::move(text), {at.x() - 0.35 * d.size(), at.y() - d.size()}, colour);
}

// The layers or blocks a station holds over its table. A new one goes on top of them, so after a
// mishap knocked the top one off the next lands on what is left instead of floating over a gap.
int piecesOn(const scene::Node& station) { return static_cast<int>(station.children().size()) - 1; }

// One step of one contestant's work at the station standing at `x`.
void act(ShowDirector& d, std::string_view variant, PetActor* actor, double x, scene::Node* station, int step,
         int score) {
    const double size = d.size(), speed = d.timeline().speed();
    if (variant == "cook") {
        // The cook's work repeats every four steps: a stir with steam, a sound word, a thrown
        // ingredient and a hop.
        switch (step % 4) {
        case 0:
            d.wiggle(actor, 4, 0.14);
            puff(d, x, 0.75);
            break;
        case 1:
            d.lean(actor, true);
            shout(d, d.random().pick(d.run().plan.show.strings("soundSays")).value_or("chop!"), x, 1, "#5D5866");
            break;
        case 2:
            // Adding the station's place to the step gives neighbours different colours. With
            // three stations at 0.27, 0.57 and 0.87, step 2 asks for ingredients 4, 7 and 10,
            // which are colours 4, 2 and 0. The throw starts at the contestant's own spot, 0.07
            // beyond the station.
            toss(d, ContestProps::ingredient(step + static_cast<int>(10 * x), size), x + 0.07, x, 0.62);
            break;
        default:
            d.hop(actor, 1, 0.25);
            puff(d, x, 0.8);
        }
    } else if (variant == "bake") {
        if (station != nullptr && step < 5) {
            // The index is what the cake holds now, not the step. In a six-step show, step 3 adds
            // layer 3 and the mishap takes it off; step 4 then finds three layers and puts a new
            // layer 3 in the gap.
            ContestProps::addLayer(*station, piecesOn(*station), size, speed);
        } else {
            d.sparkle(x, 1.2);
        }
        d.wiggle(actor, 2, 0.14);
    } else if (variant == "flip") {
        if (station != nullptr) ContestProps::flipPancake(*station, size, speed);
        d.hop(actor, 1, 0.15);
    } else if (variant == "pizza") {
        if (station != nullptr) ContestProps::addTopping(*station, step, size, speed);
        d.lean(actor, true);
    } else if (variant == "stack") {
        // The tower's height hints at the score: 2 still gives three blocks, 9 gives nine in a
        // full show. A six-step show ends before the limit when the score is above 6.
        if (station != nullptr && step < std::clamp(score, 3, 10))
            ContestProps::addBlock(*station, piecesOn(*station), size, speed);
        d.hop(actor, 1, 0.2);
    }
}

void mishap(ShowDirector& d, std::string_view variant, PetActor* actor, double x, scene::Node* station) {
    const double size = d.size(), s = d.timeline().speed();
    const auto text = d.run().plan.show.string("mishap");
    if (variant == "cook") {
        puff(d, x, 0.9);
        puff(d, x + 0.03, 1.1);
        shout(d, text.value_or("POOF!"), x, 1.4, ShowProps::ink);
        if (actor != nullptr) {
            actor->setPose(core::Pose::dizzy, d.clock().now());
            // Keeps the pet's id and looks it up again, because the actor may have left the stage
            // by the time the dizziness ends.
            d.timeline().at(2, [&d, pet = actor->pet.id] {
                if (PetActor* on = d.actor(pet)) on->setPose(core::Pose::sit, d.clock().now());
            });
        }
    } else if (variant == "bake" || variant == "pizza" || variant == "stack") {
        // With no station or nothing on it, nothing falls, but the contestant still gasps and says
        // an "oopsSays" line.
        if (const auto top = station != nullptr ? station->childNamed(ContestProps::top) : nullptr) {
            // The piece may have been added in this same step and still be dropping. Tilting for
            // 0.3 first gives a layer or block time to land before it slides off sideways.
            // Removing it at the end matters too, as the next piece's height comes from the number
            // of children.
            top->run(Action::sequence({Action::rotateTo(-0.6, 0.3 / s),
                                       Action::group({Action::moveBy(0.4 * size, -0.5 * size, 0.4 / s),
                                                      Action::fadeOut(0.4 / s)}),
                                       Action::removeFromParent()}));
        }
        if (actor != nullptr) d.gasp({actor});
    } else if (variant == "flip") {
        // An extra pancake that belongs to the show and not to the station, so the pile keeps its
        // count. It flies from 0.7 up to 3.65 pet heights.
        auto pancake = ShowProps::ellipse({-0.2 * size, 0, 0.4 * size, 0.08 * size}, "#E8B067", 1.4);
        d.place(pancake, d.point(x, 0.7), 12, ShowDirector::Layer::effects);
        pancake->run(Action::moveBy(0, 2.95 * size, 0.5 / s));
        shout(d, text.value_or("SPLAT"), x, 3.2, ShowProps::ink);
        d.gasp(d.audience());
    }
    d.sayAny(actor, "oopsSays");
}

// A cherry on the cake's uppermost layer.
void cherry(scene::Node& station, double size) {
    const auto top = station.childNamed(ContestProps::top);
    if (!top) return;
    // Brings the layer's bounds into the station's coordinates, where the cherry is placed. QRectF
    // calls the larger y its bottom, and with y pointing up that is the layer's upper edge.
    // Outline aside, a fifth layer from 1.14 to 1.28 times the size gets its cherry centred at
    // 1.33.
    const QRectF frame = top->localTransform().mapRect(top->contentBounds());
    auto fruit = ShowProps::ellipse({-0.05 * size, -0.05 * size, 0.1 * size, 0.1 * size}, "#E5484D", 1);
    fruit->setPosition({frame.center().x(), frame.bottom() + 0.05 * size});
    station.addChild(fruit);
}

// Uses the same limits as Contest::verdict, so the card's colour agrees with the spoken line: up
// to 5, then 6 and 7, then 8 and above. Change both together.
const char* cardFill(int score) { return score < 6 ? "#FDE2E2" : score < 8 ? "#FFFFFF" : "#DDF5E5"; }

void stationsBeat(const std::shared_ptr<const Contest>& c, const std::shared_ptr<Stations>& stations) {
    ShowDirector& d = c->director;
    d.timeline().beat(2.2, [c, stations, &d] {
        const std::size_t n = c->cast.size();
        for (std::size_t i = 0; i < n; ++i) {
            d.enter(c->contestant(i), spot(i, n), -1);
            auto station = ContestProps::station(c->variant, d.size());
            d.place(station, d.point(stationX(i, n), 0), 4);
            // The move has to come last, since it leaves the local pointer empty and placing the
            // station still needs it.
            stations->byPosition[i] = std::move(station);
        }
        d.panel(d.run().plan.show.string("intro").transform([](const std::string& t) { return content::L(t); }),
                content::L("Ready, set… go!"));
        d.sound(audio::SoundEffect::whistle);
    });
}

void twistBeat(const std::shared_ptr<const Contest>& c) {
    ShowDirector& d = c->director;
    // Drawn while the timeline is laid out, because without a secret there must be no beat at all,
    // rather than 3.4 of an empty one.
    const auto secret = d.random().pick(d.run().plan.show.strings("secrets"));
    if (!secret) return;
    d.timeline().beat(3.4, [c, &d, secret = content::L(*secret)] {
        d.panel(content::L("Today's twist"), secret);
        d.sound(audio::SoundEffect::drumroll);
        d.gasp(d.contestants());
        d.timeline().at(1.4, [c, &d] { d.sayAny(c->speaker(), "judgeSays"); });
    });
}

void tour(const std::shared_ptr<const Contest>& c) {
    ShowDirector& d = c->director;
    const std::size_t n = c->cast.size();
    const bool full = d.run().plan.full;
    for (std::size_t i = 0; i < n; ++i) {
        d.walkBeat(c->judge, visitX(i, n), 1.6);
        // One visit is a walk of 1.6 and this look. With three contestants and the walk back, the
        // tour of a full show takes 3 * 4.2 + 1.6 = 14.2.
        d.timeline().beat(full ? 2.6 : 2.0, [c, &d, i] {
            PetActor* judge = d.actor(c->judge);
            d.lean(judge, true);
            d.sayAny(judge, "peekSays");
            d.timeline().at(1.2, [c, &d, i] {
                PetActor* on = c->contestant(i);
                if (on == nullptr) return;
                // A missing score counts as 0 here and gets a gasp. 7 is the lowest score that
                // earns a happy face, so the judge's peek already hints at the result.
                if (c->planned(i).value_or(0) > 6) {
                    d.stage().emote(on->pet.id, core::Mood::happy, 1.5);
                } else {
                    d.gasp({on});
                }
            });
        });
    }
    // Takes the judge back before the next step of work begins.
    d.walkBeat(c->judge, judgeSpot, 1.6);
}

void handsUp(const std::shared_ptr<const Contest>& c, const std::shared_ptr<Stations>& stations) {
    ShowDirector& d = c->director;
    d.timeline().beat(2.2, [c, stations, &d] {
        d.panel(content::L("Hands up!"), std::nullopt);
        d.sound(audio::SoundEffect::bell);
        for (PetActor* on : d.contestants()) on->setPose(core::Pose::clap, d.clock().now());
        const double s = d.timeline().speed();
        for (const auto& [i, station] : stations->byPosition) {
            // The dome added here is what the reveal lifts, so this beat has to come before the
            // reveals.
            if (c->variant == "cook") ContestProps::plate(*station, d.size());
            if (c->variant == "bake") cherry(*station, d.size());
            if (c->planned(i).value_or(0) >= 8)
                station->run(Action::sequence({Action::scaleTo(1.08, 0.15 / s), Action::scaleTo(1, 0.15 / s)}));
        }
    });
}

void reveal(const std::shared_ptr<const Contest>& c, const std::shared_ptr<Stations>& stations, std::size_t i) {
    ShowDirector& d = c->director;
    const std::size_t n = c->cast.size();
    // Decided at layout by whether the contest has a judge. Without one the walk is left out and
    // the results follow each other directly.
    if (c->judge) d.walkBeat(c->judge, visitX(i, n), 1.6);
    d.timeline().beat(d.run().plan.full ? 4.4 : 3.4, [c, stations, &d, i] {
        const double s = d.timeline().speed(), size = d.size();
        const int score = c->score(i);
        d.panel(content::L("{name}: {item}", {{"name", c->name(i)}, {"item", c->items[i]}}), std::nullopt);
        // A dome exists only for "cook"; for the other variants the lookup finds nothing and the
        // reveal goes on without it.
        if (const auto found = stations->byPosition.find(i); found != stations->byPosition.end())
            if (const auto dome = found->second->childNamed(ContestProps::dome))
                dome->run(Action::sequence({Action::moveBy(0, 0.4 * size, 0.3 / s), Action::fadeOut(0.2 / s)}));
        d.lean(c->speaker(), true);
        d.timeline().at(0.9, [c, &d, i, score] {
            d.sayAny(c->speaker(), Contest::verdict(score), {{"item", c->items[i]}, {"name", c->name(i)}});
        });
        d.timeline().at(2.2, [c, stations, &d, i, score] {
            const double speed = d.timeline().speed();
            PetActor* holder = d.actor(c->judge);
            auto card = d.props().card(std::to_string(score), d.size(), cardFill(score), ShowProps::ink);
            // If the judge isn't on stage, the contestant holds up their own card.
            d.hold(holder != nullptr ? holder : c->contestant(i), card, 1.2, true);
            card->run(Action::sequence(
                {Action::wait(1.8 / speed), Action::fadeOut(0.2 / speed), Action::removeFromParent()}));
            // Added before the scoreboard is drawn, which gets the whole list so far. It also
            // comes before the check for the contestant, so the result of one who has left still
            // appears on the board.
            stations->revealed.emplace_back(c->cast[i], score);
            d.scoreboard(stations->revealed);
            PetActor* on = c->contestant(i);
            if (on == nullptr) return;
            // A 6 or 7 gets neither reaction. A contestant without a planned score is shown as 6
            // and so falls here.
            if (score >= 8) d.cheer({on}, false);
            if (score <= 5) d.stage().emote(on->pet.id, core::Mood::sad, 3);
        });
    });
}

} // namespace

void sideBySide(const std::shared_ptr<const Contest>& c) {
    ShowDirector& d = c->director;
    const bool full = d.run().plan.full;
    const int steps = full ? 12 : 6;
    const auto& rolls = d.run().plan.rolls;
    // The plan's first roll names the victim by place in its list. -1 matches no place, so without
    // rolls there is no mishap.
    const int unlucky = rolls.empty() ? -1 : rolls.front();
    auto stations = std::make_shared<Stations>();

    stationsBeat(c, stations);
    twistBeat(c);
    for (int t = 0; t < steps; ++t) {
        // One step after the mishap: steps 3 and 4 in a short show, 6 and 7 in a full one. The
        // tour's beats go in before this step's own, so work pauses while the judge walks round.
        if (t == steps / 2 + 1 && c->judge) tour(c);
        d.timeline().beat(full ? 4.0 : 3.5, [c, stations, &d, t, steps, unlucky] {
            if (t == 1) {
                const auto caption = d.random().pick(d.run().plan.show.strings("captions"));
                // Falls back to the show's intro when it has no captions.
                const auto body = caption ? caption : d.run().plan.show.string("intro");
                d.panel(content::L("Cooking time"), body.transform([](const std::string& b) { return content::L(b); }));
            }
            const std::size_t n = c->cast.size();
            for (std::size_t i = 0; i < n; ++i) {
                const auto found = stations->byPosition.find(i);
                scene::Node* station = found == stations->byPosition.end() ? nullptr : found->second.get();
                PetActor* on = c->contestant(i);
                act(d, c->variant, on, stationX(i, n), station, t, c->score(i));
                // Compares places, not positions. If place 1 is absent and the roll is 2, the
                // second contestant on stage is the victim; if place 2 itself is absent, nobody
                // is. act runs first, so what this step added can already be knocked off.
                if (c->places[i] == unlucky && t == steps / 2) mishap(d, c->variant, on, stationX(i, n), station);
            }
            if (t % 2 == 1) {
                // Needs a cast that isn't empty, as n - 1 would wrap to a huge number for n = 0.
                // The same position picks both the speaker and the item spoken of.
                const std::size_t who = d.drift().intIn<std::size_t>(0, n - 1);
                d.sayAny(c->contestant(who), "workSays", {{"item", c->items[who]}});
            }
            // Shown at the last step but one: step 4 of 0 to 5, or step 10 of 0 to 11.
            if (t == steps - 2) d.panel(content::L("One minute left!"), std::nullopt);
        });
    }
    handsUp(c, stations);
    // Results come in cast order, not by score, and each call adds its beats behind the previous
    // one's.
    for (std::size_t i = 0; i < c->cast.size(); ++i) reveal(c, stations, i);
}

} // namespace kobble::stage::contests
