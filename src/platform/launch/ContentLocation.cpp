#include "platform/launch/ContentLocation.hpp"

#include "content/text/Translations.hpp"

#include <array>

namespace kobble::platform {

namespace fs = std::filesystem;

std::expected<LoadedContent, std::string> loadContent(const fs::path& programFolder, const fs::path& sourceTree) {
    const std::array<fs::path, 3> resources{programFolder, programFolder / ".." / "share" / "kobble", sourceTree};
    for (const auto& place : resources) {
        if (place.empty()) continue;
        const auto folder = content::ContentBundle::bundledDirectory(place);
        if (!folder) continue;
        auto bundle = content::ContentBundle::load(*folder, content::Translations::english(), nullptr);
        if (!bundle) return std::unexpected("Content missing from the app bundle: " + bundle.error().description());
        return LoadedContent{*folder, std::make_shared<const content::ContentBundle>(*std::move(bundle))};
    }
    return std::unexpected(std::string("Content missing from the app bundle: no content folder beside the program"));
}

} // namespace kobble::platform
