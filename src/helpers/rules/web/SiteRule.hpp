#pragma once

#include "core/time/Date.hpp"
#include "helpers/rules/HelperRule.hpp"

#include <optional>
#include <set>

namespace kobble::signals::event {
struct SiteChecked;
struct SiteCertificate;
} // namespace kobble::signals::event

namespace kobble::helpers {

// Says when a checked site has failed two checks in a row, when it answers again, and, when
// certificate warnings are on, each time its certificate comes a step closer to running out
// (14, 7, 3 and 1 days, and run out).
class SiteRule final : public HelperRule {
public:
    std::string_view id() const override { return "site"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::site}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

    // The label when there is one; else the host (with ":" and the port for a tcp target), or the
    // whole address when it has no host.
    static std::string name(std::string_view url, const std::optional<std::string>& label);
    static HelperAlert certificateAlert(std::string_view url, const std::optional<std::string>& label,
                                        core::Date expires, int level, const HelperContext& context);

private:
    struct Failing {
        int count = 0;
        core::Date since;
    };

    std::optional<HelperAlert> checked(const signals::event::SiteChecked& check, const HelperContext& context);
    std::optional<HelperAlert> certificate(const signals::event::SiteCertificate& certificate,
                                           const HelperContext& context);

    std::map<std::string, Failing, std::less<>> failures_;
    std::set<std::string, std::less<>> down_;
    std::map<std::string, int, std::less<>> certificateWarned_; // the level last told
};

} // namespace kobble::helpers
