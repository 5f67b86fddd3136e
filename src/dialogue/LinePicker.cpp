/*
 * Finds a scripted line for a request and turns it into display text. `pick` collects the entries
 * for the key, keeps those that fit the speaker and the hour, sets aside texts said recently and
 * draws by weight among the rest; when nothing fresh is left it falls back to the text said
 * longest ago. The result still has its placeholders, so the caller can compare it with later
 * picks, and `render` fills them in as a separate step.
 */
#include "dialogue/LinePicker.hpp"

#include "content/bundle/ContentBundle.hpp"

#include "brain/household/FillOnce.hpp"
#include "content/text/Localizer.hpp"
#include "content/text/Translations.hpp"

#include <algorithm>
#include <utility>

namespace kobble::dialogue {
namespace {

constexpr std::string_view kHelperPrefix = "helper.";

content::LineSpeaker speakerOf(const brain::Pet& pet) {
    return content::LineSpeaker{pet.traits, pet.mood, pet.kind};
}

// What may stand between the braces of a placeholder.
bool isPlaceholderName(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '.';
    });
}

// Every "  " becomes " " in one pass, so three spaces become two.
std::string halveDoubleSpaces(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        out.push_back(text[i]);
        if (text[i] == ' ' && i + 1 < text.size() && text[i + 1] == ' ') ++i;
    }
    return out;
}

std::string_view trimSpacesAndTabs(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Among candidates that were all said within `window`, the one said longest ago: the lowest
// last position, the earlier candidate winning a tie.
const content::LineEntry& leastRecent(const std::vector<const content::LineEntry*>& candidates,
                                      std::span<const std::string> window) {
    // The distance to the end is the position of the last occurrence plus one. For the window "a",
    // "b", "a", "c" it is 3 for "a", 2 for "b" and 4 for "c", so "b" is chosen.
    const auto lastSaid = [&](const content::LineEntry* entry) {
        const auto found = std::ranges::find(window.rbegin(), window.rend(), entry->text);
        return std::distance(found, window.rend());
    };
    return **std::ranges::min_element(candidates, std::less{}, lastSaid);
}

} // namespace

LinePicker::LinePicker(std::shared_ptr<const content::ContentBundle> content) : content_(std::move(content)) {}

std::vector<content::LineEntry> LinePicker::entries(std::string_view key) const {
    // Each round tries one level. "helper.tea.late" looks up its pool and the helper "tea.late",
    // then "helper.tea" and the helper "tea", then the pool "helper" alone, which no longer has
    // the prefix. An empty pool counts as no pool, and the search goes on.
    while (true) {
        std::vector<content::LineEntry> result;
        if (const auto pool = content_->lines.pools.find(std::string(key)); pool != content_->lines.pools.end())
            result = pool->second;
        if (key.starts_with(kHelperPrefix)) {
            if (const auto* helper = content_->helpers.helper(key.substr(kHelperPrefix.size())))
                result.push_back(content::LineEntry{.text = helper->line});
        }
        if (!result.empty()) return result;
        const auto dot = key.rfind('.');
        if (dot == std::string_view::npos) return {};
        key = key.substr(0, dot);
    }
}

std::optional<std::string> LinePicker::pick(const brain::LineRequest& request, const brain::Pet* pet,
                                            int hour, const std::vector<std::string>& recent,
                                            core::PCG32& rng) const {
    // The candidates below point into this copy, so it must stay alive and unchanged until the
    // chosen text has been copied out.
    const std::vector<content::LineEntry> all = entries(request.key);
    if (all.empty()) return std::nullopt;

    const auto now = content::LineEntry::timeOfDay(hour);
    const std::optional<content::LineSpeaker> speaker =
        pet ? std::optional(speakerOf(*pet)) : std::nullopt;
    std::vector<const content::LineEntry*> candidates;
    for (const auto& entry : all) {
        if (entry.fits(speaker ? &*speaker : nullptr, now)) candidates.push_back(&entry);
    }
    // Nothing fits: any line not written for a particular pet will do, at any hour.
    if (candidates.empty()) {
        for (const auto& entry : all) {
            if (!entry.isForPet()) candidates.push_back(&entry);
        }
    }

    // `last` needs a count no larger than the span, hence the smaller of the two sizes while few
    // lines have been said.
    const std::span<const std::string> window =
        std::span(recent).last(std::min(recent.size(), noRepeatWindow));
    std::vector<std::pair<const content::LineEntry*, double>> fresh;
    for (const auto* entry : candidates) {
        if (std::ranges::find(window, entry->text) == window.end()) fresh.emplace_back(entry, entry->weight());
    }
    // The first fresh entry stands in when the weighted draw gives none.
    if (!fresh.empty()) return rng.weighted(fresh).value_or(fresh.front().first)->text;

    // Reached when every line of the key is written for a particular pet and none fits this
    // speaker and hour.
    if (candidates.empty()) return std::nullopt;
    return leastRecent(candidates, window).text;
}

std::string LinePicker::render(std::string_view text, const std::map<std::string, std::string>& params,
                               const brain::PetNames& names, const brain::DisplayLocale& locale,
                               const content::Translations& petTexts) {
    // Plural blocks count by the plain digits they were given, before names and times go in.
    const std::string counted = content::Translations::fillCounts(text, params, petTexts.language);
    // One pass, so a filled-in name that looks like a placeholder ("{mood}") stays as it is.
    const std::string filled = brain::fillOnce(counted, [&](std::string_view name) -> std::optional<std::string> {
        if (const auto param = params.find(std::string(name)); param != params.end())
            return brain::Memory::renderParam(param->second, names, locale, petTexts);
        // A well-formed placeholder without a parameter becomes empty text; braces around anything
        // else, such as "{a b}", get no replacement from here.
        if (isPlaceholderName(name)) return std::string();
        return std::nullopt;
    });
    // A dropped placeholder can leave two spaces side by side: "hi {x} there" is filled to "hi",
    // two spaces and "there", then halved to "hi there".
    return std::string(trimSpacesAndTabs(halveDoubleSpaces(filled)));
}

std::string LinePicker::render(std::string_view text, const std::map<std::string, std::string>& params,
                               const brain::PetNames& names) {
    return render(text, params, names, brain::DisplayLocale::current(), *content::Localizer::zida());
}

} // namespace kobble::dialogue
