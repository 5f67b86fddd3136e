#include "app/nearby/debug/LookDebugVerbs.hpp"

#include "app/friends/debug/FriendsDebugAnswers.hpp"
#include "app/model/AppModel.hpp"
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

constexpr std::string_view usage = "look on NICK|off|people|items|wave NAME|invite NAME|block NAME|report NAME";

std::string people(const Friends& friends) {
    std::string text;
    for (const LookPerson& person : friends.lookPeople())
        text += (text.empty() ? "" : "\n") + friends.lookTitle(person) + '\t' + person.look.kind;
    return text;
}

std::string items(const Friends& friends) {
    std::string text;
    for (const LookItem& item : friends.lookItems()) {
        const bool invite = item.event.kind == LookEvent::Kind::invite;
        text += (text.empty() ? "" : "\n") + std::string(invite ? "invite" : "wave") + '\t' +
                friends.lookTitle(item.from) + (invite ? '\t' + item.event.code : "");
    }
    return text;
}

// The one stranger seen whose name, as the lists show it, is `name`.
std::expected<LookPerson, std::string> named(const Friends& friends, const std::string& name) {
    const auto seen = friends.lookPeople();
    const auto isNamed = [&](const LookPerson& person) {
        return content::canonicallyEqual(friends.lookTitle(person), name);
    };
    switch (std::ranges::count_if(seen, isNamed)) {
    case 0: return std::unexpected("Nobody called " + name + " is seen.");
    case 1: return *std::ranges::find_if(seen, isNamed);
    default: return std::unexpected("More than one stranger is called " + name + ".");
    }
}

void start(Friends& friends, const std::string& nickname, DebugReply reply) {
    friends.startLookAround(nickname, [&friends, reply = std::move(reply)](const std::optional<std::string>& refusal) {
        if (refusal) return reply(std::unexpected(*refusal));
        if (!friends.lookOn()) return reply(std::unexpected(std::string("Look around did not start.")));
        reply(std::string("Look around is on."));
    });
}

void toPerson(Friends& friends, const std::string& verb, const std::string& name, DebugReply reply) {
    auto person = named(friends, name);
    if (!person) return reply(std::unexpected(person.error()));
    if (verb == "wave")
        return friends.sendLook(LookEvent{.kind = LookEvent::Kind::wave, .code = {}}, *person,
                                friendsDebug::replying(std::move(reply)));
    if (verb == "invite") return friends.inviteLook(*person, friendsDebug::replying(std::move(reply)));
    if (verb == "report")
        return friends.reportLook(*person, "Reported from the command line",
                                  friendsDebug::replying(std::move(reply)));
    friends.blockLook(*person);
    reply("Blocked " + name);
}

void run(Friends& friends, const DebugWords& words, DebugReply reply) {
    const std::string verb = words.empty() ? "" : words.front();
    if (words.size() == 1) {
        if (verb == "off") {
            friends.stopLook();
            return reply(std::string("Look around is off."));
        }
        if (verb == "people") return reply(people(friends));
        if (verb == "items") return reply(items(friends));
    }
    if (words.size() > 1) {
        const std::string rest = joinedWords(std::next(words.begin()), words.end());
        if (verb == "on") return start(friends, rest, std::move(reply));
        if (verb == "wave" || verb == "invite" || verb == "block" || verb == "report")
            return toPerson(friends, verb, rest, std::move(reply));
    }
    reply(std::unexpected("Say " + std::string(usage) + "."));
}

} // namespace

void addLookDebugVerbs(core::debug::DebugVerbs& verbs, AppModel& model) {
    verbs.add(core::debug::DebugLaterVerb{
        "look", std::string(usage),
        [&model](const DebugWords& words, DebugReply reply) { run(*model.services().friends, words, std::move(reply)); }});
}

} // namespace kobble::app
