#pragma once

#include "app/services/household/FriendsOutcome.hpp"
#include "core/Uuid.hpp"
#include "core/time/Date.hpp"
#include "core/watch/Watchers.hpp"
#include "friends/records/Friend.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::stage {
struct StagePet;
}
namespace kobble::persistence {
struct NoteRecord;
}

namespace kobble::app {

// The pet of a nearby sender as its note shows it.
struct SenderPet {
    std::string name;
    std::string kind;
    std::string coat;
    std::vector<std::string> outfit;
    bool operator==(const SenderPet&) const = default;
};

// What a nearby computer said: a note's text, a preset phrase's wire id or an invite's code in
// `text`; nothing for a wave or a treat.
struct NearbySaid {
    enum class Kind { note, preset, invite, wave, treat, other };
    Kind kind = Kind::other;
    std::string text;
    bool operator==(const NearbySaid&) const = default;
};

// A computer seen in LAN Mode: its identity key's raw bytes, the name it announces and its pet;
// whether it is a friend's, and whether it is in the room this computer is in.
struct NearbyPeer {
    std::string key;
    std::string name;
    SenderPet pet;
    bool isFriend = false;
    bool inRoom = false;
    bool operator==(const NearbyPeer&) const = default;
};

// The LAN room joined: its code as shown ("K7M2Q-X9P3H") and when it closes.
struct NearbyRoomShown {
    std::string code;
    core::Date until;
    bool operator==(const NearbyRoomShown&) const = default;
};

// How handing a delivery's envelope to a friend's computer went.
enum class NearbySent { sent, rateLimited, failed };

// A note from a nearby computer that a courier pet brings.
struct NearbyNote {
    core::Uuid id;
    struct Sender {
        SenderPet pet;
        // The sender as it was when the note came; `isFriend` is not judged again.
        std::string key;
        std::string name;
        bool isFriend = false;
        bool operator==(const Sender&) const = default;
    } from;
    NearbySaid said;
    core::Date at;
    bool read = false;
    bool operator==(const NearbyNote&) const = default;
};

// LAN Mode: the computers and the room met on this network, the notes their courier pets bring,
// every send to a peer, and the notes kept with friends. Without it (no friends service, so no
// friends identity to be seen by) it never starts, nothing is seen or kept, every send is refused
// and no note opens.
class LanMode {
public:
    using Outcome = std::function<void(FriendsOutcome)>;
    // None when it went, else the sentence that says why not.
    using Refusal = std::function<void(std::optional<std::string>)>;

    virtual ~LanMode();

    // Told on the main thread after every change of LAN Mode, its peers, room, notes, status,
    // courier or note threads; a watcher that is gone is dropped.
    virtual void watch(const core::Watch& /*watcher*/) {}

    // --- switching, peers and the room ---
    virtual bool nearbyOn() const { return false; }
    virtual std::optional<std::string> nearbyStatus() const { return std::nullopt; }
    virtual void setNearbyStatus(std::optional<std::string> /*status*/) {}
    virtual std::vector<NearbyPeer> nearbyPeers() const { return {}; }
    // Newest first.
    virtual std::vector<NearbyNote> nearbyNotes() const { return {}; }
    virtual std::optional<NearbyRoomShown> nearbyRoom() const { return std::nullopt; }
    // Switching on; `done` gets the refusal, none once on.
    virtual void startNearby(Refusal done);
    virtual void stopNearby() {}
    // The code as typed: one that is no code is refused in the status line.
    virtual void joinNearbyRoom(const std::string& /*typed*/) {}
    // Leaves the room on the network, when LAN Mode runs, and forgets it here in any case.
    virtual void leaveNearbyRoom() {}

    // --- sending to a peer ---
    virtual void deliverNearby(const NearbySaid& said, const NearbyPeer& to, Outcome done);
    virtual void inviteNearby(const NearbyPeer& to, Outcome done);
    virtual void blockNearby(const NearbyPeer& /*peer*/) {}
    // Blocks the peer, then reports them; they stay blocked whatever the report's outcome.
    virtual void reportNearby(const NearbyPeer& peer, const std::string& reason, Outcome done);
    // The accepted friend's computer among the peers met, while LAN Mode is on.
    virtual std::optional<NearbyPeer> nearbyFriendPeer(const std::string& /*friendID*/) const { return std::nullopt; }
    // Hands a signed delivery envelope to the peer with that raw key.
    virtual NearbySent sendNearbyDelivery(std::string /*envelope*/, const std::string& /*key*/) {
        return NearbySent::failed;
    }
    // How many sends to that peer are left this hour, once few are; none otherwise.
    virtual std::optional<std::string> lanLimitLine(const std::string& /*peerKey*/, const std::string& /*name*/,
                                                    core::Date /*now*/) const {
        return std::nullopt;
    }

    // --- the courier pet ---
    virtual std::optional<NearbyNote> nearbyCourier() const { return std::nullopt; }
    virtual std::optional<stage::StagePet> nearbyCourierPet() const;
    virtual void nearbyCourierClicked() {}
    // The courier pet out, if any, leaves now (studio mode starting); the next waits its pause.
    virtual void dismissCourier() {}
    // Marks the note read and opens its window.
    virtual void openNearbyNote(const core::Uuid& /*note*/) {}

    // --- notes with friends ---
    // The notes kept with a friend, oldest first.
    virtual std::vector<persistence::NoteRecord> noteThread(const std::string& friendID) const;
    // Accepted friends, newest conversation first, then those without notes.
    virtual std::vector<friends::Friend> noteFriends() const { return {}; }
    // The friend's computer when it is seen on this network now.
    virtual std::optional<NearbyPeer> notePeer(const std::string& /*friendID*/) const { return std::nullopt; }
    virtual int unreadNotes(const std::string& /*friendID*/) const { return 0; }
    virtual int unreadNoteTotal() const { return 0; }
    virtual void markThreadRead(const std::string& /*friendID*/) {}
    virtual void sendNote(const std::string& text, const std::string& friendID, Outcome done);
    virtual void resendNote(const core::Uuid& note, const std::string& friendID, Outcome done);
    // One friend's thread, or every thread without a friend.
    virtual void removeNotes(const std::optional<std::string>& /*friendID*/) {}
};

} // namespace kobble::app
