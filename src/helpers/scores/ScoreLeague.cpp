/*
 * Holds the fixed tables of built-in leagues and their regions, and turns league codes and sports
 * into names, icons and words. A code gives its sport by exact comparison, and the sport then
 * picks the icon, the starting word and the score word. Names have a second source: learning
 * stores those of a served list in one map for the whole process, and a name lookup asks that map
 * before the built-in rows. That map is the only thing here that changes, and its lock guards it.
 */
#include "helpers/scores/ScoreLeague.hpp"

#include "content/text/Localization.hpp"
#include "core/codec/Json.hpp"

#include <algorithm>
#include <map>
#include <mutex>

KOBBLE_CODEC_DEFINE(kobble::helpers::ScoreLeague);

namespace kobble::helpers {

namespace {

struct ServedNames {
    std::mutex lock;
    // The transparent comparison lets a lookup use a string_view without building a string first.
    std::map<std::string, std::string, std::less<>> names;
};

// Built on the first call, which the language makes safe even when two threads arrive together.
ServedNames& servedNames() {
    static ServedNames learnt;
    return learnt;
}

// Place of each built-in league by code. A competition across countries has a region but no
// country: "DED" gives "Rest of Europe" and "Netherlands", "CL" gives a heading alone.
const std::map<std::string_view, ScoreLeagues::Place>& leagueRegions() {
    static const std::map<std::string_view, ScoreLeagues::Place> table{
        {"PL", {"England", "England"}},
        {"ELC", {"England", "England"}},
        {"PD", {"Spain", "Spain"}},
        {"BL1", {"Germany", "Germany"}},
        {"SA", {"Italy", "Italy"}},
        {"FL1", {"France", "France"}},
        {"DED", {"Rest of Europe", "Netherlands"}},
        {"PPL", {"Rest of Europe", "Portugal"}},
        {"BSA", {"Americas", "Brazil"}},
        {"CL", {content::LK("European cups"), std::nullopt}},
        {"EC", {content::LK("National teams"), std::nullopt}},
        {"WC", {content::LK("National teams"), std::nullopt}},
        {"NBA", {"United States", "United States"}},
        {"WNBA", {"United States", "United States"}},
        {"NFL", {"United States", "United States"}},
        {"NHL", {"United States", "United States"}},
        {"MLB", {"United States", "United States"}},
    };
    return table;
}

} // namespace

const std::vector<ScoreLeagues::Row>& ScoreLeagues::all() {
    static const std::vector<Row> rows{
        {"PL", "Premier League"}, {"ELC", "Championship"},  {"PD", "LaLiga"},
        {"BL1", "Bundesliga"},    {"SA", "Serie A"},        {"FL1", "Ligue 1"},
        {"DED", "Eredivisie"},    {"PPL", "Primeira Liga"}, {"BSA", "Brasileirão"},
        {"CL", "Champions League"}, {"EC", "European Championship"}, {"WC", "World Cup"},
        {"NBA", "NBA"},           {"WNBA", "WNBA"},         {"NFL", "NFL"},
        {"NHL", "NHL"},           {"MLB", "MLB"},
    };
    return rows;
}

std::optional<ScoreLeagues::Place> ScoreLeagues::bundledRegion(std::string_view code) {
    const auto found = leagueRegions().find(code);
    if (found == leagueRegions().end()) return std::nullopt;
    return found->second;
}

std::vector<ScoreLeague> ScoreLeagues::bundled() {
    std::vector<ScoreLeague> leagues;
    for (const Row& row : all()) {
        ScoreLeague league{.code = std::string(row.code), .name = std::string(row.name), .sport = sport(row.code)};
        // Of the 17 rows, the five with a sport of their own drop out and 12 remain.
        if (league.sport != "soccer") continue;
        if (const auto place = bundledRegion(row.code)) {
            league.region = std::string(place->region);
            if (place->country) league.country = std::string(*place->country);
        }
        leagues.push_back(std::move(league));
    }
    return leagues;
}

std::string ScoreLeagues::firstOf(const std::vector<ScoreLeague>& listed) {
    constexpr std::string_view preferred = "PL";
    // An empty list also gives "PL", so the call to front() below is reached only with at least
    // one league.
    if (listed.empty() || std::ranges::find(listed, preferred, &ScoreLeague::code) != listed.end())
        return std::string(preferred);
    // An absent flag does not equal true, so it counts as not featured. With "SA" and then a
    // featured "CL" listed, the result is "CL"; with neither featured it is "SA".
    const auto featured = std::ranges::find_if(listed, [](const ScoreLeague& league) { return league.featured == true; });
    return featured != listed.end() ? featured->code : listed.front().code;
}

std::string ScoreLeagues::name(std::string_view code) {
    // The name is copied out under the lock, since another thread may replace the map as soon as
    // the lock is released.
    std::optional<std::string> learnt;
    {
        ServedNames& names = servedNames();
        std::scoped_lock hold(names.lock);
        if (const auto found = names.names.find(code); found != names.names.end()) learnt = found->second;
    }
    // A competition's name is a name: shown as the competition and the service write it.
    if (learnt) return *learnt;
    // A code in neither source comes back unchanged, so there is text to show for an unknown
    // league too.
    const auto row = std::ranges::find(all(), code, &Row::code);
    return std::string(row == all().end() ? code : row->name);
}

void ScoreLeagues::learn(const std::vector<ScoreLeague>& leagues) {
    std::map<std::string, std::string, std::less<>> names;
    // The new map is filled before the lock is taken, so readers wait only for the swap. An empty
    // list clears the learnt names, and the built-in ones show again.
    for (const ScoreLeague& league : leagues) names.try_emplace(league.code, league.name);
    ServedNames& learnt = servedNames();
    std::scoped_lock hold(learnt.lock);
    learnt.names = std::move(names);
}

std::string ScoreLeagues::sport(std::string_view code) {
    if (code == "NBA" || code == "WNBA") return "basketball";
    if (code == "NFL") return "americanFootball";
    if (code == "NHL") return "hockey";
    if (code == "MLB") return "baseball";
    return "soccer";
}

std::string ScoreLeagues::symbol(std::string_view sport) {
    if (sport == "basketball") return "basketball.fill";
    if (sport == "americanFootball") return "football.fill";
    if (sport == "hockey") return "hockey.puck.fill";
    if (sport == "baseball") return "baseball.fill";
    return "soccerball";
}

std::string ScoreLeagues::start(std::string_view sport) {
    if (sport == "basketball") return content::L("Tip-off");
    if (sport == "hockey") return content::L("Puck drop");
    if (sport == "baseball") return content::L("First pitch");
    // American football shares this word with soccer and with any sport not named above.
    return content::L("Kick-off");
}

std::string ScoreLeagues::scoreWord(std::string_view sport, std::int64_t points) {
    if (sport == "americanFootball") {
        // Six or more points read as a touchdown, so 7 does too; 3 is a field goal, 2 a safety,
        // and any other number falls through to the extra point.
        if (points >= 6) return content::L("TOUCHDOWN!");
        if (points == 3) return content::L("FIELD GOAL!");
        if (points == 2) return content::L("SAFETY!");
        return content::L("EXTRA POINT");
    }
    if (sport == "baseball") {
        if (points == 1) return content::L("RUN!");
        // Four runs at once fill the count with 4, written through the number helper.
        return content::L("{count} RUNS!", {{"count", content::LN(points)}});
    }
    return content::L("GOAL!");
}

} // namespace kobble::helpers
