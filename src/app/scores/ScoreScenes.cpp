/*
 * Plays the stage scene for a score alert and carries out what goes with it. playScoreScene
 * readies the household, calls the pets in, sorts those on stage into happy and sad, and reports a
 * final to the brain. It then tries a party and, if none plays, a sports moment in the manner that
 * style picks. A scene that plays is followed by the spoken card, and danceAfterCelebration may
 * set a timer for a dance.
 */
#include "app/scores/ScoreScenes.hpp"

#include "app/doors/Doors.hpp"
#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/HouseholdVoice.hpp"
#include "app/doors/MainTimer.hpp"
#include "app/glue/cast/CastPresence.hpp"
#include "brain/household/Household.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/BrainInput.hpp"
#include "helpers/alerts/HelperAlert.hpp"
#include "helpers/scores/ScoreAlertParams.hpp"
#include "helpers/scores/TeamPalette.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageScenes.hpp"

#include <algorithm>
#include <array>
#include <span>

namespace kobble::app {

namespace {

using Kind = stage::SportsMoment::Kind;
using Style = stage::SportsMoment::Style;
using Side = ScoresModel::Side;

constexpr double bigMomentCall = 16;
constexpr double momentCall = 10;
constexpr double partyCallExtra = 3;
constexpr double danceAfterFinal = 9;
constexpr double danceAfterGoal = 7;
constexpr std::string_view keeperKitColors = "Sky Blue / White";

// Kickoff leaves the switch through break, so a value outside the listed ones also ends up as a
// kickoff.
Kind momentKind(helpers::ScoreMomentKind kind) {
    switch (kind) {
    case helpers::ScoreMomentKind::goal: return Kind::goal;
    case helpers::ScoreMomentKind::final: return Kind::final;
    case helpers::ScoreMomentKind::halftime: return Kind::halftime;
    case helpers::ScoreMomentKind::card: return Kind::card;
    case helpers::ScoreMomentKind::kickoff: break;
    }
    return Kind::kickoff;
}

std::string sideText(Side side) {
    switch (side) {
    case Side::yours: return "yours";
    case Side::rival: return "rival";
    case Side::none: break;
    }
    return "none";
}

} // namespace

ScoreScenes::ScoreScenes(const Doors& doors, ScoresModel& scores, CastPresence& cast, std::optional<UniformDraw> draw)
    : household_(doors.household),
      changes_(doors.changes),
      timer_(doors.timer),
      voice_(doors.voice),
      stage_(doors.stage),
      scores_(scores),
      cast_(cast),
      draw_(UniformDraw::givenOr(std::move(draw), doors.draws)) {}

// A known setting decides by itself, except that "Banter" turns into a celebration unless banter
// is possible. Any other text leaves the choice to the kind of moment and, for goals and finals, a
// draw.
Style ScoreScenes::style(const std::string& chosen, Kind kind, bool banter) const {
    if (chosen == "Reenactments") return Style::reenact;
    if (chosen == "Celebrations") return Style::celebrate;
    if (chosen == "Banter") return banter ? Style::banter : Style::celebrate;
    if (chosen == "Scoreboard") return Style::scoreboard;
    if (chosen == "Commentary") return Style::commentary;
    // Repeats act as weights: of six entries three are banter, two reenact and one celebrates.
    static constexpr std::array goalBanter{Style::banter, Style::banter, Style::banter,
                                           Style::reenact, Style::reenact, Style::celebrate};
    static constexpr std::array goalOther{Style::reenact, Style::reenact, Style::celebrate, Style::scoreboard,
                                          Style::commentary};
    static constexpr std::array final{Style::celebrate, Style::scoreboard};
    std::span<const Style> choices;
    if (kind == Kind::goal)
        choices = banter ? std::span<const Style>(goalBanter) : std::span<const Style>(goalOther);
    else if (kind == Kind::final)
        choices = final;
    else
        return Style::scoreboard;
    // Other kinds have returned by now, so choices isn't empty. The arrays are static, so the span
    // stays valid.
    return choices[draw_.pick(choices.size())];
}

// Returns whether a scene played. Once the alert has been read, the changes to the household and a
// due table request go ahead even if the result is false.
bool ScoreScenes::playScoreScene(const helpers::HelperAlert& alert) {
    const auto read = helpers::ScoreAlertParams::read(alert.params);
    if (!read) return false;
    const Kind kind = momentKind(read->momentKind());
    ScoresModel& scores = scores_;

    // Sides, cheerers and the call to the stage come before the sorting below, which reads the
    // pets on stage and the side each cheers for.
    scores.assignSportsSidesIfNeeded();
    scores.ensureCheerers();
    scores.matchDayTick();
    cast_.callEveryoneIn(kind == Kind::goal || kind == Kind::final ? bigMomentCall : momentCall);

    const bool hasYours = !read->yours().empty();
    const auto yoursID = read->of("yours", "ID");
    const auto rivalID = hasYours ? read->text(read->rival() + "ID") : std::nullopt;

    std::set<core::Uuid> happy;
    std::set<core::Uuid> sad;
    if ((kind == Kind::goal || kind == Kind::final || kind == Kind::card) && hasYours && !read->side().empty()) {
        // A card counts against the side it names, while a goal or a final favours it. When the
        // rival scores, favoured is false, so our fans land in sad and the rival's in happy.
        const bool favoured = kind == Kind::card ? read->side() != read->yours() : read->side() == read->yours();
        for (const brain::Pet& pet : cast_.onStageZida()) {
            const Side side = scores.fanSide(pet, yoursID, rivalID);
            if (side == Side::none) continue;
            ((side == Side::yours) == favoured ? happy : sad).insert(pet.id);
        }
    }
    if (kind == Kind::final && hasYours) {
        std::map<core::Uuid, std::string> sides;
        // Sides are recorded for the whole household except strays, not just for the pets on
        // stage.
        for (const brain::Pet& pet : household_.brain().household.zida)
            if (!pet.isStray) sides.emplace(pet.id, sideText(scores.fanSide(pet, yoursID, rivalID)));
        changes_.act(brain::BrainInput{brain::input::SetSportsSides{std::move(sides)}});
        // A final that names no side leaves won without a value, which is neither a win nor a
        // loss.
        const std::optional<bool> won =
            read->side().empty() ? std::nullopt : std::optional(read->side() == read->yours());
        changes_.act(brain::BrainInput{brain::input::SportsResult{won, read->name(read->yours()).value_or("")}});
    }
    const bool tableDue = kind == Kind::final && hasYours && read->soccer();

    // Asking for the party also counts the alert in its game's track, so this must run once an
    // alert. If the stage can't play the party, the ordinary moment below still gets its turn.
    if (const auto party = scores.partyMoment(alert.params, kind, happy, sad)) {
        // The earlier call was timed for an ordinary moment; a piece of 20 seconds asks for 23.
        cast_.callEveryoneIn(party->piece.seconds + partyCallExtra);
        if (stage_.scenes().playParty(*party)) {
            if (tableDue) scores.tableAfterFullTime(alert.params);
            voice_.announce(alert.card.spoken());
            return true;
        }
    }

    // Banter needs fans of both teams, so it is offered only when happy and sad both have someone.
    const Style chosen = style(read->text("style").value_or(""), kind, !happy.empty() && !sad.empty());
    stage::SportsMoment moment{.kind = kind,
                               .style = chosen,
                               .scoreline = read->scoreline(),
                               .happy = happy,
                               .sad = sad,
                               .sport = read->sport(),
                               .points = read->points(),
                               .scoreWord = helpers::ScoreLeagues::scoreWord(read->sport(), read->points()),
                               .player = read->name("player"),
                               .card = read->text("card"),
                               .team = kind == Kind::goal ? scores.scoringTeamLook(alert.params) : std::nullopt,
                               .scoreBug = scores.scoreBug(alert.params, kind)};
    if (const auto minute = read->name("minute"); minute && !minute->empty()) moment.minute = minute;
    if (read->soccer() && hasYours) {
        std::optional<std::string> colors;
        // Only a league fetched earlier can supply colors; otherwise the kit is made from the
        // rival's name alone.
        if (const auto league = read->text("league"))
            if (const auto known = scores.leagueColors().find(*league); known != scores.leagueColors().end())
                if (const auto found = known->second.find(rivalID.value_or("")); found != known->second.end())
                    colors = found->second;
        moment.rivalKit = helpers::TeamPalette::kit(read->name(read->rival()), colors);
    }
    // Comes last so that it replaces the kit worked out above.
    if (read->flag("debugKeeper")) moment.rivalKit = helpers::KitColors::kit(std::string(keeperKitColors));

    const bool played = stage_.scenes().playSportsMoment(moment);
    if (played) danceAfterCelebration(kind, chosen, happy);
    // Reached only if no party played, since that path returns after making its own request, so a
    // final asks for its table once. It doesn't depend on whether this moment played.
    if (tableDue) scores.tableAfterFullTime(alert.params);
    if (played) voice_.announce(alert.card.spoken());
    return played;
}

// A final with a happy pet leads to a dance in any style. A goal does so only when celebrated, and
// then one time in three; the draw comes last in the test, so other goals don't use one up.
void ScoreScenes::danceAfterCelebration(Kind kind, Style style, const std::set<core::Uuid>& happy) {
    if (happy.empty()) return;
    double delay = 0;
    if (kind == Kind::final)
        delay = danceAfterFinal;
    else if (kind == Kind::goal && style == Style::celebrate && draw_.pick(3) == 0)
        delay = danceAfterGoal;
    else
        return;
    timer_.later(delay, [this, alive = std::weak_ptr(alive_), happy] {
        // Things may have changed during the delay: a card on show cancels the dance, and pets
        // that have left the stage are dropped from it.
        if (alive.expired() || voice_.showingCard()) return;
        const std::vector<brain::Pet> onStage = cast_.onStageZida();
        std::vector<core::Uuid> dancers;
        for (const core::Uuid& pet : happy)
            if (std::ranges::find(onStage, pet, &brain::Pet::id) != onStage.end()) dancers.push_back(pet);
        (void)stage_.scenes().dance(std::nullopt, dancers);
    });
}

} // namespace kobble::app
