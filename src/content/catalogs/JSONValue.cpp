/*
 * Reads, compares, hashes and converts a JSON value held as one variant: null, boolean, double,
 * text, array or object. The accessors copy the content out, or answer nullopt when the held
 * alternative does not fit; some also convert, such as numbers to text and back. description()
 * instead has a text for every alternative. The codec at the end turns the variant into a Json
 * tree and rebuilds it from one, limiting the nesting on the way in and giving each failure the
 * path to the element that caused it.
 */
#include "content/catalogs/JSONValue.hpp"

#include "content/catalogs/NestingLimit.hpp"

#include "core/codec/Json.hpp"
#include "core/text/NumberText.hpp"
#include "core/codec/RecordHash.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace kobble {
namespace {

// Joins several lambdas into one visitor, so that overload resolution picks the one for the held
// alternative. It sits in kobble itself because both the content and the core code below use it.
template <class... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};

} // namespace
} // namespace kobble

namespace kobble::content {
namespace {

// Whole numbers within the signed 64-bit range as integer text; anything else (fractions, huge
// magnitudes, NaN, infinities) as the shortest decimal text. Converting outside that range would
// be undefined, so the range is checked first.
std::string numberString(double value) {
    // The upper bound is exclusive because the largest signed 64-bit value is 2^63 - 1; -2^63
    // itself fits. So 3.0 gives "3", and -0.0 gives "0".
    constexpr double bound = 9223372036854775808.0; // 2^63
    if (std::isfinite(value) && std::trunc(value) == value && value >= -bound && value < bound) {
        return std::to_string(static_cast<std::int64_t>(value));
    }
    return core::numberText(value);
}

// The whole text must be one number: "+5" gives 5, while "", " 5", "12px" and "+-5" give nullopt.
// So does "1e999", which is out of range for a double.
std::optional<double> parseNumber(const std::string& text) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // A sign is allowed once, either one.
    if (first != last && *first == '+') {
        // from_chars takes a minus sign itself but not a plus, so the plus is stepped over here.
        // Without the next test "+-5" would then read as -5.
        ++first;
        if (first != last && *first == '-') return std::nullopt;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // "nan" and "inf" read as numbers here, but no setting means them.
    if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace

KOBBLE_OUTLINED_DEFINE(JSONValue);

// Values of different alternatives are unequal, so the number 1 is not the text "1". A value
// holding NaN does not equal even itself.
bool JSONValue::operator==(const JSONValue&) const = default;

// The generic lambda takes what the typed ones do not: null, arrays and objects, which have no
// single text.
std::optional<std::string> JSONValue::stringValue() const {
    return std::visit(Overloaded{
                          [](bool b) -> std::optional<std::string> { return b ? "true" : "false"; },
                          [](double d) -> std::optional<std::string> { return numberString(d); },
                          [](const std::string& s) -> std::optional<std::string> { return s; },
                          [](const auto&) -> std::optional<std::string> { return std::nullopt; },
                      },
                      payload_);
}

// Numeric text counts as a number, so "2.5" gives 2.5. Booleans do not: true gives nullopt, not 1.
std::optional<double> JSONValue::doubleValue() const {
    if (const auto* d = std::get_if<double>(&payload_)) return *d;
    if (const auto* s = std::get_if<std::string>(&payload_)) return parseNumber(*s);
    return std::nullopt;
}

// Strict, unlike doubleValue(): neither the text "true" nor the number 1 is taken as a boolean.
std::optional<bool> JSONValue::boolValue() const {
    if (const auto* b = std::get_if<bool>(&payload_)) return *b;
    return std::nullopt;
}

// An empty array comes back as an empty list, which a caller can tell from nullopt for a value
// that is no array.
std::optional<JSONValue::Array> JSONValue::arrayValue() const {
    if (const auto* a = std::get_if<Array>(&payload_)) return *a;
    return std::nullopt;
}

std::optional<JSONValue::Object> JSONValue::objectValue() const {
    if (const auto* o = std::get_if<Object>(&payload_)) return *o;
    return std::nullopt;
}

// Elements without a text are left out, so [1, "a", null, true] gives "1", "a", "true", and
// positions may not match the source array. Reading through the pointer avoids the copy
// arrayValue() would make.
std::optional<std::vector<std::string>> JSONValue::stringArray() const {
    const auto* array = std::get_if<Array>(&payload_);
    if (array == nullptr) return std::nullopt;
    std::vector<std::string> out;
    for (const auto& element : *array) {
        if (auto text = element.stringValue()) out.push_back(std::move(*text));
    }
    return out;
}

// Text for people, not JSON: strings and keys are not quoted or escaped, so ["x", null] reads [x,
// null]. Numbers go straight to numberText(), without the whole-number form that stringValue()
// uses.
std::string JSONValue::description() const {
    return std::visit(Overloaded{
                          [](std::monostate) -> std::string { return "null"; },
                          [](bool b) -> std::string { return b ? "true" : "false"; },
                          [](double d) { return core::numberText(d); },
                          [](const std::string& s) { return s; },
                          [](const Array& a) {
                              std::string out = "[";
                              for (std::size_t i = 0; i < a.size(); ++i) {
                                  if (i > 0) out += ", ";
                                  out += a[i].description();
                              }
                              return out + "]";
                          },
                          [](const Object& o) {
                              std::string out = "{";
                              bool first = true;
                              for (const auto& [key, value] : o) {
                                  if (!first) out += ", ";
                                  first = false;
                                  out += key + ": " + value.description();
                              }
                              return out + "}";
                          },
                      },
                      payload_);
}

// Has to agree with operator==: values that compare equal must hash alike, so a change to one may
// need a change to the other.
std::size_t JSONValue::hash() const {
    std::size_t seed = 0;
    // The alternative goes in first, so that an empty array and an empty object, which both add
    // only a size of 0, are mixed differently. For null it is the only input.
    core::hashCombine(seed, payload_.index());
    std::visit(Overloaded{
                   [](std::monostate) {},
                   [&](bool b) { core::hashCombine(seed, std::hash<bool>{}(b)); },
                   // -0 hashes like 0, since the two compare equal.
                   [&](double d) { core::hashCombine(seed, std::hash<double>{}(d == 0 ? 0.0 : d)); },
                   [&](const std::string& s) { core::hashCombine(seed, std::hash<std::string>{}(s)); },
                   [&](const Array& a) {
                       core::hashCombine(seed, a.size());
                       for (const auto& element : a)
                           core::hashCombine(seed, element.hash());
                   },
                   [&](const Object& o) {
                       core::hashCombine(seed, o.size());
                       for (const auto& [key, value] : o) {
                           core::hashCombine(seed, std::hash<std::string>{}(key));
                           core::hashCombine(seed, value.hash());
                       }
                   },
               },
               payload_);
    return seed;
}

} // namespace kobble::content

namespace kobble::core {

Json JsonCodec<content::JSONValue>::encode(const content::JSONValue& value) {
    using content::JSONValue;
    return std::visit(Overloaded{
                          [](std::monostate) { return Json(nullptr); },
                          [](bool b) { return Json(b); },
                          [](double d) { return Json(d); },
                          [](const std::string& s) { return Json(s); },
                          [](const JSONValue::Array& a) {
                              // Created as an array outright, so that one with no elements still
                              // encodes as an array; the object below is handled the same way.
                              Json out = Json::array();
                              for (const auto& element : a)
                                  out.push_back(encode(element));
                              return out;
                          },
                          [](const JSONValue::Object& o) {
                              Json out = Json::object();
                              for (const auto& [key, element] : o)
                                  out[key] = encode(element);
                              return out;
                          },
                      },
                      value.payload());
}

namespace {

// `depth` counts the arrays and objects around `j`, itself included when it is one.
content::JSONValue decodeAt(const Json& j, int depth) {
    using content::JSONValue;
    if (j.is_null()) return JSONValue(nullptr);
    if (j.is_boolean()) return JSONValue(j.get<bool>());
    // Integers and fractions both become a double, so whole numbers beyond 2^53 may be rounded.
    if (j.is_number()) return JSONValue(detail::readDouble(j));
    if (j.is_string()) return JSONValue(j.get<std::string>());
    // Tested before going into the container, which bounds the recursion. In [[5]] the outer array
    // is tested as level 1 and the inner as level 2; the 5 is not tested, since scalars add no
    // level.
    if ((j.is_array() || j.is_object()) && content::nestsTooDeep(depth + 1)) detail::fail(content::nestingMessage());
    if (j.is_array()) {
        JSONValue::Array out;
        out.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            try {
                out.push_back(decodeAt(j[i], depth + 1));
            } catch (detail::DecodeFailure& failure) {
                // The path grows from the inside out: for a failure at key b in {"a": [0, {"b":
                // ...}]}, b is prepended first, then index 1, then a. Catching by reference and
                // rethrowing with a bare throw keeps what was added.
                detail::prependIndex(failure, i);
                throw;
            }
        }
        return JSONValue(std::move(out));
    }
    if (j.is_object()) {
        JSONValue::Object out;
        for (auto it = j.begin(); it != j.end(); ++it) {
            try {
                out.emplace(it.key(), decodeAt(it.value(), depth + 1));
            } catch (detail::DecodeFailure& failure) {
                detail::prependKey(failure, it.key());
                throw;
            }
        }
        return JSONValue(std::move(out));
    }
    // Reached by a Json kind that none of the tests above accept. The function has no value to
    // return here, so it relies on fail() throwing.
    detail::fail("Unsupported JSON value");
}

} // namespace

// Nothing surrounds the root, so the depth starts at 0. A failure leaves as a DecodeFailure
// exception for the caller to handle.
content::JSONValue JsonCodec<content::JSONValue>::decode(const Json& j) {
    return decodeAt(j, 0);
}

} // namespace kobble::core
