/*
 * Converts C++ values to JSON and back, choosing the form at compile time from the type's traits.
 * encodeValue and decodeValue are the centre: they call the helpers in detail for records and
 * variants, and those call them back for each member, so nesting follows the type. A failed read
 * travels up as a DecodeFailure exception, gaining a path segment at each level, until decode()
 * turns it into a returned error. Encoding takes the JSON class as a parameter, so the same code
 * writes sorted or field-ordered keys.
 */
#pragma once

#include "core/Date.hpp"
#include "core/DecodeError.hpp"
#include "core/EnumIds.hpp"
#include "core/Record.hpp"
#include "core/Uuid.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <expected>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The record codec. Include it only from source files: it pulls in nlohmann.
//
// Stored forms: required keys fail when missing or null, optional keys are left out when empty,
// enums as their string ids, tagged variants as one-member objects, dates as seconds since 1970,
// UUIDs upper-case, 64-bit words with all digits, integers that reject fractions.
namespace kobble::core {

using Json = nlohmann::json;                // keys sorted: the stored household form
using OrderedJson = nlohmann::ordered_json; // keys in field order: catalogs written back

inline constexpr std::string_view kVariantKeyCountMessage = "Invalid number of keys found, expected one.";

namespace detail {

// Thrown inside the codec only; decode() turns it into a DecodeError. Each level that rethrows
// adds its key in front, so building the path costs nothing on the happy path.
struct DecodeFailure {
    // Empty while the failure concerns the value being read itself; it grows from the innermost
    // segment outward.
    std::string path;
    std::string message;
};

// "<segment>.<path>", or "<segment><path>" before an index.
inline void prependSegment(DecodeFailure& failure, std::string_view segment, bool dotted) {
    std::string path;
    path.reserve(segment.size() + 1 + failure.path.size());
    path.append(segment);
    if (dotted) path.push_back('.');
    path.append(failure.path);
    failure.path = std::move(path);
}

// The dot goes only between two names: "pets" before "[2].name" gives "pets[2].name", and before
// an empty path just "pets".
inline void prependKey(DecodeFailure& failure, std::string_view key) {
    prependSegment(failure, key, !failure.path.empty() && failure.path.front() != '[');
}

// Index 2 before "name" gives "[2].name", and before "[0]" gives "[2][0]".
inline void prependIndex(DecodeFailure& failure, std::size_t index) {
    const std::string segment = "[" + std::to_string(index) + "]";
    prependSegment(failure, segment, !failure.path.empty() && failure.path.front() != '[');
}

// Starts with an empty path, since the code that finds a bad value doesn't know where it sits; the
// callers that catch and rethrow fill that in.
[[noreturn]] inline void fail(std::string message) {
    throw DecodeFailure{{}, std::move(message)};
}

inline std::string jsonTypeName(const Json& j) {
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

[[noreturn]] inline void failType(std::string_view expected, const Json& found) {
    fail("Expected " + std::string(expected) + " but found " + jsonTypeName(found) + " instead.");
}

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class Integer>
Integer readInteger(const Json& j) {
    using Limits = std::numeric_limits<Integer>;
    // Must come before the is_number_integer test, which is also true for unsigned numbers: a
    // value above the int64 maximum would be misread there.
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(Limits::max())) fail("Number " + j.dump() + " does not fit.");
        return static_cast<Integer>(v);
    }
    if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        if constexpr (std::is_unsigned_v<Integer>) {
            // The sign is tested before the cast below, where -1 would turn into the largest
            // 64-bit value.
            if (v < 0) fail("Number " + j.dump() + " does not fit.");
            if (static_cast<std::uint64_t>(v) > Limits::max()) fail("Number " + j.dump() + " does not fit.");
        } else {
            if (v < Limits::min() || v > Limits::max()) fail("Number " + j.dump() + " does not fit.");
        }
        return static_cast<Integer>(v);
    }
    if (j.is_number_float()) {
        // 64-bit words are read exactly or not at all; other integers may be written as 3.0.
        const double v = j.get<double>();
        // A power of two is exact as a double, while the maximum of a 64-bit type would be
        // rounded. For a 32-bit signed integer digits is 31, so the bound is 2147483648.0,
        // excluded, and the lowest is its negative, included.
        const double bound = std::ldexp(1.0, Limits::digits); // first value past the range
        const double lowest = std::is_signed_v<Integer> ? -bound : 0.0;
        // Only std::uint64_t is barred here; std::int64_t takes whole doubles like the narrower
        // types. So 3.0 reads as 3, while 3.5 fails.
        if (!std::is_same_v<Integer, std::uint64_t> && std::isfinite(v) && std::trunc(v) == v && v >= lowest &&
            v < bound) {
            return static_cast<Integer>(v);
        }
        fail("Number " + j.dump() + " is not an integer.");
    }
    failType("an integer", j);
}

} // namespace detail

