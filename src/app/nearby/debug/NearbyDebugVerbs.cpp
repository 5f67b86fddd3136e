/*
 * Answers the `nearby` debug command by driving LAN Mode. `run` takes `note` first, then the verbs
 * that stand alone, then those followed by a name or code. The small functions above it turn LAN
 * Mode's state into tab-separated text, one line per item, or give an error as the unexpected side
 * of a `DebugAnswer`. Most answers come at once; `on` and `note` pass `reply` along to be called
 * when LAN Mode has an outcome. Friends are looked up by name in `Friends`, other computers among
 * the peers now seen.
 */
#include "app/nearby/debug/NearbyDebugVerbs.hpp"

#include "app/friends/debug/FriendsDebugAnswers.hpp"
#include "app/services/household/Friends.hpp"
#include "app/services/household/LanMode.hpp"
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

// Shown as help and in the error for words that fit nothing, so it has to keep step with the verbs
// in `run`.
constexpr std::string_view nearbyUsage =
    "nearby on|off|status|peers|room|open|join CODE|leave|block NAME|note FRIEND TEXT|notes|courier|click|thread FRIEND";

// Joins what `line` makes of each item, with breaks between the lines and none at the end. No
// items give an empty text, which is still a good answer and not an error.
template <class Item, class Line>
std::string lines(const std::vector<Item>& items, Line line) {
    std::string text;
    for (const Item& item : items) text += (text.empty() ? "" : "\n") + line(item);
    return text;
}

std::string status(const LanMode& lan) {
    const std::string state = lan.nearbyOn() ? "on" : "off";
    const auto line = lan.nearbyStatus();
    // The second line is there just when LAN Mode has something to say about its state.
    return line ? state + '\n' + *line : state;
}

std::string peers(const LanMode& lan) {
    return lines(lan.nearbyPeers(), [](const NearbyPeer& peer) {
        return std::string(peer.isFriend ? "friend" : "other") + '\t' + peer.name;
    });
}

std::string notes(const LanMode& lan) {
    return lines(lan.nearbyNotes(), [](const NearbyNote& note) {
        return std::string(note.read ? "read" : "unread") + '\t' + note.from.name + '\t' + note.said.text;
    });
}

std::string courier(const LanMode& lan) {
    const auto note = lan.nearbyCourier();
    return note ? note->from.name + " brings\t" + note->said.text : "No courier is out.";
}

std::string room(const LanMode& lan) {
    const auto joinedRoom = lan.nearbyRoom();
    // Having no room is an ordinary answer here, not an error.
    return joinedRoom ? joinedRoom->code : "No room.";
}

DebugAnswer thread(const LanMode& lan, const Friends& household, const std::string& name) {
    // Fails with the lookup's own words when the name does not lead to one friend; the thread is
    // then read by id, not by name.
    auto found = friendsDebug::named(household, name);
    if (!found) return std::unexpected(found.error());
    return lines(lan.noteThread(found->id), [](const persistence::NoteRecord& note) {
        return std::string(note.mine ? "mine" : "theirs") + '\t' + std::string(core::enumId(note.state)) + '\t' +
               note.text;
    });
}

DebugAnswer block(LanMode& lan, const std::string& name) {
    // One copy of the list for both the count and the search, so the peer found is the one
    // counted.
    const auto seen = lan.nearbyPeers();
    // Names are compared in canonical form, so it does not matter whether an accent was typed as
    // part of its letter or after it.
    const auto isNamed = [&name](const NearbyPeer& peer) { return content::canonicallyEqual(peer.name, name); };
    switch (std::ranges::count_if(seen, isNamed)) {
    case 0: return std::unexpected("No computer called " + name + " is seen.");
    // Blocks when exactly one peer has the name. With two alike, nothing is blocked, as the
    // command has no way to say which was meant.
    case 1: lan.blockNearby(*std::ranges::find_if(seen, isNamed)); return "Blocked " + name;
    default: return std::unexpected("More than one computer is called " + name + ".");
    }
}

