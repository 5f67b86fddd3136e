#pragma once

#include "helpers/rules/FiredSet.hpp"
#include "helpers/rules/HelperRule.hpp"
#include "signals/scores/ScoreMoment.hpp"

#include <functional>
#include <optional>

namespace kobble::helpers {

// Live scores: a match-day preview on the morning a followed game kicks off, and one alert for
// each moment the scores source tells of a followed game (kick-off, goals, half time, second
// half, full time, cards). The alerts carry what the score scenes need to stage them.
class ScoresRule final : public HelperRule {
public:
    using IsYours = std::function<bool(const signals::ScoreTeam&)>;

    std::string_view id() const override { return "scores"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::scores, signals::SignalKind::clock}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

    std::vector<HelperAlert> morning(const HelperContext& context, const IsYours& isYours);
    static std::optional<HelperAlert> moment(const HelperContext& context, const signals::ScoreMoment& moment,
                                             const IsYours& isYours);

private:
    FiredSet fired_;
};

} // namespace kobble::helpers
