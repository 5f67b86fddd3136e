#pragma once

#include "helpers/rules/RulePreview.hpp"
#include "signals/SignalKinds.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::signals {
struct SignalEvent;
struct SignalSnapshot;
} // namespace kobble::signals

namespace kobble::helpers {

struct HelperAlert;
struct HelperContext;
struct HelperOptions;

// What every helper's rule is: the helper id it answers to (its catalogue entry's id and the key
// of the user's setting), the signal kinds it reads, and one evaluation. A rule keeps whatever it
// needs between evaluations in its own members; only the helper centre calls it, one pass at a time.
// A rule whose alerts would come again after a restart (one counting in cycles of its own) keeps
// what it needs across runs through `kept` and `recall`; the others start afresh each run.
class HelperRule {
public:
    virtual ~HelperRule() = default;

    virtual std::string_view id() const = 0;
    virtual signals::SignalKinds sources() const = 0;
    // Looks at the context, updates the rule's own state and returns the alerts to deliver.
    virtual std::vector<HelperAlert> evaluate(const HelperContext& context) = 0;

    // What the rule keeps for the next run, as a text of its own; none when it starts afresh.
    virtual std::optional<std::string> kept() const { return std::nullopt; }
    // Takes up a text `kept` wrote in an earlier run; one it cannot read leaves the rule fresh.
    virtual void recall(std::string_view /*kept*/) {}

    // Whether the cause of one of its alerts went away (the charger came back, the network is
    // up); the helper centre then withdraws it. Most causes stay until the alert is seen.
    virtual bool resolves(const HelperAlert& /*alert*/, const std::vector<signals::SignalEvent>& /*events*/,
                          const signals::SignalSnapshot& /*snapshot*/) const {
        return false;
    }
    // The live words of its helper's preview sentence; none leaves the options' values as shown.
    virtual PreviewWords preview(const HelperOptions& /*options*/, const PreviewReads& /*reads*/) const { return {}; }
};

// One instance per helper id.
using RuleMap = std::map<std::string, std::unique_ptr<HelperRule>, std::less<>>;

} // namespace kobble::helpers
