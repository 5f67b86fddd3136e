#pragma once

#include "service/store/LinkHolds.hpp"
#include "service/store/RateBuckets.hpp"
#include "service/store/StoreError.hpp"
#include "service/store/StoreRecords.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::service::store {

// A friend as a household's lists show it: the friendship and the friend's public side.
struct FriendView {
    FriendshipRow friendship;
    std::string displayName;
    std::string summary;
    std::string publicKey;

    bool operator==(const FriendView&) const = default;
};

// What accepting an invitation came to: `youBlocked` when the household taking it blocked its
// maker, `refused` when the maker blocked it.
enum class InviteAnswer { accepted, unknown, own, refused, youBlocked };

struct AcceptedInvite {
    InviteAnswer answer = InviteAnswer::unknown;
    // The inviting household, when accepted.
    std::string inviter;
};

// The limits a post is held to, counted in the transaction that keeps it: a sender's sends in the
// last minute, to one friend today and to all today, and the deliveries waiting for the recipient.
struct DeliveryLimits {
    int perMinute = 0;
    int perFriendADay = 0;
    int aDay = 0;
    int mailbox = 0;
};

// What posting a delivery came to: kept (or kept before), or the first limit it met.
enum class DeliveryAnswer { kept, mailboxFull, minuteLimit, friendLimit, dayLimit, prekeySpent };

struct PostedDelivery {
    DeliveryAnswer answer = DeliveryAnswer::kept;
    // The delivery's id, when kept.
    std::string id;

    bool operator==(const PostedDelivery&) const = default;
};

struct ReportRow {
    std::string from;
    // The household or key the report is about.
    std::string about;
    std::string context;
    std::string reason;
    Millis at = 0;
};

// The households: their keys, names and versions.
class HouseholdRecords {
public:
    // Answers the id of the household that holds the key: a key registered again (a client whose
    // first answer was lost) keeps its household as it was; the name changes by a profile update.
    // A household registered for its helpers alone that registers again to join Friends takes the
    // name and summary and becomes a Friends household, its id kept.
    [[nodiscard]] virtual Result<std::string> registerHousehold(const HouseholdRow& household) = 0;
    [[nodiscard]] virtual Result<std::optional<HouseholdRow>> household(std::string_view id) = 0;
    // Raises the household's version and its friends'.
    [[nodiscard]] virtual Result<bool> updateProfile(std::string_view id, std::string_view displayName,
                                                     std::string_view summary) = 0;
    // The household with its friendships, invitations and remembered nonces; false when unknown.
    [[nodiscard]] virtual Result<bool> deleteHousehold(std::string_view id) = 0;

protected:
    ~HouseholdRecords() = default;
};

// Each signed request's nonce, taken once.
class NonceRecords {
public:
    // Remembers a request's nonce until `keepUntil`, when a request signed at `signedAt` is too
    // old to be taken; false when the household used it already. A store one process holds keeps
    // its nonces in memory and writes them down every few seconds, and as the run stops cleanly
    // (`keepForNextRun`); after a crash it refuses the requests dated from shortly before the last
    // of those saves to the next one's time, which the crashed run may have taken unsaved. A store
    // processes share writes down every nonce, for all of them.
    [[nodiscard]] virtual Result<bool> useNonce(std::string_view household, std::string_view nonce,
                                                Millis signedAt, Millis keepUntil, Millis now) = 0;
    // As the service stops: writes down what the next run must know of this one, the nonces of the
    // requests still inside the window at `now`.
    [[nodiscard]] virtual Result<void> keepForNextRun(Millis now) = 0;

protected:
    ~NonceRecords() = default;
};

// The request limits' buckets.
class RateRecords {
public:
    // Takes a turn of each bucket or of none, counted where every process on the store sees them;
    // 0 when taken, else the milliseconds until each has a turn again (see `takeTurn`).
    [[nodiscard]] virtual Result<double> takeTurn(std::span<const RateTurn> turns, Millis now) = 0;
    // What `takeTurn` would answer now, taking nothing.
    [[nodiscard]] virtual Result<double> turnWait(std::span<const RateTurn> turns, Millis now) = 0;

protected:
    ~RateRecords() = default;
};

