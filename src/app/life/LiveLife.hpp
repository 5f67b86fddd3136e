#pragma once

#include "app/doors/DesktopSituation.hpp"
#include "app/doors/Doors.hpp"
#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/HouseholdVoice.hpp"
#include "app/doors/MainTimer.hpp"
#include "app/glue/UniformDraw.hpp"
#include "app/life/LifeSurroundings.hpp"
#include "app/services/household/HouseholdLife.hpp"
#include "app/services/shell/Question.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/mind/LineRequest.hpp"
#include "brain/mind/moods/ComfortStyle.hpp"
#include "brain/time/BrainClock.hpp"
#include "helpers/alerts/HelperAlert.hpp"
#include "helpers/state/HelperState.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageStations.hpp"
#include "stage/reports/StageReports.hpp"
#include "brain/mind/reports/GreatFarewellReport.hpp"

#include <functional>
#include <set>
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

// The household life glue in the program: outfits picked by hand; the comfort pet with its menu
// rows, its daily "How's today?", the mood week, gentle days, breathing together, comfort visits;
// borrowed belongings on the stage; dressing for what the user is doing; phones; errands; the desk
// beside the user; the starter reward; miss lines and postcards after a farewell. Its state lives
// on the main thread and is not stored, except what the settings and the mood answers keep.
class LiveLife final : public HouseholdLife {
public:
    static constexpr std::string_view comfortHelper = "comfort";
    static constexpr int minuteTicks = 60;
    // The catalogue name of the starter reward: check-in pieces are unlocked by name, in English.
    static constexpr std::string_view starterReward = "Party hat";
    static constexpr int checkInAfter = 90;        // consecutive seconds the user and the comfort pet are free
    static constexpr double idleLimit = 300;       // seconds
    static constexpr double cardLife = 600;        // seconds a comfort card stays valid
    static constexpr double gentleHelpDelay = 3;   // seconds after a rough answer
    static constexpr int keepMoodDays = 30;
    static constexpr int weekDays = 7;
    static constexpr double breatheLead = 2;    // seconds from the opening line to the first breath in
    static constexpr double breatheIn = 4;      // seconds
    static constexpr double breatheOut = 6;     // seconds
    static constexpr int breathsAMinute = 6;
    static constexpr int mostBreatheMinutes = 5;
    static constexpr double firstClothesChange = 1200; // seconds after the glue is made
    static constexpr double clothesEveryLeast = 35 * 60;
    static constexpr double clothesEveryMost = 80 * 60;
    static constexpr std::size_t mostErrands = 2;
    static constexpr double errandLeavesAfter = 1.2; // seconds: the line has begun
    static constexpr double errandBackLineAfter = 2.5;
    static constexpr int errandEvery = 5; // ticks
    static constexpr double visitDistance = 300;  // points, when the stage cannot tell
    static constexpr double slowestWalk = 20;     // points a second
    static constexpr double visitShortest = 3;    // seconds
    static constexpr double visitLongest = 14;
    static constexpr int missLineOdds = 12; // one behaviour start in this many
    static constexpr double deskAwayAfter = 180;     // idle seconds
    static constexpr double deskWelcomeEvery = 600;  // seconds between welcome-back lines
    static constexpr double deskClearsAfter = 5;     // seconds the finished desk stays
    static constexpr double phoneSeconds = 6;
    static constexpr double likeHeartAfter = 3; // seconds
    static constexpr double occasionSteady = 240; // seconds an occasion holds before the pets dress for it
    // Tries, a second apart, that the stage may refuse a wanted goodbye before the pet goes without
    // its scene; seconds in which the pets keep quiet are not counted.
    static constexpr int farewellPatience = 300;

    // From the model's doors it reads and changes the household, speaks, waits, watches the desktop,
    // plays its stage parts through the stage's hooks and asks through the window door. The
    // stage's reports: a closed breathe card ends the run. `draw` picks the model's own stage
    // choices (which errand, when clothes change).
    LiveLife(const Doors& doors, std::unique_ptr<LifeSurroundings> surroundings,
             std::shared_ptr<const content::ContentBundle> content, stage::StageReports& reports,
             std::optional<UniformDraw> draw = std::nullopt);

    void secondTick(int tick, const signals::SignalSnapshot& snapshot) override;

