/*
 * Checks how a client makes, publishes, claims and uses up the prekeys that deliveries are sealed
 * to. prepareDeliveryEncryption prunes and refills a household's own supply, encryptDelivery
 * claims one prekey of the recipient, decryptDelivery opens with the stored counterpart, and
 * consumeDeliveryKey removes it. Elm therefore has to prepare before Maple can encrypt to it. The
 * tests pass in the time and can write key state straight into the rig's store, so they reach
 * expiry and the hourly limit without waiting.
 */
#include "friends/client/RequestSigner.hpp"
#include "friends/endpoints/DeliveryEndpoints.hpp"
#include "friends/keys/PrekeySupply.hpp"
#include "platform/friends/fixtures/FriendsService.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <thread>

namespace kobble::platform::friends {
namespace KOBBLE_TEST_UNIT {

using kobble::deliveries::DeliveryEnvelope;
using kobble::deliveries::EncryptedDelivery;
using kobble::friends::DeliveryKeysError;
using kobble::friends::DeliverySecurityState;
using kobble::friends::EndpointError;
using kobble::friends::FriendsError;
using kobble::friends::PrekeySupply;
template <class T>
using Result = std::expected<T, EndpointError>;
template <class T>
using KeysResult = std::expected<T, DeliveryKeysError>;
using Rig = test::ClientRig;

// Drops the fraction, so 1000.9 becomes 1000; prekey ends and envelope times are whole seconds.
std::int64_t secondsOf(core::Date date) {
    return static_cast<std::int64_t>(std::trunc(date.secondsSince1970));
}

// Gives nothing in two cases: the error is another alternative of the variant, or it is a
// FriendsError that carries no code.
std::optional<std::string> codeOf(const DeliveryKeysError& error) {
    const auto* failure = std::get_if<FriendsError>(&error);
    return failure ? failure->code() : std::nullopt;
}

// Two households of the real service, friends both ways, each with the other's identity pinned.
class FriendsClientDeliveryKeys : public test::FriendsService {
protected:
    void SetUp() override {
        FriendsService::SetUp();
        maple = registered("Maple");
        elm = registered("Elm");
        mapleID = *maple->identity->loadHouseholdID();
        elmID = *elm->identity->loadHouseholdID();
        befriend(*maple, *elm);
    }

    // The run takes its time from at, which lets a test move it forward or back. mayConnect is
    // asked before each publication, and answering false ends the run.
    static KeysResult<void> prepare(
        Rig& rig, core::Date at, std::function<bool()> mayConnect = [] { return true; }) {
        return rig.wait<KeysResult<void>>([&](auto done) {
            rig.client->prepareDeliveryEncryption(at, std::move(mayConnect), std::move(done));
        });
    }
    // A failed read is recorded as a test failure and gives an empty state, so callers can go on
    // without a check.
    static DeliverySecurityState state(Rig& rig) {
        using Read = std::expected<DeliverySecurityState, kobble::friends::DeliveryStateError>;
        auto read = rig.wait<Read>([&](auto done) { rig.client->deliverySecurityState(std::move(done)); });
        EXPECT_TRUE(read);
        return read ? *read : DeliverySecurityState{};
    }
    // Replaces the whole stored document, so callers start from the current state and add to it.
    static void store(Rig& rig, const DeliverySecurityState& state) {
        ASSERT_TRUE(rig.deliveryKeys->save(*state.document()));
    }
    // `count` published prekeys of the rig's household, their ends `until`.
    static void hold(Rig& rig, std::size_t count, std::int64_t until) {
        // Starts from what is already held, so a second call adds to the first.
        auto held = state(rig);
        const auto key = kobble::friends::privateKeyOf(*rig.identity->loadKey());
        // The supply is made as of a given time and ends one lifetime later, so that time is the
        // wanted end minus the lifetime.
        auto made =
            PrekeySupply::make(*rig.identity->loadHouseholdID(), *key, count, until - PrekeySupply::lifetime);
        ASSERT_TRUE(made);
        for (auto& prekey : *made) {
            // Only the local record says so; nothing is sent, and the service still lacks these
            // prekeys.
            prekey.published = true;
            held.keys.insert_or_assign(prekey.publicPart.id, std::move(prekey));
        }
        store(rig, held);
    }

