#include "app/nearby/debug/NearbyDebugVerbs.hpp"

#include "app/friends/debug/FriendsDebugAnswers.hpp"
#include "app/model/AppModel.hpp"
#include "content/text/CanonicalText.hpp"
#include "core/codec/EnumIds.hpp"
#include "nearby/rooms/NearbyRoom.hpp"
#include "persistence/stores/NoteRecord.hpp"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace kobble::app {

namespace {

using core::debug::DebugAnswer;
using core::debug::DebugReply;
using core::debug::DebugWords;
using core::debug::joinedWords;

constexpr std::string_view usage =
    "nearby on|off|status|peers|room|open|join CODE|leave|block NAME|note FRIEND TEXT|notes|courier|click|thread FRIEND";

template <class Item, class Line>
std::string lines(const std::vector<Item>& items, Line line) {
    std::string text;
    for (const Item& item : items) text += (text.empty() ? "" : "\n") + line(item);
    return text;
}

std::string status(const Friends& friends) {
    const std::string state = friends.nearbyOn() ? "on" : "off";
    const auto line = friends.nearbyStatus();
    return line ? state + '\n' + *line : state;
}

std::string peers(const Friends& friends) {
    return lines(friends.nearbyPeers(), [](const NearbyPeer& peer) {
        return std::string(peer.isFriend ? "friend" : "other") + '\t' + peer.name;
    });
}

std::string notes(const Friends& friends) {
    return lines(friends.nearbyNotes(), [](const NearbyNote& note) {
        return std::string(note.read ? "read" : "unread") + '\t' + note.from.name + '\t' + note.said.text;
    });
}

std::string courier(const Friends& friends) {
    const auto note = friends.nearbyCourier();
    return note ? note->from.name + " brings\t" + note->said.text : "No courier is out.";
}

std::string room(const Friends& friends) {
    const auto joinedRoom = friends.nearbyRoom();
    return joinedRoom ? joinedRoom->code : "No room.";
}

DebugAnswer thread(const Friends& friends, const std::string& name) {
    auto found = friendsDebug::named(friends, name);
    if (!found) return std::unexpected(found.error());
    return lines(friends.noteThread(found->id), [](const persistence::NoteRecord& note) {
        return std::string(note.mine ? "mine" : "theirs") + '\t' + std::string(core::enumId(note.state)) + '\t' +
               note.text;
    });
}

DebugAnswer block(Friends& friends, const std::string& name) {
    const auto seen = friends.nearbyPeers();
    const auto isNamed = [&name](const NearbyPeer& peer) { return content::canonicallyEqual(peer.name, name); };
    switch (std::ranges::count_if(seen, isNamed)) {
    case 0: return std::unexpected("No computer called " + name + " is seen.");
    case 1: friends.blockNearby(*std::ranges::find_if(seen, isNamed)); return "Blocked " + name;
    default: return std::unexpected("More than one computer is called " + name + ".");
    }
}

void note(Friends& friends, const DebugWords& words, DebugReply reply) {
    if (words.size() < 3) return reply(std::unexpected(std::string("Say nearby note FRIEND TEXT.")));
    auto found = friendsDebug::named(friends, words[1]);
    if (!found) return reply(std::unexpected(found.error()));
    friends.sendNote(joinedWords(words.begin() + 2, words.end()), found->id, friendsDebug::replying(std::move(reply)));
}

void run(Friends& friends, const DebugWords& words, DebugReply reply) {
    const std::string verb = words.empty() ? "" : words.front();
    const std::string rest = words.empty() ? "" : joinedWords(std::next(words.begin()), words.end());
    if (verb == "note") return note(friends, words, std::move(reply));
    if (words.size() == 1) {
        if (verb == "on")
            return friends.startNearby([reply = std::move(reply)](const std::optional<std::string>& refusal) {
                reply(refusal ? DebugAnswer(std::unexpected(*refusal)) : DebugAnswer("LAN Mode is on."));
            });
        if (verb == "off") {
            friends.stopNearby();
            return reply(std::string("LAN Mode is off."));
        }
        if (verb == "status") return reply(status(friends));
        if (verb == "peers") return reply(peers(friends));
        if (verb == "room") return reply(room(friends));
        if (verb == "open") {
            const auto code = nearby::NearbyRoom::newCode();
            if (!code) return reply(std::unexpected(std::string("No room code could be made.")));
            friends.joinNearbyRoom(*code);
            return reply(room(friends));
        }
        if (verb == "leave") {
            friends.leaveNearbyRoom();
            return reply(std::string("Left the room."));
        }
        if (verb == "notes") return reply(notes(friends));
        if (verb == "courier") return reply(courier(friends));
        if (verb == "click") {
            if (!friends.nearbyCourier()) return reply(std::unexpected(std::string("No courier is out.")));
            friends.nearbyCourierClicked();
            return reply(std::string("The courier was clicked."));
        }
    }
    if (words.size() > 1) {
        if (verb == "join") {
            friends.joinNearbyRoom(rest);
            return reply(std::string("A room is asked for."));
        }
        if (verb == "block") return reply(block(friends, rest));
        if (verb == "thread") return reply(thread(friends, rest));
    }
    reply(std::unexpected("Say " + std::string(usage) + "."));
}

} // namespace

void addNearbyDebugVerbs(core::debug::DebugVerbs& verbs, AppModel& model) {
    verbs.add(core::debug::DebugLaterVerb{
        "nearby", std::string(usage),
        [&model](const DebugWords& words, DebugReply reply) { run(*model.services().friends, words, std::move(reply)); }});
}

} // namespace kobble::app
