/*
 * Keeps the household's delivery prekeys stocked at the service and uses the stored state to seal
 * outgoing deliveries and open incoming ones. Each operation enters through the client's run and
 * reports through its answer, so publishing_ and lastPublish_ are touched here only from the
 * client's operations. A preparation is a chain of steps in Publishing; encrypt claims one prekey
 * from the service, while decrypt and consume work on the stored state alone. Decrypting leaves
 * the prekey in place until consume erases it, which also lifts the wait before the next
 * preparation.
 */
#include "platform/friends/DeliveryKeyring.hpp"

#include "friends/client/RequestSigner.hpp"
#include "friends/endpoints/PrekeyEndpoints.hpp"
#include "friends/keys/PrekeySupply.hpp"
#include "platform/friends/FriendsClient.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <type_traits>
#include <variant>

namespace kobble::platform::friends {

using kobble::deliveries::DeliveryEnvelope;
using kobble::deliveries::DeliveryPrekey;
using kobble::deliveries::EncryptedDelivery;
using kobble::friends::DeliveryKeysError;
using kobble::friends::DeliverySecurityState;
using kobble::friends::FriendsError;
using kobble::friends::PrekeySupply;

// The household's identity as a run or an encryption holds it from start to end; outside the
// file's helpers, since a run of the keyring's Publishing holds one.
struct KeysIdentity {
    std::string household;
    // A copy of the private key, so that later steps sign with the key the operation began with,
    // whatever the store holds by then.
    core::ed25519::PrivateKey key{};
    core::ed25519::PublicKey publicKey{};
};

namespace {

template <class T>
using KeysResult = std::expected<T, DeliveryKeysError>;

// Any of the narrower failures met on the way, as the one error of the key operations.
template <class E>
std::unexpected<DeliveryKeysError> failure(E error) {
    // A FriendsError converts straight into the wider variant. An error that is itself a variant
    // of narrower kinds does not, so it is visited and the alternative it holds is wrapped
    // instead.
    if constexpr (std::is_constructible_v<DeliveryKeysError, E>)
        return std::unexpected(DeliveryKeysError(std::move(error)));
    else
        return std::unexpected(
            std::visit([](auto&& e) { return DeliveryKeysError(std::move(e)); }, std::move(error)));
}

// Loads household, private key and public key as one unit. A missing household, missing key bytes,
// bytes that don't form a key or a key without a public half all count as having no identity.
std::optional<KeysIdentity> identityIn(const kobble::friends::IdentityStore& store) {
    auto household = store.loadHouseholdID();
    const auto bytes = store.loadKey();
    const auto key = bytes ? kobble::friends::privateKeyOf(*bytes) : std::nullopt;
    const auto publicKey = key ? core::ed25519::publicKeyOf(*key) : std::nullopt;
    if (!household || !publicKey) return std::nullopt;
    return KeysIdentity{*std::move(household), *key, *publicKey};
}

// The identity is still the one an operation started with: neither replaced nor deleted while
// it waited.
bool stillHeld(const kobble::friends::IdentityStore& store, const KeysIdentity& identity) {
    const auto now = identityIn(store);
    // Both parts must match: the same key under a new household counts as another identity, and so
    // does a new key under the same household.
    return now && now->household == identity.household && now->publicKey == identity.publicKey;
}

// True only if the friend has a pin and its bytes equal the given identity; a friend without a pin
// is refused just like one whose key differs.
bool pinned(const DeliverySecurityState& state, const std::string& friendID, const core::Bytes& identity) {
    const auto pin = state.pins.find(friendID);
    return pin != state.pins.end() && pin->second.bytes == identity;
}

// Both prekey requests get the same timeout and limit on the size of the reply.
FriendsClient::Call prekeyCall(std::string_view path) {
    return {.method = "POST",
            .path = std::string(path),
            .timeoutSeconds = kobble::friends::prekeyTimeoutSeconds,
            .replyLimit = kobble::friends::prekeyReplyBytes};
}

} // namespace

// A publishing run waits twice on the caller and twice on the service; between its steps other
// operations of the client may change the state, so each step after a wait checks the identity
// and reads the state again.
struct DeliveryKeyring::Publishing {
    struct Run {
        // A reference, so the keyring has to outlive a run that is still waiting on the main queue
        // or the service.
        DeliveryKeyring& keyring;
        core::Date now;
        // The whole seconds of `now`, cut toward zero: 1000.9 becomes 1000. Taken once, so
        // pruning, resending and making prekeys all go by the same time however long the run
        // waits.
        std::int64_t nowSeconds = 0;
        std::function<bool()> mayConnect;
        Done<void> done;
        KeysIdentity identity;
    };
    using Step = std::function<void(std::shared_ptr<Run>)>;