// The live links held against each key.
class LinkRecords {
public:
    // Holds one more live link against each key, or against none when one of them holds its most
    // already, counting the links every process on the store holds; true when held. What a process
    // holds goes with it as it stops, or once it has not renewed its holds for `kLinkHoldsOutlive`.
    [[nodiscard]] virtual Result<bool> holdLink(std::span<const LinkHold> holds, Millis now) = 0;
    // Lets go of one live link held against each key.
    [[nodiscard]] virtual Result<void> releaseLink(std::span<const std::string> keys) = 0;
    // Says this process still holds its links; a store processes share forgets the holds of
    // processes that have stopped saying so. Called every few seconds.
    [[nodiscard]] virtual Result<void> renewLinks(Millis now) = 0;
    // As the service stops: lets go of every link this process holds.
    [[nodiscard]] virtual Result<void> releaseAllLinks() = 0;

protected:
    ~LinkRecords() = default;
};

// Invitations and friendships.
class FriendRecords {
public:
    [[nodiscard]] virtual Result<void> addInvite(const InviteRow& invite) = 0;
    // The household that made the invitation, while it is good.
    [[nodiscard]] virtual Result<std::optional<std::string>> inviteOwner(std::string_view code,
                                                                         Millis now) = 0;
    // Makes a pending friendship that the inviter confirms; the invitation is used up. Households
    // that are friends already stay so.
    [[nodiscard]] virtual Result<AcceptedInvite> acceptInvite(std::string_view code,
                                                              std::string_view household, Millis now) = 0;
    // False when there is no such friendship for the household to act on.
    [[nodiscard]] virtual Result<bool> confirmFriend(std::string_view household,
                                                     std::string_view friendId) = 0;
    [[nodiscard]] virtual Result<bool> removeFriend(std::string_view household,
                                                    std::string_view friendId) = 0;
    // Ends the friendship for the blocked household and every visit between the two that is on.
    [[nodiscard]] virtual Result<bool> blockFriend(std::string_view household, std::string_view friendId,
                                                   Millis now) = 0;
    // The friendships the household can see, oldest first; a household that blocked this one is
    // not among them.
    [[nodiscard]] virtual Result<std::vector<FriendView>> friends(std::string_view household) = 0;
    // The household's side of a friendship, if there is one.
    [[nodiscard]] virtual Result<std::optional<FriendshipRow>> friendship(std::string_view owner,
                                                                          std::string_view friendId) = 0;

protected:
    ~FriendRecords() = default;
};

// What households report.
class ReportRecords {
public:
    [[nodiscard]] virtual Result<void> addReport(const ReportRow& report) = 0;

protected:
    ~ReportRecords() = default;
};

// Pets' visits between households.
class VisitRecords {
public:
    // Visits raise both households' versions.
    [[nodiscard]] virtual Result<void> addVisit(const VisitRow& visit) = 0;
    // The household's visits as host (incoming) or as the pet's home, that end after `since`.
    [[nodiscard]] virtual Result<std::vector<VisitRow>> visits(std::string_view household, bool incoming,
                                                               Millis since) = 0;
    [[nodiscard]] virtual Result<std::optional<VisitRow>> visit(std::string_view id) = 0;
    // The household's visits either way that were not ended, however late: oldest first.
    [[nodiscard]] virtual Result<std::vector<VisitRow>> openVisits(std::string_view household) = 0;
    // The labels that ended visits left between the household's pets and a friend's, the latest
    // of each pair of pets, oldest first: each the other household's id and the label's JSON.
    [[nodiscard]] virtual Result<std::vector<std::pair<std::string, std::string>>>
    visitLabels(std::string_view household) = 0;
    // Lengthens a visit that is on and was not lengthened before; only its host asks.
    [[nodiscard]] virtual Result<VisitChange> extendVisit(std::string_view id, std::string_view host,
                                                          Millis by, Millis now) = 0;
    [[nodiscard]] virtual Result<VisitChange> treatVisit(std::string_view id, std::string_view host,
                                                         Millis now) = 0;
    // Ends a visit that is on, for either household, keeping the labels the pets left.
    [[nodiscard]] virtual Result<VisitChange> endVisit(std::string_view id, std::string_view household,
                                                       std::string_view labels, Millis now) = 0;

protected:
    ~VisitRecords() = default;
};

