#pragma once

#include "core/Uuid.hpp"
#include "helpers/rules/HelperRule.hpp"

namespace kobble::helpers {

// Warns once when the battery falls to the user's level and, when asked, once more at 5 %, in
// each discharge cycle: the time on battery without charging. The cycle's id in the keys makes
// the next cycle's warnings new to the helper centre. The cycle outlives a restart of the program,
// so a warning told or put off is not told again; a battery found fuller than it was left was
// charged meanwhile, and starts a new cycle.
class BatteryRule final : public HelperRule {
public:
    std::string_view id() const override { return "batt"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::power}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;
    PreviewWords preview(const HelperOptions& options, const PreviewReads& reads) const override;
    bool resolves(const HelperAlert& alert, const std::vector<signals::SignalEvent>& events,
                  const signals::SignalSnapshot& snapshot) const override;
    std::optional<std::string> kept() const override;
    void recall(std::string_view kept) override;

private:
    void newCycle();

    bool firedFirst_ = false;
    bool firedLast_ = false;
    core::Uuid cycle_ = core::Uuid::random();
    std::optional<int> level_;         // the last level seen on battery
    std::optional<int> recalledLevel_; // the level an earlier run left, until the first reading
};

} // namespace kobble::helpers
