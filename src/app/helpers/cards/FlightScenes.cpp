/*
 * Plays a flight alert as an airport scene and holds its card back until the scene has had its
 * time. playFlightScene reads the kind of scene from the alert's params, calls the pets out, gets
 * the tower's line and hands over to play, which delivers the card at once or schedules it. The
 * waits run on the stage's clock, so their jobs keep a weak copy of alive_ and do nothing once it
 * has expired. dockArrived uses the same kind of wait to move the stage to another display.
 */
#include "app/helpers/cards/FlightScenes.hpp"

#include "app/doors/HouseholdReads.hpp"
#include "app/doors/HouseholdVoice.hpp"
#include "app/helpers/cards/CardStage.hpp"
#include "app/helpers/cards/HelpersGlue.hpp"
#include "app/settings/AppSettings.hpp"
#include "content/text/Localization.hpp"
#include "stage/airport/FlightAircraft.hpp"
#include "stage/hooks/StageAirport.hpp"
#include "stage/hooks/StageControls.hpp"
#include "stage/hooks/StageHooks.hpp"

#include <charconv>
#include <cmath>

namespace kobble::app {
namespace {

using Kind = stage::AirportMoment::Kind;

// These waits are in seconds and add up: a departure or landing starts after 1.2 and its card
// follows 10 later, 11.2 after the alert, while a cruise starts at once and its card comes after
// 6.
constexpr double kBeforeGroundScene = 1.2;
constexpr double kGroundSceneToCard = 10;
constexpr double kCruiseToCard = 6;
constexpr double kDockSettles = 1.5;

std::optional<std::string> param(const helpers::HelperAlert& alert, const std::string& key) {
    const auto found = alert.params.find(key);
    if (found == alert.params.end()) return std::nullopt;
    return found->second;
}

std::string paramOr(const helpers::HelperAlert& alert, const std::string& key) { return param(alert, key).value_or(""); }

std::optional<double> decimal(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The whole text must be a finite number: "42.5" passes, while "42%", "" and "inf" give
    // nothing.
    if (error != std::errc() || end != text->data() + text->size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The bare flight number first, else the number as shown.
std::string numberOf(const helpers::HelperAlert& alert) {
    if (auto bare = param(alert, "flightNumber")) return *bare;
    return paramOr(alert, "number");
}

// The mark makes kindOf return nothing, so a card that comes back to playFlightScene gets false
// there and its scene does not start over.
helpers::HelperAlert sceneDone(helpers::HelperAlert alert) {
    alert.params["scene"] = "done";
    return alert;
}

// What the flight is doing, whether or not its scene has played.
std::optional<Kind> kindOfStage(const helpers::HelperAlert& alert) {
    if (alert.helper != "flight") return std::nullopt;
    const std::string stage = paramOr(alert, "stage");
    if (stage == "departed") return Kind::departure;
    if (stage == "landed") return Kind::arrival;
    if (stage == "enroute") return Kind::cruise;
    return std::nullopt;
}

} // namespace

FlightScenes::FlightScenes(const Doors& doors, CardStage& stage, HelpersGlue& cards)
    : household_(doors.household), voice_(doors.voice), hooks_(doors.stage), stage_(stage), cards_(cards) {}

std::optional<Kind> FlightScenes::kindOf(const helpers::HelperAlert& alert) {
    // The presence of the param is enough, whatever its value.
    if (alert.params.contains("scene")) return std::nullopt;
    return kindOfStage(alert);
}

// Reads the stage directly rather than through kindOf, so a card whose scene is done still gets
// its banner. A cruise has none.
std::optional<stage::BannerRoute> FlightScenes::bannerRoute(const helpers::HelperAlert& alert) {
    const auto kind = kindOfStage(alert);
    if (kind == Kind::departure) return stage::BannerRoute::takeoff;
    if (kind == Kind::arrival) return stage::BannerRoute::landing;
    return std::nullopt;
}

std::string_view FlightScenes::tailOf(std::string_view number) {
    // The same number gives the same tail throughout a run of the program, but std::hash does not
    // promise the same value in another run, so the result should not be stored.
    return tails[std::hash<std::string_view>{}(number) % tails.size()];
}

stage::AirportMoment FlightScenes::momentOf(const helpers::HelperAlert& alert, Kind kind,
                                            std::optional<std::string> towerLine) {
    const std::string number = numberOf(alert);
    // The title prefers the number as shown, while the tail is picked from the bare one, so a
    // change in how the number is displayed does not change the tail.
    stage::AirportMoment moment{.kind = kind,
                                .aircraft = stage::aircraftOfFlight(param(alert, "aircraft")),
                                .title = param(alert, "number").value_or(number),
                                .fromCode = paramOr(alert, "fromCode"),
                                .toCode = paramOr(alert, "toCode"),
                                .towerLine = std::move(towerLine),
                                .tail = std::string(tailOf(number))};
    if (kind == Kind::arrival) {
        const std::string who = paramOr(alert, "who");
        moment.welcome = who.empty() ? content::L("Welcome back!") : content::L("Welcome, {who}!", {{"who", who}});
    }
    // The param counts in hundredths: "42" becomes a progress of 0.42. Text that is not a number
    // leaves progress at its default.
    if (const auto percent = decimal(param(alert, "percent"))) moment.progress = *percent / 100;
    if (const auto left = param(alert, "left")) moment.left = content::L("{left} to go", {{"left", *left}});
    return moment;
}

// True means that the card is taken care of here: it follows the scene, or comes without one if
// the airport refuses. On false nothing has been done and the caller still has the alert to
// deliver.
bool FlightScenes::playFlightScene(const helpers::HelperAlert& alert) {
    const auto kind = kindOf(alert);
    if (!kind) return false;
    const brain::LineRequest request{.key = *kind == Kind::departure ? "atc.cleared" : "atc.landed",
                                     .params = {{"number", numberOf(alert)}, {"to", paramOr(alert, "to")}}};
    stage_.callEveryoneIn(watchSeconds);
    // The tower's line is fetched now, before the wait for a ground scene, and may be empty.
    stage::AirportMoment moment = momentOf(alert, *kind, stage_.towerLine(request));
    if (*kind == Kind::cruise) play(alert, std::move(moment));
    else
        stage_.later(kBeforeGroundScene, [this, alive = std::weak_ptr(alive_), alert, moment = std::move(moment)] {
            // The weak pointer is tested before the call because the stage can run this job after
            // the object behind `this` has gone.
            if (!alive.expired()) play(alert, moment);
        });
    return true;
}

void FlightScenes::play(helpers::HelperAlert alert, stage::AirportMoment moment) {
    const bool cruise = moment.kind == Kind::cruise;
    // When the airport does not play the scene, the card goes out immediately in its own delivery
    // style, without the whoosh.
    if (!hooks_.airport().playAirportScene(moment)) return cards_.deliver(sceneDone(std::move(alert)));
    // The sound flag has to be read before the alert is moved into the card below.
    if (alert.sound) voice_.alertSound(audio::SoundEffect::whoosh);
    helpers::HelperAlert card = sceneDone(std::move(alert));
    // After a scene that played, the card is delivered as a peek whatever style the alert asked
    // for.
    card.delivery = helpers::DeliveryStyle::peek;
    stage_.later(cruise ? kCruiseToCard : kGroundSceneToCard, [this, alive = std::weak_ptr(alive_), card = std::move(card)] {
        if (!alive.expired()) cards_.deliver(card);
    });
}

void FlightScenes::dockArrived(const helpers::HelperAlert& alert) {
    if (alert.helper != "dock" || paramOr(alert, "stage") != "docked" || paramOr(alert, "move") != "true") return;
    // The setting is read when the dock arrives, not again when the wait ends.
    if (household_.settings().onlyMainDisplay) return;
    // The wait gives the displays 1.5 seconds to settle before the largest is chosen.
    stage_.later(kDockSettles, [this, alive = std::weak_ptr(alive_)] {
        if (!alive.expired()) hooks_.controls().moveToLargestDisplay();
    });
}

} // namespace kobble::app
