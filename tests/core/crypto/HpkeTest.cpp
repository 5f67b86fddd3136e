/*
 * Checks hybrid public key encryption in base mode against the published vector, then its
 * behaviour when keys, associated data or order are wrong. A sender is set up for the recipient's
 * public key and yields enc, which the recipient needs, with its own private key and the same
 * info, to derive the matching context. Both contexts count messages, so seal and open must run in
 * step, one successful open for each seal. vectorSender and vectorRecipient rebuild that pair from
 * fixed keys, so each test starts again at sequence number 0.
 */
#include "core/crypto/Hpke.hpp"

#include "core/fixtures/HexBytes.hpp"
#include "core/text/Base64.hpp"
#include "core/text/Hex.hpp"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace kobble::core::crypto::hpke {
namespace KOBBLE_TEST_UNIT {

using testing::hexArray;
using testing::hexBytes;

// RFC 9180, appendix A.2.1: DHKEM(X25519, HKDF-SHA256), HKDF-SHA256, ChaCha20Poly1305, base mode.
constexpr std::string_view kInfo = "4f6465206f6e2061204772656369616e2055726e";
// The sender's one-time pair is normally random. Fixing it makes enc and the ciphertexts
// repeatable, so they can be compared with the published ones.
constexpr std::string_view kEphemeralPrivate =
    "f4ec9b33b792c372c1d2c2063507b684ef925b8c75a42dbcbf57d63ccd381600";
constexpr std::string_view kEphemeralPublic =
    "1afa08d3dec047a643885163f1180476fa7ddb54c6a8029ea33f95796bf2ac4a";
constexpr std::string_view kRecipientPrivate =
    "8057991eef8f1f1af18f4a9491d16a1ce333f695d4db8e38da75975c4478e0fb";
constexpr std::string_view kRecipientPublic =
    "4310ee97d88cc1f088a5576c77ab0cf5c3ac797f3d95139c6c84b5429c59662a";
constexpr std::string_view kPlain = "Beauty is truth, truth beauty";

// The published encryptions by sequence number; each one's associated data is "Count-" and the number.
const std::map<int, std::string_view> kEncryptions = {
    {0, "1c5250d8034ec2b784ba2cfd69dbdb8af406cfe3ff938e131f0def8c8b60b4db21993c62ce81883d2dd1b51a28"},
    {1, "6b53c051e4199c518de79594e1c4ab18b96f081549d45ce015be002090bb119e85285337cc95ba5f59992dc98c"},
    {2, "71146bd6795ccc9c49ce25dda112a48f202ad220559502cef1f34271e0cb4b02b4f10ecac6f48c32f878fae86b"},
    {4, "63357a2aa291f5a4e5f27db6baa2af8cf77427c7c1a909e0b37214dd47db122bb153495ff0b02e9e54a50dbe16"},
    {255, "18ab939d63ddec9f6ac2b60d61d36a7375d2070c9b683861110757062c52b8880a5f6b3936da9cd6c23ef2a95c"},
    {256, "7a4a13e9ef23978e2c520fd4d2e757514ae160cd0cd05e556ef692370ca53076214c0c40d4c728d6ed9e727a5b"},
};

// The number goes in as decimal text, so sequence 4 is authenticated with the characters
// "Count-4".
std::string countAad(int sequence) {
    return "Count-" + std::to_string(sequence);
}

// Throws on failure because the fatal ASSERT macros work only in functions that return void. The
// result is moved out of the optional, since the context inside a Sender cannot be copied.
Sender vectorSender() {
    const x25519::KeyPair ephemeral{hexArray<32>(kEphemeralPrivate), hexArray<32>(kEphemeralPublic)};
    auto sender = setupSender(hexBytes(kRecipientPublic), hexBytes(kInfo), ephemeral);
    if (!sender) throw std::runtime_error("the vector's sender did not set up");
    return std::move(*sender);
}

// Takes enc as an argument so that a test passes on what the sender produced, as a real delivery
// would.
Context vectorRecipient(std::span<const std::uint8_t> enc) {
    auto recipient = setupRecipient(hexArray<32>(kRecipientPrivate), enc, hexBytes(kInfo));
    if (!recipient) throw std::runtime_error("the vector's recipient did not set up");
    return std::move(*recipient);
}

TEST(Hpke, SealsAndOpensTheSequenceOfRfc9180) {
    Sender sender = vectorSender();
    EXPECT_EQ(lowerHex(sender.enc), kEphemeralPublic);
    Context recipient = vectorRecipient(sender.enc);
    // Every sequence number up to the last published one, so the nonces of those between are used too.
    for (int sequence = 0; sequence <= kEncryptions.rbegin()->first; ++sequence) {
        // Neither side is told the number: it is only authenticated here, while each context keeps
        // its own count for the nonce. This loop has to start at 0 and skip nothing.
        const std::string aad = countAad(sequence);
        const auto sealed = sender.context.seal(bytesOf(aad), bytesOf(kPlain));
        ASSERT_TRUE(sealed) << sequence;
        // Only some numbers have a published ciphertext. 256 matters most: 255 still fits in the
        // lowest byte of the counter, and 256 is the first to carry into the next one.
        if (const auto published = kEncryptions.find(sequence); published != kEncryptions.end()) {
            EXPECT_EQ(lowerHex(*sealed), published->second) << sequence;
        }
        const auto opened = recipient.open(bytesOf(aad), *sealed);
        ASSERT_TRUE(opened) << sequence;
        EXPECT_EQ(std::string(opened->begin(), opened->end()), kPlain);
    }
}

TEST(Hpke, ExportsTheSecretsOfRfc9180OnBothSides) {
    struct Case {
        std::string_view context;
        std::string_view exported;
    };
    const Case cases[] = {
        {"", "4bbd6243b8bb54cec311fac9df81841b6fd61f56538a775e7c80a9f40160606e"},
        {"00", "8c1df14732580e5501b00f82b10a1647b40713191b7c1240ac80e2b68808ba69"},
        {"54657374436f6e74657874", "5acb09211139c43b3090489a9da433e8a30ee7188ba8b0a9a1ccf0c229283e53"},
    };
    // Both sides are const: exporting does not advance the message count, so it can be repeated
    // and mixed with sealing in any order.
    const Sender sender = vectorSender();
    const Context recipient = vectorRecipient(sender.enc);
    for (const Case& c : cases) {
        for (const Context* side : {&sender.context, &recipient}) {
            const auto exported = side->exportSecret(hexBytes(c.context), 32);
            ASSERT_TRUE(exported) << c.context;
            EXPECT_EQ(lowerHex(*exported), c.exported) << c.context;
        }
    }
    // HKDF-SHA256 gives at most 255 blocks of 32 bytes, 8160 in all. One byte more is refused
    // rather than cut short, and so is a length of zero.
    EXPECT_TRUE(recipient.exportSecret({}, 255 * 32));
    EXPECT_FALSE(recipient.exportSecret({}, 255 * 32 + 1));
    EXPECT_FALSE(recipient.exportSecret({}, 0));
}

// A refused delivery leaves the recipient where it was: the next genuine one still opens.
TEST(Hpke, RefusesTamperingWithoutLosingItsPlace) {
    Sender sender = vectorSender();
    Context recipient = vectorRecipient(sender.enc);
    const auto sealed = hexBytes(kEncryptions.at(0));
    auto flipped = sealed;
    flipped[3] ^= 0x01;
    EXPECT_FALSE(recipient.open(bytesOf(countAad(0)), flipped));
    // The genuine ciphertext with the wrong associated data fails too. Neither refusal uses up
    // number 0, or the next line could not open.
    EXPECT_FALSE(recipient.open(bytesOf(countAad(1)), sealed));
    EXPECT_TRUE(recipient.open(bytesOf(countAad(0)), sealed));
    // The same message again is the wrong one for the next sequence number.
    EXPECT_FALSE(recipient.open(bytesOf(countAad(0)), sealed));
    // The refused replay has not moved the count either: it stands at 1 after the single success,
    // so message 1 opens.
    EXPECT_TRUE(recipient.open(bytesOf(countAad(1)), hexBytes(kEncryptions.at(1))));
}

TEST(Hpke, SetsUpNothingForKeysThatDoNotAgree) {
    const auto info = hexBytes(kInfo);
    const auto recipientPrivate = hexArray<32>(kRecipientPrivate);
    // Public keys that must be refused: u = 0 and u = 1 are of low order and lead to an all-zero
    // shared secret, substr(2) drops two digits and leaves 31 bytes, and the last key is empty.
    const std::vector<std::vector<std::uint8_t>> refused = {
        std::vector<std::uint8_t>(32, 0),
        hexBytes("0100000000000000000000000000000000000000000000000000000000000000"),
        hexBytes(kEphemeralPublic.substr(2)),
        {},
    };
    for (const auto& key : refused) {
        EXPECT_FALSE(setupRecipient(recipientPrivate, key, info)) << lowerHex(key);
        // The same keys are refused in both roles: as the enc a recipient is given, and as the
        // recipient key a sender encrypts to.
        EXPECT_FALSE(setupSender(key, info)) << lowerHex(key);
    }
    // Another info, or another recipient, derives other keys: the vector does not open.
    const auto enc = hexBytes(kEphemeralPublic);
    const auto sealed = hexBytes(kEncryptions.at(0));
    auto other = setupRecipient(recipientPrivate, enc, bytesOf("another info"));
    // Setup succeeds because nothing in enc shows which info or recipient it was made for. A
    // mismatch comes to light only when a message fails to open, so a successful setup is no proof
    // that the two sides agree.
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->open(bytesOf(countAad(0)), sealed));
    const auto stranger = x25519::generate();
    ASSERT_TRUE(stranger);
    auto wrong = setupRecipient(stranger->privateKey, enc, info);
    ASSERT_TRUE(wrong);
    EXPECT_FALSE(wrong->open(bytesOf(countAad(0)), sealed));
}

