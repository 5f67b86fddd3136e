/*
 * Checks the built-in feed presets against the sections they are filed under, then checks that the
 * news helper's source names exist among them. The first half reads only the preset table and runs
 * for any bundle; the second needs the bundle's news helper and its sources option, and is skipped
 * if either is absent.
 */
#include "content/bundle/ContentBundle.hpp"
#include "content/catalogs/WebURL.hpp"
#include "content/catalogs/helpers/FeedPresets.hpp"
#include "content/validator/ContentValidatorSteps.hpp"

#include <algorithm>
#include <set>

namespace kobble::content {

namespace {

constexpr std::string_view feedsFile = "helpers.json";

void presetTableIssues(ContentValidator::Issues& issues) {
    // Both sets hold views, not copies, so the preset texts must outlive them.
    std::set<std::string_view> names;
    std::set<std::string_view> sections;
    for (const auto& preset : FeedPresets::all()) {
        const std::string location = "feedPresets." + std::string(preset.name);
        if (!names.insert(preset.name).second) addIssue(issues, feedsFile, location, "name used twice");
        const auto address = WebURL::parse(preset.url);
        // The test for a failed parse must stay first, since the other two read through address.
        if (!address || address->scheme() != "https" || address->host().empty())
            addIssue(issues, feedsFile, location, "feed must be an https address");
        // Recorded even when the address is bad, so a faulty feed doesn't also make its section
        // look empty.
        sections.insert(preset.section);
    }
    // Erasing both tests for a section and ticks it off, so what remains afterwards is in neither
    // group. A section listed twice would fail on its second turn.
    for (const auto& group : {FeedPresets::regions(), FeedPresets::subjects()})
        for (const std::string_view section : group)
            if (sections.erase(section) == 0)
                addIssue(issues, feedsFile, "feedPresets", "section " + std::string(section) + " has no feed");
    for (const std::string_view stray : sections)
        addIssue(issues, feedsFile, "feedPresets", "unknown section " + std::string(stray));
}

} // namespace

// The preset table is sound, and the news helper offers and starts with preset names only: a name
// that is no preset would add no feed.
ContentValidator::Issues feedPresetIssues(const ContentBundle& bundle) {
    ContentValidator::Issues issues;
    presetTableIssues(issues);
    const HelperDefinition* news = bundle.helpers.helper("news");
    if (news == nullptr) return issues;
    const auto sources = std::ranges::find(news->options, "sources", &HelperOptionDefinition::id);
    if (sources == news->options.end()) return issues;
    // A copy, because the default names are added to the offered ones. A name that is in both
    // lists and has no preset is reported twice.
    std::vector<std::string> named = sources->options.value_or(std::vector<std::string>{});
    for (const JSONValue& item : sources->defaultValue.arrayValue().value_or(JSONValue::Array{}))
        named.push_back(item.stringValue().value_or(""));
    for (const std::string& name : named)
        if (FeedPresets::feed(name) == nullptr)
            addIssue(issues, feedsFile, "helpers.news.sources", "no feed preset is named " + name);
    return issues;
}

} // namespace kobble::content