    // A signed envelope from Maple to `to` with a sender pass of the service.
    DeliveryEnvelope envelope(const std::string& to, const std::string& from = {}) const {
        const auto pass = maple->wait<Result<kobble::friends::DeliveryPass>>(
            [&](auto done) { maple->client->deliveryPass(std::move(done)); });
        EXPECT_TRUE(pass) << service->log();
        const auto key = kobble::friends::privateKeyOf(*maple->identity->loadKey());
        const std::string_view script = R"({"v":1})";
        // A given from changes only the sender named in the envelope; the signature is still made
        // with Maple's key.
        auto made = DeliveryEnvelope::make(
            from.empty() ? mapleID : from, to, core::Bytes(script.begin(), script.end()),
            pass ? pass->pass : "", secondsOf(core::Date::now()), *DeliveryEnvelope::makeNonce(),
            [&](std::span<const std::uint8_t> message) -> std::expected<core::ed25519::Signature, int> {
                return core::ed25519::sign(*key, message);
            });
        return *made;
    }
    static KeysResult<std::string> encrypt(Rig& rig, const DeliveryEnvelope& envelope,
                                           const core::Bytes& recipient) {
        return rig.wait<KeysResult<std::string>>([&](auto done) {
            rig.client->encryptDelivery(envelope, recipient, core::Date::now(), std::move(done));
        });
    }
    static KeysResult<DeliveryEnvelope> decrypt(Rig& rig, const EncryptedDelivery& sealed,
                                                const core::Bytes& sender) {
        return rig.wait<KeysResult<DeliveryEnvelope>>([&](auto done) {
            rig.client->decryptDelivery(sealed, sender, core::Date::now(), std::move(done));
        });
    }
    static KeysResult<void> consume(Rig& rig, const std::string& id) {
        return rig.wait<KeysResult<void>>(
            [&](auto done) { rig.client->consumeDeliveryKey(id, std::move(done)); });
    }
    // Maple's envelope sealed to one of Elm's prekeys, Elm's supply published first.
    EncryptedDelivery sealedToElm() {
        // Must come before encrypting, because Maple can only claim a prekey that Elm has already
        // published.
        EXPECT_TRUE(prepare(*elm, core::Date::now())) << service->log();
        const auto text = encrypt(*maple, envelope(elmID), identityOf(*elm));
        EXPECT_TRUE(text) << service->log();
        const auto sealed = text ? EncryptedDelivery::read(*text) : std::nullopt;
        EXPECT_TRUE(sealed);
        return sealed.value_or(EncryptedDelivery{});
    }

