#pragma once

#include "app/doors/Doors.hpp"
#include "app/glue/UniformDraw.hpp"
#include "app/glue/cast/StageCast.hpp"
#include "app/glue/StageFeatureSurroundings.hpp"
#include "app/settings/AppSettings.hpp"
#include "audio/pets/PetVoice.hpp"
#include "brain/household/ChaosLevel.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "brain/pets/Pet.hpp"
#include "brain/time/BrainClock.hpp"
#include "core/Uuid.hpp"
#include "core/time/Date.hpp"
#include "helpers/alerts/HelperAlert.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/reports/StageReports.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::app {

// Pets at home that drop in on the desktop for a few minutes, greet, perhaps bring trouble, and
// at the end may ask to stay. Decided once a minute; nothing starts while the user is away, busy
// or has hidden the pets. A drop-in never changes the pet's status: it stands on the stage only
// while the cast holds its record. Main thread only.
class DropIns {
public:
    static constexpr double idleLimit = 300;      // seconds
    static constexpr double shortest = 180;       // seconds a drop-in lasts, at least
    static constexpr double longest = 360;        // and at most
    static constexpr double greetDelay = 3.0;
    static constexpr double troubleDelay = 4.0;
    static constexpr double goodbyeDelay = 2.0;
    static constexpr double askSeconds = 120;     // how long a question waits for its answer
    static constexpr double noSeconds = 3;        // from "not today" to the goodbye
    static constexpr double askChance = 0.25;
    static constexpr double troubleAskChance = 0.12;
    static constexpr std::size_t askBelowOut = 10;
    // The ids of the question card's two buttons.
    static constexpr std::string_view stayYes = "stayYes";
    static constexpr std::string_view stayNo = "stayNo";

    // Reads the settings, the household, the clock and the desktop's situation (a locked screen, a
    // call, full screen, focus, quiet hours or a gentle day hold drop-ins back) from the model's
    // doors, and hands the question's card, its line and the pet's voice to the stage through
    // `around`.
    DropIns(const Doors& doors, StageFeatureSurroundings& around, stage::StageController& stage,
            stage::StageHooks& hooks, stage::StageClock& clock, StageCast& cast, UniformDraw draw);

    // --- the minute job and the visit (DropIns.cpp) ---
    void presenceTick();
    // `trouble` none: rolled from the pet's traits and the household's chaos.
    void startDropIn(const brain::Pet& pet, std::optional<bool> trouble = std::nullopt);
    double troubleChance(const brain::Pet& pet) const;
    // `ask` none: rolled.
    void endDropIn(const core::Uuid& pet, std::optional<bool> ask = std::nullopt);
    // A pet that came to cause trouble is still here; wild visitors keep away meanwhile.
    bool troubleOn() const;
    // Mean minutes between drop-ins for a rate and chaos; none when the rate is off.
    static std::optional<double> meanMinutes(AppSettings::DropInRate rate, brain::ChaosLevel chaos);
    // The chance per minute once the spacing has passed.
    static double minuteChance(double meanMinutes);

    // --- asking to stay (DropInsStay.cpp) ---
    void askToStay(const brain::Pet& pet);
    void answerStay(const core::Uuid& pet, bool yes);
    // A button of the question's card, which names its pet; any other button is left alone.
    void stayCardAction(const helpers::HelperAlert& alert, const helpers::CardAction& action);
    // The question's card, as the stage is handed it.
    static helpers::HelperAlert stayAlert(const brain::Pet& pet, core::Date now);

    core::Date lastDropIn() const { return lastDropIn_; }

private:
    const brain::Household& household() const;
    core::Date now() const { return doors_.clock.now(); }
    bool mayStart() const;
    // The user is at the desktop, not idle past the limit, and nothing asks the pets to keep quiet.
    bool userFree() const;
    void leave(const core::Uuid& pet, StageCast::DropIn record);
    void later(double seconds, std::function<void(DropIns&)> body);
    void forceTrouble(const core::Uuid& visitor, const core::Uuid& target);

    Doors doors_;
    StageFeatureSurroundings& around_;
    stage::StageController& stage_;
    stage::StageHooks& hooks_;
    stage::StageClock& clock_;
    StageCast& cast_;
    UniformDraw draw_;
    core::Date lastDropIn_;
    std::map<core::Uuid, std::string> stayAsked_; // the pet day on which each pet last asked
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::vector<stage::Hearing> hearings_; // last: let go first
};

} // namespace kobble::app