void note(LanMode& lan, const Friends& household, const DebugWords& words, DebugReply reply) {
    // The verb, the friend and at least one word of text make three.
    if (words.size() < 3) return reply(std::unexpected(std::string("Say nearby note FRIEND TEXT.")));
    // The friend's name is the single second word and the text is all that follows: `note Ann see
    // you soon` sends "see you soon" to Ann.
    auto found = friendsDebug::named(household, words[1]);
    if (!found) return reply(std::unexpected(found.error()));
    lan.sendNote(joinedWords(words.begin() + 2, words.end()), found->id, friendsDebug::replying(std::move(reply)));
}

void run(LanMode& lan, const Friends& household, const DebugWords& words, DebugReply reply) {
    const std::string verb = words.empty() ? "" : words.front();
    const std::string rest = words.empty() ? "" : joinedWords(std::next(words.begin()), words.end());
    // Handled before the split by number of words, because it needs the words apart and has its
    // own message when there are too few.
    if (verb == "note") return note(lan, household, words, std::move(reply));
    if (words.size() == 1) {
        if (verb == "on")
            return lan.startNearby([reply = std::move(reply)](const std::optional<std::string>& refusal) {
                // Both arms are made a `DebugAnswer`, since an error and a literal share no type
                // that `?:` could choose.
                reply(refusal ? DebugAnswer(std::unexpected(*refusal)) : DebugAnswer("LAN Mode is on."));
            });
        if (verb == "off") {
            lan.stopNearby();
            return reply(std::string("LAN Mode is off."));
        }
        if (verb == "status") return reply(status(lan));
        if (verb == "peers") return reply(peers(lan));
        if (verb == "room") return reply(room(lan));
        if (verb == "open") {
            // Opening a room is joining one under a fresh code; without a code, LAN Mode is not
            // asked at all.
            const auto code = nearby::NearbyRoom::newCode();
            if (!code) return reply(std::unexpected(std::string("No room code could be made.")));
            lan.joinNearbyRoom(*code);
            // Reads the room back straight after asking, so the answer is the code LAN Mode now
            // holds, or "No room." if it holds none.
            return reply(room(lan));
        }
        if (verb == "leave") {
            lan.leaveNearbyRoom();
            return reply(std::string("Left the room."));
        }
        if (verb == "notes") return reply(notes(lan));
        if (verb == "courier") return reply(courier(lan));
        if (verb == "click") {
            // Asked first, so that a click with no courier out is reported as an error and not as
            // done.
            if (!lan.nearbyCourier()) return reply(std::unexpected(std::string("No courier is out.")));
            lan.nearbyCourierClicked();
            return reply(std::string("The courier was clicked."));
        }
    }
    if (words.size() > 1) {
        if (verb == "join") {
            lan.joinNearbyRoom(rest);
            // Says no more than that the room was asked for; use `room` or `status` afterwards to
            // see what came of it.
            return reply(std::string("A room is asked for."));
        }
        // `rest` is all the words after the verb, so a computer's or friend's name may have
        // spaces, unlike the friend's name in `note`.
        if (verb == "block") return reply(block(lan, rest));
        if (verb == "thread") return reply(thread(lan, household, rest));
    }
    // A bare `join`, `peers now`, an unknown verb and no words at all end up here.
    reply(std::unexpected("Say " + std::string(nearbyUsage) + "."));
}

} // namespace

void addNearbyDebugVerbs(core::debug::DebugVerbs& verbs, const Service<LanMode>& lanMode,
                         const Service<Friends>& friends) {
    // Both services are held by reference and looked up at each command, so they have to outlive
    // `verbs`.
    verbs.add(core::debug::DebugLaterVerb{
        "nearby", std::string(nearbyUsage),
        [&lanMode, &friends](const DebugWords& words, DebugReply reply) {
            run(*lanMode, *friends, words, std::move(reply));
        }});
}

} // namespace kobble::app
