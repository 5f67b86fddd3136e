#pragma once

#include "app/doors/Doors.hpp"
#include "app/scores/PartyTracks.hpp"
#include "app/scores/Scores.hpp"
#include "app/services/Service.hpp"
#include "content/text/Localization.hpp"
#include "core/Uuid.hpp"
#include "core/time/Date.hpp"
#include "core/watch/Watchers.hpp"
#include "helpers/prefs/HelperPreferences.hpp"
#include "helpers/scores/FollowedTeams.hpp"
#include "helpers/scores/ScoreLeague.hpp"
#include "scene/views/boards/ScoreBug.hpp"
#include "scene/views/island/NotchIslandModel.hpp"
#include "signals/scores/ScoreGame.hpp"
#include "stage/moments/SportsMoment.hpp"
#include "stage/moments/TeamLook.hpp"
#include "stage/types/PartyMoment.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kobble::brain {
struct Household;
struct Pet;
} // namespace kobble::brain

namespace kobble::app {

// The model's side of sport: what the user follows in the scores helper, the service's leagues,
// featured games and fixtures, the teams' colours and cheering pets, match-day dressing and the
// league table after a final. Main thread only; answers that come after it is gone change nothing.
class ScoresModel {
public:
    static constexpr std::string_view offlineText =
        content::LK("Live scores need Online mode (Settings › Privacy).");
    static constexpr std::string_view fixturesBusyText =
        content::LK("The football data is busy. The next games will load if you try again in a moment. Your "
                    "teams are still followed.");
    static constexpr std::string_view fixturesFailedText =
        content::LK("The next games can't load right now. Your teams are still followed.");
    // Without a service to ask, in the words every web helper uses for it.
    static constexpr std::string_view unservedText = content::LK(
        "Live scores need the Kobble service, which this copy isn't set up with, so games don't update.");
    static constexpr std::string_view fixturesUnservedText =
        content::LK("Games come from the Kobble service, which this copy isn't set up with.");
    static constexpr double justTurnedOnFor = 7;
    static constexpr double tableAfter = 240;

    enum class LiveScoresStatus { ok, off, offline, unserved };
    using Reply = std::optional<ScoresReply>;

    // The household through the model's doors (its reads and changes, the helper switched on, the
    // league list kept in its database, the clock, the timer, the helper cards, the network's
    // state, the web services' domain and the signals' games), the scores service through its
    // slot, asked anew at each call; island labels and abbreviations are written for `locale`. The
    // doors and the slot outlive this.
    ScoresModel(const Doors& doors, const Service<Scores>& service, std::string locale);

    // --- follows (ScoresModel.cpp) ---
    helpers::HelperSetting setting() const;
    std::vector<helpers::FollowedTeam> followedTeamsNow() const;
    std::vector<helpers::FollowedTeam> allFollowedTeams() const;
    std::vector<helpers::FollowedGame> skippedScoreGames() const;
    std::vector<helpers::FollowedGame> pickedScoreGames() const;
    void setScoreGameSkipped(const signals::ScoreGame& game, bool skipped);
    bool pickScoreGame(const signals::ScoreGame& game);
    void unpickScoreGame(const std::string& id);
    void toggleFollow(const helpers::FeaturedGame& game);
    bool isFollowing(const helpers::FeaturedGame& game) const;
    void ensureLiveScoresOn();
    bool liveScoresJustTurnedOn() const { return justTurnedOn_; }
    // Whether the scores helper is in the catalogue and on.
    bool scoresOn() const;

    // --- live state (ScoresModel.cpp) ---
    LiveScoresStatus liveScoresStatus() const;
    // Whether a service answers the scores lists (none is set up without a service address).
    bool served() const;
    std::optional<signals::ScoreGame> game(const std::string& id) const;
    signals::ScoreGame latest(const signals::ScoreGame& game) const;
    std::vector<signals::ScoreGame> gamesOn(core::Date at) const;

    // --- catalogue and fixtures (ScoresCatalogue.cpp) ---
    void refreshScoreCatalog();
    void loadScoreFixtures(const std::string& league, std::function<void()> done = {});
    void loadUpcomingScoreGames(bool force, std::function<void()> done = {});
    std::vector<signals::ScoreGame> upcomingScoreGames() const;
    const std::vector<helpers::ScoreLeague>& scoreLeagueList() const { return leagueList_; }
    // Told after each change of the league list; a watcher that is gone is dropped.
    void watchLeagues(const core::Watch& watcher) { leagueWatchers_.watch(watcher); }
    const std::vector<helpers::FeaturedGame>& featuredGames() const { return featured_; }
    const std::map<std::string, std::vector<signals::ScoreGame>>& scoreFixtures() const { return fixtures_; }
    const std::set<std::string>& scoreFixturesLoading() const { return fixturesLoading_; }
    const std::optional<std::string>& scoreFixturesProblem() const { return fixturesProblem_; }

