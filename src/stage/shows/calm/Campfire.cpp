/*
 * Plays an evening of stories: the cast takes places on both sides of a fire, one pet tells a
 * story in each beat, the others laugh at it, and at the end everyone sleeps. Tellers are chosen
 * when the show is laid out and carried as ids, then looked up when their beat runs. The fire is
 * placed in the first beat and burns on by its own action.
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

// Round the fire from the middle out, alternately left and right of it.
double seat(std::size_t k) {
    // Whole-number division puts the seats in pairs: `k` = 0, 1, 2, 3 give 0.36, 0.64, 0.27 and
    // 0.73.
    const double out = static_cast<double>(k / 2) * 0.09;
    return k % 2 == 0 ? 0.36 - out : 0.64 + out;
}

// Without a teller the whole cast listens, because no id equals an empty optional. Reduced motion
// drops the hop but keeps the spoken laugh.
void laugh(ShowDirector& d, const CalmCast& cast, const std::optional<core::Uuid>& teller) {
    std::vector<PetActor*> listeners;
    for (PetActor* actor : onStage(d, cast))
        if (actor->pet.id != teller) listeners.push_back(actor);
    if (!d.stage().reduceMotion) {
        const double up = 0.12 * d.size(), step = 0.16 / d.timeline().speed();
        // The way down undoes the way up, so the sprite ends at the height it had.
        for (PetActor* listener : listeners)
            listener->sprite->run(Action::sequence({Action::moveBy(0, up, step), Action::moveBy(0, -up, step)}));
    }
    if (const auto who = d.drift().pick(listeners)) d.sayAny(*who, "laughSays");
}

// The panel gets the whole text and the bubble a cut one. If the teller has left, only the stick
// and the bubble are missing; the panel and the laugh still come.
void story(ShowDirector& d, const CalmCast& cast, std::size_t index, const std::string& text,
           const std::optional<core::Uuid>& teller) {
    d.panel(content::L("Story {n}", {{"n", content::LN(index + 1)}}), content::L(text));
    if (PetActor* pet = teller ? d.stage().actor(*teller) : nullptr) {
        d.hold(pet, marshmallowStick(d.size()), 0.45, false);
        d.say(pet, bubbleCut(content::LP(text), kBubbleCharacters));
    }
    d.timeline().at(5, [&d, cast, teller] { laugh(d, cast, teller); });
}

} // namespace

void playCampfire(ShowDirector& director) {
    const CalmCast cast = everyoneCalm(director);
    const brain::ShowPlan& plan = director.run().plan;
    ShowTimeline& timeline = director.timeline();
    timeline.beat(3.4, [&director, cast] {
        director.panel(showText(director.run().plan, "intro"), std::nullopt);
        director.place(campfire(director.size()), director.point(0.5, 0), 4);
        for (std::size_t k = 0; k < cast.size(); ++k)
            director.enter(director.stage().actor(cast[k]), seat(k), seat(k) < 0.5 ? 1 : -1);
    });
    const std::vector<std::string> stories = plan.show.strings("stories");
    // A full show tells at most eight stories and a short one four; a plan with fewer simply gives
    // fewer beats.
    for (std::size_t i = 0; i < std::min(stories.size(), std::size_t{plan.full ? 8u : 4u}); ++i) {
        // The empty test must come first, as the remainder would divide by zero. With three pets,
        // the fourth story returns to the first.
        const auto teller = cast.empty() ? std::nullopt : std::optional{cast[i % cast.size()]};
        timeline.beat(9, [&director, cast, i, text = stories[i], teller] { story(director, cast, i, text, teller); });
    }
    timeline.beat(3, [&director, cast] {
        director.panel(showText(director.run().plan, "endCaption"), std::nullopt);
        for (PetActor* actor : onStage(director, cast)) actor->setPose(core::Pose::sleep, director.clock().now());
    });
}

} // namespace kobble::stage::calm
