/*
 * Drives DeliverySecurity against an in-memory identity and a store that can count its calls and
 * fail. The tests seed an identity and perhaps a stored document, run the operations, and then
 * judge the returned value, the number of store calls or the document left behind. The order of
 * the operations matters, since a pin or an expectation stored by one call decides what the next
 * one answers. Errors are compared by value, so a missing registration, a corrupt document and an
 * unavailable store stay apart.
 */
#include "friends/pins/DeliverySecurity.hpp"

#include "friends/badges/InviteFingerprint.hpp"
#include "friends/client/MemoryIdentityStore.hpp"
#include "friends/fixtures/KeyStates.hpp"
#include "friends/keys/MemoryDeliverySecurityStore.hpp"
#include "friends/pins/SecurityCode.hpp"

#include <gtest/gtest.h>

namespace kobble::friends {
namespace KOBBLE_TEST_UNIT {

using Status = Friend::Status;
using Outcome = std::expected<void, DeliveryKeyStoreError>;
using CodeRead = std::expected<std::optional<std::string>, DeliveryStateError>;
// A successful read that found no code: the outer expected holds a value and the inner optional is
// empty. That keeps "no pin" apart from a failed read in the comparisons.
const CodeRead noCode{std::optional<std::string>()};

// A memory store that counts its calls and fails them on demand.
class WatchedStore final : public DeliverySecurityStore {
public:
    [[nodiscard]] DeliveryDocumentLoad load() const override {
        // Counted before the failure check, so a failed call counts as well and a total of zero
        // proves the store was not called.
        ++loads;
        if (loadFails) return std::unexpected(DeliveryKeyStoreError::unavailable);
        return kept.load();
    }
    [[nodiscard]] Outcome save(const std::optional<std::string>& document) override {
        ++saves;
        if (saveFails) return std::unexpected(DeliveryKeyStoreError::unavailable);
        return kept.save(document);
    }

    // Reached directly by tests that seed or inspect the document, which bypasses both the
    // counters and the failure switches.
    MemoryDeliverySecurityStore kept;
    mutable int loads = 0;
    int saves = 0;
    bool loadFails = false;
    bool saveFails = false;
};

const DeliveryStateError unavailable{DeliveryKeyStoreError::unavailable};
const DeliveryStateError corrupt{DeliveryKeyStoreError::corrupt};
const DeliveryStateError notRegistered{FriendsError::notRegistered()};

// The household "h-Home1" registered with the identity key of seed 1, as KeyStates' states are.
struct Registered {
    // The body runs after every member is built, so security already exists when the registration
    // is saved. It must therefore look the identity up when an operation is called and not in its
    // constructor.
    Registered() {
        const auto key = test::identityKey(1);
        identity.saveHouseholdID("h-Home1");
        identity.saveKey(core::Bytes(key.privateKey.begin(), key.privateKey.end()));
    }

