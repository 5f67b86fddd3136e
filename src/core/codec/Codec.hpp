#pragma once

#include "core/codec/DecodeError.hpp"

#include <nlohmann/json_fwd.hpp>

#include <expected>
#include <string>
#include <string_view>
#include <type_traits>

// The record codec's declarations, cheap to include from any header.
//
// A record's codec is compiled once, in the record's own source file, and every other unit only
// calls it. The header declares it after its namespace:
//
//     KOBBLE_CODEC(kobble::brain::Pet);
//
// and the record's .cpp (which includes core/Json.hpp) defines it:
//
//     KOBBLE_CODEC_DEFINE(kobble::brain::Pet);
//
// Catalogs that are written back in field order add KOBBLE_CODEC_ORDERED and
// KOBBLE_CODEC_DEFINE_ORDERED. A record that never leaves one source file (a test's own record, a
// file-private form) says KOBBLE_CODEC_LOCAL instead and is compiled where it is used. The cases of
// a tagged variant are compiled with their variant and need nothing. Encoding or decoding a record
// that says none of these is a compile error, so no unit quietly compiles a whole record graph
// again. Keep `fields()` a template (`template <class Self = Pet> static constexpr auto fields()`,
// members named through `Self`) so units that merely include a record never build its field list.
namespace kobble::core {

using Json = nlohmann::json;                // keys sorted: the stored household form
using OrderedJson = nlohmann::ordered_json; // keys in field order: catalogs written back

template <class T, class J = Json>
J encodeValue(const T& value);

template <class T>
T decodeValue(const Json& j);

// Compact JSON text with keys sorted: the stored form. Fails only for numbers that JSON cannot
// hold (NaN, infinities), naming the path.
template <class T>
[[nodiscard]] std::expected<std::string, EncodeError> encodeText(const T& value);

// Reads a value from JSON text; text that is not JSON, or nests too deeply, fails at the top level.
template <class T>
[[nodiscard]] std::expected<T, DecodeError> decodeText(std::string_view text);

// Set by the macros below; checked by the codec for every record it encodes or decodes.
template <class T>
struct CodecDeclared : std::false_type {};

} // namespace kobble::core

#define KOBBLE_CODEC_LOCAL(...) template <> struct kobble::core::CodecDeclared<__VA_ARGS__> : std::true_type {}

#define KOBBLE_CODEC(...)                                                                                         \
    KOBBLE_CODEC_LOCAL(__VA_ARGS__);                                                                              \
    extern template kobble::core::Json kobble::core::encodeValue<__VA_ARGS__, kobble::core::Json>(                \
        const __VA_ARGS__&);                                                                                      \
    extern template __VA_ARGS__ kobble::core::decodeValue<__VA_ARGS__>(const kobble::core::Json&);               \
    extern template std::expected<std::string, kobble::core::DecodeError> kobble::core::encodeText<__VA_ARGS__>( \
        const __VA_ARGS__&);                                                                                      \
    extern template std::expected<__VA_ARGS__, kobble::core::DecodeError> kobble::core::decodeText<__VA_ARGS__>( \
        std::string_view)

#define KOBBLE_CODEC_DEFINE(...)                                                                           \
    template kobble::core::Json kobble::core::encodeValue<__VA_ARGS__, kobble::core::Json>(               \
        const __VA_ARGS__&);                                                                               \
    template __VA_ARGS__ kobble::core::decodeValue<__VA_ARGS__>(const kobble::core::Json&);               \
    template std::expected<std::string, kobble::core::DecodeError> kobble::core::encodeText<__VA_ARGS__>( \
        const __VA_ARGS__&);                                                                               \
    template std::expected<__VA_ARGS__, kobble::core::DecodeError> kobble::core::decodeText<__VA_ARGS__>( \
        std::string_view)

#define KOBBLE_CODEC_ORDERED(...)                                                                          \
    extern template kobble::core::OrderedJson kobble::core::encodeValue<__VA_ARGS__, kobble::core::OrderedJson>( \
        const __VA_ARGS__&)

#define KOBBLE_CODEC_DEFINE_ORDERED(...)                                                            \
    template kobble::core::OrderedJson kobble::core::encodeValue<__VA_ARGS__, kobble::core::OrderedJson>( \
        const __VA_ARGS__&)
