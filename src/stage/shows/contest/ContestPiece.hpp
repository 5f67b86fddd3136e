#pragma once

#include "core/Uuid.hpp"

#include <QPointF>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::scene {
class Node;
}

namespace kobble::stage {

class PetActor;
class ShowDirector;

// The contest: contestants work side by side at stations ("cook", "bake", "flip", "pizza",
// "stack") or perform one at a time, a judge scores them on cards, and the plan's winners are
// crowned. It acts out what the plan settled and changes none of it.
void contest(ShowDirector& director);

// Throws the prop from strip fraction `from` to `to` along an arc, `up` pet heights above the
// floor, and takes it away where it lands.
void toss(ShowDirector& director, const std::shared_ptr<scene::Node>& prop, double from, double to, double up);

namespace contests {

inline constexpr std::string_view sideBySideVariants[] = {"cook", "bake", "flip", "pizza", "stack"};
// The judge's place on the strip.
inline constexpr double judgeSpot = 0.08;

// What both formats of a contest read, fixed when its timeline is laid out. Positions are places
// among the contestants on stage then; what the plan settled by contestant (items, the mishap's
// victim, the rounds' offsets) goes by each one's place in the plan's list, so a planned
// contestant who is not on stage shifts nothing onto the others.
struct Contest {
    ShowDirector& director;
    std::string variant;
    std::optional<core::Uuid> judge;
    std::vector<core::Uuid> cast;
    // Each contestant's place in the plan's list.
    std::vector<int> places;
    std::vector<std::string> items;

    static Contest of(ShowDirector& director);
    // The show's list the contestants' items come from.
    static std::string_view itemKey(std::string_view variant);

    std::optional<int> planned(std::size_t position) const;
    // The planned score, 6 when the plan has none.
    int score(std::size_t position) const { return planned(position).value_or(6); }
    PetActor* contestant(std::size_t position) const;
    // The judge when on stage, else the first of the audience.
    PetActor* speaker() const;
    std::string name(std::size_t position) const;
    // The judge's verdict line list for a score.
    static std::string_view verdict(int score);
};

// The stations' timeline: the work, the judge's tour, a mishap and the reveal.
void sideBySide(const std::shared_ptr<const Contest>& contest);
// The one-at-a-time timeline: a round (two in a full show) of performances and verdicts.
void performances(const std::shared_ptr<const Contest>& contest);

} // namespace contests
} // namespace kobble::stage
