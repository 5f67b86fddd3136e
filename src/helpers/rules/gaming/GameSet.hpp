#pragma once

#include <set>
#include <string>

namespace kobble::helpers {

struct HelperContext;

// The desktop entry ids of the applications the "games" option names.
std::set<std::string> gameSet(const HelperContext& context);

} // namespace kobble::helpers