// Sealed deliveries, their limits and the prekeys they are sealed to.
class MailboxRecords {
public:
    [[nodiscard]] virtual Result<bool> setAcceptsDeliveries(std::string_view household, bool accepts) = 0;
    // Keeps the delivery, counts the send, spends the recipient's prekey it is sealed to and raises
    // the recipient's version; answers the id. A delivery its sender posted before (the same
    // nonce) answers its first id and counts nothing. Refused, with nothing written, when the
    // recipient's mailbox is full, the sender is at one of the limits (checked in that order), or
    // the prekey is not one the sender was handed and has not sealed to yet; posts at the same
    // moment, from any process, are counted one after the other.
    [[nodiscard]] virtual Result<PostedDelivery> addDelivery(const DeliveryRow& delivery,
                                                             std::string_view prekey,
                                                             const DeliveryLimits& limits, Millis now) = 0;
    // The first limit a delivery from the sender to the recipient would meet now, as `addDelivery`
    // checks them; `kept` when it would meet none. Writes nothing.
    [[nodiscard]] virtual Result<DeliveryAnswer> deliveryAllowance(std::string_view from, std::string_view to,
                                                                   const DeliveryLimits& limits, Millis now) = 0;
    // The id of the delivery the sender posted with this nonce, waiting or taken by its recipient.
    [[nodiscard]] virtual Result<std::optional<std::string>> postedDelivery(std::string_view sender,
                                                                            std::string_view nonce) = 0;
    // The deliveries waiting for the household that have not expired, oldest first.
    [[nodiscard]] virtual Result<std::vector<DeliveryRow>> waitingDeliveries(std::string_view recipient,
                                                                             Millis now) = 0;
    [[nodiscard]] virtual Result<bool> ackDelivery(std::string_view recipient, std::string_view id) = 0;
    // Keeps the prekeys not kept before; answers how many of the household's are left to hand out.
    [[nodiscard]] virtual Result<std::int64_t>
    publishPrekeys(std::string_view household, const std::vector<PrekeyRow>& prekeys, Millis now) = 0;
    // How many of the household's prekeys are left to hand out.
    [[nodiscard]] virtual Result<std::int64_t> prekeysKept(std::string_view household, Millis now) = 0;
    // Hands one of the owner's prekeys to the claimer, once; none when none is left.
    [[nodiscard]] virtual Result<std::optional<PrekeyRow>>
    claimPrekey(std::string_view owner, std::string_view claimer, Millis now) = 0;
    // Whether the claimer was handed this prekey of the owner and sealed no delivery to it yet.
    [[nodiscard]] virtual Result<bool> prekeyClaimed(std::string_view owner, std::string_view id,
                                                     std::string_view claimer) = 0;

protected:
    ~MailboxRecords() = default;
};

// Everything the service keeps. Each write is one transaction, all or nothing, and is durable
// once it returns; a change a household can see raises that household's version in the same
// transaction. The interface speaks in plain values so that another database can stand behind it;
// each part of the service takes the records it works with.
class Store : public HouseholdRecords,
              public NonceRecords,
              public RateRecords,
              public LinkRecords,
              public FriendRecords,
              public ReportRecords,
              public VisitRecords,
              public MailboxRecords {
public:
    virtual ~Store();

    // Clears a small batch of what ran out: prekeys, deliveries and invitations past their time,
    // sends older than the limits count, nonces kept for later runs, the limits' buckets full
    // again, and ends the visits whose time ran out a day ago. True while there is more to clear.
    [[nodiscard]] virtual Result<bool> sweep(Millis now) = 0;
};

} // namespace kobble::service::store