    // --- team fans (TeamFans.cpp) ---
    std::vector<brain::Pet> cheeringZida() const;
    std::vector<helpers::FollowedTeam> withCheerers(std::vector<helpers::FollowedTeam> teams) const;
    void ensureCheerers();
    bool toggleCheerer(const brain::Pet& pet, const std::string& teamID);
    enum class Side { yours, rival, none };
    Side fanSide(const brain::Pet& pet, const std::optional<std::string>& yours,
                 const std::optional<std::string>& theirs) const;

    // --- colours, match day and the table (MatchDay.cpp) ---
    using TeamColors = std::map<std::string, std::string>;
    void teamColors(const std::string& league, std::function<void(const TeamColors&)> done);
    const std::map<std::string, TeamColors>& leagueColors() const { return leagueColors_; }
    void matchDayTick();
    const std::set<std::string>& matchDayDressed() const { return dressed_; }
    // Asks the brain to give the pets their sides when a pet of the household has none.
    void assignSportsSidesIfNeeded();
    void dressForMatch(const std::string& yours, const std::string& theirs, const std::optional<std::string>& yoursID,
                       const std::optional<std::string>& theirID);
    void tableAfterFullTime(const std::map<std::string, std::string>& params);
    // The oldest table still waiting out its 240 s is fetched at once; false when none waits.
    bool showDueTableNow();

    // --- the island, the score bug, the team look and parties (ScoreLooks.cpp) ---
    using Params = std::map<std::string, std::string>;
    std::vector<signals::ScoreGame> liveGames() const;
    std::string islandAccent(const signals::ScoreGame& game) const;
    std::optional<scene::NotchIslandModel> scoreIsland() const;
    std::optional<scene::ScoreBug> scoreBug(const Params& params, stage::SportsMoment::Kind kind) const;
    std::optional<stage::TeamLook> scoringTeamLook(const Params& params) const;

    // The party a goal or a final of a followed soccer game earns, if any, with the team's look.
    std::optional<stage::PartyMoment> partyMoment(const Params& params, stage::SportsMoment::Kind kind,
                                                  const std::set<core::Uuid>& happy, const std::set<core::Uuid>& sad);
    const std::map<std::string, PartyTracks::Track>& partyTracks() const { return parties_.tracks(); }

private:
    std::optional<std::string> sideColor(const Params& params, const std::string& side) const;
    void store(const std::optional<helpers::HelperSetting>& setting);
    void startCatalogue(std::uint64_t refresh);
    void setLeagueList(std::vector<helpers::ScoreLeague> leagues);
    void dress(const signals::ScoreGame& game, const helpers::FollowedTeam& team, const std::string& rivalID);
    // A final's league table, waiting to be shown.
    struct DueTable {
        std::string league;
        std::string teamID;
        std::string teamName;
    };
    void fetchTable(const DueTable& due);
    void showTable(const std::string& league, const std::string& teamID, const std::string& teamName, const Reply& reply);
    // A team's colours: the followed team's own, else those the league's teams came with.
    std::optional<std::string> colorsOf(const std::string& teamID, const std::optional<std::string>& league) const;

    const brain::Household& household() const;
    // The followed games of the chosen leagues in the signals' latest snapshot.
    std::vector<signals::ScoreGame> snapshotGames() const;

    Doors doors_;
    const Service<Scores>& service_;
    std::string locale_;
    bool justTurnedOn_ = false;
    std::vector<helpers::ScoreLeague> leagueList_;
    core::Watchers leagueWatchers_;
    std::vector<helpers::FeaturedGame> featured_;
    std::map<std::string, std::vector<signals::ScoreGame>> fixtures_;
    std::set<std::string> fixturesLoading_;
    std::optional<std::string> fixturesProblem_;
    std::uint64_t catalogueRefresh_ = 0; // a newer refresh makes the older one's answers stale
    std::map<std::string, TeamColors> leagueColors_;
    std::map<std::uint64_t, DueTable> dueTables_; // by the order they came in
    std::uint64_t lastDueTable_ = 0;
    std::set<std::string> dressed_;
    PartyTracks parties_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

} // namespace kobble::app