    // --- outfits (LiveLifeOutfits.cpp) ---
    void setOutfit(const core::Uuid& pet, const std::optional<std::string>& cosmetic, std::string_view slot) override;
    void clearOutfit(const core::Uuid& pet) override;
    void setJobOutfit(const core::Uuid& pet, const content::JobOutfit& job, bool on) override;

    // --- the comfort pet (LiveLifeComfort.cpp) ---
    void setComfortPet(const std::optional<core::Uuid>& pet) override;
    void setComfortDrama(brain::ComfortDrama drama) override;
    std::vector<scene::PetMenuItem> comfortMenuItems(const brain::Pet& pet) override;
    void comfortTick(const signals::SignalSnapshot& snapshot);
    // A simmering pet set off to the comfort pet: once it should have arrived, still in its mood,
    // the brain hears it was comforted.
    void comfortVisitStarted(const core::Uuid& visitor, const core::Uuid& comfortPet) override;
    double comfortVisitWait(const brain::Pet& visitor, const core::Uuid& comfortPet) const;
    void pruneMoodTaps() override;
    [[nodiscard]] std::expected<void, std::string> clearMoodTaps() override;
    void loadMoodWeek();
    std::map<std::string, brain::TodayChip> moodWeek() const override { return moodWeek_; }
    // The last seven calendar days, oldest first, with the day's answer if any.
    struct MoodDay {
        std::string key;
        core::Date date;
        std::optional<brain::TodayChip> chip;
        bool operator==(const MoodDay&) const = default;
    };
    std::vector<MoodDay> moodWeekDays() const;
    int comfortReadySeconds() const { return readySeconds_; }

    // --- "How's today?" and gentle days (LiveLifeToday.cpp) ---
    void askHowsToday(const brain::Pet& pet, bool fromMenu) override;
    void answerToday(std::string_view actionId) override;
    void startGentleDay() override;
    void endGentleDay() override;
    void offerGentleHelp(const brain::Pet& pet, brain::ComfortStyle style);

    // --- breathing together (LiveLifeBreathing.cpp) ---
    void startBreathing(const core::Uuid& pet) override;
    void keepBreathing() override;
    void finishBreathing(bool natural) override;
    const std::optional<core::Uuid>& breathingPet() const { return breathingPet_; }
    helpers::HelperAlert breatheCard(const brain::Pet& pet) const;

    // --- clothes for the moment (LiveLifeWardrobe.cpp) ---
    void wardrobeTick();
    void occasionTick();
    std::optional<std::string> currentOccasion(const signals::SignalSnapshot& snapshot) const;
    core::Date nextClothesChange() const { return nextClothesChange_; }

    // --- errands (LiveLifeErrands.cpp) ---
    struct Errand {
        core::Uuid pet;
        ErrandKind kind = ErrandKind::note;
        core::Date left;
        core::Date until;
        bool operator==(const Errand&) const = default;
    };
    std::optional<core::Uuid> startErrand(ErrandKind kind, const std::optional<core::Uuid>& preferred) override;
    std::optional<brain::Pet> errandCarrier(const std::optional<core::Uuid>& preferred) const;
    std::optional<std::string> unavailableReason(const brain::Pet& pet) const override;
    bool onErrand(const core::Uuid& pet) const override { return errands_.contains(pet); }
    void endErrand(const core::Uuid& pet, bool sayBack);
    void errandsTick(core::Date now);
    const std::map<core::Uuid, Errand>& errands() const { return errands_; }

    // --- the desk beside the user (LiveLifeDesk.cpp) ---
    std::optional<core::Uuid> pickDeskPet() const;
    void beginDesk() override;
    std::optional<core::Uuid> deskPet() const override { return deskPet_; }
    void deskTick(const signals::SignalSnapshot& snapshot);
    void stopDesk(bool early) override;

