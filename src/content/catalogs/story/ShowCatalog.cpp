/*
 * Reads values out of a show's two JSON tables, its words and its optional settings, and decides
 * at which hours it may run. The word accessors go through valueIn on text, while the settings
 * accessors go through param(), which also covers a show without settings. A missing key or a
 * value of the wrong kind gives an empty result or the caller's fallback, not an error. The
 * catalog itself only decodes and finds shows by id.
 */
#include "content/catalogs/story/ShowCatalog.hpp"

#include "content/catalogs/CatalogLookup.hpp"
#include "core/codec/Json.hpp"

namespace kobble::content {

KOBBLE_OUTLINED_DEFINE(ShowCatalog);
bool ShowCatalog::operator==(const ShowCatalog&) const = default;
namespace {

// ShowTable uses the default ordering, which cannot search by string_view, so the key is copied
// into a string first. The result points into the table and must not outlive its entry.
const JSONValue* valueIn(const ShowTable& table, std::string_view key) {
    const auto it = table.find(std::string(key));
    return it == table.end() ? nullptr : &it->second;
}

} // namespace

std::optional<std::string> ShowDefinition::string(std::string_view key) const {
    const auto* value = valueIn(text, key);
    return value != nullptr ? value->stringValue() : std::nullopt;
}

std::vector<std::string> ShowDefinition::strings(std::string_view key) const {
    const auto* value = valueIn(text, key);
    if (value == nullptr) return {};
    // The array form is tried first, then a lone value: ["a", "b"] gives two texts and "a" gives a
    // list of one.
    if (auto list = value->stringArray()) return std::move(*list);
    if (auto single = value->stringValue()) return {std::move(*single)};
    return {};
}

std::vector<JSONValue::Object> ShowDefinition::objects(std::string_view key) const {
    const auto* value = valueIn(text, key);
    if (value == nullptr) return {};
    // get_if yields null when the value holds another kind, so a lone object is not treated as a
    // list of one.
    const auto* array = std::get_if<JSONValue::Array>(&value->payload());
    if (array == nullptr) return {};
    std::vector<JSONValue::Object> out;
    for (const auto& element : *array) {
        if (const auto* object = std::get_if<JSONValue::Object>(&element.payload())) out.push_back(*object);
    }
    return out;
}

std::vector<std::string> ShowDefinition::ids(std::string_view key) const {
    const auto value = param(key);
    if (!value) return {};
    // Unlike strings(), a lone text is not wrapped into a list here.
    return value->stringArray().value_or(std::vector<std::string>{});
}

std::optional<JSONValue> ShowDefinition::param(std::string_view key) const {
    if (!params) return std::nullopt;
    const auto* value = valueIn(*params, key);
    // Returns a copy, so the caller's value does not depend on the show staying alive.
    return value != nullptr ? std::optional<JSONValue>(*value) : std::nullopt;
}

double ShowDefinition::number(std::string_view key, double fallback) const {
    const auto value = param(key);
    if (!value) return fallback;
    // The fallback covers both a missing key and a value that does not read as a number.
    return value->doubleValue().value_or(fallback);
}

std::optional<WebURL> ShowDefinition::sourceURL() const {
    const auto value = param("sourceURL");
    const auto address = value ? value->stringValue() : std::nullopt;
    return address ? WebURL::parse(*address) : std::nullopt;
}

std::optional<std::string> ShowDefinition::onThisDay() const {
    const auto value = param("onThisDay");
    return value ? value->stringValue() : std::nullopt;
}

bool ShowDefinition::allowed(int hour) const {
    // Has to come before the indexing below, which relies on exactly two entries.
    if (!hours || hours->size() != 2) return true;
    const int from = (*hours)[0];
    const int to = (*hours)[1];
    // With [22, 6], hour 23 passes the first test and 3 the second, while 12 fails both. Equal
    // ends such as [8, 8] fall to the line below, where no hour can satisfy both tests.
    if (to < from) return hour >= from || hour < to;
    return from <= hour && hour < to;
}

std::expected<ShowCatalog, core::DecodeError> ShowCatalog::decode(std::string_view jsonText) {
    return core::decodeText<ShowCatalog>(jsonText);
}

const ShowDefinition* ShowCatalog::show(std::string_view id) const {
    // If an id is repeated, later shows with it cannot be reached here. The pointer refers into
    // shows and is valid only while that vector is unchanged.
    return firstWithID(shows, id);
}

} // namespace kobble::content

KOBBLE_CODEC_DEFINE(kobble::content::ShowDefinition);
KOBBLE_CODEC_DEFINE(kobble::content::ShowCatalog);
KOBBLE_CODEC_DEFINE_ORDERED(kobble::content::ShowCatalog);
