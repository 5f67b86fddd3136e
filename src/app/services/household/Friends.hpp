#pragma once

#include "core/Uuid.hpp"
#include "core/time/Date.hpp"
#include "friends/records/Friend.hpp"
#include "scene/views/menus/PetMenu.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kobble::content {
struct StrayDefinition;
}
namespace kobble::stage {
struct StagePet;
}
namespace kobble::signals {
struct SignalSnapshot;
}
namespace kobble::persistence {
struct NoteRecord;
}

namespace kobble::app {

// The pet of a nearby sender as its note shows it.
struct NearbyPet {
    std::string name;
    std::string kind;
    std::string coat;
    std::vector<std::string> outfit;
    bool operator==(const NearbyPet&) const = default;
};

// What a nearby computer said: a note's text, a preset phrase's wire id or an invite's code in
// `text`; nothing for a wave or a treat.
struct NearbySaid {
    enum class Kind { note, preset, invite, wave, treat, other };
    Kind kind = Kind::other;
    std::string text;
    bool operator==(const NearbySaid&) const = default;
};

// A computer seen in LAN Mode: its identity key's raw bytes, the name it announces and its pet.
struct NearbyPeer {
    std::string key;
    std::string name;
    NearbyPet pet;
    bool isFriend = false;
    bool operator==(const NearbyPeer&) const = default;
};

// The LAN room joined: its code as shown ("K7M2Q-X9P3H") and when it closes.
struct NearbyRoomShown {
    std::string code;
    core::Date until;
    bool operator==(const NearbyRoomShown&) const = default;
};

// A note from a nearby computer that a courier pet brings.
struct NearbyNote {
    core::Uuid id;
    struct Sender {
        NearbyPet pet;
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

// The mark of a household: its initial on its colour swatch.
struct HouseholdBadge {
    std::string initial;
    std::string hex;
    std::string inkHex;
    bool operator==(const HouseholdBadge&) const = default;
};

// What a friends action answered, for the button that asked: done, unsure (the request may have
// reached the service) or failed, with a title, an optional detail and, for failures, whether
// trying again makes sense. Texts are already in the user's language.
struct FriendsOutcome {
    enum class Kind { success, unsure, failure };
    Kind kind = Kind::failure;
    std::string title;
    std::optional<std::string> detail;
    bool retryable = false;
    bool operator==(const FriendsOutcome&) const = default;
};

// The invitation of the last `friend` link, waiting to be accepted.
struct PendingInvite {
    std::string code;
    std::optional<std::string> fingerprint;
    // Who sent it, when it came from someone seen on this network; a link names nobody.
    std::optional<std::string> from;
    bool operator==(const PendingInvite&) const = default;
};

// The pet a stranger shows while looking around.
struct LookPet {
    std::string kind;
    std::string coat;
    std::vector<std::string> outfit;
    bool operator==(const LookPet&) const = default;
};

// A stranger met while looking around: their key of this run's raw bytes (who they are in lists),
// their pet, the nickname shown once revealed and the reserved name it passes for, if any.
struct LookPerson {
    std::string id;
    LookPet look;
    std::optional<std::string> nick;
    std::optional<std::string> resembles;
    bool operator==(const LookPerson&) const = default;
};

// What a stranger sent while looking around: a wave, or an offer to be friends with its code.
struct LookEvent {
    enum class Kind { invite, wave };
    Kind kind = Kind::wave;
    std::string code;
    bool operator==(const LookEvent&) const = default;
};

// A wave or an invitation received in this run.
struct LookItem {
    core::Uuid id;
    LookPerson from;
    LookEvent event;
    core::Date at;
    bool operator==(const LookItem&) const = default;
};

// The friends client and its glue. Without them nothing is polled, no friend is listed, nobody
// joins, invites or is invited, nobody visits, no courier walks, guests have no menus, take no
// treats and are not sent home, and no visiting pet can be called back.
class Friends {
public:
    using Outcome = std::function<void(FriendsOutcome)>;
    // None when it went, else the sentence that says why not.
    using Refusal = std::function<void(std::optional<std::string>)>;

    virtual ~Friends();

    // --- membership ---
    // Whether this computer holds a friends identity (household key and id).
    virtual bool identityPresent() const { return false; }
    // Every friend and friend request of the last good sync, in the service's order.
    virtual std::vector<friends::Friend> friendsList() const { return {}; }
    // The failure of the last sync, none after a good one.
    virtual std::optional<std::string> friendsStatus() const { return std::nullopt; }
    // Joins under a display name (1 to 24 characters once cleaned); `done` on the main thread.
    virtual void joinFriends(const std::string& displayName, Refusal done);
    // Deletes the household at the service and the identity here, then what this computer kept.
    virtual void leaveFriends(Refusal done);

