#pragma once

#include "app/doors/Doors.hpp"
#include "app/settings/AppSettings.hpp"
#include "content/catalogs/helpers/HelperCatalog.hpp"
#include "core/time/Date.hpp"
#include "helpers/alerts/HelperAlert.hpp"

#include <functional>
#include <string>
#include <vector>

namespace kobble::app {

class Helpers;

// Now and then a pet suggests one helper the user has not switched on (at least 44 hours apart,
// from pet day 2, thirty at most, never the same twice), and once it teaches the command line
// (11 hours after any tip). Tips come only while the user is at the computer and nothing else
// wants their attention; their cards go straight to the stage. Main thread.
class HelperTips {
public:
    static constexpr double helperSpacing = 158'400;
    static constexpr double shellSpacing = 39'600;
    static constexpr std::size_t mostTips = 30;
    static constexpr double cardSeconds = 600;

    // It reads the household, the settings, the helper choices, the network's state and the
    // desktop's situation through the model's doors, stores what it told in the settings, switches
    // helpers on and opens their options there, and hands its cards straight to the stage. The
    // helpers it offers are those of the catalogue `centre` runs on.
    HelperTips(const Doors& doors, const Helpers& centre);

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
    // Idle for under two minutes, nothing keeping the pets quiet (the stage shown, the screen
    // unlocked), no helper card up and a pet out to bring it.
    bool userFree() const;
    // Applies and stores a change of the settings.
    void changeSettings(const std::function<void(AppSettings&)>& change);
    void switchOn(const std::string& helperId);

    const HouseholdReads& household_;
    HouseholdChanges& changes_;
    HouseholdVoice& voice_;
    const OnlineState& online_;
    const DesktopSituation& desktop_;
    WindowDoor& windows_;
    const Helpers& centre_;
};

} // namespace kobble::app
