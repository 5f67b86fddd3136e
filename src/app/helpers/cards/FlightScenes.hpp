#pragma once

#include "app/doors/Doors.hpp"
#include "helpers/alerts/HelperAlert.hpp"
#include "stage/banners/BannerRoute.hpp"
#include "stage/types/AirportMoment.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::stage {
class StageHooks;
}

namespace kobble::app {

class HelpersGlue;
class CardStage;

// A followed flight's take-off, landing or cruise plays on the stage before its card: the pets at
// home come out to watch, the tower speaks, and the card follows as a peek once the scene has
// played (at once, in its own style, when the stage could not play it). A dock alert that asks
// for it moves the pets to the largest display. Main thread only.
class FlightScenes {
public:
    // How long the pets stay out for the scene.
    static constexpr double watchSeconds = 13;
    static constexpr std::array<std::string_view, 6> tails{"#1D4FB8", "#C8102E", "#1F9D55",
                                                           "#7C3AED", "#E07A1F", "#0E7490"};

    // It plays its scenes on the stage's hooks, with the tower, the call-out and the waits of the
    // cards' stage, and hands the card that follows back to `cards`.
    FlightScenes(const Doors& doors, CardStage& stage, HelpersGlue& cards);

    // True when the alert's scene started; the alert then comes back by itself, marked "scene".
    bool playFlightScene(const helpers::HelperAlert& alert);
    void dockArrived(const helpers::HelperAlert& alert);

    // The scene an alert of the flight helper asks for; none for a stage that plays none.
    static std::optional<stage::AirportMoment::Kind> kindOf(const helpers::HelperAlert& alert);
    // The scene of the alert with the tower's line.
    static stage::AirportMoment momentOf(const helpers::HelperAlert& alert, stage::AirportMoment::Kind kind,
                                         std::optional<std::string> towerLine);
    static std::string_view tailOf(std::string_view number);
    // A departure told as a banner (as when its scene could not play) takes off, a landing lands,
    // in the sky's blue; other alerts fly a route of the banner's own choice.
    static std::optional<stage::BannerRoute> bannerRoute(const helpers::HelperAlert& alert);
    static constexpr std::string_view bannerAccent = "#0EA5E9";

private:
    void play(helpers::HelperAlert alert, stage::AirportMoment moment);

    const HouseholdReads& household_;
    HouseholdVoice& voice_;
    stage::StageHooks& hooks_;
    CardStage& stage_;
    HelpersGlue& cards_;
    // What waits on the clock holds this weakly: once the scenes are gone it does nothing.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

} // namespace kobble::app
