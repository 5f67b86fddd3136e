/*
 * Keeps a track for each game id and uses it to decide whether a new alert earns a party. note
 * compares the alert with the worst margin and the goals stored so far and then updates them, so
 * alerts have to come in match order and once each; word turns the moment it returns into the
 * shouted text.
 */
#include "app/scores/PartyTracks.hpp"

#include "content/text/Localization.hpp"

#include <algorithm>

namespace kobble::app {

namespace {

constexpr double quickSecondGoal = 600;
constexpr int bigWinMargin = 3;

} // namespace

std::optional<std::string_view> PartyTracks::note(const Alert& alert, core::Date now) {
    using Kind = stage::SportsMoment::Kind;
    const int margin = alert.ours - alert.theirs;
    Track& track = tracks_[alert.game];
    std::optional<std::string_view> moment;
    if (alert.kind == Kind::goal && alert.oursScored) {
        const bool quick = !track.goals.empty() && now.since(track.goals.back()) < quickSecondGoal;
        track.goals.push_back(now);
        // After 0–1 the worst margin is -1: a goal for 1–1 gives margin 0 and no comeback, the
        // next one for 2–1 gives margin 1 and does.
        if (track.worstMargin < 0 && margin >= 1 && !track.comeback) {
            moment = "comeback";
            track.comeback = true;
        } else if (!track.streak && (alert.ours >= 3 || quick)) {
            moment = "streak";
            track.streak = true;
        }
    } else if (alert.kind == Kind::final && margin > 0) {
        if (alert.againstRival)
            moment = "derby";
        else if (margin < bigWinMargin)
            moment = track.worstMargin < 0 ? "comeback" : "win";
        else
            moment = "bigWin";
    }
    track.worstMargin = std::min(track.worstMargin, margin);
    return moment;
}

std::string PartyTracks::word(std::string_view moment) {
    if (moment == "bigWin") return content::L("BIG WIN!");
    if (moment == "derby") return content::L("DERBY WIN!");
    if (moment == "comeback") return content::L("COMEBACK!");
    if (moment == "streak") return content::L("ON FIRE!");
    return content::L("WIN!");
}

} // namespace kobble::app
