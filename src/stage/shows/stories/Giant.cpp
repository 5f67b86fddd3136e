/*
 * Stages the riddle contest between a small pet and a giant. The giant's sprite and the riddles
 * are prepared first; then the beats are laid in playing order: arrival, riddles, staring match, a
 * race in a full show, and the parting. The beats share the giant through a shared pointer and
 * copy the texts they need. The giant is a bare sprite and not an actor, so it has its own helpers
 * for speech and movement. Where motion is reduced, its runs and jumps become direct placements at
 * the same end points.
 */
#include "content/household/OppKind.hpp"
#include "content/text/Localization.hpp"
#include "core/text/Graphemes.hpp"
#include "render/opponents/OppArtwork.hpp"
#include "scene/effects/Effects.hpp"
#include "scene/graph/Action.hpp"
#include "scene/graph/SpriteNode.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/shows/ShowDirector.hpp"
#include "stage/shows/games/RaceProps.hpp"
#include "stage/shows/games/Staging.hpp"
#include "stage/shows/props/ShowProps.hpp"
#include "stage/shows/stories/Stories.hpp"
#include "stage/shows/stories/StoryProps.hpp"
#include "stage/shows/stories/StoryStaging.hpp"

#include <algorithm>

namespace kobble::stage::stories {

using scene::Action;

namespace {

// What the riddle slot of a pick has settled before the show starts.
struct Riddle {
    int slot = 0; // the pick's place among the plan's picks, counted from 0
    std::optional<std::string> question;
    std::string answer;
    std::string guess; // the giant's wrong answer
    std::vector<scene::ShowPanelOption> options;
};

// The question as spoken: a bubble holds this many characters, the panel the whole question.
constexpr std::int64_t kSpokenQuestion = 58;

// Turns the plan's picks into finished riddles, so that the question, the giant's guess, the
// options and the right answer agree across the beats that use them.
std::vector<Riddle> riddles(ShowDirector& d) {
    const brain::ShowPlan& plan = d.run().plan;
    const auto all = plan.show.objects("riddles");
    // A short show with three picks uses two of them; a full one uses all three and would take a
    // fourth.
    const std::size_t slots = std::min<std::size_t>(plan.picks.size(), plan.full ? 4 : 2);
    std::vector<Riddle> laid;
    for (std::size_t m = 0; m < slots; ++m) {
        const auto* riddle = games::entry(all, plan.picks[m]);
        // A pick without a riddle is passed over but keeps its number: if the first finds nothing,
        // the first one asked is titled Riddle 2.
        if (riddle == nullptr) continue;
        Riddle r{.slot = static_cast<int>(m), .question = games::objectText(*riddle, "q"),
                 .answer = games::objectText(*riddle, "answer").value_or("")};
        // The other riddles' answers serve as wrong ones. An answer equal to the right one is left
        // out, so the giant cannot guess correctly by accident.
        std::vector<std::string> wrong;
        for (const auto& other : all)
            if (const auto answer = games::objectText(other, "answer"); answer && *answer != r.answer) wrong.push_back(*answer);
        // The guess follows from the pick and not from chance: with five wrong answers, pick 2
        // gives index 3 and pick 4 wraps round to 0. The check for an empty list also keeps the
        // remainder from dividing by zero.
        r.guess = wrong.empty() ? "…" : wrong[static_cast<std::size_t>(plan.picks[m] + 1) % wrong.size()];
        // Offered once each: two riddles with the same answer must not make two buttons of one id.
        std::vector<std::string> offered{r.answer};
        // The right answer is already in, so at most three wrong ones join it; with few riddles
        // there may be fewer buttons.
        for (const std::string& answer : d.random().shuffled(wrong))
            if (offered.size() < 4 && std::ranges::find(offered, answer) == offered.end()) offered.push_back(answer);
        // Shuffled again, because the right answer was put in first. The text doubles as the
        // option's id, which is what the pick is later compared with.
        for (const std::string& option : d.random().shuffled(offered)) r.options.push_back({option, option});
        laid.push_back(std::move(r));
    }
    return laid;
}

// The T-rex drawing, mirrored to face the little one, standing on its feet.
std::shared_ptr<scene::SpriteNode> giantSprite(ShowDirector& d) {
    // At a size of 110 the factor is 1.55, which makes the sprite 272.8 by 192.2 points.
    const double k = 1.55 * d.size() / 110;
    auto giant = scene::SpriteNode::make(scene::Texture(), QSizeF(176 * k, 124 * k));
    // Anchored at the feet, so a position on the floor line stands the giant on the floor, and a
    // change of scale works from the feet.
    giant->setAnchor({0.5, render::OppArtwork::footAnchorY});
    // Without an image the sprite keeps its empty texture but still has its size and place, so the
    // beats run on unchanged.
    if (auto image = render::OppArtwork::image(content::OppKind::trex, render::OppPose::walk, 0, std::nullopt, d.size(),
                                               scaleOf(d.stage().screens(), d.run().surface.display), true))
        giant->setTexture(std::move(*image));
    return giant;
}

void says(ShowDirector& d, const scene::Node& giant, const std::optional<std::string>& text) {
    giantSays(d.props(), text, giant, effectsLayer(d), d.size(), d.run().speed);
}

// Moves to a fixed place on the floor line, worked out when the action is built. The seconds are
// at normal speed: 1.6 at speed 2 takes 0.8 s.
Action toX(ShowDirector& d, double fraction, double seconds) {
    return Action::moveTo(d.point(fraction, 0).x(), d.point(fraction, 0).y(), seconds / d.run().speed);
}

// Four beats for one riddle: the question with its buttons, the giant's wrong guess, the little
// one's answer, and the reveal.
void layRiddle(ShowDirector& director, const std::shared_ptr<scene::SpriteNode>& giant, PetActor* little,
               PetActor* host, const Riddle& riddle) {
    auto& timeline = director.timeline();
    timeline.beat(3, [&d = director, little, host, riddle] {
        d.panel(content::L("Riddle {n}", {{"n", content::LN(riddle.slot + 1)}}), riddle.question,
                riddle.options, [&d, alive = d.lifetime(), right = riddle.answer](const std::string& id) {
                    // Set afresh by every pick, so a wrong answer clears what an earlier right one
                    // had set. The director is touched only while it is alive, since the panel may
                    // hold this callback for longer.
                    if (alive) d.run().youGotIt = id == right;
                });
        if (riddle.question)
            d.say(host != nullptr ? host : little, core::firstGraphemes(*riddle.question, kSpokenQuestion));
    });
    timeline.beat(2.4, [&d = director, giant, guess = riddle.guess] {
        says(d, *giant, content::LP("{answer}!", {{"answer", guess}}));
        d.sound(audio::SoundEffect::buzz);
    });
    timeline.beat(2.6, [&d = director, little, answer = riddle.answer] {
        d.wiggle(little, 3, 0.14);
        d.say(little, content::LP("{answer}?", {{"answer", answer}}));
    });
    timeline.beat(2, [&d = director, little, answer = riddle.answer] {
        d.run().model->setRight(answer);
        // Emptying the handler together with the reveal keeps a click on the now marked answer
        // from counting.
        d.run().model->setOnPick({});
        d.sound(audio::SoundEffect::ding);
        d.hop(little, 2, 0.25);
        d.cheer(d.audience(), false);
    });
}

void layRace(ShowDirector& director, const std::shared_ptr<scene::SpriteNode>& giant, PetActor* little) {
    auto& timeline = director.timeline();
    // Made while laying, so the beat that takes the bar away holds the same node as the beat that
    // placed it.
    const auto bar = games::highJumpBar(director.size());
    timeline.beat(2.6, [&d = director, giant, little, bar] {
        d.panel(d.run().plan.show.string("raceCaption"), std::nullopt);
        d.place(bar, d.point(0.5, 0), 6);
        d.walk(little, 0.2, 2.6);
        slideToX(d, *giant, 0.3, 1);
    });
    timeline.beat(4.4, [&d = director, giant, little] {
        d.sound(audio::SoundEffect::whistle);
        d.walk(little, 0.8, 4);
        if (d.stage().reduceMotion) {
            // The place where the sequence below ends, so the next beat finds the giant at the
            // same spot either way.
            giant->setPosition(d.point(0.7, 0));
        } else {
            const double s = d.run().speed, jump = 0.3 * d.size();
            // The giant jumps on the spot at 0.45, short of the bar at 0.5, backs off to 0.42 and
            // then runs on to 0.7. The second jump step undoes the first, so it lands on the
            // floor. In all this takes 3.6 of the beat's 4.4 seconds.
            giant->run(Action::sequence({toX(d, 0.45, 0.8), Action::moveBy(0, jump, 0.3 / s), Action::moveBy(0, -jump, 0.3 / s),
                                         toX(d, 0.42, 0.6), toX(d, 0.7, 1.6)}));
        }
        // The jump lands at 0.8 + 0.3 + 0.3 = 1.4, so the cry comes as the giant is backing off.
        d.timeline().at(1.6, [&d, giant] { says(d, *giant, content::LP("hey! wait for me!")); });
        d.timeline().at(2.6, [&d, little] {
            d.hop(little, 2, 0.25);
            d.cheer(d.audience(), true);
        });
    });
    timeline.beat(1.2, [&d = director, little, bar] {
        d.remove(bar);
        d.walk(little, 0.4, 2.6);
    });
}

// Five beats: the door, the passage through it and the bump, the giant's friendly word, the ride,
// and the giant's exit.
void layEnding(ShowDirector& director, const std::shared_ptr<scene::SpriteNode>& giant, PetActor* little) {
    auto& timeline = director.timeline();
    const auto door = tinyDoor(director.size());
    timeline.beat(2.4, [&d = director, little, door] {
        d.panel(d.run().plan.show.string("doorCaption"), std::nullopt);
        d.place(door, d.point(0.35, 0), 6);
        d.walk(little, 0.31, 2.6);
    });
    timeline.beat(2.6, [&d = director, giant, little] {
        const double s = d.run().speed, size = d.size();
        if (little != nullptr) {
            // Through the door: gone on this side, back on the other.
            if (d.stage().reduceMotion) {
                little->sprite->setPosition(little->sprite->position() - QPointF(0.8 * size, 0));
            } else {
                // The move takes no time and falls between the two fades, so the jump across
                // happens while the pet is invisible.
                little->sprite->run(Action::sequence(
                    {Action::fadeOut(0.3 / s), Action::moveBy(-0.8 * size, 0, 0), Action::fadeIn(0.3 / s)}));
            }
        }
        if (d.stage().reduceMotion) {
            giant->setPosition(d.point(0.42, 0) + QPointF(0.3 * size, 0));
        } else {
            // The giant reaches 0.42 after 1 second and has lurched forward by 1.2; the tilt and
            // its return follow. The reduced branch above adds the same 0.3 of the size to land on
            // the same spot.
            giant->run(Action::sequence({toX(d, 0.42, 1), Action::moveBy(0.3 * size, 0, 0.2 / s),
                                         Action::rotateTo(0.15, 0.15 / s), Action::rotateTo(0, 0.2 / s)}));
        }
        // Timed just after the lurch ends at 1.2, so sound and word fall into the tilt.
        d.timeline().at(1.3, [&d] {
            d.sound(audio::SoundEffect::thump);
            d.label("BONK", 0.38, 2, "#241F2B");
        });
    });
    timeline.beat(3, [&d = director, giant, little] {
        auto line = d.random().pick(d.run().plan.show.strings("friendsSays"));
        says(d, *giant, line ? *line : content::LP("ha! you got me."));
        d.sound(audio::SoundEffect::horn);
        d.walk(little, 0.47, 2.6);
        d.timeline().at(1.4, [&d, little] {
            scene::Node* layer = effectsLayer(d);
            // Both are looked at when the hearts are due: the role may be unfilled, and there may
            // be no effects layer to draw on.
            if (little == nullptr || layer == nullptr) return;
            scene::Effects::hearts(little->sprite->position() + QPointF(0, 0.9 * d.size()), *layer, d.size(), d.stage().reduceMotion);
        });
    });
    timeline.beat(3, [&d = director, giant, little] {
        d.panel(d.run().plan.show.string("friendsCaption"), std::nullopt);
        // With nobody to carry there is no ride, and the giant stays where it is until the last
        // beat.
        if (little == nullptr) return;
        // The little one rides off on the giant's back.
        slideTo(d, *little->sprite, giant->position() + QPointF(0, 1.25 * d.size()), 0.5);
        // Waits out the climb of 0.5 seconds. The slide below starts from the positions at that
        // moment, so an earlier start would carry the rider off from a point halfway up.
        d.timeline().at(0.6, [&d, giant, little] {
            // Both move by the same distance in the same time, which keeps the rider on the
            // giant's back. The casts give the list one common pointer type.
            for (scene::Node* rider : {static_cast<scene::Node*>(giant.get()), static_cast<scene::Node*>(little->sprite.get())})
                slideTo(d, *rider, rider->position() - QPointF(1.5 * d.size(), 0), 2);
        });
    });
    timeline.beat(2.4, [&d = director, giant, little] {
        // Keeps its own x and takes the floor's y, so the little one slides straight down.
        if (little != nullptr) slideTo(d, *little->sprite, {little->sprite->position().x(), d.point(0, 0).y()}, 0.3);
        const double s = d.run().speed;
        if (d.stage().reduceMotion) {
            giant->setPosition(d.point(1.15, 0));
            giant->setAlpha(0);
        } else {
            // The wait of 0.5 outlasts the 0.3 of the climb down, so the giant does not leave from
            // under its rider. A fraction of 1.15 lies past the right end of the stage.
            giant->run(Action::sequence({Action::wait(0.5 / s), toX(d, 1.15, 1.6), Action::fadeOut(0.2 / s)}));
        }
    });
}

} // namespace

// A little pet out-thinks a giant with riddles, then the two leave as friends; the viewer may
// answer each riddle in the panel.
void playGiant(ShowDirector& director) {
    const brain::ShowPlan& plan = director.run().plan;
    PetActor* little = director.role("little");
    PetActor* host = director.role("host");
    director.seatAudience();
    const auto giant = giantSprite(director);
    // Laid out before the first beat, so the choices and guesses are settled by the time the giant
    // appears.
    const std::vector<Riddle> laid = riddles(director);
    auto& timeline = director.timeline();

    timeline.beat(2.6, [&d = director, giant, little, host] {
        d.panel(d.run().plan.show.string("intro"), std::nullopt);
        d.enter(host, 0.5, 1);
        d.enter(little, 0.25, 1);
        // Placed at the right end and then slid in to 0.74, facing the little one at 0.25.
        d.place(giant, d.point(1, 0), -2);
        slideToX(d, *giant, 0.74, 1.8);
        d.sound(audio::SoundEffect::roar);
        d.gasp(d.audience());
    });
    timeline.beat(2.4, [&d = director, giant, little] {
        if (auto boast = d.random().pick(d.run().plan.show.strings("giantSays"))) says(d, *giant, *boast);
        d.wiggle(little, 4, 0.14);
        d.sayAny(little, "littleSays");
    });
    for (const Riddle& riddle : laid) layRiddle(director, giant, little, host, riddle);
    timeline.beat(1.6, [&d = director, giant, little] {
        d.panel(d.run().plan.show.string("stareCaption"), std::nullopt);
        d.walk(little, 0.55, 2.6);
        slideToX(d, *giant, 0.68, 0.8);
    });
    timeline.beat(plan.full ? 5 : 3.5, [&d = director, giant] {
        for (PetActor* watcher : d.audience()) d.stage().emote(watcher->pet.id, core::Mood::sus, 3);
        // The sneeze leaves time for the reaction within the beat: 1.4 of 5 seconds in a full
        // show, 1.1 of 3.5 in a short one.
        d.timeline().at(d.run().plan.full ? 3.6 : 2.4, [&d, giant] {
            says(d, *giant, content::LP("ah… ah… CHOO!"));
            scene::Node* layer = effectsLayer(d);
            if (layer != nullptr && !d.stage().reduceMotion) scene::Effects::puff(d.point(0.62, 1.4), *layer, d.size(), "#FFFFFF");
            if (!d.stage().reduceMotion) {
                const double s = d.run().speed;
                // A squash to nine tenths of the height and back. The sprite's size was set
                // directly and not through its scale, so 1 is its normal state.
                giant->run(Action::sequence({Action::scaleTo(1, 0.9, 0.1 / s), Action::scaleTo(1, 1, 0.2 / s)}));
            }
            d.sound(audio::SoundEffect::poof);
        });
    });
    timeline.beat(1.8, [&d = director, little] {
        d.hop(little, 2, 0.25);
        d.cheer(d.audience(), true);
    });
    // The ending places the giant by fixed fractions of the stage, so it follows equally well with
    // or without the race.
    if (plan.full) layRace(director, giant, little);
    layEnding(director, giant, little);
    director.crown(plan.winners, plan.show.string("winnerCaption"));
    // An empty beat: it starts nothing and just gives the crowning time before the timeline ends.
    timeline.beat(5, [] {});
}

} // namespace kobble::stage::stories