// Customization point: specialize for a type whose JSON form is not a record, an enum or a
// variant (for example a free-form JSON value).
template <class T>
struct JsonCodec;

// Declared ahead because the helpers below and these two templates call each other. The default
// for J stands here only, as the definition may not repeat it.
template <class T, class J = Json>
J encodeValue(const T& value);

template <class T>
T decodeValue(const Json& j);

namespace detail {

template <class T, class J, class F>
void encodeField(const T& record, const F& fd, J& out) {
    const auto& member = record.*(fd.member);
    using M = std::remove_cvref_t<decltype(member)>;
    if constexpr (IsOptional<M>::value) {
        if (member) out[std::string(fd.key)] = encodeValue<typename M::value_type, J>(*member);
    } else {
        out[std::string(fd.key)] = encodeValue<M, J>(member);
    }
}

template <class T, class J>
void encodeFields(const T& record, J& out) {
    // The comma fold runs in the order of T::fields(), which is what gives OrderedJson its key
    // order.
    std::apply([&](const auto&... f) { (encodeField(record, f, out), ...); }, T::fields());
}

template <class T, class F>
void decodeField(const Json& j, const F& fd, T& record) {
    auto& member = record.*(fd.member);
    using M = std::remove_cvref_t<decltype(member)>;
    const auto it = j.find(fd.key);
    // Missing and null are treated alike: an optional member is reset, another takes its fallback
    // if it has one, and the rest fail. The two cases differ only in the message.
    if (it == j.end() || it->is_null()) {
        if constexpr (IsOptional<M>::value) {
            member.reset();
        } else if (fd.fallback != nullptr) {
            member = fd.fallback();
        } else {
            DecodeFailure failure{{}, it == j.end() ? "Required key is missing." : "Required value is null."};
            prependKey(failure, fd.key);
            throw failure;
        }
        return;
    }
    try {
        if constexpr (IsOptional<M>::value) {
            member = decodeValue<typename M::value_type>(*it);
        } else {
            member = decodeValue<M>(*it);
        }
    } catch (DecodeFailure& failure) {
        // Caught by reference and rethrown with a bare throw, so each level edits the same failure
        // object. A bad name in the third pet gathers "name", then "[2].name", then
        // "pets[2].name".
        prependKey(failure, fd.key);
        throw;
    }
}

template <class T>
void decodeFields(const Json& j, T& record) {
    // Checked once for all fields, so that a wrong type is reported as such and not as a missing
    // key. Keys that no field names are ignored.
    if (!j.is_object()) failType("an object", j);
    std::apply([&](const auto&... f) { (decodeField(j, f, record), ...); }, T::fields());
}

template <class T, class J>
J encodeTagged(const T& value) {
    J out = J::object();
    std::visit(
        [&](const auto& c) {
            using C = std::remove_cvref_t<decltype(c)>;
            out[std::string(C::tag)] = encodeValue<C, J>(c);
        },
        value.asVariant());
    return out;
}

// Walks the alternatives by compile-time recursion, comparing each one's tag with the runtime tag,
// and decodes into the first that matches. Past the last alternative it returns false and leaves
// `out` as it was.
template <class Variant, std::size_t I = 0>
bool decodeCase(const Json& j, std::string_view tag, Variant& out) {
    if constexpr (I < std::variant_size_v<Variant>) {
        using C = std::variant_alternative_t<I, Variant>;
        if (tag == C::tag) {
            out = decodeValue<C>(j);
            return true;
        }
        return decodeCase<Variant, I + 1>(j, tag, out);
    } else {
        return false;
    }
}

template <class Variant, std::size_t I = 0>
bool isCaseTag(std::string_view key) {
    if constexpr (I < std::variant_size_v<Variant>) {
        return key == std::variant_alternative_t<I, Variant>::tag || isCaseTag<Variant, I + 1>(key);
    } else {
        return false;
    }
}

// Finds the single key that names a case, then decodes its value as that case. Unknown keys are
// skipped and not counted: one known tag beside an unknown key reads well, while no known tag or
// two of them fail.
template <class T>
T decodeTagged(const Json& j) {
    using Variant = typename T::Variant;
    if (!j.is_object()) failType("an object", j);
    // Points into `j`, which outlives the call, so the payload isn't copied.
    const Json* payload = nullptr;
    std::string tag;
    int counted = 0;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (isCaseTag<Variant>(it.key())) {
            ++counted;
            tag = it.key();
            payload = &it.value();
        }
    }
    if (counted != 1) fail(std::string(kVariantKeyCountMessage));
    T value;
    try {
        // The result can be dropped: the tag has passed isCaseTag, so some alternative matches it.
        decodeCase(*payload, tag, value.asVariant());
    } catch (DecodeFailure& failure) {
        prependKey(failure, tag);
        throw;
    }
    return value;
}

} // namespace detail

