#pragma once

#include "core/Kind.hpp"
#include "friends/records/HouseholdSummary.hpp"

#include <QVariantMap>

#include <functional>
#include <string>
#include <string_view>

namespace kobble::ui::social {

// The fur colour ("#RRGGBB") a coat of a kind is drawn in.
using FurOf = std::function<std::string(std::string_view coat, core::Kind kind)>;
// The one colour every coat is drawn in where no species catalog is at hand.
std::string plainFur(std::string_view coat, core::Kind kind);

// What the peek at a friend household shows (qml/social/PeekView.qml): {pets: [{name, portrait}],
// line}. The first six pets, sitting in their shared coat and mood (outfits are not drawn), a
// kind or mood this household does not know drawn as a cat, neutral; `line` the household's
// mood in the user's language and its count of beefs.
QVariantMap householdPeek(const friends::HouseholdSummary& summary, const FurOf& furOf);
// "Household: calm · 1 beef": the household's mood and, when there are any, its beefs.
std::string householdLine(const friends::HouseholdSummary& summary);

} // namespace kobble::ui::social
