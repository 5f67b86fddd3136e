#pragma once

#include "app/doors/Doors.hpp"
#include "app/glue/UniformDraw.hpp"
#include "brain/household/ComfortDrama.hpp"
#include "brain/household/TodayChip.hpp"
#include "brain/mind/moods/ComfortStyle.hpp"
#include "core/time/Date.hpp"
#include "core/Uuid.hpp"
#include "helpers/alerts/HelperAlert.hpp"
#include "scene/views/menus/PetMenuItem.hpp"

#include <cstdint>
#include <expected>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::brain {
struct Pet;
}
namespace kobble::content {
struct ContentBundle;
}
namespace kobble::signals {
struct SignalSnapshot;
}

namespace kobble::app {

class BreathingTogether;
class LifeGuard;
class LifeSurroundings;

// The comfort pet: its menu rows, its daily "How's today?" once the user and the pet have been
// free a while, the week of answers kept in the household's database, gentle days, and the visits
// of simmering pets that come to it for comfort. Main thread only.
class ComfortPet {
public:
    static constexpr int checkInAfter = 90;      // consecutive seconds the user and the comfort pet are free
    static constexpr double idleLimit = 300;     // seconds
    static constexpr double gentleHelpDelay = 3; // seconds after a rough answer
    static constexpr int keepMoodDays = 30;
    static constexpr int weekDays = 7;
    static constexpr double visitDistance = 300; // points, when the stage cannot tell
    static constexpr double slowestWalk = 20;    // points a second
    static constexpr double visitShortest = 3;   // seconds
    static constexpr double visitLongest = 14;

    // The last seven calendar days, oldest first, with the day's answer if any.
    struct MoodDay {
        std::string key;
        core::Date date;
        std::optional<brain::TodayChip> chip;
        bool operator==(const MoodDay&) const = default;
    };

    // All outlive this.
    ComfortPet(const Doors& doors, LifeSurroundings& around, std::shared_ptr<const content::ContentBundle> content,
               BreathingTogether& breathing, const UniformDraw& draw, const LifeGuard& guard);

    void set(const std::optional<core::Uuid>& pet);
    void setDrama(brain::ComfortDrama drama);
    std::vector<scene::PetMenuItem> menuItems(const brain::Pet& pet);
    // Once a second: prunes old answers on a new day, and asks "How's today?" when it is time.
    void tick(const signals::SignalSnapshot& snapshot);
    // A simmering pet set off to the comfort pet: once it should have arrived, still in its mood,
    // the brain hears it was comforted.
    void visitStarted(const core::Uuid& visitor, const core::Uuid& comfortPet);
    double visitWait(const brain::Pet& visitor, const core::Uuid& comfortPet) const;
    void pruneMoodTaps();
    [[nodiscard]] std::expected<void, std::string> clearMoodTaps();
    void loadMoodWeek();
    const std::map<std::string, brain::TodayChip>& moodWeek() const { return moodWeek_; }
    std::vector<MoodDay> moodWeekDays() const;
    int readySeconds() const { return readySeconds_; }

    // "How's today?" and gentle days.
    void askHowsToday(const brain::Pet& pet, bool fromMenu);
    void answerToday(std::string_view actionId);
    void startGentleDay();
    void endGentleDay();
    void offerGentleHelp(const brain::Pet& pet, brain::ComfortStyle style);

    // The cards, as they are handed to the stage.
    helpers::HelperAlert checkInCard(const brain::Pet& pet) const;
    helpers::HelperAlert gentleHelpCard(const brain::Pet& pet, brain::ComfortStyle style) const;

private:
    const brain::Pet* petOut() const;
    std::string dayKey(core::Date date) const;
    helpers::HelperAlert comfortCard(const brain::Pet& pet, std::string dedupeKey, helpers::CardContent shown) const;
    void refreshContext();

    const HouseholdReads& household_;
    HouseholdChanges& changes_;
    const brain::BrainClock& clock_;
    MainTimer& timer_;
    HouseholdVoice& voice_;
    const DesktopSituation& desktop_;
    stage::StageHooks& stage_;
    LifeSurroundings& around_;
    std::shared_ptr<const content::ContentBundle> content_;
    BreathingTogether& breathing_;
    const UniformDraw& draw_;
    const LifeGuard& guard_;
    int readySeconds_ = 0;
    std::optional<std::int64_t> prunedDay_;
    std::map<std::string, brain::TodayChip> moodWeek_;
};

} // namespace kobble::app
