/*
 * Plays two shows led by one pet, a stretching break and a breathing exercise. Both lay out their
 * beats in advance, capture the same small Class by value and end in the same closing. A stretch
 * beat schedules its countdown and its end when it starts; the breathing show alternates two beats
 * that scale the balloon and the sprites together. Animation times are divided by the timeline's
 * speed so that they keep pace with the beats.
 */
#include "stage/shows/calm/CalmPieces.hpp"

#include "content/text/Localization.hpp"
#include "scene/graph/Action.hpp"
#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/shows/ShowDirector.hpp"
#include "stage/shows/calm/CalmCast.hpp"
#include "stage/shows/calm/CalmProps.hpp"
#include "stage/shows/calm/PieceText.hpp"

#include <algorithm>
#include <string>

namespace kobble::stage::calm {
namespace {

using scene::Action;

struct Class {
    ShowDirector& director;
    // Empty when no pet has the role. Holding the id instead of a pointer means that each beat
    // looks the leader up again.
    std::optional<core::Uuid> leaderId;
    CalmCast cast;

    PetActor* leader() const { return director.actor(leaderId); }
};

Class classOf(ShowDirector& director) {
    const PetActor* leader = director.role("leader");
    return {director, leader ? std::optional{leader->pet.id} : std::nullopt, everyoneCalm(director)};
}

void closing(const Class& c) {
    ShowDirector& d = c.director;
    d.panel(showText(d.run().plan, "endCaption"), std::nullopt);
    d.sayAny(c.leader(), "endSays");
    happyFinish(d, c.cast);
}

// The sprite's height to `scale` over real seconds at the show's speed, unless motion is reduced.
void breatheTo(ShowDirector& d, PetActor& actor, double scale, double seconds) {
    // The sprite's present horizontal scale is passed back as the target, so only the height
    // changes.
    if (!d.stage().reduceMotion)
        actor.sprite->run(Action::scaleTo(actor.sprite->xScale(), scale, seconds / d.timeline().speed()));
}

void stretchMove(const Class& c, std::size_t index) {
    ShowDirector& d = c.director;
    const double s = d.timeline().speed();
    for (PetActor* actor : onStage(d, c.cast)) {
        // The movement goes by the index, not by the stretch's text: the fifth stretch (index 4)
        // starts again with the stretching pose.
        switch (index % 4) {
        case 0:
            actor->setPose(core::Pose::stretch, d.clock().now());
            // Up 2, hold 3 and down 2 make 7, so the sprite is back at its own height before the
            // pets sit at 8. With reduced motion the pose alone shows the stretch.
            if (!d.stage().reduceMotion)
                actor->sprite->run(Action::sequence({Action::scaleTo(actor->sprite->xScale(), 1.15, 2 / s), Action::wait(3 / s),
                                                     Action::scaleTo(actor->sprite->xScale(), 1, 2 / s)}));
            break;
        case 1: d.lean(actor, true); break;
        case 2: d.wiggle(actor, 6, 0.1); break;
        default: d.lean(actor, false); break;
        }
    }
}

void stretch(const Class& c, std::size_t index, std::size_t total, const std::string& text) {
    ShowDirector& d = c.director;
    d.panel(content::L("Stretch {n} of {total}", {{"n", content::LN(index + 1)}, {"total", content::LN(total)}}),
            content::L(text));
    stretchMove(c, index);
    // The countdown changes the caption alone: the stretch stays written below it.
    for (int n = 3; n >= 1; --n)
        d.timeline().at(2.0 * (4 - n), [&d, n] {
            // For n = 3, 2 and 1 this runs at 2, 4 and 6; n is captured by value because the loop
            // is long over by then.
            d.run().model->setCaption(content::L("Hold\u2026 {n}", {{"n", content::LN(n)}}));
        });
    // This follows the last count at 6 and still fits into the short show's beat of 9.
    d.timeline().at(8, [c] { sitAll(c.director, c.cast); });
}

} // namespace

void playStretchBreak(ShowDirector& director) {
    const Class c = classOf(director);
    const bool full = director.run().plan.full;
    const std::vector<std::string> stretches = director.run().plan.show.strings("stretches");
    // The panel shows this capped number: six stretches in a short show read "of 4".
    const std::size_t total = std::min(stretches.size(), std::size_t{full ? 8u : 4u});
    ShowTimeline& timeline = director.timeline();
    timeline.beat(3, [c] {
        c.director.panel(showText(c.director.run().plan, "intro"), std::nullopt);
        gather(c.director, c.cast, 0.2, 0.8);
        c.director.sayAny(c.leader(), "leaderSays");
    });
    for (std::size_t i = 0; i < total; ++i)
        timeline.beat(full ? 12 : 9, [c, i, total, text = stretches[i]] { stretch(c, i, total, text); });
    timeline.beat(3, [c] { closing(c); });
}

void playBreathe(ShowDirector& director) {
    const Class c = classOf(director);
    const auto balloon = breathingBalloon(director.size());
    const brain::ShowPlan& plan = director.run().plan;
    // The captions are settled once here and copied into the beats; a plan without its own gets
    // the built-in words.
    const std::string in = showText(plan, "inCaption").value_or(content::L("Breathe in\u2026"));
    const std::string out = showText(plan, "outCaption").value_or(content::L("\u2026and out"));
    ShowTimeline& timeline = director.timeline();
    timeline.beat(3.4, [c, balloon] {
        ShowDirector& d = c.director;
        d.panel(showText(d.run().plan, "intro"), showText(d.run().plan, "howTo"));
        gather(d, c.cast, 0.15, 0.85);
        d.place(balloon, d.point(0.5, 1.1), 6);
        d.sayAny(c.leader(), "leaderSays");
    });
    // Callers pass the beat's own length as seconds, so balloon and pets finish moving just as the
    // next breath begins. The balloon isn't covered by the reduced motion check in breatheTo.
    const auto breath = [c, balloon](const std::string& body, double scale, double height, double seconds) {
        ShowDirector& d = c.director;
        d.run().model->setBody(body);
        balloon->run(Action::scaleTo(scale, seconds / d.timeline().speed()));
        for (PetActor* actor : onStage(d, c.cast)) breatheTo(d, *actor, height, seconds);
    };
    // A round lasts 4 + 6 = 10, which makes 60 for the short show and 120 for the full one.
    for (int round = 0; round < (plan.full ? 12 : 6); ++round) {
        timeline.beat(4, [breath, in] { breath(in, 1.8, 1.06, 4); });
        // Breathing out brings balloon and sprites back to 1, so the next round starts from the
        // same size.
        timeline.beat(6, [breath, out] { breath(out, 1, 1, 6); });
    }
    timeline.beat(3, [c] { closing(c); });
}

} // namespace kobble::stage::calm
