/*
 * Groups leagues under headings and searches leagues and teams by folded words. A query is folded
 * and split once, then each word is looked for in a text folded the same way, so both sides must
 * go through foldText to meet. LeagueSearch keeps the leagues' folded texts between queries; the
 * static functions of LeagueGrouping and TeamFinder build theirs at each call.
 */
#include "helpers/scores/LeagueGrouping.hpp"

#include "content/text/Localization.hpp"
#include "core/text/Folding.hpp"
#include "helpers/options/TextCuts.hpp"

#include <algorithm>
#include <map>

namespace kobble::helpers {

namespace {

// The folded words of a search, split at white space.
std::vector<std::string> queryWords(std::string_view query) {
    std::vector<std::string> words;
    for (const std::string& line : splitLines(core::foldText(query))) {
        std::size_t at = 0;
        while (at < line.size()) {
            // Without a further blank the search gives npos, which is cut to the line's size;
            // otherwise end + 1 would wrap to 0 and the loop would never finish.
            const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
            // Blanks in a row give empty pieces, which are dropped.
            if (std::string word = trimWhite(line.substr(at, end - at)); !word.empty()) words.push_back(std::move(word));
            at = end + 1;
        }
    }
    return words;
}

// Everything a league is found by, folded: its names, code, country and region, also translated.
std::string searchText(const ScoreLeague& league) {
    const std::string where = LeagueGrouping::region(league);
    return core::foldText(league.name + " " + ScoreLeagues::name(league.code) + " " + league.code + " " +
                          (league.country ? *league.country + " " : "") + content::L(league.country.value_or("")) +
                          " " + where + " " + content::L(where));
}

// Words match anywhere in the text and in any order, so "mad" finds "madrid"; an empty word list
// matches everything.
bool containsAll(const std::string& text, const std::vector<std::string>& words) {
    return std::ranges::all_of(words, [&](const std::string& word) { return text.find(word) != std::string::npos; });
}

} // namespace

bool LeagueGroup::isPopular() const { return id == LeagueGrouping::popularID; }

std::string LeagueGroup::title() const { return isPopular() ? content::L("Popular") : content::L(id); }

std::string LeagueGrouping::region(const ScoreLeague& league) {
    const std::string trimmed = league.region ? trimWhite(*league.region) : std::string();
    return trimmed.empty() ? std::string(otherRegion) : trimmed;
}

// An unknown code gives no value, which differs from "Other" for a known league without a region.
std::optional<std::string> LeagueGrouping::region(std::string_view code, const std::vector<ScoreLeague>& leagues) {
    const auto found = std::ranges::find(leagues, code, &ScoreLeague::code);
    if (found == leagues.end()) return std::nullopt;
    return region(*found);
}

bool LeagueGrouping::matches(const ScoreLeague& league, std::string_view query) {
    const std::vector<std::string> words = queryWords(query);
    return words.empty() || containsAll(searchText(league), words);
}

std::vector<LeagueGroup> LeagueGrouping::groups(const std::vector<ScoreLeague>& leagues, std::string_view query) {
    return LeagueSearch(leagues).groups(query);
}

// The texts are built from the member, as the parameter has been moved from. Both vectors share
// their indexes, which groups() relies on.
LeagueSearch::LeagueSearch(std::vector<ScoreLeague> leagues) : leagues_(std::move(leagues)) {
    texts_.reserve(leagues_.size());
    for (const ScoreLeague& league : leagues_) texts_.push_back(searchText(league));
}

std::vector<LeagueGroup> LeagueSearch::groups(std::string_view query) const {
    using G = LeagueGrouping;
    // A blank query lists every league and also fills the popular group; a featured league then
    // appears twice, there and under its region.
    const bool searching = !trimWhite(query).empty();
    const std::vector<std::string> words = queryWords(query);
    std::vector<std::string> opened;
    std::map<std::string, std::vector<ScoreLeague>> buckets;
    std::vector<ScoreLeague> popular;
    for (std::size_t i = 0; i < leagues_.size(); ++i) {
        const ScoreLeague& league = leagues_[i];
        if (searching && !containsAll(texts_[i], words)) continue;
        const std::string where = G::region(league);
        // Remembers the order in which regions were first met, which the map, sorted by name,
        // would lose.
        if (!buckets.contains(where)) opened.push_back(where);
        buckets[where].push_back(league);
        if (!searching && league.featured.value_or(false)) popular.push_back(league);
    }
    std::vector<LeagueGroup> groups;
    if (!popular.empty()) groups.push_back({std::string(G::popularID), std::move(popular)});
    // Erasing a bucket once taken keeps a known region from being listed again when the first-met
    // regions are gone through. A region without leagues gets no heading.
    const auto take = [&](const std::string& where) {
        const auto bucket = buckets.find(where);
        if (bucket == buckets.end()) return;
        groups.push_back({where, std::move(bucket->second)});
        buckets.erase(bucket);
    };
    // Regions met as Brazil, Other, Spain come out as Spain, Brazil, Other: known ones first, then
    // the rest as met, "Other" last.
    for (const std::string_view known : G::regionOrder) take(std::string(known));
    for (const std::string& where : opened)
        if (where != G::otherRegion) take(where);
    take(std::string(G::otherRegion));
    return groups;
}

std::vector<FollowedTeam> TeamFinder::matches(const std::vector<FollowedTeam>& teams, std::string_view query) {
    const std::vector<std::string> words = queryWords(query);
    if (words.empty()) return teams;
    std::vector<FollowedTeam> found;
    for (const FollowedTeam& team : teams)
        if (containsAll(core::foldText(team.name + " " + team.tla), words)) found.push_back(team);
    return found;
}

} // namespace kobble::helpers
