#pragma once

#include "core/time/Date.hpp"
#include "helpers/rules/HelperRule.hpp"
#include "signals/payload/AgentUpdate.hpp"

#include <map>
#include <optional>
#include <string>

namespace kobble::helpers {

// Tells when a coding agent waits for an answer, finished its turn or hit a problem. It keeps the
// start of each agent's turn, by agent and terminal, to say how long the turn took and to let short
// turns pass quietly; a start is forgotten after two hours.
class AgentRule final : public HelperRule {
public:
    static constexpr double forgetAfterSeconds = 7200;

    std::string_view id() const override { return "agent"; }
    signals::SignalKinds sources() const override {
        return {signals::SignalKind::urlScheme, signals::SignalKind::intents};
    }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

    const std::map<std::string, core::Date>& started() const { return started_; }

private:
    std::optional<HelperAlert> take(const HelperContext& context, const signals::AgentUpdate& update);

    std::map<std::string, core::Date> started_;
};

} // namespace kobble::helpers
