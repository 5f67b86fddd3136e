// The scores service's answer to a league's teams, read as the onboarding and the sports app take
// it: a hostile answer may be refused, never accepted beyond the bounds; what reads is followed
// and stored as the scores helper keeps its teams, and reads back equal.

#include "FuzzCheck.hpp"
#include "app/scores/ScoreTeamsAnswer.hpp"
#include "helpers/scores/FollowedTeams.hpp"
#include "helpers/scores/TeamPalette.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using kobble::app::ScoreTeamsAnswer;
    const auto teams = ScoreTeamsAnswer::read(kobble::fuzz::textOf(data, size), "PL");
    if (!teams) return 0;
    kobble::fuzz::require(teams->size() <= ScoreTeamsAnswer::maxTeams, "the teams are bounded");
    for (const auto& team : *teams) {
        kobble::fuzz::require(!team.id.empty() && team.league == "PL", "a team has an id and the league asked for");
        (void)kobble::helpers::TeamPalette::kit(team.name, team.colors);
    }
    using kobble::helpers::FollowedTeam;
    kobble::fuzz::require(FollowedTeam::decode(FollowedTeam::encode(*teams)) == *teams, "the teams read back as followed");
    return 0;
}
