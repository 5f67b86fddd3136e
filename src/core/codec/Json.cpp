/*
 * Turns JSON text into trees and back, and does the type-independent part of reading and writing
 * records. Text going in passes a nesting scan before the parser sees it, and a tree going out is
 * walked for unwritable values before it is dumped. Between the two, the templates in the header
 * hand over a reader function and an untyped output pointer, and the code here finds the value,
 * checks its type and range and runs the reader. A failure starts as a thrown DecodeFailure with
 * an empty path, and each enclosing level puts its key or index in front as the exception passes
 * outward.
 */
#include "core/codec/Json.hpp"

#include "core/text/Utf8.hpp"

#include <cmath>
#include <utility>

namespace kobble::core {

// Counts brackets in a single loop without recursion, so hostile depth costs no stack. It does not
// check that brackets match; that is left to the parser. The text [{"a":[]}] gives 3, and text
// past the limit gives limit + 1.
int jsonNestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the character after a backslash, so an escaped quote does not end the string
            // and brackets behind it are not counted.
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
        case '"': inString = true; break;
        case '[':
        case '{':
            if (++depth > deepest) {
                deepest = depth;
                if (deepest > limit) return deepest;
            }
            break;
        case ']':
        case '}': --depth; break;
        default: break;
        }
    }
    return deepest;
}

std::expected<Json, DecodeError> parseJson(std::string_view text) {
    // Has to come before the parse, so that no tree deeper than the limit is ever built.
    if (jsonNestingDepth(text, kMaxJsonDepth) > kMaxJsonDepth) {
        return std::unexpected(
            DecodeError{{}, "The data nests deeper than " + std::to_string(kMaxJsonDepth) + " levels."});
    }
    // nlohmann takes a NUL byte as the end of the text and would read past none of what follows;
    // JSON text never holds one, not even in a string.
    if (text.find('\0') != std::string_view::npos)
        return std::unexpected(DecodeError{{}, "The given data holds a NUL byte, which JSON text never does."});
    // The false turns exceptions off: bad text comes back as a discarded value, tested below.
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) return std::unexpected(DecodeError{{}, "The given data was not valid JSON."});
    return j;
}

namespace {

constexpr std::string_view kNotUtf8Message = "Cannot write text that is not UTF-8.";

// The path of the first value JSON text cannot hold: a number that is not finite, or a string or
// key that is not UTF-8 (nlohmann throws on those). Trees come from our own encoders or from
// parseJson, so their depth is already bounded.
bool findUnwritable(const Json& j, detail::DecodeFailure& failure) {
    switch (j.type()) {
    case Json::value_t::number_float:
        if (std::isfinite(j.get<double>())) return false;
        failure.message = "Cannot write a number that is not finite.";
        return true;
    case Json::value_t::string:
        if (isUtf8(j.get_ref<const std::string&>())) return false;
        failure.message = kNotUtf8Message;
        return true;
    case Json::value_t::object:
        for (auto it = j.begin(); it != j.end(); ++it) {
            // A bad key is reported with the path of the object holding it, since the key itself
            // could not be shown as text.
            if (!isUtf8(it.key())) {
                failure.message = kNotUtf8Message;
                return true;
            }
            if (findUnwritable(it.value(), failure)) {
                detail::prependKey(failure, it.key());
                return true;
            }
        }
        return false;
    case Json::value_t::array:
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (findUnwritable(j[i], failure)) {
                detail::prependIndex(failure, i);
                return true;
            }
        }
        return false;
    default: return false;
    }
}

} // namespace

std::expected<std::string, DecodeError> dumpJson(const Json& j) {
    detail::DecodeFailure failure;
    // Walking first gives the failure a path, which an exception from dump would not carry.
    if (findUnwritable(j, failure)) return std::unexpected(DecodeError{std::move(failure.path), std::move(failure.message)});
    try {
        return j.dump();
    } catch (const Json::exception& e) {
        // The walk above leaves nothing nlohmann refuses; should one appear, it stays a failure here.
        return std::unexpected(DecodeError{{}, e.what()});
    }
}

