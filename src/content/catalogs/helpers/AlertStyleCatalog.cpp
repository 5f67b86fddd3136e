/*
 * Reads the alert styles and works out how one helper's alert looks. decode fills the styles from
 * JSON text, listDeclared adds the helpers whose own catalogue entry names a style, and resolve
 * answers from the combined lists. A helper that only its entry ties to a style is therefore found
 * only once listDeclared has run. resolve gets the style through style(), copies its look and lays
 * the first matching variant over it.
 */
#include "content/catalogs/helpers/AlertStyleCatalog.hpp"

#include "content/catalogs/helpers/HelperCatalog.hpp"
#include "core/codec/Json.hpp"

#include <algorithm>

namespace kobble::content {

KOBBLE_OUTLINED_DEFINE(AlertStyleCatalog);
bool AlertStyleCatalog::operator==(const AlertStyleCatalog&) const = default;
namespace {

// A "name:value" condition: leading colons skipped, split at the next colon; both parts non-empty.
bool parameterHolds(std::string_view when, const TextValues& params) {
    const auto start = when.find_first_not_of(':');
    // An empty text, or one of colons alone, has no name; passing npos on to substr would throw.
    if (start == std::string_view::npos) return false;
    const std::string_view rest = when.substr(start);
    // rest begins with a character other than a colon, so the name cannot be empty and only the
    // value needs a check. ":kind:a:b" gives the name "kind" and the value "a:b".
    const auto colon = rest.find(':');
    if (colon == std::string_view::npos || colon + 1 == rest.size()) return false;
    const auto found = params.find(std::string(rest.substr(0, colon)));
    return found != params.end() && found->second == rest.substr(colon + 1);
}

bool matches(const AlertStyleCatalog::StyleVariant& variant, std::string_view lineKey,
             const TextValues& params) {
    return variant.when == lineKey || parameterHolds(variant.when, params);
}

// Serves the plain fields. With an optional value T would be deduced two ways, so those calls take
// the overload below.
template <class T>
void replaceIf(T& value, const std::optional<T>& replacement) {
    if (replacement) value = *replacement;
}

// An absent replacement keeps the value, and an empty string replaces it as an empty string, so
// nothing is cleared here.
template <class T>
void replaceIf(std::optional<T>& value, const std::optional<T>& replacement) {
    if (replacement) value = *replacement;
}

} // namespace

std::expected<AlertStyleCatalog, core::DecodeError> AlertStyleCatalog::decode(std::string_view jsonText) {
    return core::decodeText<AlertStyleCatalog>(jsonText);
}

void AlertStyleCatalog::listDeclared(const HelperCatalog& catalog) {
    for (const HelperDefinition& helper : catalog.helpers) {
        if (!helper.alertStyle) continue;
        const auto found = std::ranges::find(styles, *helper.alertStyle, &Style::id);
        // Skipping a helper already listed makes a second run harmless. Only the named style is
        // checked: a helper that another style also lists ends up in both, and style() answers the
        // earlier one.
        if (found != styles.end() && std::ranges::find(found->helpers, helper.id) == found->helpers.end())
            found->helpers.push_back(helper.id);
    }
}

const AlertStyleCatalog::Style* AlertStyleCatalog::style(std::string_view helperID) const {
    for (const auto& candidate : styles) {
        if (std::find(candidate.helpers.begin(), candidate.helpers.end(), helperID) !=
            candidate.helpers.end())
            return &candidate;
    }
    return nullptr;
}

std::optional<AlertStyleCatalog::Resolved> AlertStyleCatalog::resolve(std::string_view helperID,
                                                                      std::string_view lineKey,
                                                                      const TextValues& params) const {
    const Style* found = style(helperID);
    if (found == nullptr) return std::nullopt;
    // Filled by position, so the order must follow Resolved's members; two swapped strings would
    // still compile. The closing false holds the place of pulse until the variant has been
    // applied.
    Resolved look{found->id,    found->accent,   found->tint, found->ink, found->icon,
                  found->label, found->reaction, found->sign, false};
    std::optional<bool> pulse = found->pulse;
    if (found->variants) {
        const auto& variants = *found->variants;
        // File order decides between variants: an earlier parameter condition wins over a later
        // exact line key.
        const auto variant = std::find_if(variants.begin(), variants.end(),
                                          [&](const StyleVariant& v) { return matches(v, lineKey, params); });
        if (variant != variants.end()) {
            replaceIf(look.accent, variant->accent);
            replaceIf(look.tint, variant->tint);
            replaceIf(look.ink, variant->ink);
            replaceIf(look.icon, variant->icon);
            replaceIf(look.label, variant->label);
            replaceIf(look.reaction, variant->reaction);
            // An empty sign in a variant takes the sign away; a style's own empty sign stays.
            if (variant->sign) {
                look.sign = variant->sign->empty() ? std::nullopt : variant->sign;
            }
            replaceIf(pulse, variant->pulse);
        }
    }
    // A style's true with a variant's false gives false, a variant without a pulse keeps the
    // style's true, and silence in both gives false.
    look.pulse = pulse.value_or(false);
    return look;
}

} // namespace kobble::content

KOBBLE_CODEC_DEFINE(kobble::content::AlertStyleCatalog::StyleVariant);
KOBBLE_CODEC_DEFINE(kobble::content::AlertStyleCatalog::Style);
KOBBLE_CODEC_DEFINE(kobble::content::AlertStyleCatalog::Resolved);
KOBBLE_CODEC_DEFINE(kobble::content::AlertStyleCatalog);
KOBBLE_CODEC_DEFINE_ORDERED(kobble::content::AlertStyleCatalog);
