#include "app/friends/debug/FriendsDebugVerbs.hpp"

#include "app/model/AppModel.hpp"
#include "app/services/household/Friends.hpp"
#include "content/text/CanonicalText.hpp"
#include "core/codec/EnumIds.hpp"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace kobble::app {

namespace {

using core::debug::DebugAnswer;
using core::debug::DebugReply;
using core::debug::DebugWords;
using FriendAction = void (Friends::*)(const friends::Friend&, Friends::Outcome);

constexpr std::string_view usage =
    "friends join NAME|invite|accept [CODE]|confirm NAME|remove NAME|block NAME|report NAME REASON|leave|"
    "list|pending|status|sync";

std::string joined(DebugWords::const_iterator from, DebugWords::const_iterator to) {
    std::string text;
    for (auto word = from; word != to; ++word) text += (text.empty() ? "" : " ") + *word;
    return text;
}

// A success says its title; anything else is refused with what the button would have shown.
DebugAnswer answerOf(const FriendsOutcome& outcome) {
    if (outcome.kind == FriendsOutcome::Kind::success) return outcome.title;
    return std::unexpected(outcome.detail ? outcome.title + ": " + *outcome.detail : outcome.title);
}

Friends::Outcome replying(DebugReply reply) {
    return [reply = std::move(reply)](const FriendsOutcome& outcome) { reply(answerOf(outcome)); };
}

Friends::Refusal replying(DebugReply reply, std::string done) {
    return [reply = std::move(reply), done = std::move(done)](const std::optional<std::string>& refusal) {
        reply(refusal ? DebugAnswer(std::unexpected(*refusal)) : DebugAnswer(done));
    };
}

// Pending friendships tell who confirms: "asks" when this household does, "waiting" when the other.
std::string_view statusWord(const friends::Friend& friendHome) {
    if (friendHome.status != friends::Friend::Status::pending) return core::enumId(friendHome.status);
    return friendHome.needsMyConfirmation ? "asks" : "waiting";
}

std::string listed(const Friends& friends) {
    std::string lines;
    for (const friends::Friend& friendHome : friends.friendsList()) {
        if (!lines.empty()) lines += '\n';
        lines += std::string(statusWord(friendHome)) + '\t' + friendHome.displayName;
    }
    return lines;
}

// The one friend with that id or display name; names from the command line are compared in NFC.
std::expected<friends::Friend, std::string> named(const Friends& friends, const std::string& name) {
    const auto list = friends.friendsList();
    if (const auto byID = std::ranges::find(list, name, &friends::Friend::id); byID != list.end()) return *byID;
    const auto isNamed = [&name](const friends::Friend& f) { return content::canonicallyEqual(f.displayName, name); };
    switch (std::ranges::count_if(list, isNamed)) {
    case 0: return std::unexpected("No friend is called " + name + ".");
    case 1: return *std::ranges::find_if(list, isNamed);
    default: return std::unexpected("More than one friend is called " + name + "; name one by its id.");
    }
}

void onFriend(Friends& friends, const std::string& name, FriendAction action, DebugReply reply) {
    auto found = named(friends, name);
    if (!found) return reply(std::unexpected(found.error()));
    (friends.*action)(*found, replying(std::move(reply)));
}

std::string pending(const Friends& friends) {
    const auto invite = friends.pendingInvite();
    if (!invite) return "No invitation waits.";
    return invite->code + (invite->fingerprint ? " with the inviter's fingerprint" : " without a fingerprint");
}

std::string status(const Friends& friends) {
    const std::string identity = friends.identityPresent() ? "This computer holds a friends identity." :
                                                             "This computer holds no friends identity.";
    const auto failure = friends.friendsStatus();
    return failure ? identity + '\n' + *failure : identity;
}

void accept(Friends& friends, const DebugWords& words, DebugReply reply) {
    if (words.size() > 2) return reply(std::unexpected(std::string("Say friends accept, or friends accept CODE.")));
    if (words.size() == 2) return friends.acceptInvite(words[1], replying(std::move(reply)));
    const auto invite = friends.pendingInvite();
    if (!invite) return reply(std::unexpected(std::string("No invitation waits; say friends accept CODE.")));
    friends.acceptInvite(invite->code, replying(std::move(reply)));
}

void report(Friends& friends, const DebugWords& words, DebugReply reply) {
    if (words.size() < 3) return reply(std::unexpected(std::string("Say friends report NAME REASON.")));
    auto found = named(friends, words[1]);
    if (!found) return reply(std::unexpected(found.error()));
    friends.reportFriend(*found, joined(words.begin() + 2, words.end()), replying(std::move(reply)));
}

void run(Friends& friends, const DebugWords& words, DebugReply reply) {
    const std::string verb = words.empty() ? "" : words.front();
    const bool alone = words.size() == 1;
    const std::string rest = words.empty() ? "" : joined(std::next(words.begin()), words.end());
    if (verb == "list" && alone) return reply(listed(friends));
    if (verb == "pending" && alone) return reply(pending(friends));
    if (verb == "status" && alone) return reply(status(friends));
    if (verb == "sync" && alone) {
        friends.refresh();
        return reply(std::string("A sync is asked for."));
    }
    if (verb == "invite" && alone) return friends.createInvite(replying(std::move(reply)));
    if (verb == "leave" && alone) return friends.leaveFriends(replying(std::move(reply), "Left Friends."));
    if (verb == "accept") return accept(friends, words, std::move(reply));
    if (verb == "report") return report(friends, words, std::move(reply));
    if (words.size() > 1) {
        if (verb == "join") return friends.joinFriends(rest, replying(std::move(reply), "Joined as " + rest + "."));
        if (verb == "confirm") {
            auto found = named(friends, rest);
            if (!found) return reply(std::unexpected(found.error()));
            return friends.confirmFriend(found->id, replying(std::move(reply)));
        }
        if (verb == "remove") return onFriend(friends, rest, &Friends::removeFriend, std::move(reply));
        if (verb == "block") return onFriend(friends, rest, &Friends::blockFriend, std::move(reply));
    }
    reply(std::unexpected("Say " + std::string(usage) + "."));
}

} // namespace

void addFriendsDebugVerbs(core::debug::DebugVerbs& verbs, AppModel& model) {
    verbs.add(core::debug::DebugLaterVerb{
        "friends", std::string(usage),
        [&model](const DebugWords& words, DebugReply reply) { run(*model.services().friends, words, std::move(reply)); }});
}

} // namespace kobble::app