namespace detail {

namespace {

// "<segment>.<path>", or "<segment><path>" before an index.
void prependSegment(DecodeFailure& failure, std::string_view segment) {
    // Only a name that follows needs a dot: "zida" before "[3].status" gives "zida[3].status", and
    // "status" before "inBox" gives "status.inBox".
    const bool dotted = !failure.path.empty() && failure.path.front() != '[';
    std::string path;
    path.reserve(segment.size() + 1 + failure.path.size());
    path.append(segment);
    if (dotted) path.push_back('.');
    path.append(failure.path);
    failure.path = std::move(path);
}

std::string jsonTypeName(const Json& j) {
    switch (j.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "an integer";
    case Json::value_t::number_float: return "a number";
    case Json::value_t::string: return "a string";
    case Json::value_t::array: return "an array";
    case Json::value_t::object: return "an object";
    default: return "an unsupported value";
    }
}

[[noreturn]] void failNotFitting(const Json& j) { fail("Number " + j.dump() + " does not fit."); }

// fieldValue treats a missing key and a null alike, so the object is asked again here to tell them
// apart. The key is prepended by hand because this throw happens outside readKeyed.
[[noreturn]] void failAbsent(const Json& object, std::string_view key) {
    DecodeFailure failure{{}, object.contains(key) ? "Required value is null." : "Required key is missing."};
    prependKey(failure, key);
    throw failure;
}

} // namespace

void prependKey(DecodeFailure& failure, std::string_view key) { prependSegment(failure, key); }

void prependIndex(DecodeFailure& failure, std::size_t index) {
    prependSegment(failure, "[" + std::to_string(index) + "]");
}

void fail(std::string message) { throw DecodeFailure{{}, std::move(message)}; }

void failType(std::string_view expected, const Json& found) {
    fail("Expected " + std::string(expected) + " but found " + jsonTypeName(found) + " instead.");
}

// The pointer refers into the object, so it holds only while the object lives unchanged.
const Json* fieldValue(const Json& object, std::string_view key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return nullptr;
    return &*it;
}

// On false nothing has been written to out, which lets decodeMember put the fallback there.
bool readField(const Json& object, std::string_view key, ReadFn read, void* out, bool required) {
    const Json* value = fieldValue(object, key);
    if (value == nullptr) {
        if (required) failAbsent(object, key);
        return false;
    }
    readKeyed(*value, key, read, out);
    return true;
}

// Catching by reference and rethrowing with a bare throw sends the same object on, so the added
// key stays in it for the next level.
void readKeyed(const Json& value, std::string_view key, ReadFn read, void* out) {
    try {
        read(value, out);
    } catch (DecodeFailure& failure) {
        prependKey(failure, key);
        throw;
    }
}

void readIndexed(const Json& value, std::size_t index, ReadFn read, void* out) {
    try {
        read(value, out);
    } catch (DecodeFailure& failure) {
        prependIndex(failure, index);
        throw;
    }
}

void putField(Json& object, std::string_view key, Json&& value) { object[std::string(key)] = std::move(value); }

// The ordered object appends a new key at its end, so the order of these calls is the order in the
// output.
void putField(OrderedJson& object, std::string_view key, OrderedJson&& value) {
    object[std::string(key)] = std::move(value);
}

void requireObject(const Json& j) {
    if (!j.is_object()) failType("an object", j);
}

// Nothing is converted: 0, 1 and "true" are refused.
bool readBool(const Json& j) {
    if (!j.is_boolean()) failType("a boolean", j);
    return j.get<bool>();
}

double readDouble(const Json& j) {
    if (!j.is_number()) failType("a number", j);
    const double v = j.get<double>();
    if (!std::isfinite(v)) fail("Number " + j.dump() + " is not finite.");
    return v;
}

std::string readString(const Json& j) {
    if (!j.is_string()) failType("a string", j);
    return j.get<std::string>();
}

// Returns a reference into j to spare a copy, so j has to outlive its use.
const std::string& readEnumText(const Json& j) {
    if (!j.is_string()) failType("a string", j);
    return j.get_ref<const std::string&>();
}

void failUnknownId(const std::string& text) { fail("Cannot read an unknown id \"" + text + "\"."); }

Date readDate(const Json& j) {
    if (!j.is_number()) failType("a number of seconds", j);
    const double seconds = j.get<double>();
    if (!std::isfinite(seconds)) fail("Number " + j.dump() + " is not finite.");
    if (!isStorable(Date{seconds})) fail("Date " + j.dump() + " falls outside the years 0000 to 9999.");
    return Date{seconds};
}

Uuid readUuid(const Json& j) {
    if (!j.is_string()) failType("a UUID string", j);
    const auto& text = j.get_ref<const std::string&>();
    if (auto id = Uuid::parse(text)) return *id;
    fail("Attempted to decode a UUID from invalid text \"" + text + "\".");
}

// The digits leave out the sign bit: an 8-bit type passes 7, which gives -128 to 127.
std::int64_t readSigned(const Json& j, int digits) {
    // digits is at most 63: the range is [-2^digits, 2^digits).
    const std::uint64_t maxValue = (std::uint64_t{1} << digits) - 1;
    const std::int64_t minValue = -static_cast<std::int64_t>(maxValue) - 1;
    // Must be tested before is_number_integer, which is also true for unsigned values; read as
    // signed, 2^64 - 1 would turn into -1.
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        if (v > maxValue) failNotFitting(j);
        return static_cast<std::int64_t>(v);
    }
    if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        if (v < minValue || v > static_cast<std::int64_t>(maxValue)) failNotFitting(j);
        return v;
    }
    if (j.is_number_float()) {
        // Integers may be written as 3.0.
        const double v = j.get<double>();
        const double bound = std::ldexp(1.0, digits);
        // The upper bound is exclusive because 2^63 has an exact double and 2^63 - 1 has none. The
        // range is tested before the cast, as casting a double outside it is undefined.
        if (std::isfinite(v) && std::trunc(v) == v && v >= -bound && v < bound) return static_cast<std::int64_t>(v);
        fail("Number " + j.dump() + " is not an integer.");
    }
    failType("an integer", j);
}