    std::unique_ptr<Rig> maple;
    std::unique_ptr<Rig> elm;
    std::string mapleID;
    std::string elmID;
};

TEST_F(FriendsClientDeliveryKeys, AClaimedPrekeySealsWhatItsOwnerOpensUntilItIsConsumed) {
    // Kept so that the opened envelope can be compared with the one that was sealed.
    const auto sent = envelope(elmID);
    ASSERT_TRUE(prepare(*elm, core::Date::now())) << service->log();
    const auto text = encrypt(*maple, sent, identityOf(*elm));
    ASSERT_TRUE(text) << service->log();
    const auto sealed = EncryptedDelivery::read(*text);
    ASSERT_TRUE(sealed);
    EXPECT_TRUE(state(*elm).keys.contains(sealed->key)) << "sealed to one of Elm's own prekeys";
    EXPECT_TRUE(state(*maple).keys.empty()) << "the claimed prekey is Elm's, not Maple's to keep";

    // Opening does not use the prekey up, so the same delivery opens twice. Removing the key is a
    // separate step, taken by consume.
    for (int time = 0; time < 2; ++time) {
        const auto opened = decrypt(*elm, *sealed, identityOf(*maple));
        ASSERT_TRUE(opened) << "opening " << time;
        EXPECT_EQ(*opened, sent);
    }
    ASSERT_TRUE(consume(*elm, sealed->key));
    EXPECT_FALSE(state(*elm).keys.contains(sealed->key));
    const auto again = decrypt(*elm, *sealed, identityOf(*maple));
    ASSERT_FALSE(again);
    // With its prekey consumed the delivery can no longer be opened, and the error is the one
    // given for a prekey that was never held.
    EXPECT_EQ(codeOf(again.error()), "encryption");
    EXPECT_TRUE(consume(*elm, sealed->key)) << "a prekey already gone is no failure";
}

TEST_F(FriendsClientDeliveryKeys, ARunMakesWhatTheServiceLacksSignedAndGoodForTwoWeeks) {
    // One fixed time serves both the run and the expected values, so the ends can be compared
    // exactly.
    const auto now = core::Date::now();
    ASSERT_TRUE(prepare(*elm, now)) << service->log();
    const auto made = state(*elm);
    ASSERT_EQ(made.keys.size(), 64U);
    std::set<std::string> ids;
    for (const auto& [id, prekey] : made.keys) {
        EXPECT_TRUE(prekey.published);
        // Two weeks are 14 * 86,400 = 1,209,600 seconds, counted from the time given to the run.
        EXPECT_EQ(prekey.publicPart.until, secondsOf(now) + 1'209'600);
        EXPECT_EQ(prekey.publicPart.household, elmID);
        EXPECT_TRUE(prekey.publicPart.isValid(identityOf(*elm), now));
        EXPECT_EQ(id.size(), 32U);
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 64U);

    // The service holds 64 now: a later run makes none.
    ASSERT_TRUE(prepare(*elm, now.adding(3600))) << service->log();
    // The second run was given a time an hour later because an earlier one would have been
    // skipped, and then this comparison would show nothing.
    EXPECT_EQ(state(*elm).keys, made.keys);

    // 500 held leave room for 12 in the state, however many the service lacks.
    auto crowded = registered("Oak");
    // These end a day ahead, so they are not pruned, and their end sets them apart from the
    // two-week prekeys the run adds.
    hold(*crowded, 500, secondsOf(now) + 86'400);
    ASSERT_TRUE(prepare(*crowded, now)) << service->log();
    const auto after = state(*crowded);
    EXPECT_EQ(after.keys.size(), 512U);
    // Counts only the new prekeys by their end: 512 in all less the 500 already held leaves 12.
    EXPECT_EQ(std::ranges::count_if(after.keys,
                                    [&](const auto& entry) {
                                        return entry.second.publicPart.until == secondsOf(now) + 1'209'600 &&
                                               entry.second.published;
                                    }),
              12);
}

TEST_F(FriendsClientDeliveryKeys, OwnPrekeysAreKeptFiveMinutesPastTheirEndAndPrunedBeforeAnythingIsSent) {
    const auto now = core::Date::now();
    // At 299 seconds past its end a prekey is still kept, and at 300 it is pruned, so the two
    // calls sit on either side of the limit.
    hold(*elm, 1, secondsOf(now) - 299);
    // Taken while this is the only prekey, so begin() is sure to be the one expected to survive.
    const auto kept = state(*elm).keys.begin()->first;
    hold(*elm, 1, secondsOf(now) - 300);
    ASSERT_EQ(state(*elm).keys.size(), 2U);

    int asked = 0;
    const auto testThread = std::this_thread::get_id();
    const auto refused = prepare(*elm, now, [&] {
        ++asked;
        EXPECT_EQ(std::this_thread::get_id(), testThread) << "asked on the main queue, not the client's";
        return false;
    });
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), DeliveryKeysError(kobble::friends::KeysCancelled{}));
    // One refusal ends the run; it does not go on to ask about a second publication.
    EXPECT_EQ(asked, 1);
    const auto pruned = state(*elm);
    ASSERT_EQ(pruned.keys.size(), 1U) << "the pruning stays stored";
    EXPECT_EQ(pruned.keys.begin()->first, kept);
    // Nothing was published: Maple finds no prekey of Elm's to claim.
    const auto none = encrypt(*maple, envelope(elmID), identityOf(*elm));
    ASSERT_FALSE(none);
    EXPECT_EQ(codeOf(none.error()), "encryption");

