/*
 * Exercises the client's delivery calls against the test service: passes, posting, mailbox, sync,
 * acks, the accept setting, reports and signing. The fixture's helpers use the rig's wait to turn
 * callback calls into plain return values. sealedForElm goes through the real publish, pass and
 * claim steps but fills in the sealed text itself, so these tests cover transport and not
 * decryption. Tests that check whether a call drops the cached sync have to fill that cache first.
 */
#include "core/codec/Json.hpp"
#include "deliveries/envelope/DeliveryEnvelope.hpp"
#include "deliveries/envelope/DeliveryPrekey.hpp"
#include "deliveries/envelope/SenderPass.hpp"
#include "friends/client/RequestSigner.hpp"
#include "friends/endpoints/PrekeyEndpoints.hpp"
#include "platform/friends/fixtures/FriendsService.hpp"
#include "service/fixtures/SealedDelivery.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace kobble::platform::friends {
namespace KOBBLE_TEST_UNIT {

using kobble::friends::DeliveryPass;
using kobble::friends::DeliveryReceipt;
using kobble::friends::EndpointError;
using kobble::friends::FriendsError;
using kobble::friends::Mailbox;
template <class T>
using Result = std::expected<T, EndpointError>;
using Rig = test::ClientRig;

// The count is of pieces, not bytes: 250 times an e with a combining accent gives 250 visible
// characters, 500 scalars and 750 bytes.
std::string repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

core::Bytes bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

using test::statusOf;

// The household key the rig's identity store holds.
core::ed25519::KeyPair keysOf(const Rig& rig) {
    // A missing key is recorded as a test failure, and default values then let the helper return
    // instead of dereferencing an empty result.
    const auto key = kobble::friends::privateKeyOf(rig.identity->loadKey().value_or(core::Bytes{}));
    EXPECT_TRUE(key) << "the household holds no key";
    const auto privateKey = key.value_or(core::ed25519::PrivateKey{});
    return {privateKey, core::ed25519::publicKeyOf(privateKey).value_or(core::ed25519::PublicKey{})};
}

// Looks only at the snapshot the client remembers and starts no sync, which would itself fill the
// cache being checked.
bool hasCachedSync(Rig& rig) {
    return rig.onClient<bool>([](FriendsClient& c) { return c.lastSync().has_value(); });
}

// Two households of the real service, friends both ways: Maple sends, Elm receives.
class FriendsClientDeliveries : public test::FriendsService {
protected:
    void SetUp() override {
        FriendsService::SetUp();
        maple = registered("Maple");
        elm = registered("Elm");
        befriend(*maple, *elm);
        mapleID = maple->identity->loadHouseholdID().value_or("");
        elmID = elm->identity->loadHouseholdID().value_or("");
    }
    // Turns the callback call into a blocking one: wait hands in the done callback and returns
    // what it receives. The helpers below work the same way.
    static Result<DeliveryPass> pass(Rig& rig) {
        return rig.wait<Result<DeliveryPass>>([&](auto done) { rig.client->deliveryPass(std::move(done)); });
    }
    static Result<Mailbox> mailbox(Rig& rig) {
        return rig.wait<Result<Mailbox>>([&](auto done) { rig.client->mailbox(std::move(done)); });
    }
    static Result<kobble::friends::FriendsSnapshot> sync(Rig& rig) {
        return rig.wait<Result<kobble::friends::FriendsSnapshot>>(
            [&](auto done) { rig.client->sync(std::move(done)); });
    }
    static Result<void> ack(Rig& rig, const std::string& id) {
        return rig.wait<Result<void>>([&](auto done) { rig.client->ackDelivery(id, std::move(done)); });
    }
    Result<DeliveryReceipt> post(const std::string& sealed) const {
        return maple->wait<Result<DeliveryReceipt>>([&](auto done) {
            maple->client->sendDelivery(sealed, 3, std::chrono::seconds(1), std::move(done));
        });
    }

