/*
 * Decides whether a soccer alert about the household's team earns a party and gathers what the
 * stage needs to play it. partyMoment compares the score with the game's entry in partyTracks_,
 * stores the updated entry, and only then looks up the party piece and the team's look. Each alert
 * changes what the next can earn, so alerts have to come in match order and once each.
 */
#include "app/scores/ScoresModel.hpp"

#include "app/doors/HouseholdReads.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Localization.hpp"
#include "helpers/scores/ScoreAlertParams.hpp"

namespace kobble::app {

namespace {

constexpr double quickSecondGoal = 600;
constexpr int bigWinMargin = 3;

std::string partyWord(std::string_view moment) {
    if (moment == "bigWin") return content::L("BIG WIN!");
    if (moment == "derby") return content::L("DERBY WIN!");
    if (moment == "comeback") return content::L("COMEBACK!");
    if (moment == "streak") return content::L("ON FIRE!");
    return content::L("WIN!");
}

} // namespace

std::optional<stage::PartyMoment> ScoresModel::partyMoment(const Params& params, stage::SportsMoment::Kind kind,
                                                           const std::set<core::Uuid>& happy,
                                                           const std::set<core::Uuid>& sad) {
    using Kind = stage::SportsMoment::Kind;
    const auto read = helpers::ScoreAlertParams::read(params);
    if (!read || !read->soccer() || read->yours().empty()) return std::nullopt;
    const auto game = read->text("game");
    const auto home = read->goals("homeScore");
    const auto away = read->goals("awayScore");
    if (!game || !home || !away) return std::nullopt;

    const bool atHome = read->yours() == "home";
    const int ours = atHome ? *home : *away;
    const int theirs = atHome ? *away : *home;
    const int margin = ours - theirs;
    // This is a copy, so the changes below take effect only when it is written back; a return
    // before that would lose them.
    PartyTrack track = partyTracks_[*game];
    const content::CelebrationCatalog& celebrations = doors_.household.content().celebrations;
    const auto* team = celebrations.team(read->of("yours", "ID").value_or(""), read->name(read->yours()));

    std::optional<std::string_view> moment;
    const core::Date now = doors_.clock.now();
    if (kind == Kind::goal && read->side() == read->yours()) {
        // The last stored goal is the previous one only until now is added, so the gap is measured
        // first. A gap of exactly 600 seconds isn't quick.
        const bool quick = !track.goals.empty() && now.since(track.goals.back()) < quickSecondGoal;
        track.goals.push_back(now);
        // A comeback is tested before a streak and leaves the streak unspent. With goals far
        // apart, 0–2 turned into 3–2 earns a comeback, and 4–2 then earns the streak.
        if (track.worstMargin < 0 && margin >= 1 && !track.comeback) {
            moment = "comeback";
            track.comeback = true;
        } else if (!track.streak && (ours >= 3 || quick)) {
            moment = "streak";
            track.streak = true;
        }
    } else if (kind == Kind::final && margin > 0) {
        // A rival outranks the margin: 4–0 is a derby against a rival and a big win against
        // others.
        if (celebrations.isRival(read->name(read->rival()).value_or(""), team))
            moment = "derby";
        else if (margin < bigWinMargin)
            moment = track.worstMargin < 0 ? "comeback" : "win";
        else
            moment = "bigWin";
    }
    // This also runs for the other team's goals, which is how a deficit gets known.
    track.worstMargin = std::min(track.worstMargin, margin);
    partyTracks_[*game] = track;
    if (!moment) return std::nullopt;

    const content::PartyPiece* piece = celebrations.party(team, *moment);
    Params asYours = params;
    asYours["side"] = read->yours();
    const auto look = scoringTeamLook(asYours);
    if (piece == nullptr || !look) return std::nullopt;
    return stage::PartyMoment{.piece = *piece,
                              .team = *look,
                              .word = partyWord(*moment),
                              .scoreline = read->scoreline(),
                              .happy = happy,
                              .sad = sad};
}

} // namespace kobble::app
