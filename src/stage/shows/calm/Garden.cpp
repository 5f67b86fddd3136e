/*
 * Plays a piece in which the pets take turns watering three pots, nap partway through and wake to
 * a sunrise. playLittleGarden builds the cast and props once, then queues beats on the director's
 * timeline; each beat holds its own copy of Garden, and the copies share the same can and pot
 * nodes. How many days the garden has lasted sets the plants' growth and the captions.
 */
#include "stage/shows/calm/CalmPieces.hpp"

#include "content/text/Localization.hpp"
#include "scene/graph/Action.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/shows/ShowDirector.hpp"
#include "stage/shows/calm/CalmCast.hpp"
#include "stage/shows/calm/CalmProps.hpp"
#include "stage/shows/calm/NewsProps.hpp"
#include "stage/shows/calm/PieceText.hpp"

#include "render/paint/HexColour.hpp"

#include <algorithm>
#include <array>
#include <string>

namespace kobble::stage::calm {
namespace {

using scene::Action;

// Copied into the queued callbacks. The director is held by reference, so it must outlive the
// timeline's callbacks, and the shared pointers keep the can and pots alive until then.
struct Garden {
    ShowDirector& director;
    CalmCast cast;
    int growth;
    std::shared_ptr<scene::Node> can;
    std::array<std::shared_ptr<scene::Node>, 3> pots;

    // Places the pots at 0.35, 0.5 and 0.65 of the stage's width.
    static double potAt(std::size_t k) { return 0.35 + 0.15 * static_cast<double>(k); }
};

void opening(const Garden& g, std::int64_t days) {
    ShowDirector& d = g.director;
    const brain::ShowPlan& plan = d.run().plan;
    // The day count is of days already past, hence the + 1: 2 reads as day 3. With no growth yet
    // the planting caption is shown instead.
    d.panel(showText(plan, "intro"), g.growth > 0 ? std::optional{content::L("Day {n} of the little garden",
                                                                               {{"n", content::LN(days + 1)}})}
                                                  : showText(plan, "plantCaption"));
    for (std::size_t k = 0; k < g.pots.size(); ++k) d.place(g.pots[k], d.point(Garden::potAt(k), 0), 4);
    gather(d, g.cast, 0.12, 0.88);
    d.sayAny(d.role("leader"), "leaderSays");
}

void drops(ShowDirector& d, double x) {
    const auto scene = d.stage().scene(d.run().surface.display);
    if (!scene) return;
    const QPointF p = d.point(x, 0.7);
    const double s = d.size(), speed = d.timeline().speed();
    // The drops fall in columns 5 points left of, on and right of x, each starting 0.08 after the
    // last. Times are divided by the speed because actions run in real seconds. Each drop removes
    // itself, or the effects layer would fill up round by round.
    for (int j = 0; j < 6; ++j) {
        auto drop = scene::ShapeNode::circle(2.5, {.fill = render::hexColour("#5B8DEF")});
        drop->setPosition({p.x() + (j % 3 - 1) * 5.0, p.y() + 0.4 * s});
        scene->effects().addChild(drop);
        drop->run(Action::sequence(
            {Action::wait(0.08 * j / speed), Action::moveBy(0, -0.4 * s, 0.4 / speed), Action::removeFromParent()}));
    }
}

void water(const Garden& g, std::size_t round, const std::optional<core::Uuid>& waterer) {
    ShowDirector& d = g.director;
    const std::size_t k = round % 3;
    PetActor* pet = waterer ? d.stage().actor(*waterer) : nullptr;
    d.walk(pet, Garden::potAt(k) - 0.07, 2.6);
    // The waterer is looked up again by id, since it may have left the stage during the walk. The
    // pot is watered either way.
    d.timeline().at(1.6, [g, round, k, waterer] {
        ShowDirector& d = g.director;
        PetActor* pet = waterer ? d.stage().actor(*waterer) : nullptr;
        if (pet != nullptr) d.hold(pet, g.can, 0.5, false);
        drops(d, Garden::potAt(k));
        const double s = d.timeline().speed();
        g.pots[k]->run(Action::sequence({Action::scaleTo(1.06, 0.3 / s), Action::scaleTo(1, 0.3 / s)}));
        if (round % 2 == 1) d.sayAny(pet, "gardenSays");
    });
    // The one can is shared by all rounds, so it leaves this pet's paw at 4, before the next
    // round's beat begins at 6.
    d.timeline().at(4, [can = g.can] { can->removeFromParent(); });
}

void quietTime(const Garden& g) {
    ShowDirector& d = g.director;
    d.panel(showText(d.run().plan, "intro"), showText(d.run().plan, "quietCaption"));
    // The pets fall asleep one after another, 0.6 apart, and are all sat up again at 6.6, inside
    // the beat of 8.
    for (std::size_t c = 0; c < g.cast.size(); ++c)
        d.timeline().at(0.6 * static_cast<double>(c), [&d, id = g.cast[c]] {
            if (PetActor* pet = d.stage().actor(id)) pet->setPose(core::Pose::sleep, d.clock().now());
        });
    d.timeline().at(6.6, [g] { sitAll(g.director, g.cast); });
}

void sunrise(const Garden& g) {
    ShowDirector& d = g.director;
    d.place(sun(d.size()), d.point(0.88, 2.6), 18, ShowDirector::Layer::effects);
    d.panel(showText(d.run().plan, "endCaption"), showText(d.run().plan, g.growth < 3 ? "growCaption" : "bloomCaption"));
    happyFinish(d, g.cast);
}

} // namespace

void playLittleGarden(ShowDirector& director) {
    const brain::ShowPlan& plan = director.run().plan;
    const int days = plan.facts.gardenDays;
    const double s = director.size();
    // Growth stops at 3, so a garden of 10 days looks like one of 3, and a negative count is
    // treated as 0.
    const int growth = std::clamp(days, 0, 3);
    const Garden g{director, everyoneCalm(director), growth, wateringCan(s), {pot(growth, 0, s), pot(growth, 1, s), pot(growth, 2, s)}};
    ShowTimeline& timeline = director.timeline();
    timeline.beat(3, [g, days] { opening(g, days); });
    // The nap is queued just before watering number 5 or 3, counted from 0, so it falls near the
    // middle. A full show adds up to 3 + 8 + 11 * 6 + 4 = 81, a short one to 51.
    const std::size_t rounds = plan.full ? 11 : 6, quiet = plan.full ? 5 : 3;
    for (std::size_t e = 0; e < rounds; ++e) {
        if (e == quiet) timeline.beat(8, [g] { quietTime(g); });
        // Pets take turns in cast order. An empty cast gives no waterer, which also avoids a
        // remainder by zero.
        const auto waterer = g.cast.empty() ? std::nullopt : std::optional{g.cast[e % g.cast.size()]};
        timeline.beat(6, [g, e, waterer] { water(g, e, waterer); });
    }
    timeline.beat(4, [g] { sunrise(g); });
}

} // namespace kobble::stage::calm
