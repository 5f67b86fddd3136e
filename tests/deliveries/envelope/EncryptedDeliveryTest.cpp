/*
 * Checks the encrypted record that carries a signed envelope from sender to recipient: sealing,
 * reading its text, and opening it. Sealing checks the envelope and the prekey, encrypts the
 * envelope's text to the prekey and signs the result with the sender's key. Opening judges the
 * record's form, then the outer signature, then the time, and finally what lies inside the box.
 * The cases break one of these stages at a time and expect the error that belongs to it.
 */
#include "deliveries/envelope/EncryptedDelivery.hpp"

#include "core/crypto/Hpke.hpp"
#include "deliveries/fixtures/DeliveryKeys.hpp"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace kobble::deliveries {
namespace KOBBLE_TEST_UNIT {

using Error = EncryptedDeliveryError;
using test::now;

constexpr std::int64_t kDay = 86'400;

// Seals at the fixed time from the test sender to the test recipient. Only the public prekey goes
// into sealing; the private half in the same fixture is what a test later opens with.
std::expected<EncryptedDelivery, Error> sealedFor(const DeliveryEnvelope& envelope,
                                                  const test::TestPrekey& prekey) {
    return EncryptedDelivery::seal(envelope, prekey.prekey, test::recipient().publicKey(),
                                   core::Date::fromSeconds(now), test::sender().signer());
}

// `envelope` signed anew by the sender after a change.
DeliveryEnvelope resigned(DeliveryEnvelope envelope) {
    // The signature covers the signed message, so a changed envelope needs a new one. Without it,
    // a case about a mismatch with the box would fail on the inner signature instead. The signer
    // returns an optional, and the fixture's signer is expected to succeed.
    envelope.signature = *test::sender().signer()(core::bytesOf(envelope.signedMessage()));
    return envelope;
}

TEST(EncryptedDelivery, SealsAnEnvelopeThatOnlyThePrekeysOwnerOpens) {
    const auto prekey = test::recipientPrekey();
    const DeliveryEnvelope envelope = test::signedEnvelope();
    const auto record = sealedFor(envelope, prekey);
    ASSERT_TRUE(record);
    // The info binds the clear fields to the encryption, one to a line: label, sender, recipient,
    // nonce, sending time, end and prekey id. The end here is three days after sending:
    // 1,700,000,000 + 259,200 = 1,700,259,200.
    EXPECT_EQ(record->info(),
              "KOBBLE-DELIVERY-E2E-2\nh-Sender1\nh-Recipient2\n00112233445566778899aabbccddeeff\n"
              "1700000000\n1700259200\n000000000000000000000000000000a7");
    // The 16 extra bytes are the authentication tag of the encryption.
    EXPECT_EQ(record->ciphertext.size(), envelope.text().size() + 16);
    EXPECT_EQ(record->pass, envelope.pass);
    EXPECT_TRUE(record->isSigned(test::sender().publicKey()));
    EXPECT_FALSE(record->isSigned(test::recipient().publicKey()));

    const auto read = EncryptedDelivery::read(record->text());
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, *record);
    // The record has one accepted spelling, so a single added space makes it unreadable even
    // though the JSON means the same.
    EXPECT_EQ(EncryptedDelivery::read(test::replaced(record->text(), R"("v":2)", R"("v": 2)")), std::nullopt);

    const auto opened =
        read->open(prekey.pair.privateKey, test::sender().publicKey(), core::Date::fromSeconds(now));
    ASSERT_TRUE(opened);
    EXPECT_EQ(*opened, envelope);
    // This prekey has the same end but another key pair. The outer signature still holds, so the
    // failure comes from decrypting with the wrong private key.
    const auto otherKey = test::recipientPrekey(now + DeliveryPrekey::maxLifetime, 8).pair.privateKey;
    EXPECT_EQ(read->open(otherKey, test::sender().publicKey(), core::Date::fromSeconds(now)),
              std::unexpected(Error::authenticationFailed));
}

