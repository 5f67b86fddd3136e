#pragma once

#include "core/codec/Codec.hpp"
#include "core/time/Date.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"
#include "core/codec/JsonInstances.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// The record codec's definitions. Include it only from source files that define a record's codec
// (see core/Codec.hpp) or work on JSON trees themselves: it pulls in nlohmann.
//
// Stored forms: required keys fail when missing or null, optional keys are left out when empty,
// enums as their string ids, tagged variants as one-member objects, dates as seconds since 1970
// (only storable ones are read, see core::isStorable), UUIDs upper-case, 64-bit words with all
// digits, integers that reject fractions. Numbers that JSON cannot hold (NaN, infinities) are
// refused both ways.
//
// The work that does not depend on the record (finding a key, reporting a failure with its path,
// range checks) lives in Json.cpp, so each record's instantiation stays small.
namespace kobble::core {

inline constexpr std::string_view kVariantKeyCountMessage = "Invalid number of keys found, expected one.";

// No file of ours nests this deep; deeper text is refused before it reaches any recursive walk.
inline constexpr int kMaxJsonDepth = 256;

// Parses JSON text. Refuses text that is not JSON or that nests deeper than kMaxJsonDepth.
[[nodiscard]] std::expected<Json, DecodeError> parseJson(std::string_view text);

// Compact JSON text. Refuses a tree holding NaN, an infinity or text that is not UTF-8, naming
// its path, so a save never writes what cannot be read back; it never throws.
[[nodiscard]] std::expected<std::string, DecodeError> dumpJson(const Json& j);

// The deepest nesting of arrays and objects in JSON text (strings are skipped), stopping early
// once `limit` is passed.
int jsonNestingDepth(std::string_view text, int limit);

// Customization point: specialize for a type whose JSON form is not a record, an enum or a
// variant (for example a free-form JSON value).
template <class T>
struct JsonCodec;

namespace detail {

// Thrown inside the codec only; decode() turns it into a DecodeError. Each level that rethrows
// adds its key in front, so building the path costs nothing on the happy path.
struct DecodeFailure {
    std::string path;
    std::string message;
};

void prependKey(DecodeFailure& failure, std::string_view key);
void prependIndex(DecodeFailure& failure, std::size_t index);
[[noreturn]] void fail(std::string message);
[[noreturn]] void failType(std::string_view expected, const Json& found);

// Reads one value into `out`; instantiated once per member type, not per field.
using ReadFn = void (*)(const Json& j, void* out);

// The value under `key`, or null when the key is missing or its value is null.
const Json* fieldValue(const Json& object, std::string_view key);
// Runs `read`, putting `key` (or `[index]`) in front of the path of any failure.
void readKeyed(const Json& value, std::string_view key, ReadFn read, void* out);
void readIndexed(const Json& value, std::size_t index, ReadFn read, void* out);

void putField(Json& object, std::string_view key, Json&& value);
void putField(OrderedJson& object, std::string_view key, OrderedJson&& value);

void requireObject(const Json& j);
bool readBool(const Json& j);
double readDouble(const Json& j);
std::string readString(const Json& j);
const std::string& readEnumText(const Json& j);
[[noreturn]] void failUnknownId(const std::string& text);
Date readDate(const Json& j);
Uuid readUuid(const Json& j);
// Integers of `digits` value bits; floats with no fraction are accepted when `floatsAllowed`.
std::int64_t readSigned(const Json& j, int digits);
std::uint64_t readUnsigned(const Json& j, int digits, bool floatsAllowed);

// One case of a tagged variant: its tag and how to read its payload into the variant.
struct CaseReader {
    std::string_view tag;
    ReadFn read;
};
// Finds the one case key of `j` and reads its payload; any other count of case keys fails.
void readTagged(const Json& j, std::span<const CaseReader> cases, void* out);

template <class T>
void readInto(const Json& j, void* out) {
    *static_cast<T*>(out) = decodeValue<T>(j);
}

template <class T>
void readOptionalInto(const Json& j, void* out) {
    *static_cast<std::optional<T>*>(out) = decodeValue<T>(j);
}

template <class T>
constexpr void checkDeclared() {
    static_assert(CodecDeclared<T>::value,
                  "Declare this record's codec: KOBBLE_CODEC in its header and KOBBLE_CODEC_DEFINE in its source "
                  "file, or KOBBLE_CODEC_LOCAL when it never leaves one source file (see core/Codec.hpp).");
}

// Reads the value under `key` into `out`, putting the key in front of the path of any failure.
// A missing or null key reads nothing and answers false, or fails when `required`.
bool readField(const Json& object, std::string_view key, ReadFn read, void* out, bool required);

// One field's part of a walk. These depend on the member's type only, so every record with a
// member of that type shares them; a record's own walk is one call per field.
template <class M, class J>
void encodeMember(J& out, std::string_view key, const M& member) {
    putField(out, key, encodeValue<M, J>(member));
}

template <class V, class J>
void encodeMember(J& out, std::string_view key, const std::optional<V>& member) {
    if (member) putField(out, key, encodeValue<V, J>(*member));
}

template <class M>
void decodeMember(const Json& object, std::string_view key, M (*fallback)(), M& member) {
    if (!readField(object, key, &readInto<M>, &member, fallback == nullptr)) member = fallback();
}

template <class V>
void decodeMember(const Json& object, std::string_view key, std::optional<V> (*)(), std::optional<V>& member) {
    if (!readField(object, key, &readOptionalInto<V>, &member, false)) member.reset();
}

template <class T, class J, std::size_t... I>
void encodeFields(const T& record, J& out, std::index_sequence<I...>) {
    (encodeMember(out, fieldAt<T, I>.key, record.*(fieldAt<T, I>.member)), ...);
}

template <class T, class J>
J encodeRecord(const T& record) {
    J out = J::object();
    encodeFields(record, out, FieldIndices<T>{});
    return out;
}

template <class T, std::size_t... I>
void decodeFields(const Json& j, T& record, std::index_sequence<I...>) {
    (decodeMember(j, fieldAt<T, I>.key, fieldAt<T, I>.fallback, record.*(fieldAt<T, I>.member)), ...);
}

template <class T>
T decodeRecord(const Json& j) {
    requireObject(j);
    T record{};
    decodeFields(j, record, FieldIndices<T>{});
    return record;
}

template <class T, class J>
J encodeTagged(const T& value) {
    J out = J::object();
    std::visit(
        [&](const auto& c) {
            using C = std::remove_cvref_t<decltype(c)>;
            putField(out, C::tag, encodeRecord<C, J>(c));
        },
        value.asVariant());
    return out;
}

// Emplaces by index: assigning the case would resolve the variant's converting assignment over
// every case, once per case.
template <class T, std::size_t I>
void readCaseInto(const Json& j, void* out) {
    using C = std::variant_alternative_t<I, typename T::Variant>;
    static_cast<T*>(out)->asVariant().template emplace<I>(decodeRecord<C>(j));
}

template <class T, std::size_t... I>
constexpr auto caseReaders(std::index_sequence<I...>) {
    using Variant = typename T::Variant;
    return std::array<CaseReader, sizeof...(I)>{
        CaseReader{std::variant_alternative_t<I, Variant>::tag, &readCaseInto<T, I>}...};
}

template <class T>
T decodeTagged(const Json& j) {
    static constexpr auto cases = caseReaders<T>(std::make_index_sequence<std::variant_size_v<typename T::Variant>>{});
    T value;
    readTagged(j, cases, &value);
    return value;
}

template <class T>
T decodeArray(const Json& j) {
    if (!j.is_array()) failType("an array", j);
    using V = typename T::value_type;
    T out;
    if constexpr (requires { out.reserve(std::size_t{}); }) out.reserve(j.size());
    std::size_t index = 0;
    for (const auto& element : j) {
        V value{};
        readIndexed(element, index++, &readInto<V>, &value);
        out.insert(out.end(), std::move(value));
    }
    return out;
}

template <class T>
T decodeMap(const Json& j) {
    static_assert(std::is_same_v<typename T::key_type, std::string>, "maps are keyed by strings");
    requireObject(j);
    using V = typename T::mapped_type;
    T out;
    for (auto it = j.begin(); it != j.end(); ++it) {
        V value{};
        readKeyed(it.value(), it.key(), &readInto<V>, &value);
        out.emplace(it.key(), std::move(value));
    }
    return out;
}

} // namespace detail

template <class T, class J>
J encodeValue(const T& value) {
    if constexpr (requires { JsonCodec<T>::encode(value); }) {
        return J(JsonCodec<T>::encode(value));
    } else if constexpr (TaggedVariant<T>) {
        if constexpr (std::is_same_v<J, Json>) detail::checkDeclared<T>();
        return detail::encodeTagged<T, J>(value);
    } else if constexpr (Record<T>) {
        if constexpr (std::is_same_v<J, Json>) detail::checkDeclared<T>();
        return detail::encodeRecord<T, J>(value);
    } else if constexpr (ClosedEnum<T>) {
        return J(std::string(enumId(value)));
    } else if constexpr (std::is_same_v<T, Date>) {
        return J(value.secondsSince1970);
    } else if constexpr (std::is_same_v<T, Uuid>) {
        return J(value.text());
    } else if constexpr (requires { typename T::value_type; typename T::key_type; typename T::mapped_type; }) {
        J out = J::object();
        for (const auto& [k, v] : value) detail::putField(out, k, encodeValue<typename T::mapped_type, J>(v));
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
        detail::checkDeclared<T>();
        return detail::decodeTagged<T>(j);
    } else if constexpr (Record<T>) {
        detail::checkDeclared<T>();
        return detail::decodeRecord<T>(j);
    } else if constexpr (ClosedEnum<T>) {
        const auto& text = detail::readEnumText(j);
        if (auto e = enumFromId<T>(text)) return *e;
        detail::failUnknownId(text);
    } else if constexpr (std::is_same_v<T, bool>) {
        return detail::readBool(j);
    } else if constexpr (std::is_integral_v<T>) {
        using Limits = std::numeric_limits<T>;
        if constexpr (std::is_signed_v<T>) {
            return static_cast<T>(detail::readSigned(j, Limits::digits));
        } else {
            return static_cast<T>(detail::readUnsigned(j, Limits::digits, Limits::digits < 64));
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(detail::readDouble(j));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return detail::readString(j);
    } else if constexpr (std::is_same_v<T, Date>) {
        return detail::readDate(j);
    } else if constexpr (std::is_same_v<T, Uuid>) {
        return detail::readUuid(j);
    } else if constexpr (requires { typename T::mapped_type; }) {
        return detail::decodeMap<T>(j);
    } else if constexpr (requires { typename T::value_type; }) {
        return detail::decodeArray<T>(j);
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this type");
    }
}

// Reads a value from parsed JSON.
template <class T>
[[nodiscard]] std::expected<T, DecodeError> decode(const Json& j) {
    try {
        return decodeValue<T>(j);
    } catch (detail::DecodeFailure& failure) {
        return std::unexpected(DecodeError{std::move(failure.path), std::move(failure.message)});
    }
}

template <class T>
[[nodiscard]] std::expected<T, DecodeError> decodeText(std::string_view text) {
    auto j = parseJson(text);
    if (!j) return std::unexpected(std::move(j.error()));
    return decode<T>(*j);
}

template <class T>
[[nodiscard]] std::expected<std::string, DecodeError> encodeText(const T& value) {
    return dumpJson(encodeValue<T, Json>(value));
}

// JSON with keys in field order: catalogs are written back this way.
template <class T>
OrderedJson encodeOrdered(const T& value) {
    return encodeValue<T, OrderedJson>(value);
}

// A one-line description of any value, for logs and test failures (NaN shows as null, a byte
// that is not UTF-8 as U+FFFD).
template <class T>
std::string debugText(const T& value) {
    return encodeValue<T, Json>(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace kobble::core
