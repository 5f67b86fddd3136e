#include "protocol/json/ObjectScan.hpp"

#include "core/text/Hex.hpp"
#include "core/text/Utf8.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace kobble::protocol::json {
namespace {

constexpr std::uint64_t everyByte(std::uint8_t byte) {
    return 0x0101010101010101ull * byte;
}

// Whether none of eight bytes needs a look of its own inside a string: each is printable ASCII,
// neither a quote nor a backslash.
bool plainBytes(std::uint64_t bytes) {
    const auto hasZero = [](std::uint64_t v) { return (v - everyByte(1)) & ~v & everyByte(0x80); };
    const std::uint64_t control = (bytes - everyByte(0x20)) & ~bytes & everyByte(0x80);
    return ((bytes & everyByte(0x80)) | control | hasZero(bytes ^ everyByte('"')) |
            hasZero(bytes ^ everyByte('\\'))) == 0;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether a JSON number is too large for a double, as the full parser refuses it; one too small
// reads as 0 there, and is taken.
bool beyondDouble(std::string_view number) {
    if (number.starts_with('-')) number.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc::result_out_of_range) return false;
    // Out of range either way: too large when the value is 1 or more, by the place of its first
    // digit that is not 0 and its exponent.
    const std::size_t mark = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, mark);
    std::int64_t exponent = 0;
    if (mark != std::string_view::npos) {
        std::string_view written = number.substr(mark + 1);
        const bool negative = written.starts_with('-');
        if (written.starts_with('-') || written.starts_with('+')) written.remove_prefix(1);
        for (const char c : written) {
            exponent = std::min<std::int64_t>(exponent * 10 + (c - '0'), std::int64_t{1} << 40);
        }
        if (negative) exponent = -exponent;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_not_of("0.");
    if (first == std::string_view::npos) return false;
    // The power of ten of the first digit, counted so that 1 is at 0.
    const auto place = first < point ? static_cast<std::int64_t>(point - first) - 1
                                     : -static_cast<std::int64_t>(first - point);
    return place + exponent >= 0;
}

// Counts a member against the names looked for, keeping the value it was given last.
void record(std::string_view key, std::string_view value, std::span<const std::string_view> names,
            std::vector<FoundMember>& found) {
    const std::string_view bare = key.substr(1, key.size() - 2);
    const bool escaped = bare.find('\\') != std::string_view::npos;
    const std::string decoded = escaped ? decodeString(key) : std::string();
    const std::string_view name = escaped ? std::string_view(decoded) : bare;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] != name) continue;
        found[i].value = value;
        ++found[i].count;
    }
}

// Walks one JSON text, checking it as strictly as a full parser would.
class Scanner {
public:
    Scanner(std::string_view text, int maxDepth) : text_(text), maxDepth_(maxDepth) {
        if (text_.starts_with("\xEF\xBB\xBF")) pos_ = 3;
    }

    // The top object, each of its members passed to `member` as its key's literal and its value's text.
    template <class Member>
    bool object(Member member) {
        skipSpace();
        return pos_ < text_.size() && text_[pos_] == '{' && container('}', true, member);
    }

    bool atEnd() {
        skipSpace();
        return pos_ == text_.size();
    }

private:
    static void skipped(std::string_view, std::string_view) {}

    bool value() {
        if (pos_ == text_.size()) return false;
        switch (text_[pos_]) {
        case '"':
            return string();
        case '{':
            return container('}', true, skipped);
        case '[':
            return container(']', false, skipped);
        case 't':
            return word("true");
        case 'f':
            return word("false");
        case 'n':
            return word("null");
        default:
            return number();
        }
    }

    // An object or an array at the current byte, checked whole, each member passed to `member` as
    // its key's literal (empty in an array) and its value's text.
    template <class Member>
    bool container(char close, bool keyed, Member member) {
        ++pos_;
        if (!open()) return false;
        skipSpace();
        if (take(close)) return closeLevel();
        do {
            skipSpace();
            std::string_view key;
            if (keyed) {
                const std::size_t keyStart = pos_;
                if (!string()) return false;
                key = text_.substr(keyStart, pos_ - keyStart);
                skipSpace();
                if (!take(':')) return false;
                skipSpace();
            }
            const std::size_t valueStart = pos_;
            if (!value()) return false;
            member(key, text_.substr(valueStart, pos_ - valueStart));
            skipSpace();
        } while (take(','));
        return take(close) && closeLevel();
    }

    bool open() { return ++depth_ <= maxDepth_; }
    bool closeLevel() {
        --depth_;
        return true;
    }

