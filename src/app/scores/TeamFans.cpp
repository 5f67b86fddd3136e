/*
 * Decides which pets cheer for which followed team and which side a pet takes in a match. The pets
 * able to cheer are worked out from the household at each call, and the teams' stored lists of pet
 * ids are measured against them. Changes are made on a copy of the teams and reach the settings
 * only through store().
 */
#include "app/scores/ScoresModel.hpp"

#include "brain/household/Household.hpp"
#include "helpers/scores/ScoresFollows.hpp"

#include <algorithm>

namespace kobble::app {

namespace {

constexpr std::size_t mostCheerers = 3;

bool contains(const std::vector<std::string>& list, const std::string& key) {
    return std::ranges::find(list, key) != list.end();
}

// The pointer leads into `teams`, so it holds only while that vector lives unchanged.
const helpers::FollowedTeam* teamWithID(const std::vector<helpers::FollowedTeam>& teams,
                                        const std::optional<std::string>& id) {
    if (!id) return nullptr;
    const auto found = std::ranges::find(teams, *id, &helpers::FollowedTeam::id);
    return found == teams.end() ? nullptr : &*found;
}

} // namespace

std::vector<brain::Pet> ScoresModel::cheeringZida() const {
    std::vector<brain::Pet> cheering;
    for (const brain::Pet& pet : household().zida)
        if (!pet.isStray && (pet.status.is<brain::PetStatus::Home>() || pet.status.is<brain::PetStatus::Out>() ||
                             pet.status.is<brain::PetStatus::Vacation>()))
            cheering.push_back(pet);
    return cheering;
}

// Works in two passes. The first must finish for all teams before the second, which reads every
// team's list and must not count ids of pets that no longer cheer as taken.
std::vector<helpers::FollowedTeam> ScoresModel::withCheerers(std::vector<helpers::FollowedTeam> teams) const {
    const std::vector<brain::Pet> cheering = cheeringZida();
    std::vector<std::string> known;
    for (const brain::Pet& pet : cheering) known.push_back(pet.id.text());
    for (helpers::FollowedTeam& team : teams) {
        // The stored order decides who stays: from A, gone, B, C, D the team keeps A, B and C.
        std::vector<std::string> kept;
        for (const std::string& id : team.zida.value_or(std::vector<std::string>{}))
            if (kept.size() < mostCheerers && contains(known, id)) kept.push_back(id);
        team.zida = std::move(kept);
    }
    // Teams left without a cheerer get one each, a pet with no team first. With pets A, B and
    // teams [A], [], [], the second team gets B and the third, with nobody free, gets A again.
    for (helpers::FollowedTeam& team : teams) {
        if (!team.zida->empty() || known.empty()) continue;
        // Gathered anew for each team, so a pet given out a moment ago counts as taken.
        std::vector<std::string> taken;
        for (const helpers::FollowedTeam& other : teams) taken.insert(taken.end(), other.zida->begin(), other.zida->end());
        const auto free = std::ranges::find_if(known, [&taken](const std::string& id) { return !contains(taken, id); });
        team.zida = std::vector<std::string>{free == known.end() ? known.front() : *free};
    }
    return teams;
}

void ScoresModel::ensureCheerers() {
    const std::vector<helpers::FollowedTeam> teams = allFollowedTeams();
    // With no pet able to cheer, withCheerers would empty every list, so the stored ones are left
    // alone.
    if (teams.empty() || cheeringZida().empty()) return;
    const std::vector<helpers::FollowedTeam> updated = withCheerers(teams);
    // Storing only a real difference keeps repeated calls from writing the same setting again.
    if (updated != teams) store(helpers::ScoresFollows(setting()).withTeams(updated));
}

// True only when a changed list was handed to store(); an unknown team, a full list and the last
// cheerer all give false.
bool ScoresModel::toggleCheerer(const brain::Pet& pet, const std::string& teamID) {
    std::vector<helpers::FollowedTeam> teams = allFollowedTeams();
    const auto team = std::ranges::find(teams, teamID, &helpers::FollowedTeam::id);
    if (team == teams.end()) return false;
    std::vector<std::string> known;
    for (const brain::Pet& cheering : cheeringZida()) known.push_back(cheering.id.text());
    std::vector<std::string> current;
    // Ids of pets that can't cheer now are dropped first, so they count neither towards the three
    // nor as a remaining cheerer.
    for (const std::string& id : team->zida.value_or(std::vector<std::string>{}))
        if (contains(known, id)) current.push_back(id);
    const std::string key = pet.id.text();
    if (const auto found = std::ranges::find(current, key); found != current.end()) {
        if (current.size() < 2) return false; // the last cheerer stays
        current.erase(found);
    } else {
        if (current.size() >= mostCheerers) return false;
        current.push_back(key);
    }
    team->zida = std::move(current);
    const auto changed = helpers::ScoresFollows(setting()).withTeams(teams);
    if (!changed) return false;
    store(changed);
    return true;
}

// The teams' lists come before the pet's own side. If your team has cheerer A alone, a pet B with
// no side of its own gets none; if that list were empty, B would get yours.
ScoresModel::Side ScoresModel::fanSide(const brain::Pet& pet, const std::optional<std::string>& yours,
                                       const std::optional<std::string>& theirs) const {
    const std::vector<helpers::FollowedTeam> teams = followedTeamsNow();
    const std::string key = pet.id.text();
    const helpers::FollowedTeam* team = teamWithID(teams, yours);
    if (team && team->zida && !team->zida->empty()) {
        if (contains(*team->zida, key)) return Side::yours;
        // A rival that isn't followed has no list here, so the pet's own side decides.
        if (const auto* rival = teamWithID(teams, theirs); rival && rival->zida && contains(*rival->zida, key))
            return Side::rival;
        // A team with cheerers of its own has no other fans.
        return pet.sportsSide == "rival" ? Side::rival : Side::none;
    }
    if (pet.sportsSide == "rival") return Side::rival;
    if (pet.sportsSide == "none") return Side::none;
    // A pet without a stored side lands here too.
    return Side::yours;
}

} // namespace kobble::app
