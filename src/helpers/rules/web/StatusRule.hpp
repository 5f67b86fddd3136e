#pragma once

#include "core/time/Date.hpp"
#include "helpers/rules/HelperRule.hpp"
#include "signals/web/ServiceReport.hpp"

#include <optional>

namespace kobble::helpers {

// Follows each chosen online service across the status feed's updates: trouble is told once it
// shows in two updates in a row (unless it began more than twelve hours ago), and, when asked,
// recovery once two good updates follow a told trouble.
class StatusRule final : public HelperRule {
public:
    struct Watch {
        int bad = 0;  // troubled updates in a row
        int good = 0; // good updates in a row
        std::optional<std::string> incident;
        bool told = false;
        bool old = false; // too old to tell when it would have been told
        bool operator==(const Watch&) const = default;
    };

    std::string_view id() const override { return "status"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::status}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;
    bool resolves(const HelperAlert& alert, const std::vector<signals::SignalEvent>& events,
                  const signals::SignalSnapshot& snapshot) const override;

    // The incident id; else when the trouble began, in seconds since 1970; else "ongoing".
    static std::string incidentKey(const signals::ServiceReport& report);
    static HelperAlert down(const signals::ServiceReport& report, const std::string& key, const HelperContext& context);
    static HelperAlert back(const signals::ServiceReport& report, const HelperContext& context);

private:
    void watch(const signals::ServiceReport& report, bool slowdownsCount, const HelperContext& context,
               std::vector<HelperAlert>& alerts);
    void tell(const signals::ServiceReport& report, Watch& watch, const HelperContext& context,
              std::vector<HelperAlert>& alerts);

    std::map<std::string, Watch, std::less<>> watching_;
    std::optional<core::Date> lastUpdated_;
};

} // namespace kobble::helpers
