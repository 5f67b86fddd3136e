/*
 * Answers which teams and games the user follows, changes them, and says which games are on. Each
 * question builds a `ScoresFollows` from the helper's setting as it is at that moment; each change
 * comes back as a new setting that `store` puts into the household's preferences. Games are looked
 * up in the desktop's snapshot, and `game` turns to the loaded fixtures as well.
 */
#include "app/scores/ScoresModel.hpp"

#include "app/doors/DesktopSituation.hpp"
#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/MainTimer.hpp"
#include "app/doors/OnlineState.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/catalogs/helpers/HelperCatalog.hpp"
#include "helpers/scores/ScoresFollows.hpp"
#include "signals/SignalSnapshot.hpp"

#include <algorithm>

namespace kobble::app {

namespace {
constexpr std::string_view scoresHelper = "scores";
constexpr double finalListedFor = 18'000; // five hours after kick-off
} // namespace

ScoresModel::ScoresModel(const Doors& doors, const Service<Scores>& service, std::string locale)
    : doors_(doors),
      service_(service),
      locale_(std::move(locale)) {}

const brain::Household& ScoresModel::household() const { return doors_.household.brain().household; }

std::vector<signals::ScoreGame> ScoresModel::snapshotGames() const { return doors_.desktop.snapshot().games; }

helpers::HelperSetting ScoresModel::setting() const { return doors_.household.preferences().setting(scoresHelper); }

// A helper the catalogue does not have counts as off, whatever the preferences hold.
bool ScoresModel::scoresOn() const {
    const auto* helper = doors_.household.helperCatalog().helper(scoresHelper);
    return helper != nullptr && doors_.household.preferences().isOn(*helper);
}

std::vector<helpers::FollowedTeam> ScoresModel::followedTeamsNow() const {
    return helpers::ScoresFollows(setting()).teamsNow();
}

std::vector<helpers::FollowedTeam> ScoresModel::allFollowedTeams() const {
    return helpers::ScoresFollows(setting()).allTeams();
}

std::vector<helpers::FollowedGame> ScoresModel::skippedScoreGames() const {
    return helpers::ScoresFollows(setting()).skipped(doors_.clock.now());
}

std::vector<helpers::FollowedGame> ScoresModel::pickedScoreGames() const {
    return helpers::ScoresFollows(setting()).picked(doors_.clock.now());
}

bool ScoresModel::isFollowing(const helpers::FeaturedGame& game) const {
    return helpers::ScoresFollows(setting()).isFollowing(game);
}

// No value means there is nothing to change, and the preferences are then not set at all.
void ScoresModel::store(const std::optional<helpers::HelperSetting>& changed) {
    if (!changed) return;
    helpers::HelperPreferences preferences = doors_.household.preferences();
    // The setting is replaced as a whole, so `changed` has to be derived from the current one; one
    // computed earlier would undo what was stored in between. The other helpers' settings travel
    // along in the copy.
    preferences.update(std::string(scoresHelper), [&changed](helpers::HelperSetting& setting) { setting = *changed; });
    doors_.changes.setPreferences(std::move(preferences));
}

void ScoresModel::setScoreGameSkipped(const signals::ScoreGame& game, bool skipped) {
    store(helpers::ScoresFollows(setting()).settingSkipped(game, skipped, doors_.clock.now()));
}

bool ScoresModel::pickScoreGame(const signals::ScoreGame& game) {
    const auto changed = helpers::ScoresFollows(setting()).picking(game, doors_.clock.now());
    // A pick that changes nothing returns here, so it does not turn the helper on either.
    if (!changed) return false;
    store(changed);
    // Comes after the store, so the pick is already handed over when the sources are updated.
    ensureLiveScoresOn();
    return true;
}

void ScoresModel::unpickScoreGame(const std::string& id) {
    store(helpers::ScoresFollows(setting()).unpicking(id, doors_.clock.now()));
}

void ScoresModel::toggleFollow(const helpers::FeaturedGame& game) {
    // Without the helper in the catalogue there is nothing to follow with, so nothing is stored.
    if (doors_.household.helperCatalog().helper(scoresHelper) == nullptr) return;
    store(helpers::ScoresFollows(setting()).togglingFollow(game, scoresOn(), doors_.clock.now()));
}

void ScoresModel::ensureLiveScoresOn() {
    if (doors_.household.helperCatalog().helper(scoresHelper) == nullptr || scoresOn()) return;
    doors_.changes.switchHelper(std::string(scoresHelper), true);
    // Asked again because the switch may not have taken hold; the flag and the sources change only
    // if it did.
    if (!scoresOn()) return;
    justTurnedOn_ = true;
    doors_.changes.updateSources();
    // The timer may fire after the model is gone, hence the weak pointer. Until then
    // `justTurnedOn_` stays set.
    doors_.timer.later(justTurnedOnFor, [this, alive = std::weak_ptr(alive_)] {
        if (!alive.expired()) justTurnedOn_ = false;
    });
}

ScoresModel::LiveScoresStatus ScoresModel::liveScoresStatus() const {
    if (doors_.household.helperCatalog().helper(scoresHelper) == nullptr) return LiveScoresStatus::ok;
    // Going online or turning the helper on would bring nothing without a service.
    if (!served()) return LiveScoresStatus::unserved;
    // Told before the helper being off: a user who is offline with the helper off sees offline
    // first, and off only once online.
    if (!doors_.online.online()) return LiveScoresStatus::offline;
    return scoresOn() ? LiveScoresStatus::ok : LiveScoresStatus::off;
}

bool ScoresModel::served() const {
    return service_->listsTeams();
}

std::optional<signals::ScoreGame> ScoresModel::game(const std::string& id) const {
    // The snapshot goes first, so a game found in both places is returned as the snapshot has it.
    for (const signals::ScoreGame& game : snapshotGames())
        if (game.id == id) return game;
    for (const auto& [league, games] : fixtures_)
        for (const signals::ScoreGame& game : games)
            if (game.id == id) return game;
    return std::nullopt;
}

signals::ScoreGame ScoresModel::latest(const signals::ScoreGame& game) const {
    for (const signals::ScoreGame& fresh : snapshotGames())
        if (fresh.id == game.id) return fresh;
    // The game as passed in, when the snapshot does not list it. The fixtures are not searched
    // here.
    return game;
}

std::vector<signals::ScoreGame> ScoresModel::gamesOn(core::Date at) const {
    using Phase = signals::ScoreGame::Phase;
    std::vector<signals::ScoreGame> shown;
    for (const signals::ScoreGame& game : snapshotGames()) {
        // Phases are taken at `at`, here and in the sort, so one call judges every game by the
        // same moment. A final counts its five hours from kick-off, not from the whistle: one that
        // started at 15:00 is listed until just before 20:00.
        const Phase phase = game.phase(at);
        if (phase == Phase::underway || phase == Phase::live || phase == Phase::halftime ||
            (phase == Phase::final && at.secondsSince1970 - game.start < finalListedFor))
            shown.push_back(game);
    }
    // Games still being played come before finals, each group by kick-off. The id settles ties,
    // because `sort` does not keep equal games in order and they could otherwise swap places
    // between calls.
    std::ranges::sort(shown, [at](const signals::ScoreGame& a, const signals::ScoreGame& b) {
        const bool aFinal = a.phase(at) == Phase::final;
        const bool bFinal = b.phase(at) == Phase::final;
        if (aFinal != bFinal) return !aFinal;
        if (a.start != b.start) return a.start < b.start;
        return a.id < b.id;
    });
    return shown;
}

} // namespace kobble::app
