#pragma once

#include "app/onboarding/OnboardingAnswers.hpp"
#include "app/permissions/PermissionNeed.hpp"
#include "app/scores/ScoreTeams.hpp"
#include "core/Kind.hpp"
#include "helpers/scores/ScoreLeague.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kobble::app {

// What the first-run flow reaches beyond the household's doors: the desktop's screens, its
// permissions and its folder chooser, the sample voices, the leagues' teams, the hand-over that
// makes the household and the window the flow runs in. The onboarding's views fill it over the
// application model. Main thread only.
class OnboardingFlowSurroundings {
public:
    virtual ~OnboardingFlowSurroundings();

    // The screens connected now.
    virtual int screens() const = 0;
    // Asks the desktop for the permission; `answer` comes later, on the main thread, with
    // whether it was granted.
    virtual void askPermission(PermissionNeed need, std::function<void(bool granted)> answer) = 0;
    // Makes the household from the answers and brings the pets out.
    virtual void complete(const OnboardingAnswers& answers) = 0;
    // Closes the onboarding's window.
    virtual void close() = 0;
    virtual bool soundsAllowedNow() const = 0;
    virtual void playSample(core::Kind kind) = 0;
    // The leagues to offer: those the scores service lists, as the model holds them (the built-in
    // ones until it has listed any).
    virtual std::vector<helpers::ScoreLeague> leagues() const = 0;
    // A league's teams as the model holds them. Only a read: a step redraws by it.
    virtual LeagueTeams leagueTeams(const std::string& league) const = 0;
    // Starts loading the league's teams unless they are held or on their way; the step says when
    // a league is shown or tried again.
    virtual void loadTeams(const std::string& league) = 0;
    // Asks the user for the screenshots folder; `chosen` gets its path once the model keeps it for
    // the screenshots source, or none when cancelled or no chooser opened.
    virtual void pickFolder(std::function<void(std::optional<std::string> path)> chosen) = 0;
};

} // namespace kobble::app