TEST(Hpke, FreshSendersUseFreshKeysThatTheRecipientOpens) {
    const auto info = bytesOf("KOBBLE-TEST");
    // Without a pair passed in, setupSender makes its own one-time pair on each call, so two
    // senders to the same recipient have different enc values and separate keys.
    auto first = setupSender(hexBytes(kRecipientPublic), info);
    auto second = setupSender(hexBytes(kRecipientPublic), info);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->enc, second->enc);
    // Empty associated data is allowed, as long as both sides leave it empty.
    const auto sealed = first->context.seal({}, bytesOf(kPlain));
    ASSERT_TRUE(sealed);
    auto recipient = setupRecipient(hexArray<32>(kRecipientPrivate), first->enc, info);
    ASSERT_TRUE(recipient);
    const auto opened = recipient->open({}, *sealed);
    ASSERT_TRUE(opened);
    EXPECT_EQ(std::string(opened->begin(), opened->end()), kPlain);
}

// A context moves but never copies: the one moved from can no longer seal under the same nonces.
TEST(Hpke, AMovedFromContextSealsNothing) {
    Sender sender = vectorSender();
    // Moves only the context out of the Sender. The emptied one must refuse to seal and to export,
    // instead of going on with the same key and count as its successor.
    Context moved = std::move(sender.context);
    EXPECT_FALSE(sender.context.seal({}, bytesOf(kPlain)));
    EXPECT_FALSE(sender.context.exportSecret({}, 32));
    // The count moved along with the keys: nothing was sealed before the move, so this is message
    // 0 and matches the published one.
    const auto sealed = moved.seal(bytesOf(countAad(0)), bytesOf(kPlain));
    ASSERT_TRUE(sealed);
    EXPECT_EQ(lowerHex(*sealed), kEncryptions.at(0));
    // Fails at compile time if the context ever becomes copyable, since two copies would use the
    // same nonces for different messages.
    static_assert(!std::is_copy_constructible_v<Context>);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::core::crypto::hpke
