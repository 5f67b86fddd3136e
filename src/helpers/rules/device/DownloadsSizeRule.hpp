#pragma once

#include "core/time/Date.hpp"
#include "helpers/rules/HelperRule.hpp"

#include <optional>

namespace kobble::helpers {

// Suggests tidying the downloads folder once it has grown past the user's size, at most once in
// 30 days, while the user is there.
class DownloadsSizeRule final : public HelperRule {
public:
    std::string_view id() const override { return "dlsize"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::downloadsSize}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    std::optional<core::Date> told_;
};

} // namespace kobble::helpers
