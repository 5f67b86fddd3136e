#pragma once

#include "app/network/NetworkMode.hpp"
#include "app/onboarding/OnboardingAnswers.hpp"
#include "app/onboarding/OnboardingStep.hpp"
#include "app/permissions/PermissionNeed.hpp"
#include "app/settings/AppSettings.hpp"
#include "app/settings/HomeLayout.hpp"
#include "brain/household/ChaosLevel.hpp"
#include "brain/household/ComfortDrama.hpp"
#include "core/Kind.hpp"
#include "helpers/prefs/HelperPreferences.hpp"
#include "helpers/scores/FollowedTeams.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::app {

class DesktopSituation;
struct Doors;
class HouseholdChanges;
class HouseholdReads;
class OnboardingFlowSurroundings;

// A permission the chosen helpers need, as the onboarding asks for it. `title` is also the need
// name helpers declare; title and reason are English, the keys of their translations.
struct OnboardingPermission {
    std::string_view id;
    PermissionNeed need;
    std::string_view title;
    std::string_view symbol;
    std::string_view why;
    bool operator==(const OnboardingPermission&) const = default;
};

// The first-run flow: its answers, which steps show, Back and Continue, the suggestions made on
// the way and the hand-over at the end. Answers stay here until the finish, except the settings
// the steps write at once, the connection answers written on leaving that step, and the helpers
// switched by the permissions step. Main thread only.
class OnboardingFlow {
public:
    static constexpr std::size_t mostPicks = 10;
    static constexpr std::size_t leastPicks = 3;
    // User-perceived characters: as many as a new household keeps of a name.
    static constexpr std::int64_t nameLimit = 15;
    static constexpr std::string_view everyDisplay = "*";
    static constexpr std::size_t mostTeams = 10;

    // Every answer, as the steps read and write it.
    struct State {
        OnboardingStep step = OnboardingStep::welcome;
        brain::ChaosLevel chaos = brain::ChaosLevel::normal;
        bool chaosTouched = false;
        bool smoothnessTouched = false;
        bool activityTouched = false;
        int heardPet = 0;
        std::optional<std::string> homeDisplay;
        std::map<std::string, std::string> petHomes;
        NetworkMode mode = NetworkMode::online;
        std::optional<bool> usageAnswer;
        std::set<std::string> groups;
        std::vector<std::string> picks;
        std::map<std::string, std::string> names;
        std::optional<std::string> comfortPick;
        bool comfortHelpers = false;
        brain::ComfortDrama comfortDrama = brain::ComfortDrama::light;
        std::size_t permissionIndex = 0;
        bool openAtLogin = false;
        bool requestingPermission = false;
        std::set<std::string> followServices;
        std::vector<helpers::FollowedTeam> followTeams; // in pick order
        HomeLayout layout = HomeLayout::tabs;
        bool operator==(const State&) const = default;
    };

    // The permissions in the order they are asked.
    static const std::vector<OnboardingPermission>& permissionTable();

    // The flow reads and writes the household's settings and helper choices through `doors`, and
    // reaches the rest through `around`; both outlive it.
    OnboardingFlow(const Doors& doors, OnboardingFlowSurroundings& around);

    const State& state() const { return state_; }
    OnboardingStep step() const { return state_.step; }

    // --- the flow ---
    std::vector<OnboardingStep> visibleSteps() const;
    // 1-based, among the visible steps; 1 when the step is not among them.
    int position() const;
    bool canContinue() const;
    bool canGoBack() const { return !state_.requestingPermission; }
    // Continue: on the permissions step it first skips the permission shown.
    void next();
    void back();
    void advance();
    void finish();
    void applySuggestions();
    void applyFollows();

    // --- adopt and names ---
    // The fewest picks Continue needs: three, or every starting pet when there are fewer.
    std::size_t picksNeeded() const;
    void togglePick(const std::string& id);
    bool picked(const std::string& id) const;
    // The name typed for the pet, else its catalogue name, else its id.
    std::string shownName(const std::string& id) const;
    void setName(const std::string& id, std::string_view typed);
    void useDefaultName(const std::string& id) { state_.names.erase(id); }
    // A typed name that differs from the catalogue's: "Use the default" shows.
    bool renamed(const std::string& id) const;

    // --- comfort ---
    // Shown again: a comfort pick no longer among the picks is dropped.
    void comfortShown();
    // A tile: chooses the pet, or clears the choice when it was chosen; none: "No comfort pet".
    void chooseComfort(const std::optional<std::string>& id);
    // The comfort pet as the step shows it: chosen, picked and in the catalogue.
    std::optional<std::string> comfortPet() const;
    void setComfortHelpers(bool on) { state_.comfortHelpers = on; }
    void setComfortDrama(brain::ComfortDrama drama) { state_.comfortDrama = drama; }
    void setComfortMorningAsk(bool on);
    // What the pet would say when patted, in its comfort style; none without such a line.
    std::optional<std::string> comfortExample(const std::string& id) const;
    // "When you pat Barnaby. Same jobs, said its own way: deadpan."
    std::string comfortStyleSentence(const std::string& id) const;

    // --- connection, uses, home, follow ---
    void setMode(NetworkMode mode) { state_.mode = mode; }
    void setUsageAnswer(bool yes) { state_.usageAnswer = yes; }
    void toggleGroup(const std::string& id);
    void setLayout(HomeLayout layout) { state_.layout = layout; }
    void toggleService(const std::string& id);
    // Picks or unpicks a team (the same `id` is the same team, whatever the league); false when
    // the pick was refused because as many teams as may be followed are picked.
    bool pickTeam(const helpers::FollowedTeam& team);
    bool followsTeam(const std::string& id) const;

    // --- feel ---
    void chooseChaos(brain::ChaosLevel level);
    void chooseActivity(brain::ActivityLevel level);
    void chooseMotion(stage::MotionQuality quality);
    void setTalkingSounds(bool on);
    // Plays the next picked pet's voice, when sounds may play now.
    void hearIt();
    std::vector<core::Kind> pickedKinds() const;

    // --- tricks ---
    void setFetchDownloads(bool on);
    void setSitUp(bool on);
    void setWorksAlongside(bool on);
    // The chosen folder's name is what the settings keep; a cancelled choice changes nothing.
    void pickScreenshotsFolder();

    // --- displays ---
    void setHomeDisplay(std::optional<std::string> display) { state_.homeDisplay = std::move(display); }
    // None: the pet follows everyone's home.
    void setPetHome(const std::string& id, std::optional<std::string> display);

    // --- permissions and login ---
    std::vector<OnboardingPermission> neededPermissions() const;
    // Switches the helpers the chosen groups turn on that need the permission.
    void setPermissionHelpers(std::string_view id, bool on);
    // Asks for the permission; its helpers go on once the answer comes, and only when granted.
    void allow(std::string_view id);
    void setOpenAtLogin(bool on) { state_.openAtLogin = on; }

    // The computer runs on a battery: a lighter motion is suggested.
    bool onBattery() const;

    // The answers `finish` hands over, as they stand.
    OnboardingAnswers answers() const;

private:
    void write(const std::function<void(AppSettings&)>& edit);
    // The default helper preferences under the chosen groups.
    helpers::HelperPreferences chosenDefaults() const;
    bool severalScreens() const;

    const HouseholdReads& household_;
    HouseholdChanges& changes_;
    const DesktopSituation& desktop_;
    OnboardingFlowSurroundings& around_;
    State state_;
    // Answers that come back after the flow is gone find nothing to change.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

} // namespace kobble::app
