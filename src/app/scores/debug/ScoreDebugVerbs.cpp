/*
 * Registers two debug commands that set off score events without a real match. One builds the
 * parameters of a made-up game, lets the typed words replace them and hands the alert to the
 * household's voice. The other makes the scores model fetch a waiting league table early. Wrong
 * input comes back as an error text before anything is delivered or fetched.
 */
#include "app/scores/debug/ScoreDebugVerbs.hpp"

#include "app/doors/Doors.hpp"
#include "app/doors/HouseholdVoice.hpp"
#include "app/scores/ScoresModel.hpp"
#include "brain/time/BrainClock.hpp"
#include "helpers/alerts/HelperAlert.hpp"
#include "helpers/scores/ScoreAlertParams.hpp"

namespace kobble::app {

// The first command keeps its own copy of the doors, while the second holds a reference to
// `scores`, which must outlive the registered verbs.
void addScoreDebugVerbs(core::debug::DebugVerbs& verbs, const Doors& doors, ScoresModel& scores) {
    verbs.add({"score", "score KIND [KEY=VALUE...]   a followed game's score alert, such as score goal side=home",
               [doors](const core::debug::DebugWords& words) -> core::debug::DebugAnswer {
                   if (words.empty()) return std::unexpected(std::string("Name the kind: goal, final, card, halftime or kickoff."));
                   // A full set of defaults, so the kind alone is enough. "score goal side=away
                   // player=Bo" changes two entries and leaves the score at 1–0.
                   helpers::ScoreAlertParams::Params params{
                       {"kind", words.front()}, {"scoreline", "HAR 1–0 HIL"}, {"yours", "home"},   {"side", "home"},
                       {"home", "Harbour"},     {"away", "Hill"},             {"homeID", "h1"},    {"awayID", "a1"},
                       {"homeTLA", "HAR"},      {"awayTLA", "HIL"},           {"homeScore", "1"},  {"awayScore", "0"},
                       {"game", "debug-game"},  {"league", "PL"},             {"player", "Ada"},   {"minute", "67'"}};
                   for (auto word = words.begin() + 1; word != words.end(); ++word) {
                       // The split is at the first equals sign, so a value may contain more of
                       // them, and "minute=" sets an empty value. A key not listed above is added.
                       const auto equals = word->find('=');
                       if (equals == std::string::npos) return std::unexpected("Write " + *word + " as KEY=VALUE.");
                       params[word->substr(0, equals)] = word->substr(equals + 1);
                   }
                   // Checked after the replacements, since a typed word can spoil a default that
                   // was readable.
                   if (!helpers::ScoreAlertParams::read(params))
                       return std::unexpected(std::string("A score alert needs a kind and a scoreline of a game."));
                   const core::Date now = doors.clock.now();
                   // Title and body are fixed; typed words change only the parameters. The two
                   // dates are now and 600 s, ten minutes, later.
                   auto alert = helpers::HelperAlert::make("scores", "debug-" + words.front(), helpers::Urgency::normal,
                                                           {.title = "Harbour 1–0 Hill", .body = "Match day · Premier League"},
                                                           now, core::Date{now.secondsSince1970 + 600});
                   alert.params = std::move(params);
                   doors.voice.deliver(alert);
                   return "A score alert of kind " + words.front() + " goes to the helper delivery.";
               }});
    verbs.add({"score-table", "score-table   the league table a final waits 240 s for, asked for now",
               [&scores](const core::debug::DebugWords& words) -> core::debug::DebugAnswer {
                   if (!words.empty()) return std::unexpected("Unexpected " + words.front() + ".");
                   // Asking also starts the fetch, so this is no mere check.
                   if (!scores.showDueTableNow())
                       return std::unexpected(std::string("No final waits for its table."));
                   return std::string("The league table is asked for.");
               }});
}

} // namespace kobble::app
