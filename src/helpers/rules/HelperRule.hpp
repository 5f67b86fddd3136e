#pragma once

#include "signals/SignalKinds.hpp"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::helpers {

struct HelperAlert;
struct HelperContext;

// What every helper's rule is: the helper id it answers to (its catalogue entry's id and the key
// of the user's setting), the signal kinds it reads, and one evaluation. A rule keeps whatever it
// needs between evaluations in its own members, in memory only; only the helper centre calls it,
// one pass at a time.
class HelperRule {
public:
    virtual ~HelperRule() = default;

    virtual std::string_view id() const = 0;
    virtual signals::SignalKinds sources() const = 0;
    // Looks at the context, updates the rule's own state and returns the alerts to deliver.
    virtual std::vector<HelperAlert> evaluate(const HelperContext& context) = 0;
};

// One instance per helper id.
using RuleMap = std::map<std::string, std::unique_ptr<HelperRule>, std::less<>>;

} // namespace kobble::helpers
