/*
 * Holds the client's and the service's versions of the protocol against each other, so that a
 * change at one end that the other would not follow fails here. Records are written with one end's
 * types, read with the other's and written again, and the bytes must match. The later tests run
 * against a `RouterRig`: one posts a delivery in several spellings, another sends requests signed
 * by the client's own code. Between them, passes signed by the protocol code are opened with the
 * client's readers. Bytes are compared instead of values because signatures cover the exact text.
 */
#include "core/codec/Json.hpp"
#include "core/text/Url.hpp"
#include "deliveries/envelope/DeliveryEnvelope.hpp"
#include "deliveries/envelope/EncryptedDelivery.hpp"
#include "deliveries/envelope/SenderPass.hpp"
#include "deliveries/fixtures/DeliveryKeys.hpp"
#include "friends/client/MemoryIdentityStore.hpp"
#include "friends/client/Profile.hpp"
#include "friends/client/RequestSigner.hpp"
#include "friends/endpoints/DeliveryEndpoints.hpp"
#include "friends/endpoints/LookEndpoints.hpp"
#include "friends/endpoints/PrekeyEndpoints.hpp"
#include "friends/endpoints/RequestBodies.hpp"
#include "friends/endpoints/VisitEndpoints.hpp"
#include "friends/records/FriendsSnapshot.hpp"
#include "friends/records/Invite.hpp"
#include "friends/records/Mailbox.hpp"
#include "friends/records/ReplyReading.hpp"
#include "nearby/look/NearbyLookPass.hpp"
#include "protocol/json/WireText.hpp"
#include "protocol/passes/Passes.hpp"
#include "protocol/records/DeliveryRecords.hpp"
#include "protocol/records/WireRecords.hpp"
#include "service/fixtures/RouterRig.hpp"
#include "service/fixtures/SealedDelivery.hpp"
#include "service/http/JsonBody.hpp"

#include <fmt/format.h>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace KOBBLE_TEST_UNIT {

using namespace kobble;
using namespace kobble::service::test;
namespace records = kobble::protocol::records;

// What one end makes of a text: the record it read, written again, or none when it refuses it.
using Reader = std::function<std::optional<std::string>(std::string_view)>;

// A refusal becomes an empty result, while a failure to write the record again throws from
// `value()`, so the two cannot be confused.
template <class T>
std::optional<std::string> rewritten(const std::expected<T, core::DecodeError>& read) {
    if (!read) return std::nullopt;
    return core::encodeText(*read).value();
}

// Reads through `readBody`, as opposed to the plain decoder, so a record the service would turn
// away as a request body fails its case even if its JSON could be decoded.
template <class T>
Reader theService() {
    return [](std::string_view body) -> std::optional<std::string> {
        const auto read = service::http::readBody<T>(body);
        if (!read) return std::nullopt;
        return core::encodeText(*read).value();
    };
}

// The plain reading either end does where it keeps to no bounds of its own.
template <class T>
Reader thePlainReader() {
    return [](std::string_view body) { return rewritten(core::decodeText<T>(body)); };
}

// The client's reply reader, which keeps to the bounds too.
template <class T>
Reader theClientsReplyReader() {
    return [](std::string_view body) { return rewritten(friends::readReply<T>(body)); };
}

// Throws if the record cannot be encoded, which ends the test instead of comparing an empty text.
template <class T>
std::string written(const T& record) {
    return core::encodeText(record).value();
}

// The values are picked to show loss. The accent in `toName` is a separate combining character
// that must not be composed on the way, and both times end in 123 milliseconds, which would vanish
// if either end kept whole seconds. Every list has an entry, so the nested records are covered as
// well.
records::Visit aVisit() {
    return {.id = "v1",
            .from = "h-oak",
            .fromName = "Oak",
            .to = "h-elm",
            .toName = "E\u0301lm",
            .pet = {.name = "Pip", .kind = "cat", .coat = "tabby", .traits = {"brave"}, .outfit = {"hat"}},
            .start = records::WireDate::ofMilliseconds(1'800'000'000'123),
            .end = records::WireDate::ofMilliseconds(1'800'007'200'123),
            .labels = {{.pet = "Rex", .otherPet = "Pip", .otherHousehold = "Oak", .label = "pals"}}};
}