std::uint64_t readUnsigned(const Json& j, int digits, bool floatsAllowed) {
    // Shifting a 64-bit value by 64 is undefined, so the full width takes its maximum directly; 8
    // digits give 255.
    const std::uint64_t maxValue = digits >= 64 ? std::numeric_limits<std::uint64_t>::max()
                                                : (std::uint64_t{1} << digits) - 1;
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        if (v > maxValue) failNotFitting(j);
        return v;
    }
    if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        // The sign is tested first, since -1 cast to unsigned would become the largest 64-bit
        // value.
        if (v < 0 || static_cast<std::uint64_t>(v) > maxValue) failNotFitting(j);
        return static_cast<std::uint64_t>(v);
    }
    if (j.is_number_float()) {
        // 64-bit words are read exactly or not at all; smaller ones may be written as 3.0.
        const double v = j.get<double>();
        // A double is exact for whole numbers only up to 2^53, so a 64-bit value written as a
        // float may already be rounded.
        if (floatsAllowed && std::isfinite(v) && std::trunc(v) == v && v >= 0 && v < std::ldexp(1.0, digits)) {
            return static_cast<std::uint64_t>(v);
        }
        fail("Number " + j.dump() + " is not an integer.");
    }
    failType("an integer", j);
}

// Keys that match no tag are passed over without failing, and only matching ones are counted.
void readTagged(const Json& j, std::span<const CaseReader> cases, void* out) {
    requireObject(j);
    const CaseReader* found = nullptr;
    const Json* payload = nullptr;
    int counted = 0;
    for (auto it = j.begin(); it != j.end(); ++it) {
        for (const auto& c : cases) {
            if (c.tag == it.key()) {
                ++counted;
                found = &c;
                payload = &it.value();
                // Leaves only the inner loop; the remaining keys are still examined, so a second
                // tag is noticed.
                break;
            }
        }
    }
    // Beyond this check exactly one tag matched, so found and payload are both set.
    if (counted != 1) fail(std::string(kVariantKeyCountMessage));
    readKeyed(*payload, found->tag, found->read, out);
}

} // namespace detail

} // namespace kobble::core