    // identity and store stand before security because members are built in this order and
    // security is built from both.
    MemoryIdentityStore identity;
    WatchedStore store;
    DeliverySecurity security{identity, store};
};

// The key is the seed byte repeated 32 times, so accepted(id, 7) and accepted(id, 8) offer keys
// that differ in each byte.
Friend accepted(std::string id, std::uint8_t keySeed) {
    return {.id = std::move(id),
            .status = Status::accepted,
            .publicKey = core::base64Encode(core::Bytes(32, keySeed))};
}

TEST(DeliverySecurity, NothingStoredReadsAsAFreshStateOfTheRegistrationAndWritesNothing) {
    Registered r;
    const auto state = r.security.deliverySecurityState();
    ASSERT_TRUE(state);
    EXPECT_EQ(*state, test::stateWith("h-Home1", 0, 0));
    EXPECT_EQ(r.store.saves, 0);
}

TEST(DeliverySecurity, WithoutAUsableIdentityItIsNotRegisteredBeforeTheStoreIsTouched) {
    struct Identity {
        const char* name;
        std::optional<std::string> household;
        std::optional<core::Bytes> key;
    };
    const auto key = test::identityKey(1).privateKey;
    for (const auto& c :
         {Identity{"no household id", {}, core::Bytes(key.begin(), key.end())},
          Identity{"no key", "h-Home1", {}}, Identity{"a key of 31 bytes", "h-Home1", core::Bytes(31, 1)}}) {
        MemoryIdentityStore identity;
        identity.saveHouseholdID(c.household);
        identity.saveKey(c.key);
        WatchedStore store;
        DeliverySecurity security(identity, store);
        EXPECT_EQ(security.deliverySecurityState(), std::unexpected(notRegistered)) << c.name;
        EXPECT_EQ(security.pinFriendIdentities({accepted("h-Friend", 7)}), std::unexpected(notRegistered))
            << c.name;
        EXPECT_EQ(store.loads + store.saves, 0) << c.name;
    }
}

TEST(DeliverySecurity, AStateOfAnotherRegistrationReadsFreshAndIsGoneAfterTheNextStore) {
    for (const bool otherHousehold : {true, false}) {
        Registered r;
        auto earlier = test::stateWith(otherHousehold ? "h-Before" : "h-Home1", 2, 3, 1);
        // Same household but another identity key, which is enough to make it another
        // registration.
        if (!otherHousehold) earlier.identity = test::keyOf(9);
        ASSERT_TRUE(r.store.kept.save(earlier.document().value()));

        EXPECT_EQ(r.security.deliverySecurityState(), test::stateWith("h-Home1", 0, 0)) << otherHousehold;
        EXPECT_EQ(r.store.kept.load(), earlier.document().value()) << "not deleted by reading";
        // Pinning an empty list still stores the state, and that write replaces the earlier
        // document.
        ASSERT_TRUE(r.security.pinFriendIdentities({}));
        const auto now = DeliverySecurityState::read(r.store.kept.load().value().value());
        EXPECT_EQ(now, test::stateWith("h-Home1", 0, 0)) << "its prekeys, pins and expectations are gone";
    }
}

TEST(DeliverySecurity, ACorruptOrUnreadableStoreFailsEveryOperationWhateverTheRegistration) {
    Registered r;
    // Too many prekeys, made for another household: the bounds come before the comparison.
    ASSERT_TRUE(r.store.kept.save(test::stateWith("h-Before", 513, 0).document().value()));
    // If the household were compared first, this document would read as a fresh state and the next
    // write would replace it.
    EXPECT_EQ(r.security.deliverySecurityState(), std::unexpected(corrupt));
    EXPECT_EQ(r.security.pinFriendIdentities({accepted("h-Friend", 7)}), std::unexpected(corrupt));
    EXPECT_EQ(r.security.forgetDeliveryIdentity("h-Friend"), std::unexpected(corrupt));
    EXPECT_EQ(r.security.deliverySecurityCode("h-Friend"), std::unexpected(corrupt));
    EXPECT_EQ(r.store.saves, 0) << "nothing repairs it";

    r.store.loadFails = true;
    // The fingerprint has to be well formed here, as a malformed one is dropped before the store
    // is read.
    EXPECT_EQ(r.security.expectIdentity("h-Friend", InviteFingerprint::of(core::Bytes(32, 7))),
              std::unexpected(unavailable));
}

TEST(DeliverySecurity, TheFirstKeyIsPinnedAndALaterOneIsWithheldWithTheCodeOfTheFirst) {
    Registered r;
    EXPECT_EQ(r.security.deliverySecurityCode("h-Friend"), noCode) << "no pin, no error";
    const auto first = r.security.pinFriendIdentities({accepted("h-Friend", 7)});
    ASSERT_TRUE(first);
    EXPECT_EQ((*first)[0].publicKey, core::base64Encode(core::Bytes(32, 7)));
    const auto own = test::identityKey(1).publicKey;
    const std::string code = securityCode(own, core::Bytes(32, 7));
    EXPECT_EQ(r.security.deliverySecurityCode("h-Friend"), CodeRead(code));

    const auto later = r.security.pinFriendIdentities({accepted("h-Friend", 8)});
    ASSERT_TRUE(later);
    EXPECT_EQ((*later)[0].publicKey, std::nullopt);
    EXPECT_EQ((*later)[0].identityChanged, true);
    // The withheld key did not replace the pin, so the code still belongs to the 32 bytes of 7.
    EXPECT_EQ(r.security.deliverySecurityCode("h-Friend"), CodeRead(code));
    EXPECT_EQ(r.store.saves, 2);
}

TEST(DeliverySecurity, EveryListIsStoredAndAFailedStoreGivesNoListAndKeepsThePreviousState) {
    Registered r;
    ASSERT_TRUE(r.security.pinFriendIdentities({}));
    EXPECT_EQ(r.store.saves, 1) << "an empty list still stores the state";
    const auto before = r.store.kept.load();

    r.store.saveFails = true;
    EXPECT_EQ(r.security.pinFriendIdentities({accepted("h-Friend", 7)}), std::unexpected(unavailable));
    EXPECT_EQ(r.store.kept.load(), before);
    EXPECT_EQ(r.security.forgetDeliveryIdentity("h-Friend"), std::unexpected(unavailable));
}

TEST(DeliverySecurity, AnInvitedFriendIsPinnedOnlyWithTheKeyItsInvitationNamed) {
    Registered r;
    ASSERT_TRUE(r.security.expectIdentity("h-Invited", InviteFingerprint::of(core::Bytes(32, 7))));
    const auto wrong = r.security.pinFriendIdentities({accepted("h-Invited", 8)});
    ASSERT_TRUE(wrong);
    EXPECT_EQ((*wrong)[0].identityChanged, true);
    EXPECT_EQ(r.security.deliverySecurityCode("h-Invited"), noCode);

    const auto right = r.security.pinFriendIdentities({accepted("h-Invited", 7)});
    ASSERT_TRUE(right);
    EXPECT_EQ((*right)[0].identityChanged, false);
    const auto state = r.security.deliverySecurityState();
    ASSERT_TRUE(state);
    EXPECT_TRUE(state->pins.contains("h-Invited"));
    // An empty map and not an absent one: the last expectation is taken out and its container
    // stays.
    EXPECT_EQ(state->expected, (std::map<std::string, std::string>{})) << "the expectation is met";
}

TEST(DeliverySecurity, AFingerprintOfTheWrongFormIsDroppedWithoutReadingEvenABrokenStore) {
    Registered r;
    // With loading set to fail, a call that reached the store would return an error, so the
    // successes below show that the text was judged first.
    r.store.loadFails = true;
    // The first two differ only in length; the others hold +, / or =, which unpadded URL-safe
    // base64 does not use.
    for (const std::string_view fingerprint :
         {"AAAAAAAAAAAAA", "AAAAAAAAAAAAAAA", "AAAAAAAAAAAAA+", "AAAAAAAAAAAAA/", "AAAAAAAAAAAAA="}) {
        EXPECT_TRUE(r.security.expectIdentity("h-Invited", fingerprint)) << fingerprint;
    }
    EXPECT_EQ(r.store.loads + r.store.saves, 0);
}

TEST(DeliverySecurity, ForgettingStoresTheStateEvenWithNothingToForget) {
    Registered r;
    ASSERT_TRUE(r.security.pinFriendIdentities({accepted("h-Friend", 7)}));
    ASSERT_TRUE(r.security.forgetDeliveryIdentity("h-Friend"));
    EXPECT_EQ(r.security.deliverySecurityCode("h-Friend"), noCode);
    ASSERT_TRUE(r.security.forgetDeliveryIdentity("h-Stranger"));
    // The pin, the forgetting that removed it and the one that found nothing make three.
    EXPECT_EQ(r.store.saves, 3);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::friends
