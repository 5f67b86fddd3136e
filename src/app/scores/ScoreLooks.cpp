/*
 * Turns game snapshots and alert params into what is shown: the notch island, the score bug, a
 * team's look and a party moment. Team colors follow one chain, in which colorsOf looks at the
 * followed teams and then at leagueColors_, TeamPalette makes a kit from name and colors, and a
 * fixed color stands in if that fails. teamColors must have filled leagueColors_ beforehand for
 * the second step to find anything. The other methods only read the model, but partyMoment also
 * records the alert in parties_, so a second call for the same alert would count it twice.
 */
#include "app/scores/ScoresModel.hpp"

#include "app/doors/HouseholdReads.hpp"
#include "brain/household/Household.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Localization.hpp"
#include "core/text/Folding.hpp"
#include "core/text/Graphemes.hpp"
#include "helpers/scores/ScoreAlertParams.hpp"
#include "helpers/scores/TeamPalette.hpp"
#include "signals/scores/ScoreDiff.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace kobble::app {

namespace {

using signals::ScoreDiff;
using helpers::ScoreAlertParams;
using Kind = stage::SportsMoment::Kind;

constexpr double islandTurn = 8;         // seconds each live game shows
constexpr double kickOffAhead = 1800;    // the countdown's last half hour
constexpr std::string_view islandPet = "duckworth";
constexpr std::string_view lookFallbackKit = "kit:#FF9A62:#FFFFFF";

// The result points into the list passed in, so a caller must keep that list in a variable for as
// long as it uses the pointer.
const helpers::FollowedTeam* followedWithID(const std::vector<helpers::FollowedTeam>& teams, const std::string& id) {
    const auto found = std::ranges::find(teams, id, &helpers::FollowedTeam::id);
    return found == teams.end() ? nullptr : &*found;
}

// Without a tla the label is the first three graphemes of the short name in capitals, so "Ajax"
// becomes "AJA". Counting graphemes keeps an accented letter whole.
std::string islandLabel(const signals::ScoreTeam& team, const std::string& locale) {
    if (!team.tla.empty()) return ScoreAlertParams::abbreviation(team.tla, locale);
    return core::upperCase(core::firstGraphemes(team.shortName, 3), locale);
}

} // namespace

std::vector<signals::ScoreGame> ScoresModel::liveGames() const {
    using Status = signals::ScoreGame::Status;
    std::vector<signals::ScoreGame> live;
    for (const signals::ScoreGame& game : snapshotGames())
        if (game.status == Status::live || game.status == Status::halftime) live.push_back(game);
    // Games that start together are ordered by id, so the order doesn't hang on the snapshot's and
    // scoreIsland can step through the list by index.
    std::ranges::stable_sort(live, [](const signals::ScoreGame& a, const signals::ScoreGame& b) {
        return a.start != b.start ? a.start < b.start : a.id < b.id;
    });
    return live;
}

std::string ScoresModel::islandAccent(const signals::ScoreGame& game) const {
    const std::vector<helpers::FollowedTeam> teams = allFollowedTeams();
    const auto followed = [&teams](const signals::ScoreTeam& side) {
        return std::ranges::any_of(teams, [&side](const helpers::FollowedTeam& team) {
            return team.id == side.id || ScoreDiff::nameKey(team.name) == ScoreDiff::nameKey(side.name);
        });
    };
    // Away is chosen only when it is followed and home isn't; with both or neither followed, home
    // gives the color.
    const signals::ScoreTeam& chosen = followed(game.home) || !followed(game.away) ? game.home : game.away;
    return helpers::TeamPalette::glow(chosen.name).value_or("#46A758");
}