    // A delivery from Maple sealed, as far as the service can tell, to a prekey Elm published and
    // Maple claimed; its contents are opaque to the service.
    std::string sealedForElm() {
        const std::int64_t now = service::test::TestSigner::nowSeconds();
        // The counter is written as 32 hex digits, so the first call gives 31 zeros and a 1.
        // Raising it on each call keeps the ids within a test distinct.
        const std::string id = fmt::format("{:032x}", ++prekeys);
        deliveries::DeliveryPrekey prekey{{.household = elmID,
                                           .id = id,
                                           .key = core::base64Encode(core::ed25519::generate().publicKey),
                                           .until = now + 24 * 3600}};
        // Signed last, because the message is built from the fields set above, and with Elm's key,
        // because the prekey belongs to Elm.
        prekey.sig = core::base64Encode(
            core::ed25519::sign(keysOf(*elm).privateKey, core::bytesOf(prekey.signedMessage())));
        const auto published = elm->send<kobble::friends::HttpAnswer, kobble::friends::PrekeyPublication>(
            {.method = "POST", .path = std::string(kobble::friends::prekeysPath)},
            kobble::friends::PrekeyPublication{{prekey}});
        EXPECT_TRUE(published) << service->log();
        const auto issued = pass(*maple);
        // The claim and the sealed text both need the pass, so there is nothing useful to build
        // without one.
        if (!issued) {
            ADD_FAILURE() << "no pass: " << service->log();
            return {};
        }
        const auto claimed = maple->send<kobble::friends::ClaimedPrekey, kobble::friends::PrekeyClaim>(
            {.method = "POST", .path = std::string(kobble::friends::prekeyClaimPath)},
            kobble::friends::PrekeyClaim{elmID, fmt::format("{:032x}", 99), issued->pass});
        // The service must hand out the very prekey published above, because the sealed text names
        // that id as its key.
        EXPECT_TRUE(claimed && claimed->key.id == id) << service->log();
        // The delivery expires after one hour and the prekey after 24, so the prekey outlives it.
        // The nonce comes from the same counter, offset by 1000: the first call uses id 1 and
        // nonce 1001, both in hex.
        const service::test::SealedDelivery sealed{.to = elmID,
                                                   .key = id,
                                                   .nonce = fmt::format("{:032x}", 1000 + prekeys),
                                                   .pass = issued->pass,
                                                   .sent = now,
                                                   .expires = now + 3600};
        return sealed.text({.key = keysOf(*maple), .household = mapleID});
    }

    // What Elm opened of a delivery from Maple: the envelope Maple signed, as the inbox keeps it.
    std::string openedFromMaple() {
        // Nothing is posted here. The envelope is built and signed locally with a real pass, which
        // gives a report its content without a trip through the mailbox.
        const auto issued = pass(*maple);
        EXPECT_TRUE(issued) << service->log();
        const auto envelope = deliveries::DeliveryEnvelope::make(
            mapleID, elmID, bytesOf("say hi"), issued ? issued->pass : "",
            service::test::TestSigner::nowSeconds(), fmt::format("{:032x}", 5),
            [&](std::span<const std::uint8_t> message) {
                return std::expected<core::ed25519::Signature, int>(
                    core::ed25519::sign(keysOf(*maple).privateKey, message));
            });
        return envelope ? envelope->text() : "";
    }

