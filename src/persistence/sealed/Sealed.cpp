/*
 * Wraps bytes in a password-protected container and unwraps them again. Sealing builds the header,
 * derives a key from the password and the header's salt, encrypts with the header as additional
 * data, and appends the result. Opening checks the header fields in order, derives the same key
 * from the stored salt and rounds, and lets the tag decide whether the password and data match.
 * Both directions share the key function, so a password is normalized identically each time.
 */
#include "persistence/sealed/Sealed.hpp"

#include "core/crypto/Kdf.hpp"
#include "core/crypto/Random.hpp"
#include "core/text/Graphemes.hpp"
#include "persistence/backups/Files.hpp"
#include "persistence/sealed/SealCipher.hpp"

#include <openssl/crypto.h>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <string>

namespace kobble::persistence {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::array<std::uint8_t, 10> kMagic{'K', 'O', 'B', 'B', 'L', 'E', 'S', 'E', 'A', 'L'};
constexpr std::uint8_t kVersion = 1;
// The header holds the magic at 0 to 9, the versions at 10 and 11, rounds at 12 to 15, salt at 16
// to 31 and nonce at 32 to 43. Files already written depend on these offsets.
constexpr std::size_t kRoundsAt = 12;
constexpr std::size_t kSaltAt = 16;
constexpr std::size_t kSaltSize = 16;
constexpr std::size_t kNonceAt = 32;
// 32 + 12 = 44: the nonce ends exactly where the ciphertext begins.
static_assert(kNonceAt + detail::kNonceSize == Sealed::headerSize);

// A password's bytes that are wiped when they go.
class Secret {
public:
    Secret() = default;
    ~Secret() { OPENSSL_cleanse(text_.data(), text_.size()); }
    Secret(const Secret&) = delete;
    Secret& operator=(const Secret&) = delete;
    std::string& text() { return text_; }
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(text_.data()), text_.size()};
    }

private:
    std::string text_;
};

icu::UnicodeString unicodeOf(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

// ICU replaces malformed UTF-8 with U+FFFD while decoding, so the text survives the round trip
// unchanged only if it was valid.
bool isUtf8(std::string_view text, const icu::UnicodeString& unicode) {
    std::string roundTrip;
    unicode.toUTF8String(roundTrip);
    const bool same = roundTrip == text;
    OPENSSL_cleanse(roundTrip.data(), roundTrip.size());
    return same;
}

// The NFC form's UTF-8 bytes. Bytes that are not UTF-8 are taken as they are, so two different
// invalid passwords never collapse into the same replacement characters.
void normalized(std::string_view password, Secret& out) {
    icu::UnicodeString unicode = unicodeOf(password);
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    // An ICU failure also falls back to the raw bytes, so normalization never rejects a password.
    if (!isUtf8(password, unicode) || U_FAILURE(status) || nfc == nullptr) {
        out.text().assign(password);
    } else {
        icu::UnicodeString composed = nfc->normalize(unicode, status);
        if (U_FAILURE(status)) {
            out.text().assign(password);
        } else {
            composed.toUTF8String(out.text());
        }
        composed.remove();
    }
    unicode.remove();
}

bool validRounds(std::uint32_t rounds) { return rounds >= Sealed::minimumRounds && rounds <= Sealed::maximumRounds; }

// An accented letter typed as one code point or as a letter plus a combining mark gives the same
// NFC bytes, and so the same key.
bool key(std::string_view password, std::span<const std::uint8_t> salt, std::uint32_t rounds, detail::SealKey& out) {
    Secret bytes;
    normalized(password, bytes);
    return core::crypto::pbkdf2Sha256(bytes.bytes(), salt, rounds, out.bytes());
}

} // namespace