    // --- invitations and requests ---
    // Makes an invite link and puts it on the clipboard.
    virtual void createInvite(Outcome done);
    virtual void acceptInvite(const std::string& code, Outcome done);
    virtual void confirmFriend(const std::string& friendID, Outcome done);
    // Told by the app link handler: replaces the pending invitation (and opens nothing itself).
    virtual void receiveInvite(PendingInvite /*invite*/) {}
    virtual std::optional<PendingInvite> pendingInvite() const { return std::nullopt; }
    // The user put the pending invitation aside; nothing reaches the service.
    virtual void dismissInvite() {}

    // --- ending or flagging a friendship ---
    virtual void removeFriend(const friends::Friend& friendHome, Outcome done);
    virtual void blockFriend(const friends::Friend& friendHome, Outcome done);
    // Sends the report only; blocking is a separate call.
    virtual void reportFriend(const friends::Friend& friendHome, const std::string& reason, Outcome done);
    // The security code of a friend's pinned identity, computed here; none without a pin.
    virtual void securityCode(const std::string& /*friendID*/,
                              std::function<void(std::optional<std::string>)> done) {
        done(std::nullopt);
    }
    // Seconds between two polls of the service.
    virtual double pollInterval() const { return 300; }
    virtual void refresh() {}
    // Starts a sync, or asks for one more after the one under way; `done` once a sync that began
    // after this call has ended (at once without the service).
    virtual void refreshFriends(std::function<void()> done) { done(); }
    // Makes the live link to the service reconnect at once, when there is one.
    virtual void resetLiveLink() {}
    // One step of the live link, every fifth second of the model's loop.
    virtual void liveLinkTick(const signals::SignalSnapshot& /*snapshot*/) {}
    // The live link: never wanted yet, closed, connecting (or not yet greeted), or open and heard
    // from lately, when pokes reach the household and polls can wait longer.
    enum class LinkState { none, closed, connecting, open };
    virtual LinkState liveLinkState() const { return LinkState::none; }
    // The visits check, every fifth second of the model's loop: guests whose time is up say
    // goodbye and trips past their end are ended.
    virtual void visitsTick() {}

    // The friends whose friendship both sides accepted, in the service's order; none without a
    // friends identity. The model decides which of them the atlas shows, and in what order.
    virtual std::vector<friends::Friend> atlasFriends() const { return {}; }
    // Visits coming to this household, in the service's order.
    virtual std::vector<friends::Visit> incomingVisits() const { return {}; }
    // This household's pets visiting friends, in the service's order.
    virtual std::vector<friends::Visit> outgoingVisits() const { return {}; }
    // Told on the main thread after each change of the friends or the visits listed, so that open
    // views read again; a watcher that is gone is dropped.
    virtual void watch(std::weak_ptr<const std::function<void()>> /*watcher*/) {}
    // Visit id to the time until which its leaving guest stays on the stage.
    virtual std::map<std::string, core::Date> guestExit() const { return {}; }
    // Visits whose guests are no longer shown.
    virtual std::set<std::string> settledGuests() const { return {}; }
    virtual std::optional<NearbyNote> nearbyCourier() const { return std::nullopt; }

    virtual void refreshBadgeSlots() {}
    // The stored colour slots, or those resolved with `household` added; never saved.
    virtual friends::BadgeSlots badgeSlotsIncluding(const std::string& /*household*/) const { return {}; }
    virtual HouseholdBadge badge(const std::string& /*household*/, const std::string& /*name*/) const { return {}; }
    virtual std::optional<stage::StagePet> nearbyCourierPet() const;
    virtual std::optional<scene::PetMenu> guestMenu(const core::Uuid& /*guest*/, const friends::Visit&) {
        return std::nullopt;
    }
    virtual std::optional<scene::PetMenu> strayMenu(const core::Uuid& /*guest*/, const content::StrayDefinition&) {
        return std::nullopt;
    }
    virtual void guestPetted(const friends::Visit&) {}
    virtual void nearbyCourierClicked() {}
    // The courier pet out, if any, leaves now (studio mode starting); the next waits its pause.
    virtual void dismissCourier() {}
    // Sends a treat back home with a visiting guest, and sends a guest home; `done` gets the whole
    // outcome, so that the guest card can show success, doubt or the service's own error.
    virtual void sendTreatBack(const friends::Visit& visit, Outcome done);
    virtual void sendGuestHome(const friends::Visit& visit, Outcome done);
    // One of the household's pets sets off to stay with a friend: it says goodbye at once and
    // leaves the desktop a moment later.
    virtual void sendVisit(const core::Uuid& pet, const friends::Friend& to, Outcome done);
    // What a guest's menu action told, in a bubble over the guest and to screen readers.
    virtual void announceMenuOutcome(const std::string& /*announcement*/, const core::Uuid& /*guest*/) {}
    // Asks the guest's household to let it stay an hour longer; `done` as for the treat.
    virtual void extendVisit(const friends::Visit& visit, Outcome done);
    // Whether a pet may go to that friend now, within the household's and the friend's limits.
    virtual bool canSendVisit(const friends::Friend& /*friendHome*/) const { return false; }
    // Why no pet may go now (to that friend's, when given); none when one may.
    virtual std::optional<std::string> visitLimitReason(const friends::Friend* /*friendHome*/) const {
        return std::nullopt;
    }
    // How many pets are away against the limits, for the send section's hint.
    virtual std::string visitLimitLine(const friends::Friend* /*friendHome*/) const { return {}; }
    // The guest says goodbye and leaves the stage; `endIt` when this household ends the visit and
    // must tell the service so. A guest already leaving is left to it.
    virtual void beginGuestExit(const friends::Visit& /*visit*/, bool /*endIt*/) {}
    // Calls a visiting pet home early; `done` gets the sentence that tells how it went, or none when
    // no call was made.
    virtual void callBack(const core::Uuid& /*pet*/, std::function<void(std::optional<std::string>)> done) {
        done(std::nullopt);
    }

