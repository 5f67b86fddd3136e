#include "content/l10n/ContentKeys.hpp"

#include "content/text/ContentRules.hpp"
#include "content/text/TranslationPass.hpp"
#include "core/codec/Json.hpp"

#include <optional>
#include <set>
#include <string>

namespace kobble::content {
namespace {

using KeySet = TranslationPass::KeySet;

bool isPetVoiced(std::string_view fileName, std::optional<std::string_view> key) {
    return TranslationPass::isPetVoice(fileName) || (key && TranslationPass::petVoicedKeys(fileName).contains(*key));
}

// The length rule a pet-voiced text of the file keeps to: spoken lines are short, story texts
// may run longer.
std::optional<int> maxLengthOf(std::string_view fileName, std::optional<std::string_view> key) {
    if (!isPetVoiced(fileName, key)) return std::nullopt;
    return TranslationPass::isPetVoice(fileName) && !fileName.starts_with("lines/") ? ContentRules::maxBeatLength
                                                                                      : ContentRules::maxLineLength;
}

struct Walk {
    std::string_view fileName;
    const KeySet& skip;
    // Under a skipped key, only these keys' texts are taken (stored names); else none.
    const KeySet* storedKeys;
    std::vector<TextKey>& out;

    void at(const nlohmann::json& value, std::optional<std::string_view> key, bool stored, const std::string& path,
            std::string_view context = {}) const {
        if (key && skip.contains(*key)) {
            if (storedKeys == nullptr) return;
            if (!storedKeys->contains(*key)) {
                storedKeysWithin(value, path);
                return;
            }
            stored = true;
        }
        if (value.is_string()) {
            const auto& text = value.get_ref<const std::string&>();
            // A check-in day's rare pet is named by its coat ("rare:frog.sparkle"), not by a text.
            if (text.empty() || text.starts_with("rare:")) return;
            const std::string asked = context.empty() ? text : std::string(context) + "|" + text;
            out.push_back({.text = stored ? TranslationPass::shownKey(fileName, text) : asked,
                           .source = stored ? KeySource::storedName : KeySource::content,
                           .where = "content/" + std::string(fileName) + ": " + path,
                           .petVoiced = isPetVoiced(fileName, key),
                           .maxLength = maxLengthOf(fileName, key)});
        } else if (value.is_array()) {
            for (std::size_t i = 0; i < value.size(); ++i) {
                at(value[i], key, stored, path + "[" + std::to_string(i) + "]", context);
            }
        } else if (value.is_object()) {
            for (const auto& [name, member] : value.items()) {
                const std::string_view listed = TranslationPass::listContext(fileName, name);
                at(member, name, stored, path.empty() ? name : path + "." + name, listed.empty() ? context : listed);
            }
        }
    }

    // A skipped list of records (an event with its finale) still holds the names shown translated.
    void storedKeysWithin(const nlohmann::json& value, const std::string& path) const {
        if (value.is_array()) {
            for (std::size_t i = 0; i < value.size(); ++i)
                storedKeysWithin(value[i], path + "[" + std::to_string(i) + "]");
        } else if (value.is_object()) {
            for (const auto& [name, member] : value.items()) {
                const std::string where = path.empty() ? name : path + "." + name;
                if (storedKeys->contains(name)) {
                    at(member, name, true, where);
                } else {
                    storedKeysWithin(member, where);
                }
            }
        }
    }
};

} // namespace

std::vector<TextKey> ContentKeys::of(std::string_view fileName, const nlohmann::json& file) {
    KeySet skip = TranslationPass::untranslated();
    if (const auto row = TranslationPass::storedNames().find(fileName); row != TranslationPass::storedNames().end()) {
        skip.insert(row->second.begin(), row->second.end());
    }
    const auto displayed = TranslationPass::displayedNames().find(fileName);
    std::vector<TextKey> keys;
    const Walk walk{fileName, skip, displayed == TranslationPass::displayedNames().end() ? nullptr : &displayed->second, keys};
    walk.at(file, std::nullopt, false, "");
    return keys;
}

} // namespace kobble::content
