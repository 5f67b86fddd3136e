/*
 * Builds the Games tab as one nested map at each read and carries out the tab's actions. games()
 * takes the lists from the scores part, turns them into id sets for quick tests, filters them, and
 * has days() shape the coming and further games into day sections of rows. The actions go to the
 * scores part and then call refresh(), so the page reads the whole map again. Loads also hand over
 * a refresher() callback for an answer that comes later, when the model may already be gone.
 */
#include "ui/sports/SportsModel.hpp"

#include "app/scores/ScoresModel.hpp"
#include "content/text/Localization.hpp"
#include "ui/doors/WindowHousehold.hpp"
#include "ui/kit/Utf8.hpp"

#include <algorithm>
#include <map>

// The Games tab: what is on now, the followed teams' coming games, single games of any league
// and the service's big games, derived afresh at each read.
namespace kobble::ui {

namespace {

// Takes any list whose items carry an `id`. Duplicates fall together and the list's order is lost,
// so the result serves for membership tests only.
std::set<std::string> idsOf(const auto& list) {
    std::set<std::string> ids;
    for (const auto& item : list) ids.insert(item.id);
    return ids;
}

// Two teams of one league give one code. The set is sorted, which followedLeaguesKey() relies on
// for a steady key.
std::set<std::string> followedLeagues(const app::ScoresModel& scores) {
    std::set<std::string> leagues;
    for (const auto& team : scores.followedTeamsNow()) leagues.insert(team.league);
    return leagues;
}

QVariantMap followButton(bool following) {
    return {{"following", following},
            {"label", qUtf8(content::L(following ? "Following" : "Follow"))},
            {"symbol", following ? "checkmark" : "plus"},
            {"kind", following ? "primary" : "outlined"}};
}

} // namespace

// Splits the games by the calendar day they start on, in the clock's calendar: 23:30 and 00:15 the
// next night fall in two sections. The map keeps the days ascending, and a day without games has
// no section. It holds pointers into `games`, so that list must stay unchanged during the call.
QVariantList SportsModel::days(const std::vector<signals::ScoreGame>& games, core::Date now,
                               const std::set<std::string>& mine, const std::set<std::string>& skipped,
                               const std::set<std::string>& picked) const {
    const core::Calendar& calendar = clock_.calendar;
    std::map<double, std::vector<const signals::ScoreGame*>> byDay;
    for (const auto& game : games) byDay[calendar.startOfDay(game.startDate()).secondsSince1970].push_back(&game);
    QVariantList days;
    for (auto& [day, list] : byDay) {
        // A stable sort keeps games with the same start in the order they came, so rows do not
        // swap places between reads.
        std::ranges::stable_sort(list, {}, &signals::ScoreGame::start);
        QVariantList rows;
        for (const auto* game : list) {
            QVariantMap r = row(*game, now, mine);
            const content::TextValues teams{{"home", game->home.name}, {"away", game->away.name}};
            // A skipped game keeps its row, dimmed and switched off, so it can be followed again
            // from there. The switch's label names what a press would do, not the present state.
            const bool off = skipped.contains(game->id);
            r["dimmed"] = off;
            r["switchOn"] = !off;
            r["switchLabel"] = qUtf8(content::L(off ? "Follow {home} vs {away}" : "Skip {home} vs {away}", teams));
            const bool isPicked = picked.contains(game->id);
            QVariantMap follow = followButton(isPicked);
            // The visible label is the same on all rows, so the spoken one names both teams.
            follow["accessible"] =
                qUtf8(content::L(isPicked ? "Stop following {home} vs {away}" : "Follow {home} vs {away}", teams));
            r["follow"] = follow;
            rows.push_back(r);
        }
        const core::Date date = core::Date::fromSeconds(day);
        days.push_back(QVariantMap{{"key", day}, {"label", qUtf8(clock_.dayLabel(date, now))}, {"games", rows}});
    }
    return days;
}

// `now` is read once and handed down, so the games on now, the day labels and the phases of the
// rows agree within one read.
QVariantMap SportsModel::games(bool showsLive, const QString& moreLeague) const {
    const core::Date now = household_.now();
    const std::string more = stdUtf8(moreLeague);

    const std::vector<signals::ScoreGame> on = scores_.gamesOn(now);
    // With the live section hidden this set is empty, so a game being played stays among the
    // coming ones instead of vanishing from both lists.
    const std::set<std::string> liveIDs = showsLive ? idsOf(on) : std::set<std::string>{};
    const std::set<std::string> mine = idsOf(scores_.followedTeamsNow());
    const std::set<std::string> leagues = followedLeagues(scores_);
    const std::vector<signals::ScoreGame> upcoming = scores_.upcomingScoreGames();
    const std::set<std::string> upcomingIDs = idsOf(upcoming);
    const std::set<std::string> skipped = idsOf(scores_.skippedScoreGames());
    const std::set<std::string> picked = idsOf(scores_.pickedScoreGames());

    std::vector<signals::ScoreGame> coming;
    for (const auto& game : upcoming) {
        signals::ScoreGame latest = scores_.latest(game);
        // A game shown in the live section is left out here, so it does not appear twice. The id
        // is tested before the move, after which `latest` is spent.
        if (!liveIDs.contains(latest.id)) coming.push_back(std::move(latest));
    }
    const auto& loading = scores_.scoreFixturesLoading();
    // Only the followed teams' leagues count: a load for the league chosen under "more" does not
    // make the coming games look as if they were loading.
    const bool comingLoading = std::ranges::any_of(leagues, [&loading](const std::string& l) { return loading.contains(l); });

    std::vector<signals::ScoreGame> moreGames;
    const auto& fixtures = scores_.scoreFixtures();
    // No entry means the league's fixtures are not held; an entry with an empty list means they
    // are held and there are none. The problem text below depends on that difference.
    const auto held = fixtures.find(more);
    // The limit counts games after the filter and in the held order, before days() sorts them.
    // With 40 held and 5 of them upcoming, the first 30 of the other 35 are kept.
    if (held != fixtures.end())
        for (const auto& game : held->second)
            if (!upcomingIDs.contains(game.id) && moreGames.size() < mostMoreGames) moreGames.push_back(game);

    // Each card reads its own game, on its own clock.
    QVariantList onNow;
    if (showsLive)
        for (const auto& game : on) onNow.push_back(QVariantMap{{"id", qUtf8(game.id)}});

    QVariantList big;
    for (const auto& game : scores_.featuredGames()) {
        const core::Date start = core::Date::fromSeconds(game.start);
        big.push_back(QVariantMap{{"id", qUtf8(game.id)},
                                  {"title", qUtf8(game.title)},
                                  {"when", qUtf8(clock_.shortDateTime(start))},
                                  {"league", league(qUtf8(game.league))},
                                  {"follow", followButton(scores_.isFollowing(game))}});
    }

    // One problem serves all leagues. The coming section shows it whenever there is one, the
    // "more" section only while its own league has no fixtures held.
    const auto problem = scores_.scoreFixturesProblem();
    return {
        {"onNow", onNow},
        {"hasTeams", !mine.empty()},
        {"coming", days(coming, now, mine, skipped, picked)},
        {"comingLoading", comingLoading},
        {"comingProblem", problem ? qUtf8(*problem) : QString()},
        // Without a service the problems say so, and trying again cannot help.
        {"unserved", !scores_.served()},
        {"picked", static_cast<int>(picked.size())},
        {"pickLimit", pickLimit},
        {"more", days(moreGames, now, {}, {}, picked)},
        {"moreLoading", loading.contains(more)},
        {"moreProblem", held == fixtures.end() && problem ? qUtf8(*problem) : QString()},
        {"big", big},
    };
}

// The key changes only when the set of leagues does. Teams in leagues "B", "A" and "B" give "A,B",
// and a second team from "A" leaves it as it is.
QString SportsModel::followedLeaguesKey() const {
    QStringList codes;
    for (const std::string& code : followedLeagues(scores_)) codes.push_back(qUtf8(code));
    return codes.join(QLatin1Char(','));
}

void SportsModel::loadComing() {
    // Both values are copied, because the load may change the originals and they are compared with
    // them afterwards.
    const std::set<std::string> loading = scores_.scoreFixturesLoading();
    const std::optional<std::string> problem = scores_.scoreFixturesProblem();
    // Tells an answer given during the call from a later one. During the call the flag is still
    // false and the callback stays quiet, leaving the comparison below to decide; later it
    // refreshes. It is shared because the callback can outlive this function.
    auto answeredLater = std::make_shared<bool>(false);
    scores_.loadUpcomingScoreGames(false, [answeredLater, refresh = refresher()] {
        if (*answeredLater) refresh();
    });
    *answeredLater = true;
    // With every league held nothing changed, and the page is not read again for nothing.
    if (scores_.scoreFixturesLoading() != loading || scores_.scoreFixturesProblem() != problem) refresh();
}

// Refreshes at once so the page sees the state the new load leaves behind, and again when the
// answer comes.
void SportsModel::retryComing() {
    scores_.loadUpcomingScoreGames(true, refresher());
    refresh();
}

// A league held with an empty list counts as loaded and is not asked for again; retryMore() asks
// in any case.
void SportsModel::loadMore(const QString& league) {
    if (scores_.scoreFixtures().contains(stdUtf8(league))) return;
    retryMore(league);
}

void SportsModel::retryMore(const QString& league) {
    scores_.loadScoreFixtures(stdUtf8(league), refresher());
    refresh();
}

// Searches the upcoming games first and falls back to the lookup by id, so a game known to either
// can be skipped.
std::optional<signals::ScoreGame> SportsModel::upcomingOrFixture(const std::string& id) const {
    for (const auto& game : scores_.upcomingScoreGames())
        if (game.id == id) return scores_.latest(game);
    return scores_.game(id);
}

// An unknown id changes nothing, but the refresh still makes the page read the true state again.
void SportsModel::setSkipped(const QString& id, bool skipped) {
    if (const auto game = upcomingOrFixture(stdUtf8(id))) scores_.setScoreGameSkipped(*game, skipped);
    refresh();
}

// A pick is removed by its id alone, so it can be dropped even when the game itself is no longer
// found. Adding one needs the game.
void SportsModel::togglePick(const QString& id) {
    const std::string key = stdUtf8(id);
    const auto picked = scores_.pickedScoreGames();
    if (std::ranges::find(picked, key, &helpers::FollowedGame::id) != picked.end()) scores_.unpickScoreGame(key);
    else if (const auto game = scores_.game(key)) (void)scores_.pickScoreGame(*game); // a refused pick changes nothing
    refresh();
}

void SportsModel::toggleBig(const QString& id) {
    for (const auto& game : scores_.featuredGames())
        if (game.id == stdUtf8(id)) scores_.toggleFollow(game);
    refresh();
}

} // namespace kobble::ui
