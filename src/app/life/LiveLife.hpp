#pragma once

#include "app/doors/Doors.hpp"
#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/HouseholdVoice.hpp"
#include "app/doors/MainTimer.hpp"
#include "app/glue/UniformDraw.hpp"
#include "app/life/BreathingTogether.hpp"
#include "app/life/ComfortPet.hpp"
#include "app/life/GreatFarewells.hpp"
#include "app/life/LifeErrands.hpp"
#include "app/life/LifeGuard.hpp"
#include "app/life/LifeSurroundings.hpp"
#include "app/life/LifeWardrobe.hpp"
#include "app/life/WorkAlongside.hpp"
#include "app/services/household/HouseholdLife.hpp"
#include "brain/time/BrainClock.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/reports/StageReports.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::content {
struct ContentBundle;
}

namespace kobble::app {

// The household life glue in the program, made of its parts: the comfort pet (its menu rows, its
// daily "How's today?", the mood week, gentle days, comfort visits), breathing together, errands,
// the pet working alongside the user, clothes for the moment and the great farewell; and of its
// own, outfits picked by hand, borrowed belongings on the stage, phones and the starter reward.
// Its state lives on the main thread and is not stored, except what the settings and the mood
// answers keep.
class LiveLife final : public HouseholdLife {
public:
    static constexpr int minuteTicks = 60;
    static constexpr int errandEvery = 5; // ticks
    // The catalogue name of the starter reward: check-in pieces are unlocked by name, in English.
    static constexpr std::string_view starterReward = "Party hat";
    static constexpr double phoneSeconds = 6;
    static constexpr double likeHeartAfter = 3; // seconds

    // From the model's doors it reads and changes the household, speaks, waits, watches the desktop,
    // plays its stage parts through the stage's hooks and asks through the window door. The
    // stage's reports: a closed breathe card ends the run. `draw` picks the model's own stage
    // choices (which errand, when clothes change).
    LiveLife(const Doors& doors, std::unique_ptr<LifeSurroundings> surroundings,
             std::shared_ptr<const content::ContentBundle> content, stage::StageReports& reports,
             std::optional<UniformDraw> draw = std::nullopt);

    void secondTick(int tick, const signals::SignalSnapshot& snapshot) override;

    ComfortPet& comfort() { return comfort_; }
    BreathingTogether& breathing() { return breathing_; }
    LifeErrands& errands() { return errands_; }
    WorkAlongside& desk() { return desk_; }
    LifeWardrobe& wardrobe() { return wardrobe_; }
    GreatFarewells& farewells() { return farewells_; }
    const std::optional<core::Uuid>& breathingPet() const { return breathing_.pet(); }
    std::vector<ComfortPet::MoodDay> moodWeekDays() const { return comfort_.moodWeekDays(); }

    // --- outfits (LiveLifeOutfits.cpp) ---
    void setOutfit(const core::Uuid& pet, const std::optional<std::string>& cosmetic, std::string_view slot) override;
    void clearOutfit(const core::Uuid& pet) override;
    void setJobOutfit(const core::Uuid& pet, const content::JobOutfit& job, bool on) override;

    // --- the comfort pet and breathing together ---
    void setComfortPet(const std::optional<core::Uuid>& pet) override { comfort_.set(pet); }
    void setComfortDrama(brain::ComfortDrama drama) override { comfort_.setDrama(drama); }
    std::vector<scene::PetMenuItem> comfortMenuItems(const brain::Pet& pet) override { return comfort_.menuItems(pet); }
    void comfortVisitStarted(const core::Uuid& visitor, const core::Uuid& comfortPet) override {
        comfort_.visitStarted(visitor, comfortPet);
    }
    void pruneMoodTaps() override { comfort_.pruneMoodTaps(); }
    [[nodiscard]] std::expected<void, std::string> clearMoodTaps() override { return comfort_.clearMoodTaps(); }
    std::map<std::string, brain::TodayChip> moodWeek() const override { return comfort_.moodWeek(); }
    void askHowsToday(const brain::Pet& pet, bool fromMenu) override { comfort_.askHowsToday(pet, fromMenu); }
    void answerToday(std::string_view actionId) override { comfort_.answerToday(actionId); }
    void startGentleDay() override { comfort_.startGentleDay(); }
    void endGentleDay() override { comfort_.endGentleDay(); }
    void startBreathing(const core::Uuid& pet) override { breathing_.start(pet); }
    void keepBreathing() override { breathing_.keep(); }
    void finishBreathing(bool natural) override { breathing_.finish(natural); }

