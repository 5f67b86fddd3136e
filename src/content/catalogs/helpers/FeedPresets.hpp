#pragma once

#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::content {

// The news feeds the news helper offers, in fourteen sections (eight regions of the world, then
// six subjects), and what a user's country and helper groups pick for a start. The "sources"
// option of the news helper stores preset names.
namespace FeedPresets {

struct Feed {
    std::string_view name; // unique; what the "sources" option stores
    std::string_view url;  // the outlet's https headline feed
    std::string_view section;
};

std::span<const Feed> all();
std::span<const std::string_view> regions();
std::span<const std::string_view> subjects();

const Feed* feed(std::string_view name);
std::vector<Feed> feeds(std::string_view section);
// The region of a two-letter country code, in any case; "Worldwide" for none or an unknown code.
std::string_view region(std::optional<std::string_view> country);
// A few names for a new user: "BBC News", the country's own outlet or its region's, one per
// picked helper group; in table order.
std::vector<std::string> starterSources(std::optional<std::string_view> country, const std::set<std::string>& groups);
// The addresses the news source reads: the presets named in `sources` and the https lines of
// `custom`, each once, in text order.
std::vector<std::string> urls(const std::vector<std::string>& sources, std::string_view custom);

} // namespace FeedPresets

} // namespace kobble::content
