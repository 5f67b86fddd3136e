#pragma once

#include "helpers/rules/HelperRule.hpp"

namespace kobble::helpers {

// The rule catalogue: one fresh instance of every rule, keyed by its id. The application makes it
// once at start-up and hands it to the helper centre.
struct HelperRules {
    static RuleMap all();
    // One instance of each rule kept for what rules say without evaluating (the settings'
    // preview); none when no rule answers to the id.
    static const HelperRule* declared(std::string_view id);
};

} // namespace kobble::helpers
