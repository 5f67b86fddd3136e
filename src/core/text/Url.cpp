#include "core/text/Url.hpp"

#include <algorithm>
#include <charconv>
#include <memory>
#include <ranges>
#include <utility>
#include <unicode/unistr.h>
#include <uriparser/Uri.h>

namespace kobble::core {
namespace {

constexpr auto npos = std::string_view::npos;

bool isHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

std::string asciiLowered(std::string_view text) {
    std::string out(text);
    std::ranges::transform(out, out.begin(),
                           [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return out;
}

// Empty, or digits naming a port number.
bool isPort(std::string_view digits) {
    if (digits.empty()) return true;
    unsigned number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc{} && end == digits.data() + digits.size() && number <= 65535;
}

std::string_view textOf(const UriTextRangeA& range) {
    if (range.first == nullptr) return {};
    return {range.first, static_cast<std::size_t>(range.afterLast - range.first)};
}

// A byte the grammar allows somewhere in a URL: unreserved, reserved or the start of an escape.
bool mayStandInAUrl(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~:/?#[]@!$&'()*+,;=%").contains(c);
}

void appendEscape(std::string& out, unsigned char byte) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    out += '%';
    out += digits[byte >> 4];
    out += digits[byte & 15];
}

// The text as the grammar is to read it: bytes beyond ASCII as their escapes and, read loosely,
// every byte that cannot stand where it stands too.
std::string readable(std::string_view text, Url::Reading reading) {
    const bool loose = reading == Url::Reading::loose;
    // Brackets stand only around an IP literal right after the "//" that starts the authority.
    std::size_t literalOpen = npos;
    std::size_t literalClose = npos;
    if (const auto slashes = text.find("//"); loose && slashes != npos && text.find_first_of("/?#") == slashes &&
                                              text.substr(slashes + 2).starts_with('[')) {
        literalOpen = slashes + 2;
        literalClose = text.find(']', literalOpen);
    }
    std::string out;
    out.reserve(text.size());
    bool inFragment = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        bool kept = static_cast<unsigned char>(c) < 0x80;
        if (kept && loose) {
            if (c == '%')
                kept = i + 2 < text.size() && isHex(text[i + 1]) && isHex(text[i + 2]);
            else if (c == '[' || c == ']')
                kept = i == literalOpen || i == literalClose;
            else if (c == '#')
                kept = !std::exchange(inFragment, true);
            else
                kept = mayStandInAUrl(c);
        }
        if (kept)
            out += c;
        else
            appendEscape(out, static_cast<unsigned char>(c));
    }
    return out;
}

} // namespace

std::string percentDecoded(std::string_view text) {
    // uriparser decodes up to a zero byte, so each run between them is decoded on its own.
    std::string bytes;
    bool firstRun = true;
    for (const auto piece : std::views::split(text, '\0')) {
        if (!std::exchange(firstRun, false)) bytes += '\0';
        std::string run(piece.begin(), piece.end());
        const char* end = uriUnescapeInPlaceExA(run.data(), URI_FALSE, URI_BR_DONT_TOUCH);
        bytes.append(run.data(), static_cast<std::size_t>(end - run.data()));
    }
    std::string wellFormed;
    icu::UnicodeString::fromUTF8(icu::StringPiece(bytes.data(), static_cast<int32_t>(bytes.size())))
        .toUTF8String(wellFormed);
    return wellFormed;
}

std::string decodedPathOf(std::string_view link) {
    const auto url = Url::read(link, Url::Reading::loose);
    return url ? percentDecoded(url->path) : std::string();
}

std::optional<Url> Url::read(std::string_view text, Reading reading) {
    const std::string prepared = readable(text, reading);
    const char* const first = prepared.c_str();
    const char* const afterLast = first + prepared.size();
    UriUriA uri;
    const char* error = nullptr;
    if (uriParseSingleUriExA(&uri, first, afterLast, &error) != URI_SUCCESS) return std::nullopt;
    const std::unique_ptr<UriUriA, void (*)(UriUriA*)> owned(&uri, uriFreeUriMembersA);

    Url url;
    url.scheme = asciiLowered(textOf(uri.scheme));
    const char* pathStart = uri.scheme.first != nullptr ? uri.scheme.afterLast + 1 : first;
    if (uri.hostText.first != nullptr) {
        const bool literal = uri.hostData.ip6 != nullptr || uri.hostData.ipFuture.first != nullptr;
        // An empty host's range points outside the text.
        const bool hasHost = uri.hostText.first != uri.hostText.afterLast;
        const char* authorityEnd = uri.portText.first != nullptr ? uri.portText.afterLast
                                   : hasHost                     ? uri.hostText.afterLast + (literal ? 1 : 0)
                                   : uri.userInfo.first != nullptr ? uri.userInfo.afterLast + 1
                                                                   : pathStart + 2;
        url.authority = std::string(pathStart + 2, authorityEnd);
        url.hasUserInfo = uri.userInfo.first != nullptr;
        url.host = asciiLowered(percentDecoded(textOf(uri.hostText)));
        if (literal) url.host = '[' + url.host + ']';
        url.port = std::string(textOf(uri.portText));
        if (!isPort(url.port)) return std::nullopt;
        pathStart = authorityEnd;
    }
    const char* pathEnd = uri.query.first != nullptr      ? uri.query.first - 1
                          : uri.fragment.first != nullptr ? uri.fragment.first - 1
                                                          : afterLast;
    url.path = std::string(pathStart, pathEnd);
    for (const UriPathSegmentA* segment = uri.pathHead; segment != nullptr; segment = segment->next)
        if (const std::string_view written = textOf(segment->text); !written.empty())
            url.segments.push_back(percentDecoded(written));
    if (uri.query.first != nullptr) url.query = std::string(textOf(uri.query));
    if (uri.fragment.first != nullptr) url.fragment = std::string(textOf(uri.fragment));
    return url;
}

namespace {

// Split here rather than by uriparser's query reader, whose C strings end at a decoded "%00".
std::map<std::string, std::string> itemsOf(const std::optional<std::string>& text) {
    std::map<std::string, std::string> items;
    if (!text) return items;
    for (const auto piece : std::views::split(std::string_view(*text), '&')) {
        const std::string_view item(piece.begin(), piece.end());
        if (item.empty()) continue;
        const auto equals = item.find('=');
        const std::string_view value = equals == npos ? std::string_view() : item.substr(equals + 1);
        items[percentDecoded(item.substr(0, equals))] = percentDecoded(value);
    }
    return items;
}

} // namespace

std::map<std::string, std::string> Url::queryItems() const {
    return itemsOf(query);
}

std::map<std::string, std::string> Url::fragmentItems() const {
    return itemsOf(fragment);
}

} // namespace kobble::core