    static void start(DeliveryKeyring& keyring, core::Date now, std::function<bool()> mayConnect,
                      Done<void> done) {
        auto& client = keyring.client_;
        // A second call during a run answers success without doing anything. It must not go
        // through finish, which would clear the flag of the run still under way.
        if (keyring.publishing_) return client.answer<KeysResult<void>>(std::move(done), {});
        const auto last = keyring.lastPublish_;
        // Were the interval 100 seconds, a call 99 seconds after the last success would answer at
        // once and one at 100 would go on. A clock set back gives a negative difference, which
        // also counts as too soon.
        if (last && now.since(*last) < PrekeySupply::publishInterval)
            return client.answer<KeysResult<void>>(std::move(done), {});
        // No prekey can be given an end from a clock that reads no time.
        if (!std::isfinite(now.secondsSince1970))
            return client.answer<KeysResult<void>>(
                std::move(done), failure(kobble::deliveries::EncryptedDeliveryError::invalidPrekey));
        auto identity = identityIn(keyring.identity_);
        if (!identity)
            return client.answer<KeysResult<void>>(std::move(done), failure(FriendsError::notRegistered()));
        // From here on every way out has to pass through finish; otherwise the flag stays set and
        // later preparations answer success without publishing.
        keyring.publishing_ = true;
        auto run = std::make_shared<Run>(
            Run{.keyring = keyring,
                .now = now,
                .nowSeconds = static_cast<std::int64_t>(std::trunc(now.secondsSince1970)),
                .mayConnect = std::move(mayConnect),
                .done = std::move(done),
                .identity = *std::move(identity)});
        auto state = keyring.security().deliverySecurityState();
        if (!state) return finish(*run, failure(std::move(state.error())));
        PrekeySupply::prune(*state, run->nowSeconds);
        // The pruned state is stored before anything is sent, so a store that can't be written
        // ends the run before the service is asked.
        if (auto stored = keyring.security().store(*state); !stored)
            return finish(*run, failure(std::move(stored.error())));
        auto resent = PrekeySupply::resendList(*state, run->nowSeconds);
        // The list goes out even when it is empty, because the reply's count of available prekeys
        // is what topUp needs to work out how many to make.
        ifConnecting(run, [resent = std::move(resent)](std::shared_ptr<Run> run) mutable {
            publish(run, std::move(resent), topUp);
        });
    }

    // Asks the caller on the main queue, then goes on as a later operation of the client.
    static void ifConnecting(std::shared_ptr<Run> run, Step next) {
        // The question belongs to the main queue and the run's state to the client, so the answer
        // is carried back through run. A refusal ends the run as cancelled, which leaves
        // lastPublish_ as it was and lets the next refresh ask again.
        run->keyring.main_.post([run, next = std::move(next)]() mutable {
            const bool may = run->mayConnect();
            run->keyring.client_.run([run, may, next = std::move(next)]() mutable {
                if (!may)
                    return finish(*run, std::unexpected(DeliveryKeysError(kobble::friends::KeysCancelled{})));
                next(std::move(run));
            });
        });
    }

    using Published =
        std::function<void(std::shared_ptr<Run>, DeliverySecurityState, std::int64_t available)>;

    // Publishes `keys` and, once the identity proves unchanged, hands on the state read afresh
    // with those of them still held marked as published.
    static void publish(std::shared_ptr<Run> run, std::vector<DeliveryPrekey> keys, Published next) {
        // The keys are copied into the body because the callback keeps its own list, to mark them
        // once the reply is in.
        std::optional<kobble::friends::PrekeyPublication> body{{.keys = keys}};
        run->keyring.client_.send<kobble::friends::PrekeysAvailable>(
            prekeyCall(kobble::friends::prekeysPath), body,
            [run, keys = std::move(keys), next = std::move(next)](auto reply) mutable {
                if (!reply) return finish(*run, failure(std::move(reply.error())));
                // Without this check, a reply meant for the old household could change the state
                // of the one that replaced it.
                if (!stillHeld(run->keyring.identity_, run->identity))
                    return finish(*run, failure(FriendsError::notRegistered()));
                auto state = run->keyring.security().deliverySecurityState();
                if (!state) return finish(*run, failure(std::move(state.error())));
                PrekeySupply::markPublished(*state, keys);
                // The new marks exist only in memory here; the next step has to store the state or
                // they are lost.
                next(std::move(run), *std::move(state), reply->available);
            });
    }

