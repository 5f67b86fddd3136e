#pragma once

#include "core/codec/Codec.hpp"
#include "service/web/WebSource.hpp"

#include <expected>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::service::web {

// The sources the web routes answer from, one per route.
class SourceRegistry {
public:
    // Refused when another source already answers its route.
    [[nodiscard]] std::expected<void, std::string> add(std::unique_ptr<WebSource> source);
    // None when no source answers the route.
    [[nodiscard]] const WebSource* find(std::string_view route) const;
    // The routes answered, in order.
    [[nodiscard]] std::vector<std::string> routes() const;

private:
    std::map<std::string, std::unique_ptr<WebSource>, std::less<>> byRoute_;
};

// What a family of sources is set up from: its own member of the config's "web" section, null
// when the config gives none, and the config's folder, which a relative path there is taken from.
struct FamilySettings {
    const core::Json& section;
    const std::filesystem::path& folder;
};

using FamilySources = std::expected<std::vector<std::unique_ptr<WebSource>>, std::string>;

// A family of sources (the weather's, the scores', ...): where in the config's "web" section it is
// set (a JSON pointer, "/scores"), and what makes its sources from that: those its settings let
// it offer, none for a source that needs a key they do not give, a clear sentence for settings
// that cannot be right (never repeating a key).
struct SourceFamily {
    std::string_view section;
    FamilySources (*make)(const FamilySettings& settings);
};

// Where in the "web" section each family is set, as JSON pointers ("/scores").
[[nodiscard]] std::vector<std::string_view> familySections();

// A family of one source.
[[nodiscard]] std::vector<std::unique_ptr<WebSource>> oneSource(std::unique_ptr<WebSource> source);

// What the sources are set up from: the config's "web" section as its JSON text, and the folder
// the config is in.
struct WebSection {
    std::string web = "{}";
    std::filesystem::path folder;

    bool operator==(const WebSection&) const = default;
};

// Every family's sources, each made from its own member of the "web" section; refused when a
// family's settings cannot be right or two sources answer the same route.
[[nodiscard]] std::expected<SourceRegistry, std::string> sourcesFrom(const WebSection& settings);

} // namespace kobble::service::web
