#pragma once

#include "helpers/scores/FollowedTeams.hpp"
#include "helpers/scores/ScoreLeague.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::helpers {

// One heading of the league picker with its leagues, in the order of the list they came from.
struct LeagueGroup {
    std::string id; // "popular", or a region name
    std::vector<ScoreLeague> leagues;

    bool operator==(const LeagueGroup&) const = default;

    bool isPopular() const;
    std::string title() const;
};

// The league picker's grouping and search: the popular group, the known regions in their order,
// the others as first met, then "Other". A search matches when every word of it occurs in a
// league's names, code, country or region, without regard to case or accents.
struct LeagueGrouping {
    static constexpr std::string_view popularID = "popular";
    static constexpr std::string_view otherRegion = "Other";
    static constexpr std::array<std::string_view, 12> regionOrder{
        "England",        "Spain",          "Germany", "Italy",    "France", "Rest of Europe",
        "European cups",  "National teams", "Africa",  "Americas", "Asia",   "United States"};

    // The league's region, trimmed; "Other" when it has none.
    static std::string region(const ScoreLeague& league);
    static std::optional<std::string> region(std::string_view code, const std::vector<ScoreLeague>& leagues);
    static bool matches(const ScoreLeague& league, std::string_view query);
    static std::vector<LeagueGroup> groups(const std::vector<ScoreLeague>& leagues, std::string_view query);
};

// The grouping of one league list, its leagues' search texts folded once, for a picker that
// searches the same list at every keystroke.
class LeagueSearch {
public:
    explicit LeagueSearch(std::vector<ScoreLeague> leagues);
    std::vector<LeagueGroup> groups(std::string_view query) const;

private:
    std::vector<ScoreLeague> leagues_;
    std::vector<std::string> texts_; // folded, by league
};

// Search among teams by name and three-letter code.
struct TeamFinder {
    static std::vector<FollowedTeam> matches(const std::vector<FollowedTeam>& teams, std::string_view query);
};

} // namespace kobble::helpers
