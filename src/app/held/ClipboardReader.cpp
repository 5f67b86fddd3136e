#include "app/held/ClipboardReader.hpp"

#include "content/catalogs/WebURL.hpp"
#include "content/text/Localization.hpp"
#include "content/text/TextMeasure.hpp"
#include "helpers/options/TextCuts.hpp"

#include <filesystem>
#include <system_error>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <array>
#include <charconv>
#include <cmath>

namespace kobble::app::clipboard {

namespace {

constexpr std::int64_t shortestSecret = 12;
constexpr std::int64_t longestSecret = 200;

icu::UnicodeString unicodeOf(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

bool isLineBreak(UChar32 c) {
    return c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f' || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool isNumeric(UChar32 c) {
    const auto type = u_charType(c);
    return type == U_DECIMAL_DIGIT_NUMBER || type == U_LETTER_NUMBER || type == U_OTHER_NUMBER;
}

template <class Test>
bool any(std::string_view text, Test test) {
    const auto whole = unicodeOf(text);
    for (int32_t i = 0; i < whole.length(); i = whole.moveIndex32(i, 1)) {
        if (test(whole.char32At(i))) return true;
    }
    return false;
}

// Every run of white space (line breaks too) as one space, the ends trimmed.
std::string collapsed(std::string_view text) {
    const auto whole = unicodeOf(text);
    icu::UnicodeString out;
    bool blank = false;
    for (int32_t i = 0; i < whole.length(); i = whole.moveIndex32(i, 1)) {
        const UChar32 c = whole.char32At(i);
        if (u_isUWhiteSpace(c) || isLineBreak(c)) {
            blank = true;
            continue;
        }
        if (blank && !out.isEmpty()) out.append(UChar32{' '});
        blank = false;
        out.append(c);
    }
    std::string utf8;
    return out.toUTF8String(utf8);
}

std::optional<std::string> webHost(std::string_view text) {
    if (any(text, isLineBreak) || text.find(' ') != std::string_view::npos) return std::nullopt;
    const auto url = content::WebURL::parse(text);
    if (!url || url->host().empty()) return std::nullopt;
    const auto scheme = helpers::lowerText(url->scheme());
    if (scheme != "http" && scheme != "https") return std::nullopt;
    return url->host();
}

HeldItem made(const core::Uuid& pet, core::Date now) {
    HeldItem item;
    item.id = core::Uuid::random();
    item.pet = pet;
    item.since = now;
    return item;
}

std::string lastComponent(const std::string& path) {
    const std::filesystem::path p(path);
    auto name = p.filename().string();
    if (name.empty()) name = p.parent_path().filename().string();
    return name;
}

std::string decimal(double value, int fraction) {
    std::array<char, 32> out{};
    const auto [end, ec] = std::to_chars(out.data(), out.data() + out.size(), value, std::chars_format::fixed, fraction);
    return ec == std::errc{} ? std::string(out.data(), end) : std::string("0");
}

} // namespace

std::string byteCountText(std::int64_t bytes) {
    if (bytes == 0) return content::L("Zero KB");
    if (bytes < 1000)
        return content::L("{count, plural, one {# byte} other {# bytes}}", {{"count", std::to_string(bytes)}});
    if (bytes < 1'000'000) return content::L("{count} KB", {{"count", decimal(std::round(bytes / 1e3), 0)}});
    if (bytes < 1'000'000'000) return content::L("{count} MB", {{"count", decimal(bytes / 1e6, 1)}});
    return content::L("{count} GB", {{"count", decimal(bytes / 1e9, 1)}});
}

std::string charactersText(std::int64_t count) {
    return content::L("Characters: {count}", {{"count", content::LN(count)}});
}

bool looksSecret(std::string_view text) {
    const auto count = content::graphemeCount(text);
    if (count < shortestSecret || count > longestSecret) return false;
    if (any(text, [](UChar32 c) { return u_isUWhiteSpace(c) || isLineBreak(c); })) return false;
    if (!any(text, [](UChar32 c) { return u_isalpha(c) != 0; })) return false;
    if (!any(text, isNumeric)) return false;
    const auto url = content::WebURL::parse(text);
    return !(url && !url->scheme().empty());
}

HeldItem fileItem(const std::vector<std::string>& paths, const core::Uuid& pet, core::Date now) {
    auto item = made(pet, now);
    bool known = true;
    bool lonelyFolder = false;
    std::int64_t total = 0;
    for (const auto& path : paths) {
        std::error_code error;
        const auto status = std::filesystem::status(path, error);
        if (error) {
            known = false;
            continue;
        }
        if (std::filesystem::is_directory(status)) {
            known = false;
            lonelyFolder = paths.size() == 1;
            continue;
        }
        const auto size = std::filesystem::file_size(path, error);
        if (error) {
            known = false;
        } else {
            total += static_cast<std::int64_t>(size);
        }
    }
    if (paths.size() == 1) {
        item.kind = lonelyFolder ? HeldItem::Kind::folder : HeldItem::Kind::file;
        item.title = lastComponent(paths.front());
    } else {
        item.kind = HeldItem::Kind::files;
        item.title = lastComponent(paths.front()) + " +" + std::to_string(paths.size() - 1);
    }
    item.detail = known ? byteCountText(total) : content::L("size unknown");
    item.size = total;
    item.weightKnown = known;
    item.paths = paths;
    return item;
}

HeldItem imageItem(const core::Bytes& png, const core::Uuid& pet, core::Date now) {
    auto item = made(pet, now);
    item.kind = HeldItem::Kind::image;
    item.title = content::L("Image");
    item.size = static_cast<std::int64_t>(png.size());
    item.detail = byteCountText(item.size);
    if (png.size() <= largestImage) item.imageData = HeldBytes{png};
    return item;
}

HeldItem textItem(const std::string& text, const core::Uuid& pet, core::Date now) {
    auto item = made(pet, now);
    if (const auto host = webHost(text)) {
        item.kind = HeldItem::Kind::link;
        item.title = *host;
    } else {
        item.kind = HeldItem::Kind::text;
        item.title = content::firstGraphemes(collapsed(text), textTitleCharacters);
    }
    item.size = content::graphemeCount(text);
    item.detail = charactersText(item.size);
    item.text = text;
    item.secret = looksSecret(text);
    // The title is stored and shown in the clear: a secret is never named by its text.
    if (item.secret) item.title = content::L("A private thing");
    return item;
}

Reading read(const ClipboardContent& content, const core::Uuid& pet, core::Date now) {
    if (content.concealed) return Concealed{};
    if (!content.files.empty()) return fileItem(content.files, pet, now);
    if (content.png && !content.png->empty()) return imageItem(*content.png, pet, now);
    if (!content.text) return Empty{};
    // Far more than the longest text kept, so a huge copy costs no more than that.
    const auto trimmed = helpers::trimWhite(std::string_view(*content.text).substr(0, longestTextBytes));
    if (trimmed.empty()) return Empty{};
    return textItem(content::firstGraphemes(trimmed, longestText), pet, now);
}

} // namespace kobble::app::clipboard