    // --- errands and working alongside ---
    std::optional<core::Uuid> startErrand(ErrandKind kind, const std::optional<core::Uuid>& preferred) override {
        return errands_.start(kind, preferred);
    }
    std::optional<std::string> unavailableReason(const brain::Pet& pet) const override {
        return errands_.unavailableReason(pet);
    }
    bool onErrand(const core::Uuid& pet) const override { return errands_.onErrand(pet); }
    void beginDesk() override { desk_.begin(); }
    std::optional<core::Uuid> deskPet() const override { return desk_.pet(); }
    void stopDesk(bool early) override { desk_.stop(early); }

    // --- the great farewell ---
    std::optional<brain::GreatFarewellBlock> farewellBlock(const core::Uuid& pet) const override {
        return farewells_.block(pet);
    }
    bool isLeaving(const core::Uuid& pet) const override { return farewells_.isLeaving(pet); }
    void sendAwayForGood(const core::Uuid& pet) override { farewells_.sendAwayForGood(pet); }
    void sayGoodbyeAgain(const core::Uuid& pet) override { farewells_.sayGoodbyeAgain(pet); }
    void letThemStay(const core::Uuid& pet) override { farewells_.letThemStay(pet); }
    std::vector<scene::PetMenuItem> farewellMenuItems(const core::Uuid& pet) override {
        return farewells_.menuItems(pet);
    }
    bool farewellWanted() const override { return farewells_.wanted(); }
    void openPostcard() override { farewells_.openPostcard(); }
    void farewellMissLine(const core::Uuid& pet) override { farewells_.missLine(pet); }

    // --- the starter checklist (LiveLifeStarter.cpp) ---
    void completeStarter(StarterTask task) override;
    void rewardStarter();

    // --- phones (LiveLifePhones.cpp) ---
    void postedOnPhone(const brain::Post& post) override;
    void phonesInTheBasket() override;
    void phonesOutOfTheBasket(core::Date since) override;

    // --- borrowed belongings (LiveLifeLoans.cpp) ---
    void syncBorrowed() override;
    void answerLoan(const core::Uuid& belonging, brain::LoanChoice choice) override;
    std::optional<std::string> loanFact(const content::Belonging& belonging) const override;

private:
    // Puts the new outfit on the pet in the engine and lets it stop dressing itself.
    void changeOutfit(const core::Uuid& pet,
                      std::function<std::vector<std::string>(const brain::Brain&, std::vector<std::string>)> edit);

    const HouseholdReads& household_;
    HouseholdChanges& changes_;
    const brain::BrainClock& clock_;
    MainTimer& timer_;
    HouseholdVoice& voice_;
    stage::StageHooks& stage_;
    LifeGuard guard_; // first: the parts' delayed jobs hold it weakly
    std::unique_ptr<LifeSurroundings> around_;
    UniformDraw draw_;
    std::shared_ptr<const content::ContentBundle> content_;
    BreathingTogether breathing_;
    ComfortPet comfort_;
    LifeErrands errands_;
    WorkAlongside desk_;
    LifeWardrobe wardrobe_;
    GreatFarewells farewells_;
    std::vector<stage::Hearing> hearings_; // last: let go first
};

} // namespace kobble::app
