#pragma once

#include "app/deliveries/DeliveryAdmission.hpp"
#include "app/deliveries/MessageRoute.hpp"
#include "app/deliveries/DeliverySurroundings.hpp"
#include "app/deliveries/UnsentDelivery.hpp"
#include "app/friends/FriendsCalls.hpp"
#include "app/services/household/Deliveries.hpp"
#include "app/settings/SentDelivery.hpp"
#include "brain/pets/Pet.hpp"
#include "content/bundle/ContentFwd.hpp"
#include "content/catalogs/helpers/DeliveryCatalog.hpp"
#include "core/Uuid.hpp"
#include "core/time/Date.hpp"
#include "deliveries/draft/DeliveryDraft.hpp"
#include "friends/records/Friend.hpp"
#include "core/time/ClockTexts.hpp"
#include "persistence/stores/SendRecord.hpp"

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace kobble::brain {
class BrainClock;
}

namespace kobble::app {

class HouseholdChanges;
class HouseholdReads;
class OnlineState;
struct Doors;

// A delivery sent through Friends whose answer never came: the sealed text exactly as it was
// posted, so asking again can never make a second delivery (its nonce stays). `kept` names its
// record in the household's database.
struct PendingDelivery {
    core::Uuid kept;
    std::string envelope;
    std::string friendID;
    std::string friendName;
    core::Uuid petID;
    deliveries::DeliveryDraft draft;
    bool costume = false;
    core::Date made;
    bool operator==(const PendingDelivery&) const = default;
};

// No fresh sender pass is kept and the service may not be asked for one.
enum class PassUnavailable { offline };

// Sends a special delivery from the desk: checks who may send what to whom, signs the envelope
// with a sender pass, and hands it to the friend's computer on this network or, sealed to the
// friend, to Friends. A send whose answer is lost is kept as the one pending delivery and asked
// about again with the same bytes. Main thread only; every `done` answers once, on the main
// thread, and never from inside the call that started it when a call to the client is made.
class DeliverySending {
public:
    using Done = std::function<void(DeliverySendAnswer)>;
    struct Pass {
        std::string token;
        core::Date until;
        bool operator==(const Pass&) const = default;
    };
    using PassError = std::variant<PassUnavailable, friends::EndpointError>;
    using PassResult = std::expected<std::string, PassError>;

    static constexpr int sendAttempts = 3;
    static constexpr std::chrono::seconds sendPause{1};
    // How long a kept pass must still run to be used, when the service may be asked or not.
    static constexpr double freshOnline = 86'400;
    static constexpr double freshOffline = 60;

    // Made from the model's doors (the settings and their send records, the clock, the network's
    // state, the database's record of the sends on their way), the delivery catalog of `content`
    // and the service's key for sender passes (none when the program has no usable one); the
    // surroundings outlive it.
    DeliverySending(const Doors& doors, DeliverySurroundings& surroundings,
                    std::shared_ptr<const content::ContentBundle> content, std::optional<DeliveryPassKey> passKey);
    ~DeliverySending();
    DeliverySending(const DeliverySending&) = delete;
    DeliverySending& operator=(const DeliverySending&) = delete;

    // The friends client; until it is given (no service), nothing can be sent.
    void useCalls(std::shared_ptr<FriendsCalls> calls) { calls_ = std::move(calls); }

    void sendDelivery(deliveries::DeliveryDraft draft, const std::optional<std::string>& to,
                      const std::optional<core::Uuid>& petID, bool costume, MessageRoute route, Done done);
    // Posts the pending delivery's very bytes again.
    void resendPendingDelivery(Done done);
    // The sends an earlier run kept and never heard the end of go once Friends can be asked: one
    // that was sealed is posted again as it was, one that never went is made and sent afresh. One
    // that fails for good is kept as unsent, for the desk, in the database too.
    void finishKeptSends(Done done);
    // The kept send that failed for good, this run or an earlier one, until it is forgotten.
    const std::optional<UnsentDelivery>& unsent() const { return unsent_; }
    // The user sent it again or deleted it.
    void forgetUnsent();
    const std::optional<PendingDelivery>& pending() const { return pending_; }
    void forgetPending() {
        if (pending_) forgetSend(pending_->kept);
        pending_.reset();
    }

    // The sender pass for a new envelope: the kept one while fresh enough, else a new one from the
    // service, checked and kept. `renew` passes the kept one by.
    void currentDeliveryPass(const std::string& me, const core::ed25519::PublicKey& key, bool renew, bool mayAsk,
                             std::function<void(PassResult)> done);
    const std::optional<Pass>& deliveryPass() const { return pass_; }
    void forgetPass() { pass_.reset(); }

    // The send limits' records: a send made, and the pending one settled.
    void recordDeliverySent(const std::string& friendID, bool sure, core::Date now);
    void settleDelivery(const std::string& friendID, bool went);
    // The service refused a send with "limit", saying `said`.
    DeliverySendAnswer limitOutcome(const std::string& friendID, const std::string& friendName, core::Date now,
                                    const std::string& said) const;
    // The limit the tally says a send to that friend would meet now; none while there is room.
    std::optional<DeliverySendAnswer> limitReached(const std::string& friendID, const std::string& friendName,
                                                   core::Date now) const;

private:
    struct Run;
    void withIdentity(std::shared_ptr<Run> run);
    void askPass(std::shared_ptr<Run> run, bool renew);
    void sign(std::shared_ptr<Run> run);
    void handOver(std::shared_ptr<Run> run);
    void sendNearby(std::shared_ptr<Run> run);
    void sendOnline(std::shared_ptr<Run> run);
    void post(std::shared_ptr<Run> run, std::string sealed);
    // A failure of signing or posting: the one renewal of the pass, the limit, or the outcome.
    void failed(std::shared_ptr<Run> run, const friends::EndpointError& error);
    // `done` that forgets the kept record once the send has an end; one in doubt stays kept.
    Done forgettingOnEnd(const core::Uuid& kept, Done done);
    void answerResend(const PendingDelivery& pending, const FriendsCalls::Result<friends::DeliveryReceipt>& result,
                      Done done);
    // `done` that keeps the kept send, as the desk made it, as unsent when it failed for good.
    Done keepingUnsent(persistence::SendRecord kept, deliveries::DeliveryDraft draft, Done done);
    // The newest kept send that failed for good, read from the database; older ones and one whose
    // draft no longer reads are forgotten.
    std::optional<UnsentDelivery> keptUnsent();
    // The household database's record of the sends on their way to Friends; without a database
    // nothing is kept.
    void keepSend(const persistence::SendRecord& send);
    void forgetSend(const core::Uuid& id);
    std::vector<persistence::SendRecord> keptSends() const;
    const content::DeliveryCatalog& deliveryCatalog() const;
    std::vector<SentDelivery> sentDeliveries() const;
    void setSentDeliveries(std::vector<SentDelivery> sent);
    core::ClockTexts dateTexts() const;

    const HouseholdReads& household_;
    HouseholdChanges& changes_;
    const brain::BrainClock& clock_;
    const OnlineState& online_;
    DeliverySurroundings& surroundings_;
    std::shared_ptr<const content::ContentBundle> content_;
    std::optional<DeliveryPassKey> passKey_;
    std::shared_ptr<FriendsCalls> calls_;
    std::optional<PendingDelivery> pending_;
    std::optional<UnsentDelivery> unsent_;
    std::optional<Pass> pass_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace kobble::app