std::expected<Bytes, SealError> Sealed::seal(std::span<const std::uint8_t> plain, std::string_view password,
                                             std::uint32_t rounds) {
    // Only sealing enforces the length; open has no such check and simply tries the password.
    if (core::graphemeCount(password, minimumPasswordLength) < minimumPasswordLength) {
        return std::unexpected(SealError::weakPassword);
    }
    if (!validRounds(rounds)) return std::unexpected(SealError::corrupt);

    std::array<std::uint8_t, headerSize> header{};
    std::copy(kMagic.begin(), kMagic.end(), header.begin());
    header[10] = kVersion;
    header[11] = kVersion;
    // Most significant byte first: 600000 is 0x000927C0 and is stored as 00 09 27 C0.
    for (int i = 0; i < 4; ++i) header[kRoundsAt + i] = static_cast<std::uint8_t>(rounds >> (24 - 8 * i));
    const std::span<std::uint8_t> salt(header.data() + kSaltAt, kSaltSize);
    const std::span<std::uint8_t> nonce(header.data() + kNonceAt, detail::kNonceSize);
    // The spans point into the header, so the random bytes land in place. They must be there
    // before aesGcmSeal runs, because it authenticates the whole header. A new salt and nonce for
    // each call keep a key and nonce pair from being reused.
    if (!core::crypto::randomBytes(salt) || !core::crypto::randomBytes(nonce)) {
        return std::unexpected(SealError::corrupt);
    }

    detail::SealKey sealKey;
    if (!key(password, salt, rounds, sealKey)) return std::unexpected(SealError::corrupt);
    auto body = detail::aesGcmSeal(sealKey, nonce, header, plain);
    if (!body) return std::unexpected(SealError::corrupt);

    Bytes out;
    out.reserve(header.size() + body->size());
    out.insert(out.end(), header.begin(), header.end());
    out.insert(out.end(), body->begin(), body->end());
    return out;
}

std::expected<Bytes, SealError> Sealed::open(std::span<const std::uint8_t> sealed, std::string_view password) {
    if (!isSealed(sealed)) return std::unexpected(SealError::notSealed);
    // These checks run before any derivation, and the size check keeps the fixed offsets and
    // subspans below in bounds. Exactly 60 bytes is allowed and means an empty plaintext.
    if (sealed.size() < overhead) return std::unexpected(SealError::corrupt);
    if (sealed[10] != kVersion || sealed[11] != kVersion) return std::unexpected(SealError::corrupt);
    std::uint32_t rounds = 0;
    for (int i = 0; i < 4; ++i) rounds = (rounds << 8) | sealed[kRoundsAt + i];
    if (!validRounds(rounds)) return std::unexpected(SealError::corrupt);

    const auto header = sealed.first(headerSize);
    const auto salt = sealed.subspan(kSaltAt, kSaltSize);
    const auto nonce = sealed.subspan(kNonceAt, detail::kNonceSize);
    // In a 100-byte file the ciphertext is the 40 bytes from offset 44, and the tag is the last
    // 16, from offset 84.
    const auto cipher = sealed.subspan(headerSize, sealed.size() - overhead);
    const auto tag = sealed.last(detail::kTagSize);

    detail::SealKey sealKey;
    if (!key(password, salt, rounds, sealKey)) return std::unexpected(SealError::wrongPassword);
    auto plain = detail::aesGcmOpen(sealKey, nonce, header, cipher, tag);
    // GCM reports only that the tag did not match, so a wrong password and altered data cannot be
    // told apart here.
    if (!plain) return std::unexpected(SealError::wrongPassword);
    return *std::move(plain);
}

bool Sealed::isSealed(std::span<const std::uint8_t> data) {
    // The size test comes first because std::equal reads as many bytes as the magic has.
    return data.size() >= kMagic.size() && std::equal(kMagic.begin(), kMagic.end(), data.begin());
}

bool Sealed::isSealedFile(const std::filesystem::path& path) {
    // Only the magic's length is requested, so a match says nothing about whether the rest of the
    // file will open.
    auto head = detail::readPrefix(path, kMagic.size());
    return head && isSealed(*head);
}

} // namespace kobble::persistence
