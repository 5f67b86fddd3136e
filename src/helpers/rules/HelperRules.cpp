#include "helpers/rules/HelperRules.hpp"

#include <functional>

namespace kobble::helpers {

namespace {

using MakeRule = std::function<std::unique_ptr<HelperRule>()>;

// Each rule adds its maker here, in the order of the helper catalogue, when it is written
// (`[] { return std::make_unique<BatteryRule>(); }`); no rule is written yet.
const std::vector<MakeRule>& ruleMakers() {
    static const std::vector<MakeRule> makers{};
    return makers;
}

} // namespace

RuleMap HelperRules::all() {
    RuleMap rules;
    for (const MakeRule& make : ruleMakers()) {
        std::unique_ptr<HelperRule> rule = make();
        const std::string id(rule->id());
        rules.emplace(id, std::move(rule));
    }
    return rules;
}

} // namespace kobble::helpers
