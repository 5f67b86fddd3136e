/*
 * Turns a signed envelope into a ContentPack and puts refusals into words. verify() decodes both
 * base64 parts, checks the signature and hands the document to read(), which decodes the JSON and
 * then checks the format. runsOn() is a separate question that neither of them asks, so a pack for
 * a newer application still reads.
 */
#include "content/bundle/ContentPack.hpp"

#include "core/text/Base64.hpp"
#include "core/Ed25519.hpp"
#include "core/codec/Json.hpp"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <fmt/ranges.h>

namespace kobble::content {
namespace {

// Only the first few broken rules fit in a report line.
constexpr std::size_t shownRules = 5;

// Empty pieces are dropped, so "1..4" gives 1 and 4. The views point into the text behind
// `version`, which must outlive them.
std::vector<std::string_view> dottedPieces(std::string_view version) {
    std::vector<std::string_view> pieces;
    while (!version.empty()) {
        const auto dot = version.find('.');
        const auto piece = version.substr(0, dot);
        if (!piece.empty()) pieces.push_back(piece);
        // At npos, dot + 1 would wrap to 0 and remove nothing, and the loop would not end.
        if (dot == std::string_view::npos) break;
        version.remove_prefix(dot + 1);
    }
    return pieces;
}

// A signed decimal integer ("+3", "-3", "3"), or 0 for anything else: "3b", "beta", or a number
// past 64 bits.
std::int64_t pieceNumber(std::string_view piece) {
    std::string_view digits = piece;
    if (digits.starts_with('+') || digits.starts_with('-')) digits.remove_prefix(1);
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return 0;
    }
    // from_chars reads a minus sign but not a plus.
    if (piece.starts_with('+')) piece.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    return error == std::errc{} && end == piece.data() + piece.size() ? value : 0;
}

} // namespace

std::string ContentPack::PackError::description() const {
    struct Describe {
        std::string operator()(const Unreadable& e) const { return "Can't read the pack: " + e.reason; }
        std::string operator()(const WrongFormat& e) const {
            return fmt::format("Pack format {} isn't supported by this version.", e.format);
        }
        std::string operator()(const NeedsNewerApp& e) const {
            return "Needs version " + e.version + " or later.";
        }
        std::string operator()(const Rules& e) const {
            // Of seven broken rules the first five are joined. With fewer than five, the minimum
            // keeps the end iterator inside the list.
            const auto shown = std::min(e.broken.size(), shownRules);
            return "Breaks the content rules: " +
                   fmt::format("{}", fmt::join(e.broken.begin(), e.broken.begin() + shown, "; "));
        }
        std::string operator()(const BadSignature&) const { return "The signature doesn't match our key."; }
    };
    // A case added to the variant does not compile until Describe handles it.
    return std::visit(Describe{}, reason);
}

std::expected<ContentPack, ContentPack::PackError>
ContentPack::verify(const Signed& envelope, std::span<const std::uint8_t> publicKey) {
    const PackError badSignature{PackError::BadSignature{}};
    const auto document = core::base64Decode(envelope.pack);
    if (!document) return std::unexpected(badSignature);
    const auto signature = core::base64Decode(envelope.signature);
    if (!signature) return std::unexpected(badSignature);
    // The signature covers the document bytes alone: no label, prefix or canonical form.
    if (!core::ed25519::verify(publicKey, *document, *signature)) return std::unexpected(badSignature);
    // Reads the very bytes that were verified, so Unreadable and WrongFormat come from here only
    // when the signature held.
    return read(*document);
}

std::expected<ContentPack, ContentPack::PackError> ContentPack::read(std::span<const std::uint8_t> document) {
    const std::string_view text(reinterpret_cast<const char*>(document.data()), document.size());
    auto pack = core::decodeText<ContentPack>(text);
    if (!pack) return std::unexpected(PackError{PackError::Unreadable{pack.error().describe()}});
    // Tested after decoding, so a document that fails to decode is Unreadable whatever its format
    // says.
    if (pack->format != supportedFormat)
        return std::unexpected(PackError{PackError::WrongFormat{pack->format}});
    return std::move(*pack);
}

bool ContentPack::runsOn(std::string_view appVersion) const {
    if (!minApp) return true;
    const auto app = dottedPieces(appVersion);
    const auto needed = dottedPieces(*minApp);
    for (std::size_t i = 0; i < std::max(app.size(), needed.size()); ++i) {
        const std::int64_t have = i < app.size() ? pieceNumber(app[i]) : 0;
        const std::int64_t need = i < needed.size() ? pieceNumber(needed[i]) : 0;
        // The first difference decides: 1.10 satisfies 1.9, since 10 > 9, while 2.0 falls short of
        // 2.0.1, since its missing third piece counts as 0.
        if (have != need) return have > need;
    }
    return true;
}

} // namespace kobble::content

// These pair with the KOBBLE_CODEC lines at the end of the header, one for each record.
KOBBLE_CODEC_DEFINE(kobble::content::ContentPack::Signed);
KOBBLE_CODEC_DEFINE(kobble::content::ContentPack::Coat);
KOBBLE_CODEC_DEFINE(kobble::content::ContentPack::Contents);
KOBBLE_CODEC_DEFINE(kobble::content::ContentPack);
