/*
 * Lays a bubble show out on the timeline: the cast gathers, its members blow bubbles in turn, and
 * a giant bubble closes the piece. The callbacks hold the cast by copy, since the list itself is
 * local to the function that queues them. They look pets up again by id when they run, so a pet
 * that left costs its own bubble and not the show.
 */
#include "stage/shows/calm/CalmPieces.hpp"

#include "scene/graph/Action.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/shows/ShowDirector.hpp"
#include "stage/shows/calm/CalmCast.hpp"
#include "stage/shows/calm/CalmProps.hpp"
#include "stage/shows/calm/PieceText.hpp"

namespace kobble::stage::calm {
namespace {

using scene::Action;

// A sound word, the same in every language.
constexpr std::string_view kPop = "pop";

void pop(ShowDirector& d, double x, double up) { d.label(std::string(kPop), x, up, "#5B8DEF"); }

// Turns go round the cast: with three pets, round 4 falls to index 1. Without a blower on the
// strip there is no bubble, but the caption and the remark below still have their turn.
void blow(ShowDirector& d, const CalmCast& cast, std::size_t round) {
    PetActor* blower = cast.empty() ? nullptr : d.stage().actor(cast[round % cast.size()]);
    const auto x = blower != nullptr ? d.fraction(*blower) : std::nullopt;
    if (x) {
        d.lean(blower, true);
        const double s = d.size(), speed = d.timeline().speed();
        // The factor runs 0.5, 0.9, 1.3, 0.7, 1.1 and then repeats, so neighbouring bubbles differ
        // in size.
        auto bubble = bigBubble(s * (0.5 + 0.2 * static_cast<double>((7 * round) % 5)));
        d.place(bubble, d.point(*x + 0.04, 0.8), 20, ShowDirector::Layer::effects);
        const double drift = (static_cast<double>(round % 3) - 1) * s;
        // Wait and fade add up to the 4 of the rise, so the bubble has just vanished when it is
        // removed.
        bubble->run(Action::sequence(
            {Action::group({Action::moveBy(drift, 2.2 * s, 4 / speed),
                            Action::sequence({Action::wait(3.6 / speed), Action::fadeOut(0.4 / speed)})}),
             Action::removeFromParent()}));
        // The place is captured as a number, so the word appears where the bubble was blown even
        // if the pet has moved.
        if (round % 4 == 3) d.timeline().at(3.8, [&d, at = *x + 0.04] { pop(d, at, 2.6); });
    }
    if (round == 3) {
        d.panel(showText(d.run().plan, "intro"), showText(d.run().plan, "calmCaption"));
    } else if (round % 5 == 2) {
        if (const auto who = d.drift().pick(onStage(d, cast))) d.sayAny(*who, "bubbleSays");
    }
}

void giant(ShowDirector& d, const CalmCast& cast) {
    d.panel(showText(d.run().plan, "intro"), showText(d.run().plan, "giantCaption"));
    for (PetActor* actor : onStage(d, cast)) d.lean(actor, true);
    auto bubble = bigBubble(2.2 * d.size());
    d.place(bubble, d.point(0.5, 0.9), 20, ShowDirector::Layer::effects);
    bubble->setScale(0.2);
    const double speed = d.timeline().speed();
    bubble->run(Action::sequence({Action::scaleTo(1, 2.6 / speed), Action::moveBy(0, 1.6 * d.size(), 2.4 / speed),
                                  Action::fadeOut(0.4 / speed), Action::removeFromParent()}));
    d.timeline().at(5.2, [&d, cast] {
        pop(d, 0.5, 3);
        happyFinish(d, cast);
    });
}

} // namespace

void playBubbleGarden(ShowDirector& director) {
    const CalmCast cast = everyoneCalm(director);
    ShowTimeline& timeline = director.timeline();
    timeline.beat(3, [&director, cast] {
        director.panel(showText(director.run().plan, "intro"), std::nullopt);
        gather(director, cast, 0.2, 0.8);
        director.sayAny(director.role("leader"), "leaderSays");
    });
    for (std::size_t i = 0; i < (director.run().plan.full ? 20u : 11u); ++i)
        timeline.beat(4.4, [&director, cast, i] { blow(director, cast, i); });
    timeline.beat(6, [&director, cast] { giant(director, cast); });
}

} // namespace kobble::stage::calm
