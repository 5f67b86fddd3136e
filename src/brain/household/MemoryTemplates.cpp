#include "brain/household/MemoryTemplates.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace kobble::brain::templates {
namespace {

// Old wording, then the one that replaced it.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> replaced{{
    {"Paid {crumbs} crumbs for {topic}. Fine.", taxPaid},
    {"Collected {crumbs} crumbs from {a}.", taxCollected},
    {"My tip was wrong, and I paid {crumbs} crumbs. Great.", taxTipPaid},
}};

} // namespace

std::string_view current(std::string_view stored) {
    const auto found = std::ranges::find(replaced, stored, &std::pair<std::string_view, std::string_view>::first);
    return found == replaced.end() ? stored : found->second;
}

} // namespace kobble::brain::templates
