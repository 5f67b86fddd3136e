#include "stage/scenes/matchday/debug/MatchdayDebugVerbs.hpp"

#include "content/text/TextMeasure.hpp"
#include "stage/scenes/SportsStage.hpp"


namespace kobble::stage {
namespace {

template <class E>
std::string names() {
    std::string joined;
    for (const E value : core::allCases<E>()) joined += (joined.empty() ? "" : ", ") + std::string(core::enumId(value));
    return joined;
}

} // namespace

void addMatchdayDebugVerbs(core::debug::DebugVerbs& verbs, SportsStage& sports) {
    verbs.add({"club-goal", "club-goal MOTIF PRIMARY SECONDARY   a club's goal panel in its colours (\"#RRGGBB\")",
               [&sports](const core::debug::DebugWords& words) -> core::debug::DebugAnswer {
                   if (words.size() != 3) return std::unexpected(std::string("Usage: club-goal MOTIF PRIMARY SECONDARY."));
                   const auto motif = core::enumFromId<ClubMotif>(words[0]);
                   if (!motif) return std::unexpected("Name a motif: " + names<ClubMotif>() + ".");
                   if (!content::isHexColour(words[1]) || !content::isHexColour(words[2]))
                       return std::unexpected(std::string("Give both colours as #RRGGBB."));
                   const TeamLook team{.tla = "HOM", .primary = words[1], .secondary = words[2],
                                       .routine = TeamRoutine::kneeSlide, .motif = motif};
                   const SportsMoment moment{.kind = SportsMoment::Kind::goal, .style = SportsMoment::Style::celebrate,
                                             .scoreline = "HOM 2\u20131 AWY", .sport = "soccer", .points = 1,
                                             .scoreWord = "GOAL!", .player = "Player 9", .minute = "67'",
                                             .team = team};
                   if (sports.stageDisplays().empty()) return std::unexpected(std::string("No display shows the stage."));
                   sports.showClubGoal(*motif, team, moment);
                   return "The " + words[0] + " panel shows.";
               }});
    verbs.add({"dance", "dance NAME   the free pets on the stage dance that routine",
               [&sports](const core::debug::DebugWords& words) -> core::debug::DebugAnswer {
                   const auto routine = words.size() == 1 ? core::enumFromId<DanceRoutine>(words[0]) : std::nullopt;
                   if (!routine) return std::unexpected("Name a routine: " + names<DanceRoutine>() + ".");
                   if (!sports.dance(routine, std::nullopt)) return std::unexpected(std::string("Nobody is free to dance."));
                   return "The pets gather to dance " + words[0] + ".";
               }});
}

} // namespace kobble::stage
