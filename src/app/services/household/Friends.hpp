#pragma once

#include "app/services/household/FriendsOutcome.hpp"
#include "core/Uuid.hpp"
#include "core/time/Date.hpp"
#include "core/watch/Watchers.hpp"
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
namespace kobble::signals {
struct SignalSnapshot;
}

namespace kobble::app {

// The mark of a household: its initial on its colour swatch.
struct HouseholdMark {
    std::string initial;
    std::string hex;
    std::string inkHex;
    bool operator==(const HouseholdMark&) const = default;
};

// The invitation of the last `friend` link, waiting to be accepted.
struct PendingInvite {
    std::string code;
    std::optional<std::string> fingerprint;
    // Who sent it, when it came from someone seen on this network; a link names nobody.
    std::optional<std::string> from;
    bool operator==(const PendingInvite&) const = default;
};

// The friends client and its glue: membership, invitations, visits, badges and the live link.
// Without them (no friends service) nothing is polled, no friend is listed, nobody joins, invites
// or is invited, nobody visits, guests have no menus, take no treats and are not sent home, and no
// visiting pet can be called back.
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
    virtual void watch(const core::Watch& /*watcher*/) {}
    // Visit id to the time until which its leaving guest stays on the stage.
    virtual std::map<std::string, core::Date> guestExit() const { return {}; }
    // Visits whose guests are no longer shown.
    virtual std::set<std::string> settledGuests() const { return {}; }

    virtual void refreshBadgeSlots() {}
    // The stored colour slots, or those resolved with `household` added; never saved.
    virtual friends::BadgeSlots badgeSlotsIncluding(const std::string& /*household*/) const { return {}; }
    virtual HouseholdMark badge(const std::string& /*household*/, const std::string& /*name*/) const { return {}; }
    virtual std::optional<scene::PetMenu> guestMenu(const core::Uuid& /*guest*/, const friends::Visit&) {
        return std::nullopt;
    }
    virtual std::optional<scene::PetMenu> strayMenu(const core::Uuid& /*guest*/, const content::StrayDefinition&) {
        return std::nullopt;
    }
    virtual void guestPetted(const friends::Visit&) {}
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
};

} // namespace kobble::app
