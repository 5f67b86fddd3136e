#pragma once

#include "app/doors/Doors.hpp"
#include "app/services/Service.hpp"
#include "brain/group/shows/ShowFacts.hpp"
#include "core/PCG32.hpp"
#include "core/time/Date.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kobble::content {
struct ShowCatalog;
}
namespace kobble::helpers {
struct HelperAlert;
}

namespace kobble::app {

class CastPresence;
class Helpers;
struct AppSettings;

// Show night as it happens: once a minute and after every show the next show night is worked out
// again, and when its time has come a card asks whether to watch. Watch plans the learning show for
// the cast, at the length the user chose and leaning on the questions the household got wrong,
// calls the pets at home onto the stage and puts it on; either answer marks the day as this show
// night's. Main thread only.
class ShowNights {
public:
    struct Pending {
        std::string show;
        core::Date startsAt;
        bool operator==(const Pending&) const = default;
    };
    struct Next {
        std::string show;
        core::Date around;
        bool operator==(const Next&) const = default;
    };
    // The pets at home are called onto the stage for a show night this long at most; the show's
    // end sends them home sooner.
    static constexpr double callInSeconds = 1800;

    // From the model's doors it reads the household, its content and its clock, stores what it
    // marked in the settings, plays the show on the stage's show engine, hands its card straight to
    // the stage and has a pet speak, and reads the desktop's signals for the day's facts;
    // `helpers` say whether its helper is on and give the day's headlines, and `cast` calls the
    // pets at home onto the stage and sends them back.
    ShowNights(const Doors& doors, const Service<Helpers>& helpers, CastPresence& cast, core::PCG32 draws);

    // Once a minute: the next show night again, and its card when its time has come.
    void showtimeTick();
    // Works the next show night out again now, as after a show ends; offers nothing.
    void updateNextShow();
    // "showWatch" or "showSkip" on the show night's card; a card without a show changes nothing.
    void showCardAction(const helpers::HelperAlert& alert, std::string_view action);

    const std::optional<Pending>& pendingShow() const { return pending_; }
    const std::optional<Next>& nextShow() const { return next_; }
    // The questions the show night on air planned to ask, handed over once, when it ends.
    std::vector<int> takePicks() { return std::exchange(picks_, {}); }

private:
    void offer(const Next& due);
    void watch(const std::string& show);
    void markTonight(AppSettings& settings) const;
    const content::ShowCatalog& catalog() const;
    // The day's facts its learning show leans on, the learning history and the headlines among them.
    brain::ShowFacts facts() const;

    const HouseholdReads& household_;
    HouseholdChanges& changes_;
    const brain::BrainClock& clock_;
    HouseholdVoice& voice_;
    const DesktopSituation& desktop_;
    stage::StageHooks& stage_;
    const Service<Helpers>& helpers_;
    CastPresence& cast_;
    core::PCG32 draws_;
    std::optional<Pending> pending_;
    std::optional<Next> next_;
    std::vector<int> picks_;
};

} // namespace kobble::app
