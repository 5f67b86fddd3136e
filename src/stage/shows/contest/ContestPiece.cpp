/*
 * Lays out a contest's opening and ending around one of two formats. Contest::of records who is on
 * stage, and the timeline's callbacks share that read-only record. It holds ids instead of actors,
 * so a callback looks a pet up again when it runs and can get null for one that has left. The band
 * variant goes to its own piece before any of this, and toss is a separate helper for throwing a
 * prop.
 */
#include "stage/shows/contest/ContestPiece.hpp"

#include "content/text/Localization.hpp"
#include "scene/graph/Action.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/shows/ShowDirector.hpp"
#include "stage/shows/band/BandPiece.hpp"
#include "stage/shows/props/ShowProps.hpp"

#include <algorithm>

namespace kobble::stage {

using scene::Action;

namespace contests {
std::string_view Contest::itemKey(std::string_view variant) {
    if (variant == "cook") return "dishes";
    if (variant == "bake") return "cakes";
    if (variant == "sing") return "songs";
    if (variant == "pizza") return "pizzas";
    return "items";
}

Contest Contest::of(ShowDirector& director) {
    const brain::ShowPlan& plan = director.run().plan;
    Contest contest{.director = director, .variant = plan.show.variant.value_or(""), .judge = std::nullopt};
    if (const PetActor* judge = director.role("judge")) contest.judge = judge->pet.id;
    // cast, places and items grow together, so one position indexes all three. If the plan lists
    // A, B and C and B is absent, cast is A, C and places is 0, 2, and C still gets the item
    // picked for place 2.
    for (std::size_t place = 0; place < plan.contestants.size(); ++place) {
        if (director.actor(plan.contestants[place]) == nullptr) continue;
        contest.cast.push_back(plan.contestants[place]);
        contest.places.push_back(static_cast<int>(place));
        contest.items.push_back(director.picked(itemKey(contest.variant), static_cast<int>(place)).value_or(""));
    }
    return contest;
}

std::optional<int> Contest::planned(std::size_t position) const {
    const auto& scores = director.run().plan.scores;
    // at() throws for a position outside the cast. A contestant without a score in the plan gives
    // nullopt, and the callers choose the default.
    const auto found = scores.find(cast.at(position));
    return found == scores.end() ? std::nullopt : std::optional{found->second};
}

PetActor* Contest::contestant(std::size_t position) const { return director.actor(cast.at(position)); }

PetActor* Contest::speaker() const {
    if (PetActor* on = director.actor(judge)) return on;
    const auto watching = director.audience();
    return watching.empty() ? nullptr : watching.front();
}

std::string Contest::name(std::size_t position) const {
    const PetActor* on = contestant(position);
    return on != nullptr ? on->pet.name : std::string();
}

std::string_view Contest::verdict(int score) { return score < 6 ? "roastSays" : score < 8 ? "okSays" : "praiseSays"; }

} // namespace contests

void contest(ShowDirector& d) {
    const auto& show = d.run().plan.show;
    if (show.variant == "band") return band(d);
    const auto contest = std::make_shared<const contests::Contest>(contests::Contest::of(d));
    // Leaves before anything is laid out. The side-by-side format relies on this, since it draws a
    // speaker from 0 to n - 1.
    if (contest->cast.empty()) return;
    d.seatAudience();
    d.timeline().beat(2.4, [&d, contest] {
        d.panel(d.run().plan.show.string("intro").transform([](const std::string& intro) { return content::L(intro); }),
                std::nullopt);
        PetActor* judge = d.actor(contest->judge);
        if (judge == nullptr) return;
        d.enter(judge, contests::judgeSpot, 1);
        d.place(ShowProps::table(0.9 * d.size(), d.size(), "#C98B4E", "#FFFFFF"), d.point(contests::judgeSpot, 0), -3);
        d.sayAny(judge, "judgeSays");
    });
    if (std::ranges::find(contests::sideBySideVariants, contest->variant) != std::end(contests::sideBySideVariants)) {
        contests::sideBySide(contest);
    } else {
        contests::performances(contest);
    }
    d.crown(d.run().plan.winners, show.string("winnerCaption").transform([](const std::string& c) { return content::L(c); }));
    d.timeline().beat(5.0, [] {});
}

void toss(ShowDirector& d, const std::shared_ptr<scene::Node>& prop, double from, double to, double up) {
    const QPointF a = d.point(from, up + 0.3), b = d.point(to, up);
    d.place(prop, a, 6);
    const double s = d.timeline().speed();
    if (d.stage().reduceMotion) {
        prop->run(Action::sequence({Action::fadeOut(0.25 / s), Action::removeFromParent()}));
        return;
    }
    // The control point of a quadratic curve, which the prop approaches but doesn't reach. For
    // `up` 0.62 the throw starts at 0.92 pet heights and ends at 0.62; the control lies at 1.72,
    // so half-way the prop is at 1.245.
    const QPointF control((a.x() + b.x()) / 2, std::max(a.y(), b.y()) + 0.8 * d.size());
    const double seconds = 0.6 / s;
    prop->run(Action::sequence({Action::custom(seconds,
                                               [a, b, control, seconds](scene::Node& node, double elapsed) {
                                                   // The clamp keeps a late last frame from carrying
                                                   // the prop past b.
                                                   const double t = std::clamp(elapsed / seconds, 0.0, 1.0);
                                                   node.setPosition((1 - t) * (1 - t) * a + 2 * (1 - t) * t * control +
                                                                    t * t * b);
                                               }),
                                Action::fadeOut(0.1 / s), Action::removeFromParent()}));
}

} // namespace kobble::stage
