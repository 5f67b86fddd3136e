#pragma once

#include "core/time/Date.hpp"
#include "helpers/rules/HelperRule.hpp"

#include <optional>

namespace kobble::helpers {

// Notices a long full-screen session, in any application or only the chosen games; with
// "repeat", again every stretch of the same length.
class SessionRule final : public HelperRule {
public:
    std::string_view id() const override { return "session"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::fullScreen, signals::SignalKind::frontApp}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;
    PreviewWords preview(const HelperOptions& options, const PreviewReads& reads) const override;

private:
    std::optional<core::Date> sessionStart_;
    std::optional<core::Date> lastFired_;
};

} // namespace kobble::helpers