// The end is the earlier of the prekey's end and three days after sending. A prekey that lasts
// 3,600 s gives now + 3,600; one that lasts 14 days leaves the three-day limit, now + 259,200.
TEST(EncryptedDelivery, ExpiresWithItsPrekeyWhenThatEndsFirst) {
    const auto shortLived = sealedFor(test::signedEnvelope(), test::recipientPrekey(now + 3600));
    ASSERT_TRUE(shortLived);
    EXPECT_EQ(shortLived->expires, now + 3600);
    const auto longLived = sealedFor(test::signedEnvelope(), test::recipientPrekey());
    ASSERT_TRUE(longLived);
    EXPECT_EQ(longLived->expires, now + 3 * kDay);
}

struct SealCase {
    const char* name;
    DeliveryEnvelope envelope;
    DeliveryPrekey prekey;
    // The public key the prekey's signature is checked against. It is a view without a copy, so
    // the bytes must outlive the case.
    std::span<const std::uint8_t> identity;
    DeliverySign sign;
    // Nothing when sealing should succeed, otherwise the error it should give.
    std::optional<Error> error;
};

// A prekey the recipient signed for `household` over the public key `key`.
DeliveryPrekey signedPrekey(std::string household, const core::Bytes& key) {
    // The result is taken without a check, so callers must pass a household and a key that the
    // prekey's form accepts, such as a key of 32 bytes.
    return *DeliveryPrekey::make(std::move(household), "000000000000000000000000000000b1", key,
                                 now + DeliveryPrekey::maxLifetime, test::recipient().signer());
}

// A sending time may lie up to 300 s ahead of the clock, and 301 s is already an invalid envelope.
// An envelope sent four days ago would have ended three days after sending, one day before now,
// and so counts as expired.
TEST(EncryptedDelivery, SealingRefusesWithTheFirstFailure) {
    const DeliveryEnvelope envelope = test::signedEnvelope();
    const auto made = test::recipientPrekey();
    const DeliveryPrekey& prekey = made.prekey;
    const core::Bytes publicKey(made.pair.publicKey.begin(), made.pair.publicKey.end());
    const auto recipientKey = test::recipient().publicKey();
    const DeliverySign signs = test::sender().signer();
    DeliveryEnvelope capitalNonce = envelope;
    // The nonce ends in a lowercase f, so this changes the case of one hex digit and nothing else,
    // which is enough to put the envelope out of its form.
    capitalNonce.nonce.back() = 'F';
    // The failures of the signer map to two errors: no signature gives authenticationFailed, while
    // one of 63 bytes gives invalidEnvelope because the record would be out of form. Trouble with
    // the prekey, its household, end or signature gives invalidPrekey.
    const SealCase cases[] = {
        {"sent 300 s ahead", test::signedEnvelope(now + 300), prekey, recipientKey, signs, std::nullopt},
        {"sent 301 s ahead", test::signedEnvelope(now + 301), prekey, recipientKey, signs,
         Error::invalidEnvelope},
        {"sent four days ago", test::signedEnvelope(now - 4 * kDay), prekey, recipientKey, signs,
         Error::expired},
        {"another household's prekey", envelope, signedPrekey("h-Other", publicKey), recipientKey, signs,
         Error::invalidPrekey},
        {"a prekey ending past 14 days", envelope,
         test::recipientPrekey(now + DeliveryPrekey::maxLifetime + 1).prekey, recipientKey, signs,
         Error::invalidPrekey},
        {"a prekey ending now", envelope, test::recipientPrekey(now).prekey, recipientKey, signs,
         Error::invalidPrekey},
        {"a prekey the recipient did not sign", envelope, prekey, test::sender().publicKey(), signs,
         Error::invalidPrekey},
        {"an envelope out of its form", capitalNonce, prekey, recipientKey, signs, Error::invalidEnvelope},
        {"a prekey of a key that agrees on nothing", envelope,
         signedPrekey("h-Recipient2", core::Bytes(32, 0)), recipientKey, signs, Error::authenticationFailed},
        {"a signer that fails", envelope, prekey, recipientKey,
         [](std::span<const std::uint8_t>) -> std::optional<core::Bytes> { return std::nullopt; },
         Error::authenticationFailed},
        {"a signature of 63 bytes", envelope, prekey, recipientKey,
         [](std::span<const std::uint8_t>) -> std::optional<core::Bytes> { return core::Bytes(63, 1); },
         Error::invalidEnvelope},
    };
    for (const auto& c : cases) {
        const auto sealed =
            EncryptedDelivery::seal(c.envelope, c.prekey, c.identity, core::Date::fromSeconds(now), c.sign);
        // Turns the result into an optional error, so that success and refusal can be compared
        // with the table in one line.
        EXPECT_EQ(sealed ? std::nullopt : std::optional(sealed.error()), c.error) << c.name;
    }
}