// A live game comes before any countdown, and without either there is no island. The pet is
// optional: with none out, the island is shown without one.
std::optional<scene::NotchIslandModel> ScoresModel::scoreIsland() const {
    if (!scoresOn()) return std::nullopt;
    std::optional<render::PetLook> pet;
    const std::vector<brain::Pet> out = household().outZida();
    const auto chosen = std::ranges::find(out, std::optional<std::string>(islandPet), &brain::Pet::templateID);
    if (!out.empty()) pet = doors_.household.look(chosen != out.end() ? chosen->id : out.front().id);

    const core::Date now = doors_.clock.now();
    const std::vector<signals::ScoreGame> live = liveGames();
    if (!live.empty()) {
        // The turn follows from the clock alone, so none has to be stored. With three live games
        // at second 80, 80 / 8 is turn 10 and 10 mod 3 is 1, so the second game shows until second
        // 88. The check for an empty list above keeps the divisor from being zero.
        const auto index = static_cast<std::size_t>(std::fmod(std::floor(now.secondsSince1970 / islandTurn),
                                                              static_cast<double>(live.size())));
        const signals::ScoreGame& game = live[index];
        const std::string clock = game.clock(now).value_or(content::L("Live"));
        std::string detail = helpers::ScoreLeagues::name(game.league);
        if (live.size() > 1) detail += fmt::format(" · {}/{}", index + 1, live.size());
        return scene::NotchIslandModel{
            .title = game.scoreline() + " · " + clock,
            .detail = std::move(detail),
            .symbol = helpers::ScoreLeagues::symbol(game.sportName()),
            .pet = std::move(pet),
            .mood = core::Mood::happy,
            .compact = fmt::format("{}–{}", game.score.home, game.score.away),
            .compactDetail = clock,
            .accent = islandAccent(game),
            .label = std::vector{islandLabel(game.home, locale_), islandLabel(game.away, locale_)}};
    }
    // Held: `next` points into it.
    const std::vector<signals::ScoreGame> games = snapshotGames();
    const signals::ScoreGame* next = nullptr;
    for (const signals::ScoreGame& game : games) {
        const double ahead = game.start - now.secondsSince1970;
        // A game still listed as scheduled after its start time has ahead at or below zero and is
        // left out, since its countdown would be negative. Exactly 1800 seconds ahead still
        // counts, and of several games the soonest wins.
        if (game.status == signals::ScoreGame::Status::scheduled && ahead > 0 && ahead <= kickOffAhead &&
            (next == nullptr || game.start < next->start))
            next = &game;
    }
    if (next == nullptr) return std::nullopt;
    // The fraction is cut off: 754.6 seconds become 754, shown as 12:34.
    const auto seconds = static_cast<long long>(next->start - now.secondsSince1970);
    const std::string time = fmt::format("{}:{:02}", seconds / 60, seconds % 60);
    // progress grows from 0 half an hour before the start to 1 at kick-off; with 450 seconds left
    // it is 1 - 450 / 1800 = 0.75.
    return scene::NotchIslandModel{
        .title = content::L("{a} vs {b}", {{"a", islandLabel(next->home, locale_)}, {"b", islandLabel(next->away, locale_)}}),
        .detail = content::L("Kick-off in {time}", {{"time", time}}),
        .symbol = "soccerball",
        .progress = 1 - (next->start - now.secondsSince1970) / kickOffAhead,
        .pet = std::move(pet),
        .mood = core::Mood::happy,
        .compact = time,
        .compactDetail = content::L("to kick-off"),
        .accent = islandAccent(*next)};
}

// A followed team's own colors win over the league's. A followed team without colors goes on to
// the league map, which helps only if that league has been fetched already.
std::optional<std::string> ScoresModel::colorsOf(const std::string& teamID, const std::optional<std::string>& league) const {
    const auto teams = allFollowedTeams();
    if (const auto* team = followedWithID(teams, teamID); team && team->colors) return team->colors;
    if (!league) return std::nullopt;
    const auto known = leagueColors_.find(*league);
    if (known == leagueColors_.end()) return std::nullopt;
    const auto found = known->second.find(teamID);
    return found == known->second.end() ? std::nullopt : std::optional(found->second);
}

// Gives nothing only when the params can't be read; past that point some color is returned.
// scoreBug relies on this when it dereferences the result unchecked after reading the same params.
std::optional<std::string> ScoresModel::sideColor(const Params& params, const std::string& side) const {
    const auto read = ScoreAlertParams::read(params);
    if (!read) return std::nullopt;
    const auto teams = allFollowedTeams();
    const std::string id = read->text(side + "ID").value_or("");
    const helpers::FollowedTeam* team = followedWithID(teams, id);
    const auto name = team ? std::optional(team->name) : read->name(side);
    // A kit counts only if it splits into two colors, of which the first is used; otherwise the
    // side gets its fixed color below.
    if (const auto kit = helpers::TeamPalette::kit(name, colorsOf(id, read->text("league"))))
        if (const auto pair = ScoreAlertParams::kitColors(*kit)) return pair->first;
    return side == "home" ? "#E5484D" : "#3B82F6";
}

std::optional<scene::ScoreBug> ScoresModel::scoreBug(const Params& params, Kind kind) const {
    const auto read = ScoreAlertParams::read(params);
    // Letting only goals, cards and finals through means that the default case of the switch below
    // stands for the final.
    if (!read || !read->soccer() || (kind != Kind::goal && kind != Kind::card && kind != Kind::final)) return std::nullopt;
    const auto home = read->text("homeTLA");
    const auto away = read->text("awayTLA");
    const std::vector<int> numbers = read->scorelineNumbers();
    // The score is taken from the last two numbers, so any number earlier in the scoreline doesn't
    // shift it. With fewer than two, size() - 2 would wrap around.
    if (!home || !away || numbers.size() < 2) return std::nullopt;
    scene::ScoreBug bug{.home = ScoreAlertParams::abbreviation(*home, locale_),
                        .away = ScoreAlertParams::abbreviation(*away, locale_),
                        .homeColor = *sideColor(params, "home"),
                        .awayColor = *sideColor(params, "away"),
                        .homeScore = numbers[numbers.size() - 2],
                        .awayScore = numbers.back()};
    const auto minute = read->name("minute");
    switch (kind) {
    case Kind::goal:
        bug.flash = content::L("GOAL");
        // A goal that doesn't name "away", even one that names no side, flashes in the home color.
        bug.flashColor = read->side() == "away" ? bug.awayColor : bug.homeColor;
        break;
    case Kind::card: {
        const bool yellow = read->text("card") == "yellow";
        bug.flash = content::L(yellow ? "YELLOW" : "RED CARD");
        bug.flashColor = yellow ? "#C99A00" : "#D7263D";
        break;
    }
    default:
        bug.flash = content::L("FT");
        bug.flashColor = "#2A3045";
        break;
    }
    if (kind != Kind::final && minute && !minute->empty()) bug.minute = minute;
    if (const auto player = read->name("player"))
        bug.note = read->flag("ownGoal") ? content::L("{player} (own goal)", {{"player", *player}}) : *player;
    return bug;
}