    std::unique_ptr<Rig> maple;
    std::unique_ptr<Rig> elm;
    std::string mapleID;
    std::string elmID;
    // Counts the calls of sealedForElm and feeds both the prekey id and the nonce.
    int prekeys = 0;
};

TEST_F(FriendsClientDeliveries, APassVouchesForTheHouseholdAndItsKeyUntilItsEnd) {
    // Fills the cache first; without this the check below would pass even if a pass dropped
    // nothing.
    ASSERT_TRUE(sync(*maple));
    const auto issued = pass(*maple);
    ASSERT_TRUE(issued) << service->log();
    EXPECT_FALSE(hasCachedSync(*maple)) << "a pass issued drops the cached sync";

    const auto config = core::Json::parse("{" + service->keyLines() + "}");
    const auto passKey = core::base64Decode(config.at("KLDeliveryPassKey").get<std::string>());
    ASSERT_TRUE(passKey);
    // Reading takes the service's public pass key, so the pass is checked against the key the
    // service announces in its configuration and not against anything in the pass itself.
    const auto read = deliveries::SenderPass::read(issued->pass, *passKey);
    ASSERT_TRUE(read) << issued->pass;
    EXPECT_EQ(read->household, mapleID);
    EXPECT_TRUE(read->vouches(mapleID, keysOf(*maple).publicKey, core::Date::now()));
    EXPECT_EQ(issued->until.secondsSince1970, static_cast<double>(read->until))
        << "the reply's end is the pass's";
}

TEST_F(FriendsClientDeliveries, ADeliveryPostedWaitsInTheMailboxUntilItsReceiverAcksIt) {
    const auto empty = mailbox(*elm);
    ASSERT_TRUE(empty) << service->log();
    EXPECT_EQ(empty->waiting, 0);

    const std::string sealed = sealedForElm();
    const auto receipt = post(sealed);
    ASSERT_TRUE(receipt) << service->log();
    ASSERT_TRUE(receipt->id);

    const auto before = sync(*elm);
    ASSERT_TRUE(before);
    ASSERT_EQ(before->deliveries.size(), 1U);
    // The id in the sender's receipt is the one the receiver sees, and so the one the receiver
    // acks.
    EXPECT_EQ(before->deliveries.front().id, *receipt->id);
    EXPECT_EQ(before->deliveries.front().from, mapleID);
    EXPECT_EQ(before->deliveries.front().envelope, sealed) << "the sealed text travels unchanged";
    const auto waiting = mailbox(*elm);
    ASSERT_TRUE(waiting);
    EXPECT_EQ(waiting->waiting, 1);
    EXPECT_TRUE(waiting->pulse);
    // The sync above filled the cache and only a mailbox poll has run since, so a cache still
    // present shows that polling leaves it alone.
    EXPECT_TRUE(hasCachedSync(*elm)) << "a mailbox poll keeps the cached sync";

    // Unescaped, this id would ack the real delivery; as one segment it names none.
    const auto crafted = ack(*elm, *receipt->id + "/ack?");
    ASSERT_FALSE(crafted);
    EXPECT_EQ(statusOf(crafted.error()), 404);
    // As a path segment, ".." would climb a level and an empty id would leave the segment out. The
    // client answers both with its own badPath error instead of a status from the service.
    for (const std::string id : {"..", ""}) {
        const auto refused = ack(*elm, id);
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.error(), kobble::friends::badPath()) << id;
    }
    // None of the three refused acks may have removed the delivery.
    ASSERT_EQ(mailbox(*elm)->waiting, 1);

    ASSERT_TRUE(ack(*elm, *receipt->id)) << service->log();
    EXPECT_FALSE(hasCachedSync(*elm)) << "an ack drops the cached sync";
    EXPECT_EQ(mailbox(*elm)->waiting, 0);
    EXPECT_TRUE(sync(*elm)->deliveries.empty());
    // The delivery is gone after the first ack, so repeating it reports 404 and not a second
    // success.
    EXPECT_EQ(statusOf(ack(*elm, *receipt->id).error()), 404);
}

TEST_F(FriendsClientDeliveries, AHouseholdThatTakesNoDeliveriesGetsNone) {
    const auto accepts = [&](bool value) {
        return elm->wait<Result<void>>(
            [&](auto done) { elm->client->setAcceptsDeliveries(value, std::move(done)); });
    };
    // Gives Elm a cached sync, so that the check after the setting changes has something to see
    // dropped.
    ASSERT_TRUE(sync(*elm));
    ASSERT_TRUE(accepts(false)) << service->log();
    EXPECT_FALSE(hasCachedSync(*elm)) << "the setting drops the cached sync";

    // Publishing and claiming a prekey still succeed while Elm takes no deliveries; only the post
    // is turned away.
    const std::string sealed = sealedForElm();
    const auto refused = post(sealed);
    ASSERT_FALSE(refused);
    EXPECT_EQ(statusOf(refused.error()), 403) << "a refusal is not retried as unreachable";
    EXPECT_EQ(mailbox(*elm)->waiting, 0);

    ASSERT_TRUE(accepts(true)) << service->log();
    // The same sealed text is posted again and accepted, so the refused attempt did not use up its
    // nonce or prekey.
    EXPECT_TRUE(post(sealed)) << service->log();
    EXPECT_EQ(mailbox(*elm)->waiting, 1);
}

