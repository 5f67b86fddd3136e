/*
 * Adds debug verbs that set off matchday pieces by hand, with a made-up match where one is needed.
 * Each handler checks its words first and answers bad ones with an error that says what to give,
 * then starts the piece and answers with a sentence. The handlers hold references to the sports
 * stage and the controller, so both must outlive the registered verbs.
 */
#include "stage/scenes/matchday/debug/MatchdayDebugVerbs.hpp"

#include "content/text/TextMeasure.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/scenes/SportsStage.hpp"

namespace kobble::stage {
namespace {

// Lists the ids of an enum for the error answers. It reads them from the enum's own cases, so a
// new case appears without a change here.
template <class E>
std::string names() {
    std::string joined;
    for (const E value : core::allCases<E>()) joined += (joined.empty() ? "" : ", ") + std::string(core::enumId(value));
    return joined;
}

} // namespace

void addMatchdayDebugVerbs(core::debug::DebugVerbs& verbs, SportsStage& sports,
                           const StageController& stage) {
    verbs.add({"club-goal",
               "club-goal MOTIF PRIMARY SECONDARY   a club's goal panel in its colours (\"#RRGGBB\")",
               [&sports, &stage](const core::debug::DebugWords& words) -> core::debug::DebugAnswer {
                   // The words leave out the verb itself: words[0] is the motif, words[1] and
                   // words[2] are the colours.
                   if (words.size() != 3)
                       return std::unexpected(std::string("Usage: club-goal MOTIF PRIMARY SECONDARY."));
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
                   // Asked before the panel is started, because showClubGoal's outcome is not
                   // looked at here and the answer below would claim a panel that no display
                   // shows.
                   if (stage.displays().empty())
                       return std::unexpected(std::string("No display shows the stage."));
                   SportsSetPieces& pieces = sports;
                   pieces.showClubGoal(*motif, team, moment);
                   return "The " + words[0] + " panel shows.";
               }});
    verbs.add({"dance", "dance NAME   the free pets on the stage dance that routine",
               [&sports](const core::debug::DebugWords& words) -> core::debug::DebugAnswer {
                   // Any count of words but one leaves the routine empty, so a missing name, an
                   // extra word and an unknown name all get the list of routines.
                   const auto routine = words.size() == 1 ? core::enumFromId<DanceRoutine>(words[0]) : std::nullopt;
                   if (!routine) return std::unexpected("Name a routine: " + names<DanceRoutine>() + ".");
                   if (!sports.dance(routine, std::nullopt)) return std::unexpected(std::string("Nobody is free to dance."));
                   return "The pets gather to dance " + words[0] + ".";
               }});
}

// The catalogue is taken by value and moved into the handler, so the caller need not keep its own
// and the piece found in it stays valid through the call.
void addPartyDebugVerb(core::debug::DebugVerbs& verbs, SportsStage& sports, const StageController& stage,
                       content::CelebrationCatalog celebrations) {
    verbs.add({"party",
               "party ID   the pets throw a celebration piece's party, the last one on the stage sulking",
               [&sports, &stage, celebrations = std::move(celebrations)](
                   const core::debug::DebugWords& words) -> core::debug::DebugAnswer {
                   // Null for an unknown id and for any count of words but one; both are answered
                   // with the known ids, an empty list if the catalogue has no parties.
                   const content::PartyPiece* piece = words.size() == 1 ? celebrations.party(words[0]) : nullptr;
                   if (piece == nullptr) {
                       std::string ids;
                       for (const auto& known : celebrations.parties.value_or(std::vector<content::PartyPiece>{}))
                           ids += (ids.empty() ? "" : ", ") + known.id;
                       return std::unexpected("Name a party piece: " + ids + ".");
                   }
                   PartyMoment moment{.piece = *piece,
                                      .team = TeamLook{.tla = "HOM", .primary = "#1D4FB8", .secondary = "#FFD23F"},
                                      .word = "WIN!", .scoreline = "HOM 2\u20131 AWY"};
                   const auto& actors = stage.actors();
                   std::size_t n = 0;
                   // n counts from 1, so of three actors the first two are happy and the third is
                   // sad. The test for 1 keeps a lone actor happy. The last one is last in the
                   // order of the controller's actors, and hidden pets are counted too.
                   for (const auto& [pet, actor] : actors)
                       (++n < actors.size() || n == 1 ? moment.happy : moment.sad).insert(pet);
                   // The party may be refused, so success is reported only after this call says
                   // yes.
                   if (!sports.playParty(moment))
                       return std::unexpected(std::string("The stage plays no party now (hidden, Reduce Motion, a scene running or nobody free)."));
                   return "The pets throw the " + piece->name + ".";
               }});
}

} // namespace kobble::stage
