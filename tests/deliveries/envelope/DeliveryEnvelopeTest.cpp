/*
 * Checks the text form of a delivery envelope, the form of its fields, its signature and how it is
 * made. The cases start from one correctly signed envelope, change a single thing and look at the
 * outcome. Reading and signature checking are separate steps: read judges spelling, sizes and
 * alphabets, and isSigned compares the signed fields with a public key. An altered envelope can
 * therefore read well and still not count as signed.
 */
#include "deliveries/envelope/DeliveryEnvelope.hpp"

#include "deliveries/envelope/DeliveryEncryptionWire.hpp"
#include "deliveries/fixtures/DeliveryKeys.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kobble::deliveries {
namespace KOBBLE_TEST_UNIT {

using test::replaced;

// The part of the sender's pass after the full stop, kept so that cases can swap the payload and
// leave a well-formed signature behind it.
const std::string kSignature = std::string(test::senderPassToken.substr(test::senderPassToken.find('.') + 1));

TEST(DeliveryEnvelope, WritesOneTextAndReadsItBack) {
    const DeliveryEnvelope envelope = test::signedEnvelope();
    // The members stand in alphabetical order without spaces, and the bytes of script and
    // signature are written as padded base64. The text is compared whole because read accepts just
    // this spelling.
    EXPECT_EQ(envelope.text(), R"({"from":"h-Sender1","nonce":"00112233445566778899aabbccddeeff","pass":")" +
                                   std::string(test::senderPassToken) +
                                   R"(","script":"eyJ2IjoxfQ==","sent":1700000000,"sig":")" +
                                   core::base64Encode(envelope.signature) +
                                   R"(","to":"h-Recipient2","v":1})");
    EXPECT_EQ(DeliveryEnvelope::read(envelope.text()), envelope);
}

