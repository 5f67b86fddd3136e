#include "app/deliveries/DeliveryReceiving.hpp"

#include "app/doors/Doors.hpp"
#include "app/doors/OnlineState.hpp"
#include "app/friends/FriendsCalls.hpp"
#include "app/services/household/Deliveries.hpp"
#include "brain/time/BrainClock.hpp"
#include "friends/records/Friend.hpp"

#include <algorithm>
#include <utility>

namespace kobble::app {

struct DeliveryReceiving::Run {
    struct Opening {
        std::string id;
        deliveries::EncryptedDelivery sealed;
        deliveries::DeliveryEnvelope inner;
    };
    struct Consuming {
        std::string prekey;
        std::string id;
    };

    std::vector<friends::WaitingDelivery> waiting;
    std::optional<DeliveryPassKey> passKey;
    std::function<void()> done;
    std::size_t index = 0;
    std::string me;
    core::Date now;
    std::vector<Opening> opened;
    std::vector<Consuming> consuming;
    std::size_t consumed = 0;
    std::vector<std::string> acknowledge;
    std::size_t acknowledging = 0;
};

namespace {

// A delivery that passed the screening: the sealed record and the sender's identity key.
struct Screened {
    deliveries::EncryptedDelivery sealed;
    core::Bytes identity;
};

std::optional<Screened> screen(const friends::WaitingDelivery& waiting, std::string_view me,
                               const AdmissionState& state) {
    if (!state.oldEnough || state.mode == DeliveryReceiveMode::off) return std::nullopt;
    auto sealed = deliveries::EncryptedDelivery::read(waiting.envelope);
    if (!sealed || sealed->from != waiting.from || sealed->to != me) return std::nullopt;
    const auto sender = std::ranges::find_if(*state.friends, [&](const friends::Friend& each) {
        return each.id == sealed->from && each.status == friends::Friend::Status::accepted;
    });
    if (sender == state.friends->end() || !sender->publicKey) return std::nullopt;
    auto identity = deliveries::DeliveryEnvelope::strictBase64(*sender->publicKey);
    if (!identity || !sealed->isSigned(*identity)) return std::nullopt;
    return Screened{std::move(*sealed), std::move(*identity)};
}

// Whether the inbox recorded that this delivery's own prekey opened it.
bool recordsPrekey(const deliveries::DeliveryInbox& inbox, const deliveries::EncryptedDelivery& sealed) {
    if (!inbox.consumedPrekeys) return false;
    const auto found = inbox.consumedPrekeys->find(deliveries::DeliveryInbox::seenKey(sealed.from, sealed.nonce));
    return found != inbox.consumedPrekeys->end() && found->second == sealed.key;
}

} // namespace

DeliveryReceiving::DeliveryReceiving(const Doors& doors, const Service<Deliveries>& deliveries,
                                     std::shared_ptr<FriendsCalls> calls)
    : clock_(doors.clock), online_(doors.online), deliveries_(deliveries), calls_(std::move(calls)) {}

DeliveryReceiving::~DeliveryReceiving() { *alive_ = false; }

void DeliveryReceiving::receiveWaitingDeliveries(std::vector<friends::WaitingDelivery> waiting,
                                                 std::optional<DeliveryPassKey> passKey,
                                                 std::function<void()> done) {
    if (waiting.empty()) {
        done();
        return;
    }
    auto run = std::make_shared<Run>(Run{.waiting = std::move(waiting), .passKey = passKey, .done = std::move(done)});
    calls_->householdID([this, alive = alive_, run](std::optional<std::string> me) {
        if (!*alive) return;
        if (!me) {
            run->done();
            return;
        }
        run->me = std::move(*me);
        run->now = clock_.now();
        deliveries_->pruneInbox(run->now);
        next(run);
    });
}

// Screens and opens the deliveries in turn; one that waits on the friends client picks the loop
// up again when it answers. The opened ones are filed together, with one write of the inbox.
void DeliveryReceiving::next(std::shared_ptr<Run> run) {
    while (run->index < run->waiting.size()) {
        const friends::WaitingDelivery& waiting = run->waiting[run->index++];
        auto screened = screen(waiting, run->me, deliveries_->admissionState());
        if (!screened) {
            run->acknowledge.push_back(waiting.id);
            continue;
        }
        const deliveries::DeliveryInbox& inbox = deliveries_->deliveryInbox();
        if (inbox.hasSeen(screened->sealed.from, screened->sealed.nonce)) {
            takeAgain(*run, inbox, screened->sealed, waiting.id);
            continue;
        }
        auto opening = std::make_shared<Screened>(std::move(*screened));
        using Opened = FriendsCalls::KeysResult<deliveries::DeliveryEnvelope>;
        calls_->decryptDelivery(
            opening->sealed, opening->identity, run->now,
            [this, alive = alive_, run, opening, id = waiting.id](Opened opened) {
                if (!*alive) return;
                if (opened) {
                    run->opened.push_back({id, std::move(opening->sealed), std::move(*opened)});
                } else if (!std::holds_alternative<friends::DeliveryKeyStoreError>(opened.error())) {
                    // Anything but the key store is the delivery's own fault, or a sender this
                    // household no longer trusts: it goes.
                    run->acknowledge.push_back(id);
                } // a key store that cannot be read now may be readable later
                next(run);
            });
        return;
    }
    fileOpened(*run);
    consumeNext(run);
}

// A delivery already taken: its prekey is consumed again when the inbox recorded that one, so a
// consumption that failed before is made good; otherwise there is nothing left to do.
void DeliveryReceiving::takeAgain(Run& run, const deliveries::DeliveryInbox& inbox,
                                  const deliveries::EncryptedDelivery& sealed, const std::string& id) {
    if (recordsPrekey(inbox, sealed)) {
        run.consuming.push_back({sealed.key, id});
    } else {
        run.acknowledge.push_back(id);
    }
}

void DeliveryReceiving::fileOpened(Run& run) {
    if (run.opened.empty()) return;
    deliveries::DeliveryInbox copy = deliveries_->deliveryInbox();
    std::vector<Run::Consuming> filed;
    AdmissionState state = deliveries_->admissionState();
    state.inbox = &copy;
    for (auto& opening : run.opened) {
        // The same delivery listed twice in one sync: the second copy is a duplicate now.
        if (copy.hasSeen(opening.inner.from, opening.inner.nonce)) {
            if (recordsPrekey(copy, opening.sealed)) {
                filed.push_back({opening.sealed.key, opening.id});
            } else {
                run.acknowledge.push_back(opening.id);
            }
            continue;
        }
        const friends::WaitingDelivery inner{.id = opening.id, .from = opening.sealed.from,
                                             .envelope = opening.inner.text()};
        auto admitted = admitDelivery(inner, run.me, run.passKey, run.now, state);
        const std::string key = deliveries::DeliveryInbox::seenKey(opening.inner.from, opening.inner.nonce);
        if (admitted) {
            copy.add(std::move(admitted->item), admitted->nonce);
        } else {
            copy.seen[key] = run.now;
        }
        if (!copy.consumedPrekeys) copy.consumedPrekeys.emplace();
        (*copy.consumedPrekeys)[key] = opening.sealed.key;
        filed.push_back({opening.sealed.key, opening.id});
    }
    // Nothing filed is consumed or acknowledged unless the file holds it: the next sync opens
    // those deliveries again with the prekeys still there. With nothing filed the copy is the
    // inbox as it was.
    if (filed.empty() || !deliveries_->fileInbox(std::move(copy))) return;
    run.consuming.insert(run.consuming.end(), filed.begin(), filed.end());
}

void DeliveryReceiving::consumeNext(std::shared_ptr<Run> run) {
    if (run->consumed == run->consuming.size()) {
        finish(run);
        return;
    }
    const Run::Consuming& next = run->consuming[run->consumed++];
    calls_->consumeDeliveryKey(
        next.prekey, [this, alive = alive_, run, id = next.id](FriendsCalls::KeysResult<void> consumed) {
            if (!*alive) return;
            if (consumed) run->acknowledge.push_back(id);
            consumeNext(run);
        });
}

void DeliveryReceiving::finish(std::shared_ptr<Run> run) {
    deliveries_->showNextDelivery(clock_.now());
    if (!online_.online() || run->acknowledge.empty()) {
        run->done();
        return;
    }
    run->acknowledging = run->acknowledge.size();
    for (const std::string& id : run->acknowledge) {
        // However it went: a failed acknowledgement is mended by the next sync.
        calls_->ackDelivery(id, [alive = alive_, run](FriendsCalls::Result<void>) {
            if (!*alive) return;
            if (--run->acknowledging == 0) run->done();
        });
    }
}

} // namespace kobble::app