    // The refusal was no success: the next call runs at once.
    ASSERT_TRUE(prepare(*elm, now, [&] { return ++asked > 0; })) << service->log();
    // The count goes on from the refused run: 1 from then and 2 from this one.
    EXPECT_EQ(asked, 3) << "asked before each of the two publications";
    // The expired prekey still being kept does not count towards the supply, so 64 new ones join
    // it.
    EXPECT_EQ(state(*elm).keys.size(), 65U);
}

TEST_F(FriendsClientDeliveryKeys, AnHourPassesBetweenRunsUnlessAPrekeyWasConsumed) {
    const auto now = core::Date::now();
    const auto sealed = sealedToElm();
    int asked = 0;
    const auto counting = [&] { return ++asked > 0; };
    // Inside the hour a call succeeds without asking to connect. A time 10 seconds before the last
    // run is treated the same way, so a clock set back does not start a run.
    for (const double later : {1.0, 3599.0, -10.0}) {
        ASSERT_TRUE(prepare(*elm, now.adding(later), counting));
        EXPECT_EQ(asked, 0) << later << " s after the last run";
    }
    // Consuming a prekey lifts the hourly limit, so the next call runs only two seconds on.
    ASSERT_TRUE(consume(*elm, sealed.key));
    ASSERT_TRUE(prepare(*elm, now.adding(2), counting)) << service->log();
    EXPECT_EQ(asked, 2) << "the claimed prekey was made again and published";
    // Consuming left 63, and the run made one to replace the prekey Maple had claimed.
    EXPECT_EQ(state(*elm).keys.size(), 64U);
    asked = 0;
    // The last run was at now + 2, so now + 3602 is exactly 3600 seconds later, which is already
    // enough. With nothing to make the run asks once, where the one before asked twice.
    ASSERT_TRUE(prepare(*elm, now.adding(3602), counting)) << service->log();
    EXPECT_EQ(asked, 1) << "an hour on, a run asks what the service holds";
}

TEST_F(FriendsClientDeliveryKeys, OnlyThePinnedKeysSealAndOpen) {
    // Elm's prekeys are available from the start, so the refusals for Elm below cannot come from
    // an empty supply, which would give the code "encryption" instead.
    ASSERT_TRUE(prepare(*elm, core::Date::now())) << service->log();
    // Birch is registered but never befriended, so Maple has no pinned key for it.
    const auto stranger = registered("Birch");
    const auto birchID = *stranger->identity->loadHouseholdID();
    // The first case uses Birch's true key and still fails for want of a pin. The second gives
    // Birch's key for Elm. In the third the recipient is right, but the envelope names a sender
    // other than the household of this client.
    const struct {
        const char* what;
        DeliveryEnvelope envelope;
        core::Bytes recipient;
    } refusals[] = {
        {"no pin", envelope(birchID), identityOf(*stranger)},
        {"a key that is not the pin", envelope(elmID), identityOf(*stranger)},
        {"an envelope from another household", envelope(elmID, birchID), identityOf(*elm)},
    };
    for (const auto& refusal : refusals) {
        const auto sealed = encrypt(*maple, refusal.envelope, refusal.recipient);
        ASSERT_FALSE(sealed) << refusal.what;
        EXPECT_EQ(codeOf(sealed.error()), "identity") << refusal.what;
        EXPECT_EQ(std::get<FriendsError>(sealed.error()).errorDescription(), "") << refusal.what;
    }

    const auto sealed = encrypt(*maple, envelope(elmID), identityOf(*elm));
    ASSERT_TRUE(sealed) << service->log();
    const auto good = *EncryptedDelivery::read(*sealed);
    // Each helper changes one field in a copy, so good stays intact for the other cases.
    const auto withKey = [&](std::string key) {
        auto changed = good;
        changed.key = std::move(key);
        return changed;
    };
    const auto lasting = [&](std::int64_t expires) {
        auto changed = good;
        changed.expires = expires;
        return changed;
    };
    // The end of the prekey that was really used; a delivery lasting one second longer than this
    // must be refused.
    const auto until = state(*elm).keys.at(good.key).publicPart.until;
    const struct {
        const char* what;
        EncryptedDelivery sealed;
        core::Bytes sender;
    } unopened[] = {
        {"a sender whose key is not the pin", good, identityOf(*stranger)},
        {"a prekey not held", withKey(std::string(32, 'a')), identityOf(*maple)},
        {"a prekey ending before the delivery", lasting(until + 1), identityOf(*maple)},
    };
    for (const auto& refusal : unopened) {
        const auto opened = decrypt(*elm, refusal.sealed, refusal.sender);
        ASSERT_FALSE(opened) << refusal.what;
        EXPECT_EQ(codeOf(opened.error()), "encryption") << refusal.what;
    }
    // Past the client's own checks, the delivery's failure is its own.
    auto changed = good;
    // Flips a single bit of the ciphertext and leaves key, sender and expiry valid, so the failure
    // can only come from opening the delivery itself.
    changed.ciphertext.front() ^= 1;
    const auto tampered = decrypt(*elm, changed, identityOf(*maple));
    ASSERT_FALSE(tampered);
    EXPECT_EQ(tampered.error(),
              DeliveryKeysError(kobble::deliveries::EncryptedDeliveryError::authenticationFailed));
}

TEST_F(FriendsClientDeliveryKeys, WithoutAnIdentityNothingIsMadeOrSent) {
    auto stranger = trustingClient();
    // The identity is checked before permission to connect is asked, so the callback fails the
    // test if it is reached at all.
    const auto refused = prepare(*stranger, core::Date::now(), [] {
        ADD_FAILURE() << "asked to connect without an identity";
        return true;
    });
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), DeliveryKeysError(FriendsError::notRegistered()));
    // The refused run must also leave the store as it was, with no document saved.
    EXPECT_EQ(stranger->deliveryKeys->load(), kobble::friends::DeliveryDocumentLoad(std::nullopt));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform::friends