// Every record one end writes and the other reads: read, then written again, it is the same bytes.
TEST(ProtocolRoundTrips, EachRecordOneEndWritesTheOtherReadsByteForByte) {
    const auto prekey = deliveries::test::recipientPrekey().prekey;
    // The name here holds a composed é, the counterpart to the decomposed one in the visit, so
    // both forms have to pass unchanged.
    const records::HouseholdSummary summary{
        .zida = {{.name = "Zo\u00E9", .kind = "cat", .coat = "tabby", .mood = "happy", .outfit = {"hat"}}},
        .mood = "calm",
        .beefs = 1};
    // The 43 letters and one `=` form a base64 text of 44 characters, the length for a 32-byte
    // key.
    records::Friend friendship{.id = "h-elm",
                               .displayName = "Elm",
                               .status = records::FriendStatus::accepted,
                               .summary = summary,
                               .publicKey = std::string(43, 'A') + "=",
                               .visit = aVisit(),
                               .labels = aVisit().labels};
    // One list is left empty on purpose, so the two ends must also agree on how an empty list is
    // written. The delivery's envelope is JSON inside a JSON string, so its quotes have to be
    // escaped the same way again.
    const records::FriendsSnapshot snapshot{
        .friends = {friendship},
        .incoming = {aVisit()},
        .outgoing = {},
        .deliveries = {{.id = "d1", .from = "h-elm", .envelope = R"({"v":2})"}},
        .pulse = "p7"};
    // Filled by position, so the order here must follow the members of `DeliveryEnvelope`;
    // changing their order there means changing it here.
    const deliveries::DeliveryEnvelope envelope{{},
                                                "h-oak",
                                                "h-elm",
                                                std::string(32, 'a'),
                                                1'800'000'000,
                                                {1, 2, 3},
                                                "p.s",
                                                core::Bytes(64, 9),
                                                deliveries::DeliveryEnvelope::version};
    struct Case {
        std::string what;
        std::string text;
        Reader reader;
    };
    // A row pairs the text one end writes with the reader of the other, so the type written and
    // the type read are mostly two separate declarations. Their members must agree in name, order
    // and treatment of absent values, or the rewritten text differs. A new record sent between the
    // ends needs a row here to be covered.
    const Case cases[] = {
        // The client writes, the service reads.
        {"a registration", written(friends::Registration{std::string(43, 'A') + "=", "Oak", summary}),
         theService<records::Registration>()},
        {"a helpers' registration", written(records::HelperRegistration{std::string(43, 'A') + "="}),
         theService<records::HelperRegistration>()},
        {"a profile", written(friends::Profile{"Oak", summary}), theService<records::Profile>()},
        {"a visit setting off", written(friends::VisitRequest{"h-elm", aVisit().pet}),
         theService<records::VisitRequest>()},
        {"a visit's end", written(friends::VisitEnd{aVisit().labels}), theService<records::VisitEnd>()},
        {"published prekeys", written(friends::PrekeyPublication{{prekey}}),
         theService<records::PrekeyPublication>()},
        {"a prekey claim", written(friends::PrekeyClaim{"h-elm", std::string(32, 'a'), "p.s"}),
         theService<records::PrekeyClaim>()},
        {"a delivery report", written(friends::deliveryReportOf(R"({"v":1})", "rude", "a note")),
         theService<records::DeliveryReport>()},
        {"a look report",
         written(friends::lookReportOf(core::Bytes(32, 1), "rude", "p.s", 1'800'000'000, "cert")),
         theService<records::NearbyReport>()},
        {"a look pass request", written(friends::lookPassRequestOf(core::Bytes(32, 2))),
         theService<records::LookPassRequest>()},
        {"delivery settings", written(friends::DeliverySettings{false}),
         theService<records::DeliverySettings>()},
        // The service reads a reported envelope as the reporter opened it.
        {"an opened envelope", envelope.text(), thePlainReader<records::Envelope>()},
        // The service writes, the client reads.
        {"a sync", written(snapshot), theClientsReplyReader<friends::FriendsSnapshot>()},
        {"a friend", written(friendship), theClientsReplyReader<friends::Friend>()},
        {"a visit", written(aVisit()), theClientsReplyReader<friends::Visit>()},
        {"an invite",
         written(records::Invite{"c0de", "kobble://friend/c0de",
                                 records::WireDate::ofMilliseconds(1'800'000'000'000)}),
         theClientsReplyReader<friends::Invite>()},
        {"a mailbox", written(records::Mailbox{3, "p7"}), theClientsReplyReader<friends::Mailbox>()},
        {"a pass", written(records::PassReply{"p.s", records::WireDate::ofMilliseconds(1'800'000'000'000)}),
         thePlainReader<friends::DeliveryPass>()},
        {"a claimed prekey", written(records::ClaimedPrekey{prekey}),
         thePlainReader<friends::ClaimedPrekey>()},
        {"a receipt", written(records::DeliveryReceipt{"d1"}), thePlainReader<friends::DeliveryReceipt>()},
        {"a registration's answer", written(records::Registered{"h-oak"}),
         thePlainReader<friends::Registered>()},
    };
    // A reader that refuses the text gives an empty result, which does not equal the text either,
    // so refusal and altered bytes both fail here.
    for (const Case& c : cases)
        EXPECT_EQ(c.reader(c.text), c.text) << c.what;
}

// A delivery the receiver would drop is not kept: the service takes the one spelling the receiving
// client reads, and refuses every other with the reason.
TEST(ProtocolRoundTrips, TheServiceKeepsADeliveryOnlyInTheFormItsReceiverReads) {
    RouterRig rig;
    const TestSigner oak = rig.join("Oak");
    const TestSigner elm = rig.join("Elm");
    // The two households are made friends before the pass is requested, so the delivery below goes
    // to an accepted friend.
    rig.befriend(oak, elm);
    const auto pass =
        nlohmann::json::parse(rig.call(oak, "POST", "/v1/deliveries/pass", "{}").body).at("pass");
    // The rig's clock counts milliseconds, while a delivery carries whole seconds:
    // 1'800'000'000'123 would become 1'800'000'000.
    const std::int64_t sent = rig.now / 1000;
    // The reference spelling from which the other cases are made. It expires an hour after it is
    // sent and is signed by Oak, who also posts it.
    const std::string canonical = SealedDelivery{.to = elm.household,
                                                 .key = std::string(32, 'b'),
                                                 .nonce = std::string(32, 'c'),
                                                 .pass = pass,
                                                 .sent = sent,
                                                 .expires = sent + 3600}
                                      .text(oak);
    // Works on a copy, so the cases do not affect one another, and changes the first match only.
    // If `from` does not occur, `replace` throws because of the invalid position, so a case whose
    // pattern no longer fits the text cannot pass unnoticed.
    auto replaced = [&](std::string_view from, std::string_view to) {
        std::string text = canonical;
        return text.replace(text.find(from), from.size(), to);
    };
    struct Case {
        std::string what;
        std::string text;
        bool read;
    };
    const Case cases[] = {
        {"compact, its members in order", canonical, true},
        {"a blank after a comma", replaced(",\"enc\":", ", \"enc\":"), false},
        {"an escape for a plain letter",
         replaced("\"to\":\"" + elm.household.substr(0, 1),
                  fmt::format("\"to\":\"\\u{:04x}", elm.household[0])),
         false},
        {"a member out of order", replaced(",\"v\":2}", "}").insert(1, "\"v\":2,"), false},
    };
    for (const Case& c : cases) {
        // Asks the receiving client's reader first, then the service, about the same text. A
        // change that makes just one of them stricter or looser breaks one of the two checks.
        EXPECT_EQ(deliveries::EncryptedDelivery::read(c.text).has_value(), c.read) << c.what;
        const auto answer = rig.call(oak, "POST", "/v1/deliveries", c.text);
        // A reply without a `code` gives an empty string here, so an accepted delivery needs no
        // case of its own.
        const std::string code = nlohmann::json::parse(answer.body).value("code", "");
        // Compares two truths, so it works in both directions: a bad spelling must get status 400
        // with the code `form`, and the canonical one must get anything but that pair.
        EXPECT_EQ(answer.status == 400 && code == "form", !c.read) << c.what << ": " << answer.body;
    }
}

// A pass is written once for both ends: one holding a control character reads the same bytes that
// the client writes for it.
TEST(ProtocolRoundTrips, APassHoldingAControlCharacterIsTheClientsBytes) {
    const core::ed25519::KeyPair passKey = core::ed25519::generate();
    // The household holds a real tab and a real newline. JSON allows more than one escape for
    // these, so two writers could both be correct and still produce different bytes.
    const protocol::SenderPassPayload payload{"h-a\tb\n", std::string(43, 'A') + "=", 1'800'000'000};
    const std::string token = protocol::senderPass(payload, passKey.privateKey);
    // Checks the signature and hands back the payload text as it was signed, which is what the
    // client's own writing is compared with.
    const auto carried = protocol::signedPassPayload(protocol::kSenderPassContext, token, passKey.publicKey,
                                                     protocol::kMaxSenderPassPayloadCharacters);
    ASSERT_TRUE(carried.has_value());
    EXPECT_EQ(*carried, (deliveries::SenderPass{payload.household, payload.key, payload.until}.text()));
    EXPECT_NE(carried->find("\\u0009"), std::string::npos) << *carried;
    // Reading the token fully must give back the original characters, not their escapes.
    EXPECT_EQ(protocol::readSenderPass(token, passKey.publicKey), payload);

    // The look-around client reads the look pass the service signs.
    const std::string weekly = core::base64Encode(core::ed25519::generate().publicKey);
    // The same key pair signs this pass too, and the client's reader gets the public half. The
    // weekly key travels as base64 text and is compared in that form.
    const auto look = nearby::NearbyLookPass::read(
        protocol::lookPass({weekly, 1'800'000'000}, passKey.privateKey), passKey.publicKey);
    ASSERT_TRUE(look.has_value());
    EXPECT_EQ(look->key, weekly);
    EXPECT_EQ(look->until, 1'800'000'000);
}

// The client signs a path as the service reads it: raw bytes, even where they make no UTF-8.
TEST(ProtocolRoundTrips, APathTheClientSignsChecksAtTheServiceWhateverItsBytes) {
    RouterRig rig;
    const TestSigner oak = rig.join("Oak");
    // Gives the client's signing code Oak's key and household id, so its requests come from a
    // household the service already knows.
    friends::MemoryIdentityStore identity;
    identity.saveKey(core::Bytes(oak.key.privateKey.begin(), oak.key.privateKey.end()));
    identity.saveHouseholdID(oak.household);
    // The three ids are plain ASCII, the bytes FF C3, which are not valid UTF-8, and the three
    // bytes of the euro sign. A side that decoded and re-encoded the path as text would change the
    // second and so sign or check something else.
    for (const std::string path :
         {"/v1/friends/h-elm/confirm", "/v1/friends/%FF%C3/confirm", "/v1/friends/%E2%82%AC/confirm"}) {
        const auto url = core::Url::read("https://friends.example:8443" + path);
        ASSERT_TRUE(url.has_value()) << path;
        // The client signs with the rig's own time, converted from milliseconds to seconds, so the
        // timestamp is current for the service. Dividing by 1000.0 keeps the fraction.
        const auto headers =
            friends::signRequest(identity, "POST", *url, "{}", core::Date::fromSeconds(rig.now / 1000.0));
        ASSERT_TRUE(headers.has_value()) << path;
        // Sent through `callUnsigned` so that the rig adds no signature of its own and the
        // client's headers are the ones checked. The host is in mixed case although the signed URL
        // has it in lower case, so the signature must hold regardless of that difference.
        const auto answer = rig.callUnsigned("POST", path, "{}",
                                             {{"Host", "Friends.Example:8443"},
                                              {"X-Household", headers->household},
                                              {"X-Timestamp", headers->timestamp},
                                              {"X-Nonce", headers->nonce},
                                              {"X-Signature", headers->signature}});
        // Oak is the only household that joined, so there is no friendship to confirm. A 404
        // therefore means the request got past the signature check and failed at the lookup.
        EXPECT_EQ(answer.status, 404) << path << ": " << answer.body;
    }
}

} // namespace KOBBLE_TEST_UNIT
