#include "ui/helpers/HelperPreview.hpp"

#include "content/catalogs/helpers/HelperDefinition.hpp"
#include "content/catalogs/pets/DefaultZidaCatalog.hpp"
#include "content/text/Localization.hpp"
#include "helpers/options/HelperOptions.hpp"
#include "helpers/options/TextCuts.hpp"
#include "helpers/rules/HelperRule.hpp"

#include <algorithm>

namespace kobble::ui::helperPreview {

namespace {

// A chosen option's value as the option editor shows it: "20%" reads "20 %" in German.
std::string shownOption(const helpers::HelperOptions& options, const std::string& id) {
    return content::L(options.string(id));
}

// Whether `text` has a placeholder named `id`, plain ("{first}") or with a format ("{count, plural").
bool placeholds(std::string_view text, const std::string& id) {
    const std::string open = "{" + id;
    for (auto at = text.find(open); at != std::string_view::npos; at = text.find(open, at + 1)) {
        const auto next = at + open.size();
        if (next < text.size() && (text[next] == '}' || text[next] == ',')) return true;
    }
    return false;
}

} // namespace

std::string petName(const content::HelperDefinition& helper, const std::optional<std::string>& chosen,
                    const std::vector<NamedPet>& household, const content::DefaultZidaCatalog& zida) {
    const auto member = [&](const std::string& wanted) {
        return std::ranges::find_if(
            household, [&](const NamedPet& p) { return p.templateId == wanted || p.id == wanted; });
    };
    if (chosen) {
        if (const auto pet = member(*chosen); pet != household.end()) return pet->name;
    }
    // The helper's own pet goes by the name the household gave it.
    if (!helper.pet.empty()) {
        if (const auto pet = member(helper.pet); pet != household.end()) return pet->name;
    }
    if (const auto* starting = zida.pet(helper.pet)) return starting->name;
    // The first character whole, even when it takes several bytes.
    const std::string first = helpers::firstCharacters(helper.pet, 1);
    return helpers::upperText(first) + helper.pet.substr(first.size());
}

std::string sentence(const content::HelperDefinition& helper, const helpers::HelperRule* rule,
                     const helpers::HelperOptions& options, const std::string& name, const CalendarReads& calendar) {
    if (!helper.preview) {
        // Descriptions are sentences already: one full stop, not two.
        const bool ended = helper.what.ends_with('.') || helper.what.ends_with('!') || helper.what.ends_with('?');
        return name + ": " + helper.what + (ended ? "" : ".");
    }
    helpers::PreviewWords words = rule ? rule->preview(options, calendar) : helpers::PreviewWords{};
    const std::string_view text = words.sentence ? *words.sentence : std::string_view(*helper.preview);
    // The rule's words first: an option it words is never looked up as shown.
    content::TextValues values = std::move(words.values);
    for (const auto& option : helper.options) {
        if (!values.contains(option.id) && placeholds(text, option.id))
            values.emplace(option.id, shownOption(options, option.id));
    }
    values.insert_or_assign("name", name);
    return content::L(text, values);
}

} // namespace kobble::ui::helperPreview