    // Makes what the service lacks, stores it unpublished with the first publication's marks, and
    // publishes it.
    static void topUp(std::shared_ptr<Run> run, DeliverySecurityState state, std::int64_t available) {
        const auto& identity = run->identity;
        // The number to make depends on both the prekeys held here and those the service still has
        // available.
        auto made = PrekeySupply::make(identity.household, identity.key,
                                       PrekeySupply::toMake(state.keys.size(), available), run->nowSeconds);
        if (!made) return finish(*run, std::unexpected(DeliveryKeysError(made.error())));
        std::vector<DeliveryPrekey> fresh;
        fresh.reserve(made->size());
        for (auto& prekey : *made) {
            // The public part is copied out before the prekey, secret included, is moved into the
            // state.
            fresh.push_back(prekey.publicPart);
            state.keys.insert_or_assign(prekey.publicPart.id, std::move(prekey));
        }
        // The secrets are stored before their public parts go out, so a prekey the service hands
        // to a friend already has its secret here. If storing fails, none of the new batch has
        // been sent.
        if (auto stored = run->keyring.security().store(state); !stored)
            return finish(*run, failure(std::move(stored.error())));
        // Placed after the store, since the marks from the first publication must be kept even
        // when no new prekey is needed.
        if (fresh.empty()) return finish(*run, {});
        ifConnecting(run, [fresh = std::move(fresh)](std::shared_ptr<Run> run) mutable {
            publish(std::move(run), std::move(fresh),
                    [](std::shared_ptr<Run> run, DeliverySecurityState state, auto) {
                        // Stores the marks for the new batch. If this fails the run fails too,
                        // although the service has the prekeys, and their stored copies stay
                        // unmarked.
                        auto stored = run->keyring.security().store(state);
                        finish(*run, stored ? KeysResult<void>() : failure(std::move(stored.error())));
                    });
        });
    }