template <class T, class J>
J encodeValue(const T& value) {
    // The order of the branches matters. A JsonCodec specialization comes first and so overrides
    // every built-in form, and the container tests come last because they match by member types
    // alone.
    if constexpr (requires { JsonCodec<T>::encode(value); }) {
        return J(JsonCodec<T>::encode(value));
    } else if constexpr (TaggedVariant<T>) {
        return detail::encodeTagged<T, J>(value);
    } else if constexpr (Record<T>) {
        J out = J::object();
        detail::encodeFields(value, out);
        return out;
    } else if constexpr (ClosedEnum<T>) {
        return J(std::string(enumId(value)));
    } else if constexpr (std::is_same_v<T, Date>) {
        return J(value.secondsSince1970);
    } else if constexpr (std::is_same_v<T, Uuid>) {
        return J(value.text());
    } else if constexpr (requires { typename T::value_type; typename T::key_type; typename T::mapped_type; }) {
        // Starting from an object keeps an empty map as {} rather than null; the array below does
        // the same for an empty sequence.
        J out = J::object();
        for (const auto& [k, v] : value) out[k] = encodeValue<typename T::mapped_type, J>(v);
        return out;
    } else if constexpr (requires { typename T::value_type; } && !std::is_same_v<T, std::string>) {
        J out = J::array();
        for (const auto& v : value) out.push_back(encodeValue<typename T::value_type, J>(v));
        return out;
    } else {
        return J(value);
    }
}

