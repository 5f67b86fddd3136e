/*
 * Plays a rocket launch from the building site to the homecoming. playLaunch casts the crew, makes
 * the rocket, moon and pool and settles the detour, then calls the lay functions, which queue
 * their beats in story order. Two things carry state from beat to beat: the rocket node, which
 * goes from the pad to the sky to the moon, and the astronaut's sprite, which is hidden at
 * boarding, shown again small on the moon and put back to normal on the way home. Those steps
 * depend on one another, so their order matters.
 */
#include "content/text/Localization.hpp"
#include "scene/effects/Effects.hpp"
#include "scene/graph/Action.hpp"
#include "scene/graph/Colour.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/shows/ShowDirector.hpp"
#include "stage/shows/games/RaceProps.hpp"
#include "stage/shows/stories/Stories.hpp"
#include "stage/shows/stories/StoryProps.hpp"
#include "stage/shows/stories/StoryStaging.hpp"

#include <QPainterPath>
#include <numbers>

namespace kobble::stage::stories {

using scene::Action;

namespace {

// The crew as the piece found it when it started.
struct Crew {
    // Null when nobody has the role; most steps test for it, and the story goes on without that
    // pet.
    PetActor* astronaut = nullptr;
    PetActor* commander = nullptr;
    std::vector<PetActor*> contestants;
    // Who speaks for the ground: the commander, else the astronaut.
    PetActor* ground() const { return commander != nullptr ? commander : astronaut; }
};

// The three props the piece reuses from beat to beat.
struct Props {
    // Built before the first beat and shared by pointer, so the rocket that lifts off is the node
    // that boarding changed and that space moves on.
    std::shared_ptr<scene::Node> rocket, moon, pool;
};

// The show may ask for the detour outright; otherwise the plan's first roll decides it, a
// multiple of three (or no roll at all) flying round the far side first.
bool detours(const brain::ShowPlan& plan) {
    // A detour setting counts when it holds a bool, true or false; with any other type the choice
    // falls to the roll.
    if (const auto param = plan.show.param("detour"))
        if (const auto* asked = std::get_if<bool>(&param->payload())) return *asked;
    // A first roll of 9 takes the detour and 7 does not. The empty test has to come first, because
    // front() on an empty vector is undefined.
    return plan.rolls.empty() || plan.rolls.front() % 3 == 0;
}

std::optional<std::string> text(const ShowDirector& d, std::string_view key) { return d.run().plan.show.string(key); }

void puff(ShowDirector& d, QPointF at, std::string_view colour) {
    // Draws nothing without an effects layer or with reduced motion, so callers needn't test for
    // either.
    if (scene::Node* layer = effectsLayer(d); layer != nullptr && !d.stage().reduceMotion)
        scene::Effects::puff(at, *layer, d.size(), colour);
}

// The panel caption and body of a beat that shows a fact: the beat lasts as long as the fact reads.
double factBeat(ShowDirector& director, std::string_view caption, std::string_view fact, double minimum,
                std::function<void()> more = {}) {
    // Read while the beat is being laid, as its text sets the beat's length.
    const auto body = text(director, fact);
    const double seconds = factSeconds(body, minimum);
    // The caption is copied into a string because a string_view doesn't own its text and the beat
    // runs long after this call. It is a key, looked up when the panel opens.
    director.timeline().beat(seconds, [&d = director, caption = std::string(caption), body, more = std::move(more)] {
        d.panel(text(d, caption), body);
        // The default is an empty function, and calling that would throw.
        if (more) more();
    });
    return seconds;
}

void layIntro(ShowDirector& director, const Crew& crew) {
    factBeat(director, "intro", "introFact", 2.4, [&d = director, crew] {
        d.enter(crew.commander, 0.08, 1);
        // The desk belongs to the commander, so it stays away when the role is empty.
        if (crew.commander != nullptr) d.place(controlDesk(d.size()), d.point(0.08, 0), 5);
        d.enter(crew.astronaut, 0.32, 1);
        // The contestants come in from the other side, at 0.75, 0.83, 0.91 and so on.
        for (std::size_t i = 0; i < crew.contestants.size(); ++i)
            d.enter(crew.contestants[i], 0.75 + 0.08 * static_cast<double>(i), -1);
        d.sayAny(crew.ground(), "commanderSays");
    });
}

void build(ShowDirector& d, PetActor* builder) {
    // Can be null when there are no contestants and no astronaut either; the beat then passes
    // without a builder.
    if (builder == nullptr) return;
    builder->setPose(core::Pose::carry, d.clock().now());
    const auto parcel = box(d.size());
    d.hold(builder, parcel, 0.95, true);
    // Noted before the walk begins, so that the builder can return to its own place; 0.8 stands in
    // if the place is unknown.
    const double back = d.fraction(*builder).value_or(0.8);
    d.walk(builder, 0.55, 2.6);
    // Partway through the beat the parcel vanishes in a puff at 0.55, the spot where the finished
    // rocket will stand, and the builder turns back.
    d.timeline().at(1.4, [&d, builder, parcel, back] {
        d.remove(parcel);
        puff(d, d.point(0.55, 0.6), "#C9C3D3");
        d.sound(audio::SoundEffect::thump);
        d.walk(builder, back, 2.6);
    });
}

void layBuilding(ShowDirector& director, const Crew& crew) {
    const int beats = director.run().plan.full ? 6 : 3;
    for (int k = 0; k < beats; ++k) {
        // The contestants take turns: with four of them and six beats, the first two build twice.
        // With none, the astronaut does all the building.
        PetActor* builder = crew.contestants.empty()
                                ? crew.astronaut
                                : crew.contestants[static_cast<std::size_t>(k) % crew.contestants.size()];
        // Just the first beat opens a panel; the later ones leave its text standing while the work
        // goes on.
        if (k == 0) {
            factBeat(director, "buildCaption", "buildFact", 3, [&d = director, builder] { build(d, builder); });
        } else {
            director.timeline().beat(3, [&d = director, builder] { build(d, builder); });
        }
    }
}

void layChecklist(ShowDirector& director, const Crew& crew) {
    auto items = director.run().plan.show.strings("checklist");
    // A show that isn't full reads two items at most.
    if (!director.run().plan.full && items.size() > 2) items.resize(2);
    for (std::size_t k = 0; k < items.size(); ++k)
        director.timeline().beat(factSeconds(items[k], 2.6), [&d = director, crew, item = items[k], k] {
            d.panel(text(d, "checklistCaption"), item);
            // The commander's line opens the list and isn't repeated for the later items.
            if (k == 0) d.sayAny(crew.ground(), "commanderSays");
            d.timeline().at(1.2, [&d, astronaut = crew.astronaut] {
                d.say(astronaut, content::LP("check!"));
                d.hop(astronaut, 1, 0.15);
                d.sound(audio::SoundEffect::ding);
            });
        });
}

void layTraining(ShowDirector& director, const Crew& crew) {
    factBeat(director, "trainingCaption", "trainingFact", 4.2, [&d = director, crew] {
        d.spin(crew.astronaut);
        // The cues fit the 4.2 minimum: spins at 0 and 0.8, dizzy from 1.6, and back to sitting at
        // 3.4, before the next beat needs the astronaut.
        d.timeline().at(0.8, [&d, crew] { d.spin(crew.astronaut); });
        d.timeline().at(1.6, [&d, crew] {
            if (crew.astronaut != nullptr) crew.astronaut->setPose(core::Pose::dizzy, d.clock().now());
            d.sayAny(crew.astronaut, "trainingSays");
            d.cheer(crew.contestants, false);
        });
        d.timeline().at(3.4, [&d, crew] {
            if (crew.astronaut != nullptr) crew.astronaut->setPose(core::Pose::sit, d.clock().now());
        });
    });
}

void layBoarding(ShowDirector& director, const Crew& crew, const Props& props) {
    director.timeline().beat(2.6, [&d = director, crew] {
        if (crew.astronaut == nullptr) return;
        d.hold(crew.astronaut, helmet(d.size()), 0.48, false);
        // Walks to 0.55, where the rocket stands, and is given as long as the beat lasts, so the
        // next beat can make the astronaut vanish there.
        d.walk(crew.astronaut, 0.55, 2.6);
    });
    director.timeline().beat(1.2, [&d = director, crew, rocket = props.rocket] {
        if (crew.astronaut == nullptr) return;
        // The sprite is made invisible but stays on the stage; layMoon brings it back.
        if (d.stage().reduceMotion) {
            crew.astronaut->sprite->setAlpha(0);
        } else {
            crew.astronaut->sprite->run(Action::fadeOut(0.3 / d.run().speed));
        }
        // The astronaut looks out of the porthole.
        if (auto* window = dynamic_cast<scene::ShapeNode*>(rocket->childNamed("window").get())) {
            auto style = window->style();
            // The pane takes the colour of the astronaut's fur. The rest of the style is copied
            // from the old one and stays as it was.
            style.fill = scene::hexColour(crew.astronaut->sprite->look().fur);
            window->setStyle(style);
        }
    });
}

void layCountdown(ShowDirector& director, const Crew& crew) {
    const int n = director.run().plan.full ? 10 : 5;
    // Ten counts make 8.6 and five make 4.6.
    director.timeline().beat(0.8 * n + 0.6, [&d = director, crew, n] {
        d.panel(text(d, "countdownCaption"), std::nullopt);
        // The first number shows at 0 and the 1 at (n - 1) * 0.8, which is 7.2 for ten. That
        // leaves 1.4 before lift-off, a little more than a normal count.
        for (int left = n; left >= 1; --left)
            d.timeline().at((n - left) * 0.8, [&d, crew, left] {
                d.run().model->setBody(std::to_string(left));
                d.sound(audio::SoundEffect::beep);
                if (left == 3) d.sayAny(crew.commander, "countdownSays");
            });
    });
}

void layLiftOff(ShowDirector& director, const Crew& crew, const Props& props) {
    director.timeline().beat(3.4, [&d = director, crew, rocket = props.rocket] {
        d.run().model->setBody(content::L("Lift-off!"));
        d.sound(audio::SoundEffect::rumble);
        // Five puffs, 0.15 apart, move across the pad by k % 3: at 0.53, 0.55, 0.57, then 0.53 and
        // 0.55 again.
        for (int k = 0; k < 5; ++k)
            d.timeline().at(0.15 * k, [&d, k] { puff(d, d.point(0.53 + 0.02 * (k % 3), 0.05), "#DCDCE6"); });
        const double s = d.run().speed;
        if (d.stage().reduceMotion) {
            // With reduced motion the rocket fades where it stands; laySpace later sets its alpha
            // back to 1.
            rocket->run(Action::fadeOut(0.3));
        } else {
            // Left and right cancel out, so the rocket climbs from its own place after the
            // shaking.
            const Action shake = Action::sequence({Action::moveBy(2, 0, 0.05 / s), Action::moveBy(-2, 0, 0.05 / s)});
            // Six shakes of 0.1 and a climb of 2.4 make 3 at speed 1, within the beat of 3.4.
            rocket->run(Action::sequence({Action::repeat(shake, 6), Action::group({Action::moveBy(0, 9 * d.size(), 2.4 / s),
                                                                                   Action::scaleTo(0.6, 2.4 / s)})}));
        }
        auto watching = d.audience();
        watching.insert(watching.end(), crew.contestants.begin(), crew.contestants.end());
        d.gasp(watching);
        d.timeline().at(1.6, [&d, crew] {
            auto everyone = crew.contestants;
            const auto watching = d.audience();
            everyone.insert(everyone.end(), watching.begin(), watching.end());
            d.cheer(everyone, false);
        });
    });
}

// The rocket's flight across the sky to the moon, round the far side first on a detour.
QPainterPath flightPath(const ShowDirector& d, bool detour) {
    // The start must match the place laySpace gives the rocket, and the end the place it takes
    // with reduced motion; otherwise the rocket would jump.
    QPainterPath path(d.point(0.1, 3.2));
    // The extra curve swings out to 0.95, beyond the moon at 0.82, before the last stretch comes
    // back to 0.78.
    if (detour) path.cubicTo(d.point(0.4, 4.6), d.point(1, 4.2), d.point(0.95, 3.4));
    path.quadTo(d.point(0.6, 3.8), d.point(0.78, 3));
    return path;
}

void laySpace(ShowDirector& director, const Props& props, bool detour) {
    const auto spaceFact = text(director, "spaceFact");
    // The space fact goes first. Without one a detour puts its caption here, and a direct flight
    // has no body text.
    const auto body = spaceFact ? spaceFact : detour ? text(director, "detourCaption") : std::nullopt;
    director.timeline().beat(factSeconds(spaceFact, 2.4), [&d = director, props, detour, body] {
        d.panel(text(d, "spaceCaption"), body);
        // The moon, the rocket and the astronaut stand among the pets, over them, so the
        // astronaut's sprite never leaves the layer the stage keeps it in.
        d.place(props.moon, d.point(0.82, 2.4), 15);
        const auto& rocket = props.rocket;
        // Lift-off may have left an action running, and it certainly left the rocket moved and
        // shrunk, or faded. Stopping the actions first keeps them from fighting the new position,
        // scale and alpha.
        rocket->removeAllActions();
        rocket->setAlpha(1);
        rocket->setScale(0.45);
        rocket->setPosition(d.point(0.1, 3.2));
        // The depths stack up from here: moon 15, rocket 16, then in layMoon the astronaut at 17
        // and the flag at 18.
        rocket->setZPosition(16);
        if (d.stage().reduceMotion) {
            rocket->setPosition(d.point(0.78, 3));
            return;
        }
        const QPainterPath path = flightPath(d, detour);
        // A detour flies for 3.2 and a direct flight for 2, divided by speed. The length in the
        // capture must be the same number, or the rocket would stop short or arrive early.
        rocket->run(Action::custom((detour ? 3.2 : 2) / d.run().speed, [path, length = detour ? 3.2 : 2.0,
                                                                          speed = d.run().speed](scene::Node& node, double t) {
            // Turns elapsed time into a share of the path: on a detour at speed 2, t = 0.8 gives
            // 0.8 * 2 / 3.2 = 0.5, halfway. The clamp matters because pointAtPercent accepts 0 to
            // 1 and nothing beyond.
            node.setPosition(path.pointAtPercent(std::clamp(t * speed / length, 0.0, 1.0)));
        }));
    });
    if (!detour) return;
    // With a space fact on the panel the detour's caption hasn't been seen yet and gets a beat of
    // its own.
    if (spaceFact) {
        director.timeline().beat(factSeconds(text(director, "detourCaption"), 1.6), [&d = director] {
            const auto title = text(d, "detourTitle");
            d.panel(title ? title : text(d, "spaceCaption"), text(d, "detourCaption"));
        });
    } else {
        // The caption is on the panel already, so this beat just adds time: 2.4 + 1.6 = 4 covers
        // the 3.2 of the longer flight, which 2.4 alone would not.
        director.timeline().beat(1.6, [] {});
    }
}

void layMoon(ShowDirector& director, const Crew& crew) {
    director.timeline().beat(factSeconds(text(director, "flagFact"), 3), [&d = director, crew] {
        PetActor* astronaut = crew.astronaut;
        // Without an astronaut the flag and the panel are left out as well.
        if (astronaut == nullptr) return;
        auto& sprite = *astronaut->sprite;
        // Position, depth and scale are set while the sprite is still invisible from boarding, so
        // the jump from the pad to the moon doesn't show.
        sprite.setZPosition(17);
        sprite.setPosition(d.point(0.84, 2.95));
        sprite.setScale(0.5);
        if (d.stage().reduceMotion) {
            sprite.setAlpha(1);
        } else {
            sprite.run(Action::fadeIn(0.3 / d.run().speed));
        }
        d.place(flag(d.props(), 0.5 * d.size()), d.point(0.88, 2.95), 18);
        d.panel(text(d, "flagCaption"), text(d, "flagFact"));
        d.sayAny(astronaut, "moonSays");
        d.hop(astronaut, 2, 0.1);
    });
    if (!director.run().plan.full) return;
    factBeat(director, "moonwalkCaption", "moonwalkFact", 4.6, [&d = director, crew] {
        d.sound(audio::SoundEffect::chime);
        // The panel and the chime still come; the walk and the second line are left out.
        if (crew.astronaut == nullptr || d.stage().reduceMotion) return;
        const double s = d.run().speed, step = 0.2 * d.size();
        // A bounce takes 1.4, so two of them fill the 2.8 of the drift to the left and end at the
        // height they began.
        const Action bounce = Action::sequence({Action::moveBy(0, step, 0.7 / s), Action::moveBy(0, -step, 0.7 / s)});
        crew.astronaut->sprite->run(Action::group({Action::moveBy(-0.5 * d.size(), 0, 2.8 / s), Action::repeat(bounce, 2)}));
        d.timeline().at(2.4, [&d, crew] { d.sayAny(crew.astronaut, "moonSays"); });
    });
}

void layHome(ShowDirector& director, const Crew& crew, const Props& props) {
    factBeat(director, "homeCaption", "homeFact", 4, [&d = director, crew, props] {
        d.place(props.pool, d.point(0.4, 0), -8);
        d.remove(props.rocket);
        if (crew.astronaut == nullptr) return;
        auto& sprite = *crew.astronaut->sprite;
        // Undoes layMoon's depth of 17 and scale of 0.5, which would otherwise last into the
        // welcome and the crowning.
        sprite.setZPosition(0);
        sprite.setScale(1);
        sprite.setPosition(d.point(0.4, 3));
        const auto chute = parachute(d.size());
        d.hold(crew.astronaut, chute, 1.1, true);
        const QPointF floor = d.point(0.4, 0);
        // Goes straight to the floor and drops the parachute at once, since no landing action will
        // run to do it.
        if (d.stage().reduceMotion) {
            sprite.setPosition(floor);
            d.remove(chute);
            return;
        }
        // Straight down: x stays as it is, and the fall of 3 at speed 1 ends within the beat's
        // minimum of 4.
        sprite.run(Action::sequence({Action::moveTo(sprite.position().x(), floor.y(), 3 / d.run().speed),
                                     Action::perform([&d, alive = d.lifetime(), chute](scene::Node&) {
                                         // This runs from the sprite's action rather than from the
                                         // timeline, so the token from lifetime() is tested before
                                         // d is touched.
                                         if (!alive) return;
                                         d.sound(audio::SoundEffect::splash);
                                         puff(d, d.point(0.4, 0.1), "#BFE6FA");
                                         d.remove(chute);
                                     })}));
    });
    director.timeline().beat(3.4, [&d = director, crew] {
        std::vector<PetActor*> team;
        if (crew.astronaut != nullptr) team.push_back(crew.astronaut);
        team.insert(team.end(), crew.contestants.begin(), crew.contestants.end());
        for (PetActor* member : team) d.hold(member, games::medal(d.props(), d.size()), 0.55, false);
        d.sayAny(crew.ground(), "welcomeSays");
        // The medals are already handed out, so the audience joins for the cheering alone.
        const auto watching = d.audience();
        team.insert(team.end(), watching.begin(), watching.end());
        d.cheer(team, true);
    });
}

} // namespace

// A crew builds a rocket, counts down and flies it to the moon; the astronaut plants a flag and
// splashes home by parachute, and the plan's winners are crowned.
void playLaunch(ShowDirector& director) {
    const brain::ShowPlan& plan = director.run().plan;
    const Crew crew{.astronaut = director.role("astronaut"), .commander = director.role("commander"),
                    .contestants = director.contestants()};
    director.seatAudience();
    // If no name is picked, the rocket gets the fixed one.
    const auto name = director.random().pick(plan.show.strings("rocketNames")).value_or("Kobble-1");
    const Props props{.rocket = rocket(director.props(), name, director.size()), .moon = moon(director.size()),
                      .pool = paddlingPool(director.size())};
    // Settled once, because the flight path, the body text and the extra beat must agree on it.
    const bool detour = detours(plan);

    layIntro(director, crew);
    layBuilding(director, crew);
    director.timeline().beat(1.6, [&d = director, crew, rocket = props.rocket] {
        // Stands at 0.55, where the parcels were brought and where the astronaut walks to board.
        d.place(rocket, d.point(0.55, 0), -6);
        d.sparkle(0.55, 1);
        d.cheer(crew.contestants, false);
        d.sayAny(crew.astronaut, "astronautSays");
    });
    layChecklist(director, crew);
    if (plan.full) layTraining(director, crew);
    layBoarding(director, crew, props);
    layCountdown(director, crew);
    layLiftOff(director, crew, props);
    laySpace(director, props, detour);
    layMoon(director, crew);
    layHome(director, crew, props);
    director.crown(plan.winners, plan.show.string("winnerCaption"));
    // An empty beat that keeps the stage up for a while after the crowning.
    director.timeline().beat(5, [] {});
}

} // namespace kobble::stage::stories