    // --- LAN Mode (FriendsNearby.cpp) ---
    // Without LAN Mode it is off, nothing is seen or kept, every send is refused and no note opens.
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
    virtual void deliverNearby(const NearbySaid& said, const NearbyPeer& to, Outcome done);
    virtual void inviteNearby(const NearbyPeer& to, Outcome done);
    virtual void blockNearby(const NearbyPeer& /*peer*/) {}
    // Marks the note read and opens its window.
    virtual void openNearbyNote(const core::Uuid& /*note*/) {}
    // How many sends to that peer are left this hour, once few are; none otherwise.
    virtual std::optional<std::string> lanLimitLine(const std::string& /*peerKey*/, const std::string& /*name*/,
                                                    core::Date /*now*/) const {
        return std::nullopt;
    }
    // The notes kept with a friend, oldest first.
    virtual std::vector<persistence::NoteRecord> noteThread(const std::string& friendID) const;
    // Accepted friends, newest conversation first, then those without notes.
    virtual std::vector<friends::Friend> noteFriends() const { return {}; }
    // The friend's computer when it is seen on this network now.
    virtual std::optional<NearbyPeer> notePeer(const std::string& /*friendID*/) const { return std::nullopt; }
    virtual int unreadNotes(const std::string& /*friendID*/) const { return 0; }
    virtual void markThreadRead(const std::string& /*friendID*/) {}
    virtual void sendNote(const std::string& text, const std::string& friendID, Outcome done);
    virtual void resendNote(const core::Uuid& note, const std::string& friendID, Outcome done);
    // Blocks the peer, then reports them; they stay blocked whatever the report's outcome.
    virtual void reportNearby(const NearbyPeer& peer, const std::string& reason, Outcome done);
    // One friend's thread, or every thread without a friend.
    virtual void removeNotes(const std::optional<std::string>& /*friendID*/) {}
    virtual int unreadNoteTotal() const { return 0; }
    // --- Look around (FriendsLook.cpp) ---
    // Without it no run starts, nobody is seen and every send is refused.
    virtual bool lookOn() const { return false; }
    // When the current run ends.
    virtual std::optional<core::Date> lookDeadline() const { return std::nullopt; }
    virtual bool lookHiddenByUser() const { return false; }
    // The pets must keep out of sight (a call, full screen, studio mode...).
    virtual bool lookPaused() const { return false; }
    // Newest first, one per person and kind.
    virtual std::vector<LookItem> lookItems() const { return {}; }
    virtual std::vector<LookPerson> lookPeople() const { return {}; }
    // The one line the look-around section shows, until something replaces it.
    virtual std::optional<std::string> lookStatus() const { return std::nullopt; }
    // The nickname last typed, none when the default was used.
    virtual std::optional<std::string> lookAroundName() const { return std::nullopt; }
    virtual std::string lookDefaultNickname() const { return {}; }
    // Acceptable exactly as typed: a name that needs any cleaning is refused.
    virtual bool lookNameIsValid(const std::string& /*nickname*/) const { return false; }
    // How a person is named in every text.
    virtual std::string lookTitle(const LookPerson& person) const;
    // `done` gets the status line of a refused start, none once running or when it gave up quietly.
    virtual void startLookAround(const std::string& nickname, Refusal done);
    virtual void stopLook() {}
    // The user hides this computer from others, or shows it again.
    virtual void setLookHidden(bool /*hidden*/) {}
    // The once-a-second hiding step: pauses or resumes a run.
    virtual void updateLookPause(const signals::SignalSnapshot& /*snapshot*/) {}
    virtual void sendLook(const LookEvent& event, const LookPerson& to, Outcome done);
    // Makes a friends invitation and sends its code to the person.
    virtual void inviteLook(const LookPerson& to, Outcome done);
    virtual void dismissLookItem(const core::Uuid& /*item*/) {}
    virtual void blockLook(const LookPerson& /*person*/) {}
    // Blocks the person, then reports them; they stay blocked whatever the report's outcome.
    virtual void reportLook(const LookPerson& person, const std::string& reason, Outcome done);
};

} // namespace kobble::app
