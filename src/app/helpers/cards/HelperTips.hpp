#pragma once

#include "app/settings/AppSettings.hpp"
#include "content/catalogs/helpers/HelperCatalog.hpp"
#include "core/time/Date.hpp"
#include "helpers/alerts/HelperAlert.hpp"
#include "helpers/prefs/HelperPreferences.hpp"

#include <functional>
#include <string>
#include <vector>

namespace kobble::app {

class AppModel;

// Now and then a pet suggests one helper the user has not switched on (at least 44 hours apart,
// from pet day 2, thirty at most, never the same twice), and once it teaches the command line
// (11 hours after any tip). Tips come only while the user is at the computer and nothing else
// wants their attention; their cards go straight to the stage. Main thread.
class HelperTips {
public:
    struct Port {
        std::function<const AppSettings&()> settings;
        // Applies and stores a change of the settings.
        std::function<void(const std::function<void(AppSettings&)>&)> change;
        std::function<const content::HelperCatalog&()> catalog;
        std::function<helpers::HelperPreferences()> preferences;
        std::function<bool()> online;
        std::function<int()> householdDay;
        // The user is at the computer and free for a card (the presence test).
        std::function<bool()> userFree;
        std::function<void(const helpers::HelperAlert&)> deliver;
        std::function<void(const std::string& helperId)> switchOn;
        std::function<void(const std::string& helperId)> showOptions;
    };
    static Port portOf(AppModel& model);

    static constexpr double helperSpacing = 158'400;
    static constexpr double shellSpacing = 39'600;
    static constexpr std::size_t mostTips = 30;
    static constexpr double cardSeconds = 600;

    explicit HelperTips(Port port) : port_(std::move(port)) {}

    // The minute's step: shows at most one tip.
    void tick(core::Date now);
    bool shellTipDue(core::Date now) const;
    const content::HelperDefinition* nextTip(core::Date now) const;
    std::vector<const content::HelperDefinition*> candidates() const;
    bool isTipWorthy(const content::HelperDefinition& helper) const;
    static bool needsSetup(const content::HelperDefinition& helper);
    // A tip's "Turn it on": the helper goes on and a pet confirms it; with `setup` its options open.
    void startFromTip(const std::string& helperId, bool setup, core::Date now);

    static helpers::HelperAlert tipCard(const content::HelperDefinition& helper, bool setup, core::Date now);
    static helpers::HelperAlert shellCard(core::Date now);
    static helpers::HelperAlert switchedOnCard(const content::HelperDefinition& helper, core::Date now);

private:
    bool introduced() const;

    Port port_;
};

} // namespace kobble::app