TEST_F(FriendsClientDeliveries, ReportsTakeLongTextsCutToTheCharactersTheServiceKeeps) {
    // The service refuses a note or a nearby reason past 200 characters; a cut by bytes or
    // scalars would also split these accented letters.
    const std::string longText = repeated("e\xCC\x81", 250);
    // The note is 400 characters and the other text 250, so both must be cut to 200.
    // openedFromMaple waits on Maple's client inside this lambda; as an argument it is finished
    // before Elm's report call begins.
    const auto reported = elm->wait<Result<void>>([&](auto done) {
        elm->client->reportDelivery(openedFromMaple(), repeated("why ", 100), longText, std::move(done));
    });
    EXPECT_TRUE(reported) << service->log();

    const auto nearby = [&](std::string context) {
        return elm->wait<Result<void>>([&](auto done) {
            elm->client->reportNearby(core::Bytes(32, 7), longText, std::move(context), std::move(done));
        });
    };
    // The service accepts these two contexts. Any long reason must already be cut here, or these
    // calls would fail for its length.
    EXPECT_TRUE(nearby("friend")) << service->log();
    EXPECT_TRUE(nearby("room")) << service->log();
    EXPECT_EQ(statusOf(nearby("somewhere").error()), 400) << "the context goes as the caller gave it";
    // The reason is short and the context is a valid one, so the key being 31 bytes instead of 32
    // is what earns the 400.
    const auto badKey = elm->wait<Result<void>>(
        [&](auto done) { elm->client->reportNearby(core::Bytes(31, 7), "rude", "room", std::move(done)); });
    EXPECT_EQ(statusOf(badKey.error()), 400);
}

TEST_F(FriendsClientDeliveries, TheHouseholdKeySignsOnlyAnEnvelopesMessage) {
    const auto sign = [](Rig& rig, const std::string& message) {
        return rig.wait<Result<core::ed25519::Signature>>(
            [&](auto done) { rig.client->signDelivery(bytesOf(message), std::move(done)); });
    };
    const auto publicKey = [](Rig& rig) {
        return rig.wait<std::optional<core::ed25519::PublicKey>>(
            [&](auto done) { rig.client->publicKey(std::move(done)); });
    };
    EXPECT_EQ(publicKey(*maple), keysOf(*maple).publicKey);

    const std::string label(kobble::friends::deliveryContext);
    // A message is signed only if it begins with the delivery label and is at most 512 bytes in
    // total: 512 passes and 513 does not. The last entry is short enough but starts with the
    // prekey label, so this call cannot be used to sign a prekey.
    const std::pair<std::string, bool> messages[] = {
        {label + "h-1\nh-2", true},
        {label + std::string(512 - label.size(), 'x'), true},
        {label + std::string(513 - label.size(), 'x'), false},
        {"KOBBLE-DELIVERY-PREKEY-1\n" + mapleID, false},
    };
    for (const auto& [message, signs] : messages) {
        const auto signature = sign(*maple, message);
        ASSERT_EQ(signature.has_value(), signs) << message.size();
        if (signs) {
            EXPECT_TRUE(core::ed25519::verify(keysOf(*maple).publicKey, core::bytesOf(message), *signature));
        } else {
            // A message that may not be signed gives the same error as a household without a key,
            // although Maple is registered.
            EXPECT_EQ(signature.error(), EndpointError(FriendsError::notRegistered()));
        }
    }

    // This client was never registered, so it starts without a key.
    const auto stranger = trustingClient();
    EXPECT_EQ(publicKey(*stranger), std::nullopt);
    EXPECT_EQ(sign(*stranger, label).error(), EndpointError(FriendsError::notRegistered()));
    // Stored bytes of the wrong length must act like no key at all: no public key and the same
    // signing error.
    stranger->identity->saveKey(core::Bytes(5, 1));
    EXPECT_EQ(publicKey(*stranger), std::nullopt) << "bytes that form no key";
    EXPECT_EQ(sign(*stranger, label).error(), EndpointError(FriendsError::notRegistered()));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform::friends
