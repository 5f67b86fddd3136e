/*
 * Answers the "friends" debug command by turning its words into calls on the friends glue. run
 * picks the verb; plain readings reply at once, while actions pass the reply along inside a
 * callback and answer when the glue does. Words that fit no verb, or the wrong number of them, end
 * at the usage line. The visits' verbs are added along with these.
 */
#include "app/friends/debug/FriendsDebugVerbs.hpp"

#include "app/friends/debug/FriendsDebugAnswers.hpp"
#include "app/friends/debug/VisitsDebugVerbs.hpp"
#include "app/services/household/Friends.hpp"
#include "core/codec/EnumIds.hpp"

#include <iterator>
#include <string_view>

namespace kobble::app {

namespace {

using core::debug::DebugAnswer;
using core::debug::DebugReply;
using core::debug::DebugWords;
using core::debug::joinedWords;
using FriendAction = void (Friends::*)(const friends::Friend&, Friends::Outcome);
using friendsDebug::named;
using friendsDebug::replying;

// Serves both as the help registered with the verb and as the answer to a command that isn't
// understood, so a new verb in run belongs here too.
constexpr std::string_view usage =
    "friends join NAME|invite|accept [CODE]|confirm NAME|remove NAME|block NAME|report NAME REASON|leave|"
    "list|pending|status|sync";

// For actions that report only a refusal: no refusal means success, and the reply is then the
// given done text.
Friends::Refusal replying(DebugReply reply, std::string done) {
    return [reply = std::move(reply), done = std::move(done)](const std::optional<std::string>& refusal) {
        reply(refusal ? DebugAnswer(std::unexpected(*refusal)) : DebugAnswer(done));
    };
}

// Pending friendships tell who confirms: "asks" when this household does, "waiting" when the other.
std::string_view statusWord(const friends::Friend& friendHome) {
    // Every status but pending is told by its enum id.
    if (friendHome.status != friends::Friend::Status::pending) return core::enumId(friendHome.status);
    return friendHome.needsMyConfirmation ? "asks" : "waiting";
}

// One friend to a line, status and name parted by a tab, with no line break at the end; an empty
// list gives an empty text.
std::string listed(const Friends& friends) {
    std::string lines;
    for (const friends::Friend& friendHome : friends.friendsList()) {
        if (!lines.empty()) lines += '\n';
        lines += std::string(statusWord(friendHome)) + '\t' + friendHome.displayName;
    }
    return lines;
}

// Takes the action as a member pointer, so verbs with the same signature share the lookup and its
// refusal. The reply is moved only after the friend is found, as the refusal needs it too.
void onFriend(Friends& friends, const std::string& name, FriendAction action, DebugReply reply) {
    auto found = named(friends, name);
    if (!found) return reply(std::unexpected(found.error()));
    (friends.*action)(*found, replying(std::move(reply)));
}

std::string pending(const Friends& friends) {
    const auto invite = friends.pendingInvite();
    if (!invite) return "No invitation waits.";
    // Tells whether a fingerprint came with the invitation, without showing it.
    return invite->code + (invite->fingerprint ? " with the inviter's fingerprint" : " without a fingerprint");
}

std::string status(const Friends& friends) {
    const std::string identity = friends.identityPresent() ? "This computer holds a friends identity." :
                                                             "This computer holds no friends identity.";
    const auto failure = friends.friendsStatus();
    // The status line is present only when there is something to tell, and then follows the
    // identity on a line of its own.
    return failure ? identity + '\n' + *failure : identity;
}

// The verb itself is the first word, so two words mean a code was given and one means the waiting
// invitation is to be used.
void accept(Friends& friends, const DebugWords& words, DebugReply reply) {
    if (words.size() > 2) return reply(std::unexpected(std::string("Say friends accept, or friends accept CODE.")));
    if (words.size() == 2) return friends.acceptInvite(words[1], replying(std::move(reply)));
    const auto invite = friends.pendingInvite();
    if (!invite) return reply(std::unexpected(std::string("No invitation waits; say friends accept CODE.")));
    friends.acceptInvite(invite->code, replying(std::move(reply)));
}

// Only the second word names the friend; everything after it is the reason. In "report Maple too
// loud", Maple is reported for "too loud".
void report(Friends& friends, const DebugWords& words, DebugReply reply) {
    if (words.size() < 3) return reply(std::unexpected(std::string("Say friends report NAME REASON.")));
    auto found = named(friends, words[1]);
    if (!found) return reply(std::unexpected(found.error()));
    friends.reportFriend(*found, joinedWords(words.begin() + 2, words.end()), replying(std::move(reply)));
}

void run(Friends& friends, const DebugWords& words, DebugReply reply) {
    const std::string verb = words.empty() ? "" : words.front();
    const bool alone = words.size() == 1;
    // The words after the verb are joined again, so "remove Maple House" looks for "Maple House".
    // An empty command leaves the verb empty too and falls through to the usage line.
    const std::string rest = words.empty() ? "" : joinedWords(std::next(words.begin()), words.end());
    if (verb == "list" && alone) return reply(listed(friends));
    if (verb == "pending" && alone) return reply(pending(friends));
    if (verb == "status" && alone) return reply(status(friends));
    if (verb == "sync" && alone) {
        // The reply doesn't wait for the sync, so a "list" right after it may still show the old
        // friends.
        friends.refresh();
        return reply(std::string("A sync is asked for."));
    }
    if (verb == "invite" && alone) return friends.createInvite(replying(std::move(reply)));
    if (verb == "leave" && alone) return friends.leaveFriends(replying(std::move(reply), "Left Friends."));
    // These two go without the alone test because they check their word counts themselves and have
    // refusals of their own.
    if (verb == "accept") return accept(friends, words, std::move(reply));
    if (verb == "report") return report(friends, words, std::move(reply));
    // The verbs below need a name; a bare "join" skips them and gets the usage line.
    if (words.size() > 1) {
        if (verb == "join") return friends.joinFriends(rest, replying(std::move(reply), "Joined as " + rest + "."));
        if (verb == "confirm") {
            auto found = named(friends, rest);
            if (!found) return reply(std::unexpected(found.error()));
            // Confirming takes the friend's id where the others take the friend, so it can't go
            // through onFriend.
            return friends.confirmFriend(found->id, replying(std::move(reply)));
        }
        if (verb == "remove") return onFriend(friends, rest, &Friends::removeFriend, std::move(reply));
        if (verb == "block") return onFriend(friends, rest, &Friends::blockFriend, std::move(reply));
    }
    reply(std::unexpected("Say " + std::string(usage) + "."));
}

} // namespace

void addFriendsDebugVerbs(core::debug::DebugVerbs& verbs, const Doors& doors, const Service<Friends>& friends) {
    // The service is captured by reference and followed at each command, so it must outlive the
    // registered verb.
    verbs.add(core::debug::DebugLaterVerb{
        "friends", std::string(usage),
        [&friends](const DebugWords& words, DebugReply reply) { run(*friends, words, std::move(reply)); }});
    addVisitsDebugVerbs(verbs, doors, friends);
}

} // namespace kobble::app
