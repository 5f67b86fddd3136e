#pragma once

#include <string>
#include <vector>

namespace kobble::helpers {
struct FollowedTeam;
}

namespace kobble::ui {

// What the sports app asks of the program beyond the household's sport and the windows' household
// door: turning live scores on, storing the followed teams and the windows it opens.
class SportsSurroundings {
public:
    virtual ~SportsSurroundings();

    // Turns the scores helper on; the sources follow.
    virtual void turnOnScores() = 0;
    virtual void openPrivacy() = 0;
    virtual void openGame(const std::string& game) = 0;
    // Stores the followed teams with their cheering pets filled in; a list that is not empty
    // turns live scores on.
    virtual void saveTeams(const std::vector<helpers::FollowedTeam>& teams) = 0;
};

} // namespace kobble::ui
