#pragma once

#include "core/time/Date.hpp"
#include "helpers/rules/HelperRule.hpp"

#include <cstdint>
#include <optional>
#include <string_view>

namespace kobble::helpers {

// Warns once per recording session (the application's launch time) when the free disk holds less
// recording time than the chosen limit. Looks at most every two minutes.
class RecordingRule final : public HelperRule {
public:
    std::string_view id() const override { return "rec"; }
    signals::SignalKinds sources() const override {
        return {signals::SignalKind::appRunning, signals::SignalKind::disk};
    }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

    // Whole minutes of recording at that quality that fit in the free bytes.
    static long long minutesLeft(std::int64_t freeBytes, std::string_view quality);

private:
    std::optional<core::Date> lastChecked_;
    std::optional<core::Date> firedSession_; // launch time of the session already warned about
};

} // namespace kobble::helpers
