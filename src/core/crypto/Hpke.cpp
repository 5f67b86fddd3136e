/*
 * Sets up HPKE contexts for a sender and a recipient and seals, opens and exports with them. Each
 * setup function gets a Diffie-Hellman result and hands it to ContextMaker::make, which derives
 * the shared secret and, from that, the context's key, base nonce and exporter secret. Both sides
 * must feed the same public keys and info in the same order, or their keys differ and opening
 * fails. Context::seal and Context::open then share ContextMaker::next, which gives each message
 * its own nonce from the sequence number, so messages have to be opened in the order they were
 * sealed.
 */
#include "core/crypto/Hpke.hpp"

#include "core/crypto/ChaChaPoly.hpp"
#include "core/crypto/Kdf.hpp"

#include <algorithm>
#include <limits>
#include <openssl/crypto.h>
#include <string_view>

namespace kobble::core::crypto::hpke {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint16_t kKemId = 0x0020;
constexpr std::uint16_t kKdfId = 0x0001;
constexpr std::uint16_t kAeadId = 0x0003;
constexpr std::uint8_t kModeBase = 0x00;
// Kept as the mark for a used-up context and not turned into a nonce: stopping here keeps the
// counter from wrapping to 0 and repeating nonces under the same key.
constexpr std::uint64_t kLastSequence = std::numeric_limits<std::uint64_t>::max();
constexpr std::string_view kVersionLabel = "HPKE-v1";

// OPENSSL_cleanse rather than memset, which a compiler may drop when the memory is not read again.
void wipe(std::span<std::uint8_t> bytes) {
    OPENSSL_cleanse(bytes.data(), bytes.size());
}

// Wipes a secret of the key schedule when the scope it was made in ends.
template <class Bytes>
class WipedOnExit {
public:
    // Holds a reference, so declare the guard after the object it wipes: locals are destroyed in
    // reverse order, and the bytes must still exist when the guard runs.
    explicit WipedOnExit(Bytes& bytes) : bytes_(bytes) {}
    ~WipedOnExit() { wipe(bytes_); }
    WipedOnExit(const WipedOnExit&) = delete;
    WipedOnExit& operator=(const WipedOnExit&) = delete;

private:
    Bytes& bytes_;
};

void appendText(Bytes& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

// High byte first, as the labels need: 0x0020 becomes 00 20.
void appendUint16(Bytes& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

// The suite's name in the labels: "KEM" and the KEM's id for the KEM's own derivations, "HPKE" and
// all three ids for the key schedule.
enum class Suite { kem, hpke };

void appendLabel(Bytes& out, Suite suite, std::string_view label) {
    appendText(out, kVersionLabel);
    appendText(out, suite == Suite::kem ? "KEM" : "HPKE");
    appendUint16(out, kKemId);
    if (suite == Suite::hpke) {
        appendUint16(out, kKdfId);
        appendUint16(out, kAeadId);
    }
    appendText(out, label);
}

// LabeledExtract and LabeledExpand (RFC 9180, section 4).
Sha256Digest labeledExtract(std::span<const std::uint8_t> salt, Suite suite, std::string_view label,
                            std::span<const std::uint8_t> inputKey) {
    // Room for the longest label prefix, so that no copy of the key is left in a freed buffer.
    Bytes labeled;
    // Wipes whatever the buffer holds at scope exit, so it can be set up while the buffer is still
    // empty.
    const WipedOnExit wipeLabeled(labeled);
    // The prefix before the label takes 12 bytes for the KEM (7 + 3 + 2) and 17 for the key
    // schedule (7 + 4 + 6), so 32 covers either. A longer prefix must raise this number.
    labeled.reserve(32 + label.size() + inputKey.size());
    appendLabel(labeled, suite, label);
    labeled.insert(labeled.end(), inputKey.begin(), inputKey.end());
    return hkdfExtract(salt, labeled);
}

std::optional<Bytes> labeledExpand(std::span<const std::uint8_t> pseudoRandomKey, Suite suite,
                                   std::string_view label, std::span<const std::uint8_t> info,
                                   std::size_t length) {
    // The length is written into the input as two bytes, so a larger one would be cut off by the
    // cast below. A length of 32 is written as 00 20.
    if (length > std::numeric_limits<std::uint16_t>::max()) return std::nullopt;
    Bytes labeled;
    appendUint16(labeled, static_cast<std::uint16_t>(length));
    appendLabel(labeled, suite, label);
    labeled.insert(labeled.end(), info.begin(), info.end());
    return hkdfExpand(pseudoRandomKey, labeled, length);
}

template <std::size_t Size>
bool expandInto(std::span<const std::uint8_t> pseudoRandomKey, Suite suite, std::string_view label,
                std::span<const std::uint8_t> info, std::array<std::uint8_t, Size>& out) {
    auto expanded = labeledExpand(pseudoRandomKey, suite, label, info, Size);
    if (!expanded) return false;
    // Comes after the check because an empty optional has nothing to refer to.
    const WipedOnExit wipeExpanded(*expanded);
    std::ranges::copy(*expanded, out.begin());
    return true;
}

// DHKEM's ExtractAndExpand: the KEM's shared secret from the Diffie-Hellman result and both public keys.
bool kemSharedSecret(std::span<const std::uint8_t> enc, std::span<const std::uint8_t> recipientPublicKey,
                     const x25519::SharedSecret& dh, Sha256Digest& out) {
    // The encapsulated key goes first, then the recipient's, on both sides; swapping them on one
    // side would give another secret.
    Bytes kemContext(enc.begin(), enc.end());
    kemContext.insert(kemContext.end(), recipientPublicKey.begin(), recipientPublicKey.end());
    Sha256Digest prk = labeledExtract({}, Suite::kem, "eae_prk", dh);
    const WipedOnExit wipePrk(prk);
    return expandInto(prk, Suite::kem, "shared_secret", kemContext, out);
}

} // namespace

// The key schedule (RFC 9180, section 5.1) in base mode, and the nonces of the sequence numbers.
struct ContextMaker {
    // `dh` is the Diffie-Hellman result, none when the keys did not agree; it is wiped here.
    static std::optional<Context> make(std::span<const std::uint8_t> enc,
                                       std::span<const std::uint8_t> recipientPublicKey,
                                       std::optional<x25519::SharedSecret>& dh,
                                       std::span<const std::uint8_t> info) {
        if (!dh) return std::nullopt;
        // `dh` is the caller's own object, so this wipes it there, on the failing paths as well.
        const WipedOnExit wipeDh(*dh);
        Sha256Digest sharedSecret{};
        const WipedOnExit wipeSharedSecret(sharedSecret);
        if (!kemSharedSecret(enc, recipientPublicKey, *dh, sharedSecret)) return std::nullopt;

        // No pre-shared key: its id and the key itself are empty.
        Bytes scheduleContext{kModeBase};
        // The context comes to 65 bytes: the mode byte and two 32-byte hashes, with the pre-shared
        // key id's hash before that of `info`. This is where `info` gets bound into the derived
        // keys.
        for (const Sha256Digest& hash : {labeledExtract({}, Suite::hpke, "psk_id_hash", {}),
                                         labeledExtract({}, Suite::hpke, "info_hash", info)}) {
            scheduleContext.insert(scheduleContext.end(), hash.begin(), hash.end());
        }
        // The shared secret goes in as the salt, and the input key is the empty pre-shared key.
        Sha256Digest secret = labeledExtract(sharedSecret, Suite::hpke, "secret", {});
        const WipedOnExit wipeSecret(secret);
        Context context;
        // One secret gives three separate values because the labels differ. If a later expansion
        // fails, the context's destructor wipes what the earlier ones wrote.
        if (!expandInto(secret, Suite::hpke, "key", scheduleContext, context.key_) ||
            !expandInto(secret, Suite::hpke, "base_nonce", scheduleContext, context.baseNonce_) ||
            !expandInto(secret, Suite::hpke, "exp", scheduleContext, context.exporterSecret_)) {
            return std::nullopt;
        }
        return context;
    }

    using Cipher = std::optional<Bytes> (*)(const chachapoly::Key&, const chachapoly::Nonce&,
                                            std::span<const std::uint8_t>, std::span<const std::uint8_t>);

    // Seals or opens under the nonce of the next sequence number, which is used up only on success.
    static std::optional<Bytes> next(Context& context, Cipher cipher, std::span<const std::uint8_t> aad,
                                     std::span<const std::uint8_t> in) {
        // With the limit refused here, the last number used is two below 2 to the power of 64.
        if (!context.live_ || context.sequence_ == kLastSequence) return std::nullopt;
        chachapoly::Nonce nonce = context.baseNonce_;
        // XORs the number into the nonce's last eight bytes, lowest byte last; the first four stay
        // as in the base nonce. For sequence 258 (0x0102), byte 11 is XORed with 02 and byte 10
        // with 01.
        for (std::size_t i = 0; i < sizeof(context.sequence_); ++i) {
            nonce[nonce.size() - 1 - i] ^= static_cast<std::uint8_t>(context.sequence_ >> (8 * i));
        }
        auto out = cipher(context.key_, nonce, aad, in);
        // A message that fails to open leaves the number as it was, so the right message can still
        // be opened after it.
        if (out) ++context.sequence_;
        return out;
    }

    // Shared by the moves and the destructor; running it again on a spent context does no harm.
    static void spend(Context& context) {
        wipe(context.key_);
        wipe(context.baseNonce_);
        wipe(context.exporterSecret_);
        context.live_ = false;
    }
};

// Moving an array copies its bytes, so the source must be wiped, or two contexts could seal under
// the same key and nonce.
Context::Context(Context&& other) noexcept
    : key_(other.key_), baseNonce_(other.baseNonce_), exporterSecret_(other.exporterSecret_),
      sequence_(other.sequence_), live_(other.live_) {
    ContextMaker::spend(other);
}

Context& Context::operator=(Context&& other) noexcept {
    // Without this check, assigning a context to itself would wipe its own keys.
    if (this != &other) {
        key_ = other.key_;
        baseNonce_ = other.baseNonce_;
        exporterSecret_ = other.exporterSecret_;
        sequence_ = other.sequence_;
        // Taken from the source, so assigning from a spent context leaves this one spent too.
        live_ = other.live_;
        ContextMaker::spend(other);
    }
    return *this;
}

Context::~Context() {
    ContextMaker::spend(*this);
}

std::optional<std::vector<std::uint8_t>> Context::seal(std::span<const std::uint8_t> aad,
                                                       std::span<const std::uint8_t> plain) {
    return ContextMaker::next(*this, &chachapoly::seal, aad, plain);
}

std::optional<std::vector<std::uint8_t>> Context::open(std::span<const std::uint8_t> aad,
                                                       std::span<const std::uint8_t> sealed) {
    return ContextMaker::next(*this, &chachapoly::open, aad, sealed);
}

std::optional<std::vector<std::uint8_t>> Context::exportSecret(std::span<const std::uint8_t> context,
                                                               std::size_t length) const {
    // Leaves the sequence number alone: exports can come before, between or after messages, and
    // the same context and length give the same bytes each time.
    if (!live_) return std::nullopt;
    return labeledExpand(exporterSecret_, Suite::hpke, "sec", context, length);
}

std::optional<Sender> setupSender(std::span<const std::uint8_t> recipientPublicKey,
                                  std::span<const std::uint8_t> info) {
    const auto ephemeral = x25519::generate();
    if (!ephemeral) return std::nullopt;
    return setupSender(recipientPublicKey, info, *ephemeral);
}

std::optional<Sender> setupSender(std::span<const std::uint8_t> recipientPublicKey,
                                  std::span<const std::uint8_t> info, const x25519::KeyPair& ephemeral) {
    // A failed agreement is not checked here: `dh` is then empty, and make returns none for it.
    auto dh = x25519::agree(ephemeral.privateKey, recipientPublicKey);
    auto context = ContextMaker::make(ephemeral.publicKey, recipientPublicKey, dh, info);
    if (!context) return std::nullopt;
    return Sender{.enc = ephemeral.publicKey, .context = std::move(*context)};
}

std::optional<Context> setupRecipient(const x25519::PrivateKey& recipientPrivateKey,
                                      std::span<const std::uint8_t> enc, std::span<const std::uint8_t> info) {
    // The recipient's public key is part of the shared secret's input, so it is derived again here
    // to match the bytes the sender used.
    const auto recipientPublicKey = x25519::publicKeyOf(recipientPrivateKey);
    if (!recipientPublicKey) return std::nullopt;
    auto dh = x25519::agree(recipientPrivateKey, enc);
    return ContextMaker::make(enc, *recipientPublicKey, dh, info);
}

} // namespace kobble::core::crypto::hpke