// Describes the team that the "side" entry names, which is why partyMoment changes that entry to
// get the household's team. An alert without a side, its id or its abbreviation gives no look.
std::optional<stage::TeamLook> ScoresModel::scoringTeamLook(const Params& params) const {
    const auto read = ScoreAlertParams::read(params);
    if (!read || read->side().empty()) return std::nullopt;
    const auto id = read->of("side", "ID");
    const auto tla = read->of("side", "TLA");
    if (!id || !tla || tla->empty()) return std::nullopt;
    const auto teams = allFollowedTeams();
    const helpers::FollowedTeam* team = followedWithID(teams, *id);
    const auto sideName = read->name(read->side());
    const auto kit = helpers::TeamPalette::kit(team ? std::optional(team->name) : sideName, colorsOf(*id, read->text("league")));
    // The first fallback covers a missing kit, the second a kit that can't be split into colors.
    // The second is dereferenced unchecked on each call, even when it isn't needed, so
    // lookFallbackKit must keep a form that kitColors can read.
    const auto pair = ScoreAlertParams::kitColors(kit.value_or(std::string(lookFallbackKit)))
                          .value_or(*ScoreAlertParams::kitColors(lookFallbackKit));

    stage::TeamLook look{.tla = ScoreAlertParams::abbreviation(*tla, locale_),
                         .primary = pair.first,
                         .secondary = pair.second,
                         .routine = stage::routineForTeam(*id)};
    const content::ContentBundle& content = doors_.household.content();
    // An entry in the catalog refines the default routine set above. "motion:" takes seven
    // characters and what follows names a motion, while an entry that matches a TeamRoutine id
    // replaces the routine. One that matches nothing leaves the look as it was.
    if (const auto celebration = content.celebrations.celebration(*id)) {
        if (celebration->starts_with("motion:"))
            if (const auto* motion = content.motions.motion(celebration->substr(7))) look.motion = *motion;
        if (const auto routine = core::enumFromId<stage::TeamRoutine>(*celebration)) look.routine = *routine;
    }
    if (read->soccer() && sideName) look.motif = stage::clubMotifForTeam(*sideName);
    return look;
}

// Returns early only for alerts that can't be tracked: unreadable, not soccer, without a team of
// ours, or without a game id or goals. The rest reach note even if no party follows, because later
// alerts of the game are judged by what it stores.
std::optional<stage::PartyMoment> ScoresModel::partyMoment(const Params& params, Kind kind,
                                                           const std::set<core::Uuid>& happy,
                                                           const std::set<core::Uuid>& sad) {
    const auto read = ScoreAlertParams::read(params);
    if (!read || !read->soccer() || read->yours().empty()) return std::nullopt;
    const auto game = read->text("game");
    const auto home = read->goals("homeScore");
    const auto away = read->goals("awayScore");
    if (!game || !home || !away) return std::nullopt;

    const bool atHome = read->yours() == "home";
    const content::CelebrationCatalog& celebrations = doors_.household.content().celebrations;
    const auto* team = celebrations.team(read->of("yours", "ID").value_or(""), read->name(read->yours()));
    // The score is turned to our team's view: playing away at 1–2, ours is 2 and theirs is 1, a
    // margin of 1.
    const auto moment = parties_.note(
        {.game = *game,
         .kind = kind,
         .ours = atHome ? *home : *away,
         .theirs = atHome ? *away : *home,
         .oursScored = read->side() == read->yours(),
         .againstRival = kind == Kind::final && celebrations.isRival(read->name(read->rival()).value_or(""), team)},
        doors_.clock.now());
    if (!moment) return std::nullopt;

    const content::PartyPiece* piece = celebrations.party(team, *moment);
    Params asYours = params;
    // scoringTeamLook takes its team from "side", which for a final needn't be set to ours, so a
    // copy of the params is pointed at our team.
    asYours["side"] = read->yours();
    const auto look = scoringTeamLook(asYours);
    if (piece == nullptr || !look) return std::nullopt;
    return stage::PartyMoment{.piece = *piece,
                              .team = *look,
                              .word = PartyTracks::word(*moment),
                              .scoreline = read->scoreline(),
                              .happy = happy,
                              .sad = sad};
}

} // namespace kobble::app