    // The one end of a started run. The flag is cleared before the answer, so a preparation asked
    // for by the callback is not taken for a second run. Only success records a time, and it is
    // the time the run was given at its start, so the interval is counted from there.
    static void finish(Run& run, KeysResult<void> result) {
        run.keyring.publishing_ = false;
        if (result) run.keyring.lastPublish_ = run.now;
        run.keyring.client_.answer(std::move(run.done), std::move(result));
    }
};

// Keeps references to all four, so they must outlive the keyring.
DeliveryKeyring::DeliveryKeyring(FriendsClient& client, kobble::friends::IdentityStore& identity,
                                 kobble::friends::DeliverySecurityStore& keys, core::MainQueue& main)
    : client_(client), identity_(identity), keys_(keys), main_(main) {}

// Made anew for each use over the same two stores, so no step holds on to state from an earlier
// one.
kobble::friends::DeliverySecurity DeliveryKeyring::security() const {
    return kobble::friends::DeliverySecurity(identity_, keys_);
}

void DeliveryKeyring::prepare(core::Date now, std::function<bool()> mayConnect, Done<void> done) {
    client_.run([this, now, mayConnect = std::move(mayConnect), done = std::move(done)]() mutable {
        Publishing::start(*this, now, std::move(mayConnect), std::move(done));
    });
}

// Works in two halves around a claim to the service. The first checks the friend's pin and the
// sender before a prekey is spent; the second repeats the checks on fresh state, then seals with
// the claimed prekey and answers with the text.
void DeliveryKeyring::encrypt(DeliveryEnvelope envelope, core::Bytes recipientIdentity, core::Date now,
                              Done<std::string> done) {
    client_.run([this, envelope = std::move(envelope), recipient = std::move(recipientIdentity), now,
                 done = std::move(done)]() mutable {
        using Result = KeysResult<std::string>;
        // One refusal for a wrong or missing pin and for a wrong or missing household, so the
        // caller sees an identity problem but not which one. It is copied into the reply's
        // callback and used there too.
        const auto refuse = [this](Done<std::string>& done) {
            client_.answer<Result>(std::move(done), failure(kobble::friends::identityRefusal()));
        };
        auto state = security().deliverySecurityState();
        if (!state) return client_.answer<Result>(std::move(done), failure(std::move(state.error())));
        if (!pinned(*state, envelope.to, recipient)) return refuse(done);
        auto identity = identityIn(identity_);
        if (!identity || identity->household != envelope.from) return refuse(done);

        // Filled in before the envelope is moved into the callback below, which would leave these
        // fields empty.
        std::optional<kobble::friends::PrekeyClaim> claim{
            {.to = envelope.to, .nonce = envelope.nonce, .pass = envelope.pass}};
        client_.send<kobble::friends::ClaimedPrekey>(
            prekeyCall(kobble::friends::prekeyClaimPath), claim,
            [this, envelope = std::move(envelope), recipient = std::move(recipient), now,
             identity = *identity, done = std::move(done), refuse](auto claimed) mutable {
                if (!claimed)
                    return client_.answer<Result>(std::move(done), failure(std::move(claimed.error())));
                if (!stillHeld(identity_, identity) || identity.household != envelope.from)
                    return refuse(done);
                // The pin may have gone while the claim was out: a friend removed meanwhile gets nothing.
                auto state = security().deliverySecurityState();
                if (!state) return client_.answer<Result>(std::move(done), failure(std::move(state.error())));
                if (!pinned(*state, envelope.to, recipient)) return refuse(done);
                // Sealed to the prekey the service returned and to the pinned identity, and signed
                // with the key held since the start.
                auto sealed = EncryptedDelivery::seal(envelope, claimed->key, recipient, now,
                                                      kobble::friends::identitySigner(identity.key));
                if (!sealed)
                    return client_.answer<Result>(std::move(done),
                                                  failure(kobble::friends::encryptionRefusal()));
                client_.answer<Result>(std::move(done), sealed->text());
            });
    });
}

// Opens a delivery without any request. It changes nothing in the store, so the same delivery can
// be opened again until its prekey is consumed or pruned.
void DeliveryKeyring::decrypt(EncryptedDelivery sealed, core::Bytes senderIdentity, core::Date now,
                              Done<DeliveryEnvelope> done) {
    client_.run([this, sealed = std::move(sealed), sender = std::move(senderIdentity), now,
                 done = std::move(done)]() mutable {
        client_.answer(std::move(done), [&]() -> KeysResult<DeliveryEnvelope> {
            auto state = security().deliverySecurityState();
            if (!state) return failure(std::move(state.error()));
            const auto refused = failure(kobble::friends::encryptionRefusal());
            // The delivery must be addressed to this household and come from a friend whose pin
            // matches. With no household stored, the empty optional equals no address, so that is
            // refused as well.
            if (identity_.loadHouseholdID() != sealed.to || !pinned(*state, sealed.from, sender))
                return refused;
            const auto prekey = state->keys.find(sealed.key);
            // The prekey must last at least as long as the delivery: one ending at 1000 is refused
            // for a delivery expiring at 1001 and accepted for one expiring at 1000.
            if (prekey == state->keys.end() || prekey->second.publicPart.until < sealed.expires)
                return refused;
            const auto& secret = prekey->second.secret.bytes;
            core::crypto::x25519::PrivateKey key{};
            // Has to come before the copy, which would otherwise write past the fixed-size key or
            // leave part of it zero.
            if (secret.size() != key.size()) return refused;
            std::ranges::copy(secret, key.begin());
            if (!core::crypto::x25519::publicKeyOf(key)) return refused;
            auto opened = sealed.open(key, sender, now);
            // From here the error of the opening itself is reported, unlike the checks above,
            // which all give the same refusal.
            if (!opened) return std::unexpected(DeliveryKeysError(opened.error()));
            return std::move(*opened);
        }());
    });
}

void DeliveryKeyring::consume(std::string prekeyID, Done<void> done) {
    client_.run([this, prekeyID = std::move(prekeyID), done = std::move(done)]() mutable {
        client_.answer(std::move(done), [&]() -> KeysResult<void> {
            auto keys = security();
            auto state = keys.deliverySecurityState();
            if (!state) return failure(std::move(state.error()));
            // Erasing an ID that isn't held does nothing, so consuming a key twice still succeeds.
            // Once the change is stored, deliveries sealed to that prekey can no longer be opened.
            state->keys.erase(prekeyID);
            if (auto stored = keys.store(*state); !stored) return failure(std::move(stored.error()));
            // The service now holds one fewer: the next preparation tops it up at once.
            lastPublish_.reset();
            return {};
        }());
    });
}

} // namespace kobble::platform::friends