struct RecordCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything; they work on
    // the record they are handed.
    void (*change)(EncryptedDelivery&);
    bool reads;
};

// The changed records are not signed again, yet some of them must read. Reading therefore judges
// the form and bounds and leaves the signature to opening.
TEST(EncryptedDelivery, ReadsOnlyRecordsWithinTheirBounds) {
    const auto sealed = sealedFor(test::signedEnvelope(), test::recipientPrekey());
    ASSERT_TRUE(sealed);
    // The end must lie after the sending time, at most 259,200 s later, and no later than
    // 99,999,999,999. The two cases at the last time use a gap of about 10,000 s, so the three-day
    // limit plays no part. A ciphertext has 16 to 3,088 bytes, which is a tag of 16 bytes around 0
    // to 3,072 bytes of text.
    const RecordCase cases[] = {
        {"void three days after sending", [](EncryptedDelivery& r) { r.expires = r.sent + 259'200; }, true},
        {"void a second later", [](EncryptedDelivery& r) { r.expires = r.sent + 259'201; }, false},
        {"void when sent", [](EncryptedDelivery& r) { r.expires = r.sent; }, false},
        {"void at the last time",
         [](EncryptedDelivery& r) {
             r.sent = 99'999'990'000;
             r.expires = 99'999'999'999;
         },
         true},
        {"void past the last time",
         [](EncryptedDelivery& r) {
             r.sent = 99'999'990'000;
             r.expires = 100'000'000'000;
         },
         false},
        {"a ciphertext of 16 bytes", [](EncryptedDelivery& r) { r.ciphertext.resize(16); }, true},
        {"a ciphertext of 15 bytes", [](EncryptedDelivery& r) { r.ciphertext.resize(15); }, false},
        {"a ciphertext of 3,088 bytes", [](EncryptedDelivery& r) { r.ciphertext.resize(3088); }, true},
        {"a ciphertext of 3,089 bytes", [](EncryptedDelivery& r) { r.ciphertext.resize(3089); }, false},
        {"an encapsulated key of 31 bytes", [](EncryptedDelivery& r) { r.enc.pop_back(); }, false},
        {"a signature of 65 bytes", [](EncryptedDelivery& r) { r.signature.push_back(0); }, false},
        {"a prekey id in capitals", [](EncryptedDelivery& r) { r.key.back() = 'A'; }, false},
        {"a pass of three pieces", [](EncryptedDelivery& r) { r.pass += ".e30"; }, false},
        {"an empty sender", [](EncryptedDelivery& r) { r.from.clear(); }, false},
    };
    for (const auto& c : cases) {
        EncryptedDelivery record = *sealed;
        c.change(record);
        const auto read = EncryptedDelivery::read(record.text());
        EXPECT_EQ(read.has_value(), c.reads) << c.name;
        // A record that reads must also come back unchanged, including a ciphertext that was cut
        // or lengthened.
        if (read) {
            EXPECT_EQ(*read, record) << c.name;
        }
    }
}

struct OpenCase {
    const char* name;
    void (*change)(EncryptedDelivery&);
    Error error;
};

// The changes keep the record well-shaped, apart from the empty recipient, so they get past the
// check of the form and fail at the signature. The empty recipient gives invalidEnvelope although
// its signature is wrong too, which shows that the form is judged first.
TEST(EncryptedDelivery, OpeningRefusesAnyChangedFieldAtTheOuterSignature) {
    const auto prekey = test::recipientPrekey();
    const auto sealed = sealedFor(test::signedEnvelope(), prekey);
    ASSERT_TRUE(sealed);
    // The replacement pass has 86 characters after the full stop, the length of a 64-byte
    // signature in base64url without padding, so its shape stays acceptable.
    const OpenCase cases[] = {
        {"another well-shaped pass", [](EncryptedDelivery& r) { r.pass = "e30." + std::string(86, 'A'); },
         Error::authenticationFailed},
        {"another nonce", [](EncryptedDelivery& r) { r.nonce.front() = 'f'; }, Error::authenticationFailed},
        {"another prekey id", [](EncryptedDelivery& r) { r.key.front() = 'f'; }, Error::authenticationFailed},
        {"an earlier end", [](EncryptedDelivery& r) { r.expires -= 1; }, Error::authenticationFailed},
        {"one byte of the encapsulated key", [](EncryptedDelivery& r) { r.enc.front() ^= 1; },
         Error::authenticationFailed},
        {"one byte of the ciphertext", [](EncryptedDelivery& r) { r.ciphertext.back() ^= 1; },
         Error::authenticationFailed},
        {"one byte of the signature", [](EncryptedDelivery& r) { r.signature.back() ^= 1; },
         Error::authenticationFailed},
        {"an empty recipient", [](EncryptedDelivery& r) { r.to.clear(); }, Error::invalidEnvelope},
    };
    for (const auto& c : cases) {
        EncryptedDelivery record = *sealed;
        c.change(record);
        EXPECT_EQ(
            record.open(prekey.pair.privateKey, test::sender().publicKey(), core::Date::fromSeconds(now)),
            std::unexpected(c.error))
            << c.name;
    }
    // The record is untouched here; it is checked against the recipient's key in place of the
    // sender's.
    EXPECT_EQ(
        sealed->open(prekey.pair.privateKey, test::recipient().publicKey(), core::Date::fromSeconds(now)),
        std::unexpected(Error::authenticationFailed));
}

// The window starts 300 s before the sending time, the same allowance for clocks that sealing
// gives, and stops just before the end. Half a second before the end still opens, while the end
// itself is expired. A time too early, or NaN, gives invalidEnvelope and not expired.
TEST(EncryptedDelivery, OpensOnlyFromItsSendingTimeUntilItsEnd) {
    const auto prekey = test::recipientPrekey();
    const auto sealed = sealedFor(test::signedEnvelope(), prekey);
    ASSERT_TRUE(sealed);
    const auto openedAt = [&](double seconds) {
        return sealed->open(prekey.pair.privateKey, test::sender().publicKey(),
                            core::Date::fromSeconds(seconds));
    };
    const double end = static_cast<double>(sealed->expires);
    EXPECT_TRUE(openedAt(end - 0.5));
    EXPECT_EQ(openedAt(end), std::unexpected(Error::expired));
    EXPECT_EQ(openedAt(end + kDay), std::unexpected(Error::expired));
    EXPECT_TRUE(openedAt(static_cast<double>(now - 300)));
    EXPECT_EQ(openedAt(static_cast<double>(now - 301)), std::unexpected(Error::invalidEnvelope));
    EXPECT_EQ(openedAt(std::numeric_limits<double>::quiet_NaN()), std::unexpected(Error::invalidEnvelope));

    // The signature is judged before the time.
    EncryptedDelivery badlySigned = *sealed;
    // At this time an intact record would be expired, so authenticationFailed can only come from
    // the earlier signature check.
    badlySigned.signature.back() ^= 1;
    EXPECT_EQ(
        badlySigned.open(prekey.pair.privateKey, test::sender().publicKey(), core::Date::fromSeconds(end)),
        std::unexpected(Error::authenticationFailed));
}

// A record with the clear fields of `clear` around `plain`, sealed to `to` and signed by the
// sender as `seal` would, whatever `plain` is.
EncryptedDelivery boxed(EncryptedDelivery clear, std::string_view plain,
                        const core::crypto::x25519::PublicKey& to) {
    // The info is built from clear fields that the later steps leave alone, so it stays the same
    // as the one opening will compute.
    const std::string info = clear.info();
    auto sender = core::crypto::hpke::setupSender(to, core::bytesOf(info));
    // An EXPECT, since the fatal ASSERT macros return without a value and cannot stand in a
    // function that returns one.
    EXPECT_TRUE(sender);
    clear.enc.assign(sender->enc.begin(), sender->enc.end());
    // The same info goes in twice, once when the context is set up and here as the associated
    // data. Opening would not succeed for the genuine envelope below if the two sides differed.
    clear.ciphertext = *sender->context.seal(core::bytesOf(info), core::bytesOf(plain));
    // Signing comes last because the signature covers the encapsulated key and the ciphertext set
    // above.
    clear.signature = *test::sender().signer()(core::bytesOf(clear.signedMessage()));
    return clear;
}

struct InnerCase {
    const char* name;
    std::string plain;
    bool opens;
};

// A box with a correct outer signature is not enough: the text inside must be an envelope in its
// exact form, carry the sender's signature, and agree with the clear fields around it. Otherwise a
// genuine envelope could be sent again in a fresh box under a new nonce.
TEST(EncryptedDelivery, OpensOnlyAnEnvelopeThatAgreesWithItsBox) {
    const auto prekey = test::recipientPrekey();
    const DeliveryEnvelope envelope = test::signedEnvelope();
    const auto sealed = sealedFor(envelope, prekey);
    ASSERT_TRUE(sealed);
    DeliveryEnvelope older = envelope;
    older.nonce = "ffeeddccbbaa99887766554433221100";
    DeliveryEnvelope otherPass = envelope;
    otherPass.pass = "e30." + std::string(86, 'A');
    DeliveryEnvelope recipientSigned = envelope;
    // The signed message is unchanged and the signature itself is genuine, but it comes from the
    // recipient's key, so only the check of who signed can refuse it.
    recipientSigned.signature = *test::recipient().signer()(core::bytesOf(envelope.signedMessage()));
    const InnerCase cases[] = {
        {"the envelope itself", envelope.text(), true},
        {"an older envelope in a new box", resigned(older).text(), false},
        {"an envelope with another pass", resigned(otherPass).text(), false},
        {"an envelope someone else signed", recipientSigned.text(), false},
        {"the envelope with a space", test::replaced(envelope.text(), R"("v":1)", R"("v": 1)"), false},
        {"no envelope at all", "hello", false},
    };
    for (const auto& c : cases) {
        const EncryptedDelivery record = boxed(*sealed, c.plain, prekey.pair.publicKey);
        // Makes sure the outer signature holds, so that a refusal below comes from the contents of
        // the box.
        ASSERT_TRUE(record.isSigned(test::sender().publicKey())) << c.name;
        const auto opened =
            record.open(prekey.pair.privateKey, test::sender().publicKey(), core::Date::fromSeconds(now));
        EXPECT_EQ(opened.has_value(), c.opens) << c.name;
        if (!opened) {
            // All refusals of the contents share one error, whether the text is no envelope or a
            // valid one that does not match.
            EXPECT_EQ(opened.error(), Error::authenticationFailed) << c.name;
        }
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::deliveries
