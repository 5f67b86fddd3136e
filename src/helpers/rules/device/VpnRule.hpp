#pragma once

#include "helpers/rules/HelperRule.hpp"

namespace kobble::helpers {

// Says when a VPN tunnel goes down while the network stays up; the five-minute key lets the
// helper centre drop a flapping tunnel's repeats.
class VpnRule final : public HelperRule {
public:
    std::string_view id() const override { return "vpn"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::vpn, signals::SignalKind::network}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;
};

} // namespace kobble::helpers
