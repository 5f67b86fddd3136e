#pragma once

#include "brain/group/shows/ShowFacts.hpp"
#include "core/PCG32.hpp"
#include "core/Uuid.hpp"
#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kobble::brain {
struct Household;
struct ShowPlan;
}
namespace kobble::content {
struct ShowCatalog;
}
namespace kobble::helpers {
struct HelperAlert;
}

namespace kobble::app {

class AppModel;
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
    struct Port {
        std::function<const brain::Household&()> household;
        std::function<const AppSettings&()> settings;
        std::function<void(AppSettings)> store;
        std::function<const content::ShowCatalog&()> catalog;
        std::function<core::Date()> now;
        std::function<core::Calendar()> calendar;
        // The show night helper is on: switched off, no show night is scheduled or offered.
        std::function<bool()> switchedOn = [] { return true; };
        // The day's facts for the show, the learning history among them.
        std::function<brain::ShowFacts()> facts;
        // False when the stage cannot play it now.
        std::function<bool(const brain::ShowPlan&)> play;
        std::function<void(const helpers::HelperAlert&)> deliver;
        std::function<void(const core::Uuid& pet, std::string_view line)> speak;
        // The pets at home come onto the stage for `seconds`, and go back home.
        std::function<void(double seconds)> callIn = [](double) {};
        std::function<void()> endCallIn = [] {};
    };
    // The pets at home are called onto the stage for a show night this long at most; the show's
    // end sends them home sooner.
    static constexpr double callInSeconds = 1800;

    ShowNights(Port port, core::PCG32 draws) : port_(std::move(port)), draws_(draws) {}
    // On the running model: its household, settings and clock, the stage's show engine, the
    // helper cards and the pets' lines.
    static Port portOf(AppModel& model, std::function<void(const core::Uuid&, std::string_view)> speak);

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

    Port port_;
    core::PCG32 draws_;
    std::optional<Pending> pending_;
    std::optional<Next> next_;
    std::vector<int> picks_;
};

} // namespace kobble::app