    bool string() {
        if (!take('"')) return false;
        while (pos_ < text_.size()) {
            std::uint64_t bytes = 0;
            while (pos_ + sizeof bytes <= text_.size() &&
                   (std::memcpy(&bytes, text_.data() + pos_, sizeof bytes), plainBytes(bytes)))
                pos_ += sizeof bytes;
            if (pos_ == text_.size()) return false;
            const auto c = static_cast<unsigned char>(text_[pos_]);
            if (c == '"') {
                ++pos_;
                return true;
            }
            if (c < 0x20) return false;
            if (c == '\\') {
                if (!escape()) return false;
            } else if (c < 0x80) {
                ++pos_;
            } else if (!utf8Sequence()) {
                return false;
            }
        }
        return false;
    }

    bool escape() {
        ++pos_;
        if (pos_ == text_.size()) return false;
        const char c = text_[pos_++];
        if (std::string_view("\"\\/bfnrt").find(c) != std::string_view::npos) return true;
        if (c != 'u') return false;
        const int unit = hexUnit();
        if (unit < 0 || (unit >= 0xDC00 && unit <= 0xDFFF)) return false;
        if (unit < 0xD800 || unit > 0xDBFF) return true;
        if (!take('\\') || !take('u')) return false;
        const int low = hexUnit();
        return low >= 0xDC00 && low <= 0xDFFF;
    }

    int hexUnit() {
        if (text_.size() - pos_ < 4) return -1;
        int unit = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = core::hexDigitValue(text_[pos_++]);
            if (digit < 0) return -1;
            unit = unit * 16 + digit;
        }
        return unit;
    }

    // One well-formed UTF-8 sequence of two to four bytes: no overlong form, no surrogate,
    // nothing past U+10FFFF.
    bool utf8Sequence() {
        const auto lead = static_cast<unsigned char>(text_[pos_++]);
        int more = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        for (int i = 0; i < more; ++i, low = 0x80, high = 0xBF) {
            if (pos_ == text_.size()) return false;
            const auto next = static_cast<unsigned char>(text_[pos_++]);
            if (next < low || next > high) return false;
        }
        return true;
    }

    bool number() {
        const std::size_t start = pos_;
        take('-');
        if (take('0')) {
            // a leading zero stands alone
        } else if (!digits()) {
            return false;
        }
        if (take('.') && !digits()) return false;
        if (take('e') || take('E')) {
            if (!take('+')) take('-');
            if (!digits()) return false;
        }
        return !beyondDouble(text_.substr(start, pos_ - start));
    }

    bool digits() {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && isDigit(text_[pos_]))
            ++pos_;
        return pos_ > start;
    }

    bool word(std::string_view literal) {
        if (!text_.substr(pos_).starts_with(literal)) return false;
        pos_ += literal.size();
        return true;
    }

    bool take(char c) {
        if (pos_ == text_.size() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }

    void skipSpace() {
        while (pos_ < text_.size() && std::string_view(" \t\n\r").find(text_[pos_]) != std::string_view::npos)
            ++pos_;
    }

    std::string_view text_;
    int maxDepth_;
    std::size_t pos_ = 0;
    int depth_ = 0;
};

std::uint32_t hexAt(std::string_view text, std::size_t at) {
    std::uint32_t unit = 0;
    for (std::size_t i = at; i < at + 4; ++i)
        unit = unit * 16 + static_cast<std::uint32_t>(core::hexDigitValue(text[i]));
    return unit;
}

char simpleEscape(char c) {
    switch (c) {
    case 'b':
        return '\b';
    case 'f':
        return '\f';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    default:
        return c; // the quote, the backslash and the slash stand for themselves
    }
}

} // namespace

std::optional<std::vector<FoundMember>> scanObject(std::string_view json,
                                                   std::span<const std::string_view> names, int maxDepth) {
    std::vector<FoundMember> found(names.size());
    Scanner scanner(json, maxDepth);
    const auto member = [&](std::string_view key, std::string_view value) {
        record(key, value, names, found);
    };
    if (!scanner.object(member) || !scanner.atEnd()) return std::nullopt;
    return found;
}

std::string decodeString(std::string_view literal) {
    const std::string_view inner = literal.substr(1, literal.size() - 2);
    std::string text;
    text.reserve(inner.size());
    for (std::size_t i = 0; i < inner.size();) {
        const std::size_t slash = inner.find('\\', i);
        text.append(inner.substr(i, slash - i));
        if (slash == std::string_view::npos) break;
        const char kind = inner[slash + 1];
        i = slash + 2;
        if (kind != 'u') {
            text += simpleEscape(kind);
            continue;
        }
        std::uint32_t code = hexAt(inner, i);
        i += 4;
        if (code >= 0xD800 && code <= 0xDBFF) {
            code = 0x10000 + ((code - 0xD800) << 10) + (hexAt(inner, i + 2) - 0xDC00);
            i += 6;
        }
        core::appendUtf8(text, code);
    }
    return text;
}

} // namespace kobble::protocol::json
