/*
 * Turns the service's league list into the picker's sections and answers which of them start open
 * and which league a search or a new screen lands on. Typed text is cut by searched() and run
 * through the search that leagueSearch() keeps between reads. leagues() and firstLeague() share
 * that path, so the league Return picks is the first one of the sections shown. The open sections
 * are not remembered here: the page gets a first set from openedAtFirst() and passes its own back
 * at each read.
 */
#include "ui/sports/SportsModel.hpp"

#include "app/scores/ScoresModel.hpp"
#include "content/text/Localization.hpp"
#include "core/text/Graphemes.hpp"
#include "helpers/scores/LeagueGrouping.hpp"
#include "ui/kit/Utf8.hpp"
#include "ui/sports/LeagueCache.hpp"
#include "ui/sports/SportLabel.hpp"
#include "ui/sports/TeamsScreenState.hpp"

// The league picker: the model's leagues in collapsible sections, searched as the user types.
namespace kobble::ui {

namespace {

using helpers::LeagueGrouping;

// What is searched of the typed text: its first 64 characters.
std::string searched(const QString& query) { return core::firstGraphemes(stdUtf8(query), TeamsScreenState::queryLimit); }

// Text of spaces and tabs alone is no search, so the sections stay as the user left them.
bool searching(std::string_view query) { return query.find_first_not_of(" \t") != std::string_view::npos; }

// The country is left out where it equals the league's region, since the section already says it.
// The comparison uses the untranslated text; only the result is localized.
std::optional<std::string> subtitle(const helpers::ScoreLeague& league) {
    if (!league.country || *league.country == LeagueGrouping::region(league)) return std::nullopt;
    return content::L(*league.country);
}

} // namespace

// The search is rebuilt only when the list differs from the one it was built from. A rebuild frees
// the old search, so the returned reference must not be kept past a change of the list.
const helpers::LeagueSearch& SportsModel::leagueSearch() const {
    const auto& list = scores_.scoreLeagueList();
    if (!leagueCache_ || leagueCache_->list != list) leagueCache_ = std::make_unique<LeagueCache>(list, helpers::LeagueSearch(list));
    return leagueCache_->search;
}

QVariantMap SportsModel::leagues(const QString& query, const QString& selected, const QStringList& opened) const {
    const std::string typed = searched(query);
    const std::string chosen = stdUtf8(selected);
    const bool isSearching = searching(typed);
    QVariantList sections;
    for (const helpers::LeagueGroup& group : leagueSearch().groups(typed)) {
        // A search opens every section it finds, whatever `opened` says; clearing the text brings
        // the user's own choice back.
        const bool expanded = isSearching || opened.contains(qUtf8(group.id));
        QVariantList rows;
        // A closed section gets no rows, but its count below still comes from the whole group.
        if (expanded)
            for (const helpers::ScoreLeague& league : group.leagues) {
                const auto sub = subtitle(league);
                rows.push_back(QVariantMap{{"code", qUtf8(league.code)},
                                           {"rowId", qUtf8(group.id + "/" + league.code)},
                                           {"name", qUtf8(helpers::ScoreLeagues::name(league.code))},
                                           {"subtitle", sub ? qUtf8(*sub) : QString()},
                                           {"symbol", qUtf8(SportLabel::symbol(league.sport))},
                                           {"selected", league.code == chosen}});
            }
        const auto count = static_cast<qsizetype>(group.leagues.size());
        sections.push_back(QVariantMap{
            {"id", qUtf8(group.id)},
            {"title", qUtf8(group.title())},
            {"popular", group.isPopular()},
            {"count", count},
            {"hint", qUtf8(content::L("{count, plural, one {# league} other {# leagues}}", {{"count", std::to_string(count)}}))},
            {"expanded", expanded},
            {"leagues", rows}});
    }
    // The target has the form of a row id, region and code: region "England" and code "X" give
    // "England/X". It points into the region's section, not the popular one, and is empty when the
    // code has no region in the list.
    const auto region = LeagueGrouping::region(chosen, scores_.scoreLeagueList());
    return {{"searching", isSearching},
            {"sections", sections},
            {"scrollTo", region ? qUtf8(*region + "/" + chosen) : QString()}};
}

// Opens the popular section if it comes first, and the selected league's region so that the
// selection can be seen. If neither applies the first section opens, and an empty league list
// gives an empty answer.
QStringList SportsModel::openedAtFirst(const QString& selected) const {
    const auto& list = scores_.scoreLeagueList();
    const auto groups = leagueSearch().groups("");
    QStringList opened;
    if (!groups.empty() && groups.front().isPopular()) opened.push_back(qUtf8(LeagueGrouping::popularID));
    if (const auto region = LeagueGrouping::region(stdUtf8(selected), list)) opened.push_back(qUtf8(*region));
    if (opened.isEmpty() && !groups.empty()) opened.push_back(qUtf8(groups.front().id));
    return opened;
}

QString SportsModel::firstLeague(const QString& query) const {
    const auto groups = leagueSearch().groups(searched(query));
    if (groups.empty() || groups.front().leagues.empty()) return {};
    return qUtf8(groups.front().leagues.front().code);
}

QString SportsModel::openingLeague() const { return qUtf8(helpers::ScoreLeagues::firstOf(scores_.scoreLeagueList())); }

} // namespace kobble::ui