    // --- the great farewell (LiveLifeGoodbye.cpp) ---
    std::optional<brain::GreatFarewellBlock> farewellBlock(const core::Uuid& pet) const override;
    bool isLeaving(const core::Uuid& pet) const override;
    void sendAwayForGood(const core::Uuid& pet) override;
    // The two questions before a pet goes for good; `done` hears whether the user confirmed both.
    void confirmFarewell(const brain::Pet& pet, std::function<void(bool)> done);
    void beginFarewell(const core::Uuid& pet);
    // Plays the wanted farewell once the stage can; tried every second until then, and when the
    // stage keeps refusing, or the leaver is no longer in the household, the pet goes without it.
    void retryFarewell();
    void sayGoodbyeAgain(const core::Uuid& pet) override;
    void letThemStay(const core::Uuid& pet) override;
    void farewellEnded(const brain::GreatFarewellReport& result);
    std::vector<scene::PetMenuItem> farewellMenuItems(const core::Uuid& pet) override;
    bool farewellWanted() const override { return farewellWanted_; }
    // Asked instead of the two questions when set.
    std::function<bool(const brain::Pet&)> farewellConfirmHook;
    static Question firstFarewellQuestion(const brain::Pet& pet, bool onlyPet);
    static Question secondFarewellQuestion(const brain::Pet& pet);

    // --- after a farewell (LiveLifeFarewell.cpp) ---
    // What the model keeps of the pet outside the brain goes; adoption opens when none is left.
    void petDeparted(const core::Uuid& pet);
    void openPostcard() override;
    // Now and then a pet that misses a departed housemate says so as it sets about something.
    void farewellMissLine(const core::Uuid& pet) override;
    // A due postcard is told as a desktop notification once a run, when the pets may speak; clicking
    // it opens the card.
    void announcePostcardIfDue();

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

    // The cards, as they are handed to the stage.
    helpers::HelperAlert checkInCard(const brain::Pet& pet) const;
    helpers::HelperAlert gentleHelpCard(const brain::Pet& pet, brain::ComfortStyle style) const;

private:
    // Puts the new outfit on the pet in the engine and lets it stop dressing itself.
    void changeOutfit(const core::Uuid& pet,
                      std::function<std::vector<std::string>(const brain::Brain&, std::vector<std::string>)> edit);
    const brain::Pet* comfortPet() const;
    const brain::Pet* comfortPetOut() const;
    std::string dayKey(core::Date date) const;
    helpers::HelperAlert comfortCard(const brain::Pet& pet, std::string dedupeKey, helpers::CardContent card) const;
    void changeSettings(const std::function<void(AppSettings&)>& edit);
    void refreshContext();
    // The goodbye the user asked for, without its scene.
    void leaveWithoutScene(const brain::GreatFarewell& farewell);
    // Shows the postcard and marks it shown.
    void readPostcard(const core::Uuid& postcard);
    // One breath of the run `run`, `breaths` done so far.
    void breathIn(std::uint64_t run, core::Uuid pet, int breaths);
    void breathOut(std::uint64_t run, core::Uuid pet, int breaths);
    // The job, run only while this glue lives.
    std::function<void()> guarded(std::function<void()> job) const;
    // The adoption window afresh and in front, the panel closed.
    void showAdopt();

    const HouseholdReads& household_;
    HouseholdChanges& changes_;
    const brain::BrainClock& clock_;
    MainTimer& timer_;
    HouseholdVoice& voice_;
    const DesktopSituation& desktop_;
    stage::StageHooks& stage_;
    WindowDoor& windows_;
    std::unique_ptr<LifeSurroundings> around_;
    UniformDraw draw_;
    std::shared_ptr<const content::ContentBundle> content_;
    int readySeconds_ = 0;
    std::optional<std::int64_t> prunedDay_;
    std::map<std::string, brain::TodayChip> moodWeek_;
    std::optional<core::Uuid> breathingPet_;
    int breatheMinutes_ = 1;
    std::map<core::Uuid, Errand> errands_;
    std::optional<core::Uuid> deskPet_;
    std::optional<core::Uuid> postcardAnnounced_;
    bool farewellWanted_ = false;
    int farewellRefusals_ = 0;     // of the wanted goodbye, by the stage
    bool sceneUnreported_ = false; // a scene plays that has not said how the goodbye ended
    bool deskAway_ = false;
    core::Date lastDeskLine_; // the distant past
    core::Date nextClothesChange_;
    std::optional<std::string> pendingOccasion_;
    core::Date pendingSince_; // the distant past: an occasion left from before goes at the first step
    std::uint64_t breathingRun_ = 0; // a new run, or an end, leaves the steps of the last one nothing to do
    std::shared_ptr<char> alive_ = std::make_shared<char>(); // menu rows and delayed cards hold it weakly
    std::vector<stage::Hearing> hearings_; // last: let go first
};

} // namespace kobble::app