TEST(DeliveryEnvelope, SignsSixLinesEndingInTheScriptsDigest) {
    // The lines are joined by line feeds with none after the last. The script enters through its
    // digest in lower-case hex, so the message stays short however long the script is.
    EXPECT_EQ(DeliveryEnvelope::signedMessage("h-a", "h-b", test::nonce, 42, core::bytesOf("abc")),
              "KOBBLE-DELIVERY-1\nh-a\nh-b\n00112233445566778899aabbccddeeff\n42\n"
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

struct TextCase {
    const char* name;
    std::string text;
};

TEST(DeliveryEnvelope, ReadsNoOtherSpellingOfTheSameEnvelope) {
    const std::string good = test::signedEnvelope().text();
    const std::string sig = core::base64Encode(test::signedEnvelope().signature);
    // 64 bytes leave one over after groups of three, so the base64 ends in two padding signs. The
    // case without padding below cuts exactly these two.
    ASSERT_TRUE(sig.ends_with("=="));
    // A lenient JSON or base64 reader would take many of these as the same envelope. In the last
    // case, Q and R differ in bits that padded base64 leaves unused, so both would give the same
    // byte; refusing R leaves one text for one script.
    const TextCase cases[] = {
        {"empty", ""},
        {"an array around it", "[" + good + "]"},
        {"a space after a colon", replaced(good, R"("from":)", R"("from": )")},
        {"a line feed after it", good + "\n"},
        {"nonce before from",
         replaced(good, R"({"from":"h-Sender1","nonce":"00112233445566778899aabbccddeeff")",
                  R"({"nonce":"00112233445566778899aabbccddeeff","from":"h-Sender1")")},
        {"an added member", replaced(good, R"("v":1})", R"("v":1,"x":1})")},
        {"a repeated member", replaced(good, R"("v":1})", R"("v":1,"v":1})")},
        {"no version", replaced(good, R"(,"v":1})", "}")},
        {"version 2", replaced(good, R"("v":1})", R"("v":2})")},
        {"version 1.0", replaced(good, R"("v":1})", R"("v":1.0})")},
        {"version true", replaced(good, R"("v":1})", R"("v":true})")},
        {"sent with a leading zero", replaced(good, R"("sent":1700000000)", R"("sent":01700000000)")},
        {"sent as text", replaced(good, R"("sent":1700000000)", R"("sent":"1700000000")")},
        {"an escaped letter", replaced(good, R"("h-Sender1")", R"("h\u002dSender1")")},
        {"a signature without its padding", replaced(good, sig, sig.substr(0, sig.size() - 2))},
        {"the script unpadded", replaced(good, R"("eyJ2IjoxfQ==")", R"("eyJ2IjoxfQ")")},
        {"the script with stray bits", replaced(good, R"("eyJ2IjoxfQ==")", R"("eyJ2IjoxfR==")")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeliveryEnvelope::read(c.text), std::nullopt) << c.name;
}

// One change to a good envelope, and whether its text should still read. The change is a plain
// function pointer, which a lambda without captures converts to.
struct FieldCase {
    const char* name;
    void (*change)(DeliveryEnvelope&);
    bool reads;
};

TEST(DeliveryEnvelope, ReadsOnlyFieldsOfTheirForm) {
    // Limits are tried from both sides: 64 and 65 characters for an id, 300 and 301 for a pass
    // payload, 31 and 33 digits around a nonce's 32. Several accepted cases change a signed field
    // without signing again, which shows that read does not check the signature.
    const FieldCase cases[] = {
        {"a nonce with an upper-case digit", [](DeliveryEnvelope& e) { e.nonce.back() = 'F'; }, false},
        {"a nonce of 31 digits", [](DeliveryEnvelope& e) { e.nonce.pop_back(); }, false},
        {"a nonce of 33 digits", [](DeliveryEnvelope& e) { e.nonce += '0'; }, false},
        {"sent at 0", [](DeliveryEnvelope& e) { e.sent = 0; }, true},
        {"sent at 99,999,999,999", [](DeliveryEnvelope& e) { e.sent = 99'999'999'999; }, true},
        {"sent at 100,000,000,000", [](DeliveryEnvelope& e) { e.sent = 100'000'000'000; }, false},
        {"sent at -1", [](DeliveryEnvelope& e) { e.sent = -1; }, false},
        {"an empty script", [](DeliveryEnvelope& e) { e.script.clear(); }, true},
        {"a signature of 63 bytes", [](DeliveryEnvelope& e) { e.signature.pop_back(); }, false},
        {"a signature of 65 bytes", [](DeliveryEnvelope& e) { e.signature.push_back(0); }, false},
        {"an id of 64 characters", [](DeliveryEnvelope& e) { e.from = std::string(64, 'a'); }, true},
        {"an id of 65 characters", [](DeliveryEnvelope& e) { e.from = std::string(65, 'a'); }, false},
        {"an empty id", [](DeliveryEnvelope& e) { e.to.clear(); }, false},
        {"an id with an underscore", [](DeliveryEnvelope& e) { e.to = "h_2"; }, false},
        {"an id with a full stop", [](DeliveryEnvelope& e) { e.to = "h.2"; }, false},
        {"an id with an accent", [](DeliveryEnvelope& e) { e.to = "he\u0301"; }, false},
        // The pass is only shaped here: its signature is the receiver's business.
        {"a pass of another signature", [](DeliveryEnvelope& e) { e.pass = "e30." + std::string(86, 'A'); },
         true},
        {"a pass of three pieces", [](DeliveryEnvelope& e) { e.pass = "e30.e30." + kSignature; }, false},
        {"a pass with an empty payload", [](DeliveryEnvelope& e) { e.pass = "." + kSignature; }, false},
        {"a payload of 300 characters",
         [](DeliveryEnvelope& e) { e.pass = std::string(300, 'e') + "." + kSignature; }, true},
        {"a payload of 301 characters",
         [](DeliveryEnvelope& e) { e.pass = std::string(301, 'e') + "." + kSignature; }, false},
        {"a pass signature of 85 characters", [](DeliveryEnvelope& e) { e.pass.pop_back(); }, false},
        {"a pass signature of 87 characters", [](DeliveryEnvelope& e) { e.pass += 'A'; }, false},
        {"a padded pass", [](DeliveryEnvelope& e) { e.pass = "e30=." + kSignature; }, false},
        {"a pass in the standard alphabet", [](DeliveryEnvelope& e) { e.pass = "e+0." + kSignature; }, false},
    };
    for (const auto& c : cases) {
        // A new envelope for each case, so changes do not add up. text() writes the altered values
        // as they are, and the refusal comes from read.
        DeliveryEnvelope envelope = test::signedEnvelope();
        c.change(envelope);
        const auto read = DeliveryEnvelope::read(envelope.text());
        EXPECT_EQ(read.has_value(), c.reads) << c.name;
        // A refused envelope has nothing to compare, and dereferencing the empty result would be
        // undefined.
        if (read) {
            EXPECT_EQ(*read, envelope) << c.name;
        }
    }
}

// An otherwise valid envelope whose text has exactly `size` bytes.
DeliveryEnvelope envelopeOfSize(std::size_t size) {
    DeliveryEnvelope envelope = test::signedEnvelope();
    // Starts from the smallest form, with no script and a one-letter recipient. A size below that
    // cannot be reached, and the result would be longer than asked.
    envelope.script.clear();
    envelope.to = "h";
    // Three script bytes add exactly four base64 characters and no padding, so the text grows in
    // steps of four while a whole step still fits.
    while (envelope.text().size() + 4 <= size)
        envelope.script.insert(envelope.script.end(), 3, 'x');
    // At most three bytes are left, each filled by one letter. The recipient thus has four
    // characters at most, well inside the limit for an id.
    while (envelope.text().size() < size)
        envelope.to += 'a';
    return envelope;
}

TEST(DeliveryEnvelope, ReadsUpTo3072Bytes) {
    const DeliveryEnvelope largest = envelopeOfSize(DeliveryEnvelope::maxBytes);
    // The literal pins the constant, so changing maxBytes fails here and does not quietly move the
    // limit under test.
    ASSERT_EQ(largest.text().size(), 3072u);
    EXPECT_EQ(DeliveryEnvelope::read(largest.text()), largest);
    // One byte more, with fields that are still of their form, so the size alone is the reason to
    // refuse it.
    const DeliveryEnvelope larger = envelopeOfSize(DeliveryEnvelope::maxBytes + 1);
    ASSERT_EQ(larger.text().size(), 3073u);
    EXPECT_EQ(DeliveryEnvelope::read(larger.text()), std::nullopt);
}

// One change to a signed envelope that must make its signature fail.
struct SignatureCase {
    const char* name;
    void (*change)(DeliveryEnvelope&);
};

TEST(DeliveryEnvelope, IsSignedOnlyUnderTheSendersKeyAndOverEverySignedField) {
    const DeliveryEnvelope envelope = test::signedEnvelope();
    EXPECT_TRUE(envelope.isSigned(test::sender().publicKey()));
    EXPECT_FALSE(envelope.isSigned(test::recipient().publicKey()));
    // A key of the wrong length, here 31 bytes or none, gives false like a wrong key does.
    EXPECT_FALSE(envelope.isSigned(test::sender().publicKey().first(31)));
    EXPECT_FALSE(envelope.isSigned({}));
    // Covers the five values that go into the signed message, and the signature itself. The pass
    // has no case because signedMessage takes none.
    const SignatureCase cases[] = {
        {"from", [](DeliveryEnvelope& e) { e.from = "h-Sender2"; }},
        {"to", [](DeliveryEnvelope& e) { e.to = "h-Recipient3"; }},
        {"nonce", [](DeliveryEnvelope& e) { e.nonce.front() = 'f'; }},
        {"sent", [](DeliveryEnvelope& e) { e.sent += 1; }},
        {"one byte of the script", [](DeliveryEnvelope& e) { e.script.back() ^= 1; }},
        {"one byte of the signature", [](DeliveryEnvelope& e) { e.signature.front() ^= 1; }},
    };
    for (const auto& c : cases) {
        // Works on a copy, so the signature stays the one made for the unchanged fields.
        DeliveryEnvelope changed = envelope;
        c.change(changed);
        EXPECT_FALSE(changed.isSigned(test::sender().publicKey())) << c.name;
    }
}

TEST(DeliveryEnvelope, MakeSignsOnceAndHandsBackTheSignersFailure) {
    int calls = 0;
    std::string signedText;
    const auto made = DeliveryEnvelope::make(
        "h-a", "h-b", core::Bytes{1, 2, 3}, "pass", 5, std::string(test::nonce),
        [&](std::span<const std::uint8_t> message) -> std::expected<core::Bytes, std::string> {
            ++calls;
            signedText.assign(message.begin(), message.end());
            // Not a real signature. make puts it into the envelope unchecked, just as it takes
            // "pass", which read would refuse.
            return core::Bytes(64, 9);
        });
    ASSERT_TRUE(made);
    EXPECT_EQ(calls, 1);
    // What was signed must equal what the finished envelope says is signed, or isSigned would fail
    // for the receiver.
    EXPECT_EQ(signedText, made->signedMessage());
    EXPECT_EQ(*made, (DeliveryEnvelope{{},
                                       "h-a",
                                       "h-b",
                                       std::string(test::nonce),
                                       5,
                                       {1, 2, 3},
                                       "pass",
                                       core::Bytes(64, 9),
                                       DeliveryEnvelope::version}));

    const auto refused =
        DeliveryEnvelope::make("h-a", "h-b", {}, "pass", 5, std::string(test::nonce),
                               [](std::span<const std::uint8_t>) -> std::expected<core::Bytes, std::string> {
                                   // The signer's own text must come back unchanged, with no
                                   // envelope beside it.
                                   return std::unexpected("the keyring is locked");
                               });
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), "the keyring is locked");
}

TEST(DeliveryEnvelope, MakesAFreshNonceEachTime) {
    const auto first = DeliveryEnvelope::makeNonce();
    const auto second = DeliveryEnvelope::makeNonce();
    // Making a nonce can fail, so both results are checked before they are dereferenced.
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(DeliveryEncryptionWire::isNonce(*first)) << *first;
    EXPECT_TRUE(DeliveryEncryptionWire::isNonce(*second)) << *second;
    EXPECT_NE(*first, *second);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::deliveries
