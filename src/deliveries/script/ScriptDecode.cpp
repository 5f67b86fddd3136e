/*
 * Turns received bytes into a script or a single rejection. `readStructure` runs its byte checks
 * first, then parses, then copies the JSON into typed fields; `decode` hands the result to
 * `problems` and finally serialises it again to compare with the input. That last comparison
 * catches what the reading steps tolerate, such as spaces, another key order, repeated keys or 1.0
 * written for 1.
 */
#include "core/codec/Json.hpp"
#include "core/text/Utf8.hpp"
#include "deliveries/script/DeliveryValidator.hpp"

#include <cmath>
#include <set>

namespace kobble::deliveries {
namespace {

using nlohmann::json;
using Failed = std::unexpected<DeliveryRejection>;

// One shared value that converts to each `std::expected` here whose error is a DeliveryRejection,
// whatever its success type.
const Failed malformed{DeliveryRejection::plain(DeliveryRejection::Case::malformed)};

// EF BB BF anywhere, or the escape of U+FEFF in any case of its hex digits, inside a string or
// not: a mark a reader might drop would let two byte forms read alike.
bool mentionsByteOrderMark(std::string_view bytes) {
    if (bytes.size() > 2 && bytes.find("\xEF\xBB\xBF") != std::string_view::npos) return true;
    if (bytes.size() < 6) return false;
    for (std::size_t at = 0; at + 6 <= bytes.size(); ++at) {
        if (bytes[at] != '\\' || bytes[at + 1] != 'u') continue;
        const auto lowered = [&](std::size_t i) { return static_cast<char>(bytes[at + i] | 0x20); };
        if (lowered(2) == 'f' && lowered(3) == 'e' && lowered(4) == 'f' && lowered(5) == 'f') return true;
    }
    return false;
}

// The deepest nesting of arrays and objects, strings skipped: measured before the parser sees
// the bytes, so deep input never reaches it.
int nesting(std::string_view bytes) {
    // {"beats":[{"move":"a]"}]} measures 3: the object, the array and the beat, with the bracket
    // inside the string ignored. The pet's outfit also lies at depth 3.
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (const char c : bytes) {
        if (inString) {
            // An escape covers exactly one character. In "a\\" the second backslash is used up by
            // the first, so the quote after it still closes the string.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// A JSON number that is whole and below the bound in magnitude; a boolean is no number.
std::optional<std::int64_t> integer(const json* value) {
    // A null pointer is what `member` returns for a missing key, so absent and wrongly typed
    // values end alike.
    if (value == nullptr || !value->is_number()) return std::nullopt;
    // Going through double accepts 2, 2.0 and 2e0 as the same integer; the canonical comparison
    // later refuses the last two.
    const double number = value->get<double>();
    // The bound is exclusive: 999999 passes and 1000000 does not. It also keeps the cast below
    // exact and in range.
    if (!std::isfinite(number) || std::round(number) != number ||
        std::fabs(number) >= DeliveryValidator::integerBound)
        return std::nullopt;
    return static_cast<std::int64_t>(number);
}

// The pointer refers into the parsed tree and is valid only as long as that tree lives.
const json* member(const json& object, std::string_view key) {
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// Keys of a parsed object are unique, so equal sizes plus every key being wanted means the two
// sets are equal. Keys repeated in the input have already collapsed into one by now and fail the
// canonical comparison instead.
bool hasExactly(const json& object, std::set<std::string_view> keys) {
    if (object.size() != keys.size()) return false;
    for (const auto& [key, value] : object.items()) {
        if (!keys.contains(key)) return false;
    }
    return true;
}

std::optional<std::string> string(const json& object, std::string_view key) {
    const json* value = member(object, key);
    if (value == nullptr || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

// Absent reads as none; present and not a string (null included) is malformed.
std::expected<std::optional<std::string>, DeliveryRejection> optionalString(const json& object,
                                                                            std::string_view key) {
    const json* value = member(object, key);
    if (value == nullptr) return std::optional<std::string>{};
    if (!value->is_string()) return malformed;
    return value->get<std::string>();
}

// `pet` must already be known to be an object. The exact key check comes first so that
// `at("outfit")` cannot throw. The number of items and the form of the ids are left to `problems`.
std::expected<DeliveryScript::Look, DeliveryRejection> readLook(const json& pet) {
    if (!hasExactly(pet, {"name", "kind", "coat", "outfit"})) return malformed;
    auto name = string(pet, "name"), kind = string(pet, "kind"), coat = string(pet, "coat");
    const json& outfit = pet.at("outfit");
    if (!name || !kind || !coat || !outfit.is_array()) return malformed;
    DeliveryScript::Look look{
        .name = *std::move(name), .kind = *std::move(kind), .coat = *std::move(coat), .outfit = {}};
    for (const json& item : outfit) {
        if (!item.is_string()) return malformed;
        look.outfit.push_back(item.get<std::string>());
    }
    return look;
}

std::expected<DeliveryScript::Beat, DeliveryRejection> readBeat(const json& element) {
    // The type test has to come first, since the later steps treat the element as an object.
    if (!element.is_object() || !element.contains("move") || !element.contains("hold")) return malformed;
    // `hasExactly` does not fit a beat, because prop, sign and say may be missing; required keys
    // are tested above and unknown ones here.
    for (const auto& [key, value] : element.items()) {
        if (key != "move" && key != "prop" && key != "sign" && key != "say" && key != "hold")
            return malformed;
    }
    auto move = string(element, "move");
    // Only wholeness is judged here. A hold of 5 is read without complaint and becomes "bad hold"
    // in `problems`.
    const auto hold = integer(member(element, "hold"));
    auto prop = optionalString(element, "prop");
    auto sign = optionalString(element, "sign");
    auto say = optionalString(element, "say");
    // For the three optional parts this tests the outer `expected`, so an absent part passes and a
    // wrongly typed one does not.
    if (!move || !hold || !prop || !sign || !say) return malformed;
    return DeliveryScript::Beat{.move = *std::move(move),
                                .prop = *std::move(prop),
                                .sign = *std::move(sign),
                                .say = *std::move(say),
                                .hold = *hold};
}

// Steps 1 to 11: the bytes and their structure, before any rule of the catalog.
std::expected<DeliveryScript, DeliveryRejection> readStructure(std::string_view bytes,
                                                               const content::DeliveryCatalog& catalog) {
    // The size test runs before all others, so the scans and the parser work on at most
    // `maxScriptBytes` bytes.
    if (static_cast<std::int64_t>(bytes.size()) > catalog.limits.maxScriptBytes)
        return Failed{DeliveryRejection::plain(DeliveryRejection::Case::tooLarge)};
    if (mentionsByteOrderMark(bytes) || !core::isUtf8(bytes) ||
        nesting(bytes) > DeliveryValidator::deepestNesting)
        return malformed;
    // The `false` turns exceptions off: a syntax error gives a discarded value, which the next
    // line turns into `malformed`.
    const json top = json::parse(bytes, nullptr, false);
    if (top.is_discarded() || !top.is_object()) return malformed;
    // From here on every top-level key exists, so the `at` calls below cannot throw.
    if (!hasExactly(top, {"v", "mood", "level", "pet", "enter", "beats", "exit", "good"})) return malformed;
    const auto version = integer(member(top, "v"));
    if (!version) return malformed;
    // A whole number other than 1 earns `version`, but only with exactly the known keys; an added
    // or missing key has already ended as `malformed`.
    if (*version != DeliveryScript::version)
        return Failed{DeliveryRejection::plain(DeliveryRejection::Case::version)};

    auto mood = string(top, "mood");
    const auto level = integer(member(top, "level"));
    auto enter = string(top, "enter"), exit = string(top, "exit"), good = string(top, "good");
    const json& pet = top.at("pet");
    const json& beats = top.at("beats");
    if (!mood || !level || !enter || !exit || !good || !pet.is_object() || !beats.is_array())
        return malformed;
    auto look = readLook(pet);
    if (!look) return Failed{look.error()};
    // Too many beats are refused before any of them is converted. An empty array passes here and
    // is rejected by `problems`.
    if (static_cast<std::int64_t>(beats.size()) > catalog.limits.maxBeats)
        return Failed{DeliveryRejection::beats(static_cast<std::int64_t>(beats.size()))};

    DeliveryScript script{.mood = *std::move(mood),
                          .level = *level,
                          .pet = *std::move(look),
                          .enter = *std::move(enter),
                          .beats = {},
                          .exit = *std::move(exit),
                          .good = *std::move(good)};
    for (const json& element : beats) {
        auto beat = readBeat(element);
        if (!beat) return Failed{beat.error()};
        script.beats.push_back(*std::move(beat));
    }
    return script;
}

} // namespace

std::expected<DeliveryScript, DeliveryRejection>
DeliveryValidator::decode(std::string_view bytes, const content::DeliveryCatalog& catalog, Mode mode) {
    auto script = readStructure(bytes, catalog);
    if (!script) return script;
    const std::vector<DeliveryRejection> found = problems(*script, catalog, mode);
    // `problems` adds its findings in a fixed order, so the same script, catalog and mode always
    // give the same first rejection.
    if (!found.empty()) return Failed{found.front()};
    if (canonicalBytes(*script) != bytes)
        return Failed{DeliveryRejection::plain(DeliveryRejection::Case::notCanonical)};
    return script;
}

} // namespace kobble::deliveries
