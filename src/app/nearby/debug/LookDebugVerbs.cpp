/*
 * Answers the `look` debug command by driving `LookAround`. `run` sorts the words by their number
 * and first word, then either answers at once from the current lists or hands `reply` on to a call
 * that finishes later. Verbs aimed at a stranger go through `named`, which insists on exactly one
 * match, while `waveBack` takes its target from the list of items instead. Errors travel as the
 * unexpected side of the answer.
 */
#include "app/nearby/debug/LookDebugVerbs.hpp"

#include "app/friends/debug/FriendsDebugAnswers.hpp"
#include "app/services/household/LookAround.hpp"
#include "content/text/CanonicalText.hpp"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace kobble::app {

namespace {

using core::debug::DebugAnswer;
using core::debug::DebugReply;
using core::debug::DebugWords;
using core::debug::joinedWords;

// Serves both as the verb's help and as the answer to words that fit nothing, so a new verb
// belongs here as well as in `run`.
constexpr std::string_view lookUsage =
    "look on NICK|off|people|items|wave NAME|wave-back|invite NAME|block NAME|report NAME";

std::string people(const LookAround& look) {
    std::string text;
    for (const LookPerson& person : look.lookPeople())
        text += (text.empty() ? "" : "\n") + look.lookTitle(person) + '\t' + person.look.kind;
    return text;
}

std::string items(const LookAround& look) {
    std::string text;
    for (const LookItem& item : look.lookItems()) {
        const bool invite = item.event.kind == LookEvent::Kind::invite;
        // The kind is made a `std::string` first, because two string literals cannot be joined
        // with `+`.
        text += (text.empty() ? "" : "\n") + std::string(invite ? "invite" : "wave") + '\t' +
                look.lookTitle(item.from) + (invite ? '\t' + item.event.code : "");
    }
    return text;
}

// The one stranger seen whose name, as the lists show it, is `name`.
std::expected<LookPerson, std::string> named(const LookAround& look, const std::string& name) {
    // Taken once, so that the count and the search below go over the same people.
    const auto seen = look.lookPeople();
    const auto isNamed = [&](const LookPerson& person) {
        // Compares canonical forms: an "é" typed as one character matches one stored as "e" and an
        // accent.
        return content::canonicallyEqual(look.lookTitle(person), name);
    };
    switch (std::ranges::count_if(seen, isNamed)) {
    case 0: return std::unexpected("Nobody called " + name + " is seen.");
    case 1: return *std::ranges::find_if(seen, isNamed);
    default: return std::unexpected("More than one stranger is called " + name + ".");
    }
}

void start(LookAround& look, const std::string& nickname, DebugReply reply) {
    // Runs when the start has been decided, perhaps after this function has returned, so `look`
    // has to be alive until then.
    look.startLookAround(nickname, [&look, reply = std::move(reply)](const std::optional<std::string>& refusal) {
        if (refusal) return reply(std::unexpected(*refusal));
        // No refusal is not yet proof of a run, so the state is asked as well.
        if (!look.lookOn()) return reply(std::unexpected(std::string("Look around did not start.")));
        reply(std::string("Look around is on."));
    });
}

void toPerson(LookAround& look, const std::string& verb, const std::string& name, DebugReply reply) {
    // A copy of the person, so it stays good while the calls below change the lists.
    auto person = named(look, name);
    if (!person) return reply(std::unexpected(person.error()));
    if (verb == "wave")
        return look.sendLook(LookEvent{.kind = LookEvent::Kind::wave, .code = {}}, *person,
                             friendsDebug::replying(std::move(reply)));
    if (verb == "invite") return look.inviteLook(*person, friendsDebug::replying(std::move(reply)));
    if (verb == "report")
        return look.reportLook(*person, "Reported from the command line",
                               friendsDebug::replying(std::move(reply)));
    // `run` lets four verbs through to here, so what is left is `block`. It takes no callback and
    // is answered at once.
    look.blockLook(*person);
    reply("Blocked " + name);
}

// Waves at the last who waved, whatever the lists call them: two strangers may look alike.
void waveBack(LookAround& look, DebugReply reply) {
    const auto items = look.lookItems();
    // The items come newest first, so the first wave found is the latest; invitations in between
    // are passed over.
    const auto waved = std::ranges::find_if(
        items, [](const LookItem& item) { return item.event.kind == LookEvent::Kind::wave; });
    if (waved == items.end()) return reply(std::unexpected(std::string("Nobody waved.")));
    look.sendLook(LookEvent{.kind = LookEvent::Kind::wave, .code = {}}, waved->from,
                  friendsDebug::replying(std::move(reply)));
}

void run(LookAround& look, const DebugWords& words, DebugReply reply) {
    const std::string verb = words.empty() ? "" : words.front();
    if (words.size() == 1) {
        if (verb == "off") {
            look.stopLook();
            return reply(std::string("Look around is off."));
        }
        if (verb == "people") return reply(people(look));
        if (verb == "items") return reply(items(look));
        if (verb == "wave-back") return waveBack(look, std::move(reply));
    }
    if (words.size() > 1) {
        // A name may be several words: from `wave Big Tom` the rest is "Big" and "Tom" joined
        // again.
        const std::string rest = joinedWords(std::next(words.begin()), words.end());
        if (verb == "on") return start(look, rest, std::move(reply));
        if (verb == "wave" || verb == "invite" || verb == "block" || verb == "report")
            return toPerson(look, verb, rest, std::move(reply));
    }
    // Reached by an unknown verb and by a known one with the wrong number of words, such as `off
    // now` or a bare `wave`.
    reply(std::unexpected("Say " + std::string(lookUsage) + "."));
}

} // namespace

void addLookDebugVerbs(core::debug::DebugVerbs& verbs, const Service<LookAround>& lookAround) {
    // The service is held by reference and looked up at each command, so it has to outlive
    // `verbs`.
    verbs.add(core::debug::DebugLaterVerb{
        "look", std::string(lookUsage),
        [&lookAround](const DebugWords& words, DebugReply reply) { run(*lookAround, words, std::move(reply)); }});
}

} // namespace kobble::app