template <class T>
T decodeValue(const Json& j) {
    if constexpr (requires { JsonCodec<T>::decode(j); }) {
        return JsonCodec<T>::decode(j);
    } else if constexpr (TaggedVariant<T>) {
        return detail::decodeTagged<T>(j);
    } else if constexpr (Record<T>) {
        T value{};
        detail::decodeFields(j, value);
        return value;
    } else if constexpr (ClosedEnum<T>) {
        if (!j.is_string()) detail::failType("a string", j);
        // get_ref avoids a copy but throws nlohmann's own exception on another type, which
        // decode() doesn't catch; the is_string test must stay in front of it.
        const auto& text = j.get_ref<const std::string&>();
        if (auto e = enumFromId<T>(text)) return *e;
        detail::fail("Cannot read an unknown id \"" + text + "\".");
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) detail::failType("a boolean", j);
        return j.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        return detail::readInteger<T>(j);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) detail::failType("a number", j);
        return j.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) detail::failType("a string", j);
        return j.get<std::string>();
    } else if constexpr (std::is_same_v<T, Date>) {
        // Whole and fractional numbers are both accepted.
        if (!j.is_number()) detail::failType("a number of seconds", j);
        return Date{j.get<double>()};
    } else if constexpr (std::is_same_v<T, Uuid>) {
        if (!j.is_string()) detail::failType("a UUID string", j);
        const auto& text = j.get_ref<const std::string&>();
        if (auto id = Uuid::parse(text)) return *id;
        detail::fail("Attempted to decode a UUID from invalid text \"" + text + "\".");
    } else if constexpr (requires { typename T::mapped_type; }) {
        static_assert(std::is_same_v<typename T::key_type, std::string>, "maps are keyed by strings");
        if (!j.is_object()) detail::failType("an object", j);
        T out;
        for (auto it = j.begin(); it != j.end(); ++it) {
            try {
                out.emplace(it.key(), decodeValue<typename T::mapped_type>(it.value()));
            } catch (detail::DecodeFailure& failure) {
                // The map's key serves as the path segment, just as a field's name does in a
                // record.
                detail::prependKey(failure, it.key());
                throw;
            }
        }
        return out;
    } else if constexpr (requires { typename T::value_type; }) {
        if (!j.is_array()) detail::failType("an array", j);
        T out;
        // Only containers that offer reserve get it; std::set, for one, doesn't.
        if constexpr (requires { out.reserve(std::size_t{}); }) out.reserve(j.size());
        std::size_t index = 0;
        for (const auto& element : j) {
            try {
                // insert at the end works for both vectors and sets: a vector keeps the array's
                // order, and a std::set takes the position as a hint and drops duplicates.
                out.insert(out.end(), decodeValue<typename T::value_type>(element));
            } catch (detail::DecodeFailure& failure) {
                detail::prependIndex(failure, index);
                throw;
            }
            ++index;
        }
        return out;
    } else {
        // The condition depends on T so that it fails only when an unsupported type reaches this
        // branch, not whenever the header is included.
        static_assert(sizeof(T) == 0, "no JSON form for this type");
    }
}

// Reads a value from parsed JSON.
template <class T>
std::expected<T, DecodeError> decode(const Json& j) {
    try {
        // Only DecodeFailure becomes a returned error; other exceptions, such as std::bad_alloc,
        // pass through to the caller.
        return decodeValue<T>(j);
    } catch (detail::DecodeFailure& failure) {
        return std::unexpected(DecodeError{std::move(failure.path), std::move(failure.message)});
    }
}

// Reads a value from JSON text; text that is not JSON fails at the top level.
template <class T>
std::expected<T, DecodeError> decodeText(std::string_view text) {
    // The null is for no parser callback, and false turns exceptions off: bad text then yields a
    // discarded value, which must be tested before anything reads it.
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) return std::unexpected(DecodeError{{}, "The given data was not valid JSON."});
    return decode<T>(j);
}

// Compact JSON text with keys sorted: the stored form.
template <class T>
std::string encodeText(const T& value) {
    // dump throws on a string that isn't valid UTF-8, and writes NaN or infinity as null.
    return encodeValue<T, Json>(value).dump();
}

// JSON with keys in field order: catalogs are written back this way.
template <class T>
OrderedJson encodeOrdered(const T& value) {
    // Record keys follow T::fields(), while the entries of a map member follow that container's
    // own iteration order.
    return encodeValue<T, OrderedJson>(value);
}

// A one-line description of any record, for logs and test failures.
template <class T>
std::string debugText(const T& value) {
    // Uses the ordered form, so the text lists fields as the record declares them in fields() and
    // can differ from encodeText for the same value.
    return encodeValue<T, OrderedJson>(value).dump();
}

} // namespace kobble::core
