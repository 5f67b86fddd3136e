/*
 * Registers one later verb whose handler picks a branch by the number of words and the first word.
 * Reads build their text on the spot from Friends, the brain and the stage, and reply before the
 * handler returns. The two actions first turn the typed names into a pet, guest or friend,
 * replying with an error if none fits, then hand the reply on to Friends with the request. Each
 * path uses up the reply once, so the branches return right after answering.
 */
#include "app/friends/debug/VisitsDebugVerbs.hpp"

#include "app/friends/debug/FriendsDebugAnswers.hpp"
#include "app/glue/cast/StageCast.hpp"
#include "app/doors/Doors.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/services/household/Friends.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/time/DisplayLocale.hpp"
#include "content/text/CanonicalText.hpp"
#include "content/text/Localizer.hpp"
#include "friends/records/Visit.hpp"
#include "stage/hooks/StageControls.hpp"
#include "stage/hooks/StageHooks.hpp"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace kobble::app {

namespace {

using core::debug::DebugAnswer;
using core::debug::DebugReply;
using core::debug::DebugWords;

constexpr std::string_view visitsUsage = "visits send PET FRIEND|home PET|list|guests|pet [NAME]|link";

// The stage is asked under an id made from the visit, so visit 42 is looked up as the guestID of
// visit.42. A position means the guest stands on this desktop; no position means it does not.
bool onDesktop(const Doors& doors, const friends::Visit& visit) {
    return doors.stage.controls().position(StageCast::guestID("visit." + visit.id)).has_value();
}

// Incoming visits come first, then outgoing ones. The newline goes in front of every line but the
// first, so there is no trailing one, and no visits at all give an empty text rather than an
// error.
std::string visitLines(const Friends& friends) {
    std::string lines;
    const auto add = [&lines](std::string_view way, const friends::Visit& visit, const std::string& household) {
        if (!lines.empty()) lines += '\n';
        lines += std::string(way) + '\t' + visit.pet.name + '\t' + household + (visit.ended ? "\tended" : "");
    };
    for (const auto& visit : friends.incomingVisits()) add("in", visit, visit.fromName);
    for (const auto& visit : friends.outgoingVisits()) add("out", visit, visit.toName);
    return lines;
}

// The guests standing on this desktop, as the stage has them.
std::vector<friends::Visit> guestsOnDesktop(const Doors& doors, const Friends& friends) {
    std::vector<friends::Visit> guests = friends.incomingVisits();
    // Visits are the service's view and positions the stage's: only visits found in both stay, in
    // the service's order.
    std::erase_if(guests, [&doors](const friends::Visit& visit) { return !onDesktop(doors, visit); });
    return guests;
}

std::string guestLines(const Doors& doors, const Friends& friends) {
    const auto leaving = friends.guestExit();
    std::string lines;
    for (const auto& visit : guestsOnDesktop(doors, friends)) {
        if (!lines.empty()) lines += '\n';
        lines += visit.pet.name + '\t' + visit.fromName + (leaving.contains(visit.id) ? "\tleaving" : "");
    }
    return lines;
}

// Only guests standing on the desktop can match, so an incoming visit the stage does not show gets
// the error. When two guests share a name, the first is taken.
void sendHome(const Doors& doors, Friends& friends, const std::string& name, DebugReply reply) {
    const auto guests = guestsOnDesktop(doors, friends);
    const auto guest = std::ranges::find_if(
        guests, [&name](const friends::Visit& visit) { return content::canonicallyEqual(visit.pet.name, name); });
    if (guest == guests.end()) return reply(std::unexpected("No guest called " + name + " is on the desktop."));
    friends.sendGuestHome(*guest, friendsDebug::replying(std::move(reply)));
}

// The pointer leads into the brain's own household, so it is good only until that list changes;
// null means no match. Strays and pets in any status match too, unlike in petFreeToGo.
const brain::Pet* petNamed(const brain::Brain& brain, const std::string& name) {
    const auto& zida = brain.household.zida;
    const auto pet = std::ranges::find_if(
        zida, [&name](const brain::Pet& candidate) { return content::canonicallyEqual(candidate.name, name); });
    return pet == zida.end() ? nullptr : &*pet;
}

void sendPet(const brain::Brain& brain, Friends& friends, const std::string& petName, const std::string& friendName,
             DebugReply reply) {
    const brain::Pet* pet = petNamed(brain, petName);
    if (!pet) return reply(std::unexpected("No pet is called " + petName + "."));
    auto to = friendsDebug::named(friends, friendName);
    if (!to) return reply(std::unexpected(to.error()));
    friends.sendVisit(pet->id, *to, friendsDebug::replying(std::move(reply)));
}

// The first of the household's own pets at home or out, the ones that may be sent.
const brain::Pet* petFreeToGo(const brain::Brain& brain) {
    const auto& zida = brain.household.zida;
    const auto pet = std::ranges::find_if(zida, [](const brain::Pet& candidate) {
        return !candidate.isStray && (candidate.status.is<brain::PetStatus::Home>() || candidate.status.is<brain::PetStatus::Out>());
    });
    return pet == zida.end() ? nullptr : &*pet;
}

// "Rex is home." and, on the next line, the newest of its memories; without a name, of the first
// pet that may be sent.
DebugAnswer petState(const brain::Brain& brain, const std::optional<std::string>& name) {
    const brain::Pet* pet = name ? petNamed(brain, *name) : petFreeToGo(brain);
    if (!pet) return std::unexpected(name ? "No pet is called " + *name + "." : std::string("No pet is home or out."));
    const std::string_view status = std::visit([](const auto& state) { return state.tag; }, pet->status.asVariant());
    std::string said = pet->name + " is " + std::string(status) + ".";
    const auto memories = brain.memories(pet->id);
    // Compares by time, so the memories need no order; of equal times the first wins. With no
    // memories the end comes back and the answer is the status line alone.
    const auto newest = std::ranges::max_element(memories, {}, [](const brain::Memory& m) { return m.at; });
    if (newest != memories.end())
        said += '\n' + newest->render(brain.household.names(), brain::DisplayLocale::current(), *content::Localizer::zida());
    return said;
}

std::string linkLine(const Friends& friends) {
    // Indexed by the number of the link state, so the words must stay in the order of that enum: 3
    // reads as open.
    static constexpr std::string_view states[] = {"none", "closed", "connecting", "open"};
    char seconds[24];
    // to_chars writes no closing null, so written.ptr marks where the number ends; without it the
    // unset rest of the buffer would be read.
    const auto written = std::to_chars(seconds, seconds + sizeof seconds, friends.pollInterval());
    return "The live link is " + std::string(states[static_cast<int>(friends.liveLinkState())]) +
           "; Friends is polled every " + std::string(seconds, written.ptr) + " s.";
}

void runVisits(const Doors& doors, Friends& friends, const DebugWords& words, DebugReply reply) {
    const std::string verb = words.empty() ? "" : words.front();
    const brain::Brain& brain = doors.household.brain();
    // The count is checked along with the verb, so words[1] and words[2] exist where they are
    // read. No words at all, or list with an extra word, fall through to the usage text.
    if (words.size() == 1) {
        if (verb == "list") return reply(visitLines(friends));
        if (verb == "guests") return reply(guestLines(doors, friends));
        if (verb == "link") return reply(linkLine(friends));
        if (verb == "pet") return reply(petState(brain, std::nullopt));
    }
    if (words.size() == 2) {
        if (verb == "home") return sendHome(doors, friends, words[1], std::move(reply));
        if (verb == "pet") return reply(petState(brain, words[1]));
    }
    if (words.size() == 3 && verb == "send") return sendPet(brain, friends, words[1], words[2], std::move(reply));
    reply(std::unexpected("Say " + std::string(visitsUsage) + "."));
}

} // namespace

void addVisitsDebugVerbs(core::debug::DebugVerbs& verbs, const Doors& doors, const Service<Friends>& friends) {
    // The doors are references to what outlives the verbs: kept as they are given.
    verbs.add(core::debug::DebugLaterVerb{"visits", std::string(visitsUsage),
                                          [doors, &friends](const DebugWords& words, DebugReply reply) {
                                              // The service is followed at each call, not when the
                                              // verb is added, so only the Service object must
                                              // already exist then.
                                              runVisits(doors, *friends, words, std::move(reply));
                                          }});
}

} // namespace kobble::app
