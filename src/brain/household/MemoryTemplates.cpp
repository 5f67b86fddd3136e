#include "brain/household/MemoryTemplates.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace kobble::brain::templates {
namespace {

// Old wording, then the one that replaced it. The story's lines of the last visitor named it and then
// its kind, which is the same animal: "the fox the Fox".
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> replaced{{
    {"Paid {crumbs} crumbs for {topic}. Fine.", taxPaid},
    {"Collected {crumbs} crumbs from {a}.", taxCollected},
    {"My tip was wrong, and I paid {crumbs} crumbs. Great.", taxTipPaid},
    {"{a} spotted {opp} the {oppKind} again and kept watch {place}.",
     "{a} spotted {opp} again and kept watch {place}."},
    {"{a} told {b} the story of {opp} the {oppKind} again. It gets bigger each time.",
     "{a} told {b} the story of {opp} again. It gets bigger each time."},
}};

} // namespace

std::string_view current(std::string_view stored) {
    const auto found = std::ranges::find(replaced, stored, &std::pair<std::string_view, std::string_view>::first);
    return found == replaced.end() ? stored : found->second;
}

} // namespace kobble::brain::templates
