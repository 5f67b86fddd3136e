#include "app/usage/DesktopApps.hpp"

#include "app/links/ApplicationList.hpp"
#include "app/links/InstalledApps.hpp"
#include "core/text/Ascii.hpp"

#include <array>
#include <system_error>

namespace kobble::app {
namespace {

std::optional<std::string> nameIn(const std::filesystem::path& file) {
    const auto keys = desktopEntryKeys(file);
    const auto name = keys.find("Name");
    if (name == keys.end() || name->second.empty()) return std::nullopt;
    return name->second;
}

} // namespace

std::optional<std::string> desktopEntryFor(const WindowAppHints& hints,
                                           std::span<const std::filesystem::path> dataDirs) {
    for (const auto* hint : {&hints.applicationId, &hints.className, &hints.classInstance}) {
        if (!*hint) continue;
        for (const std::string& id : {**hint, core::asciiLower(**hint)}) {
            if (auto entry = installedDesktopEntry(id, dataDirs)) return entry;
        }
    }
    return std::nullopt;
}

std::string appDisplayName(std::string_view entryId, std::span<const std::filesystem::path> dataDirs) {
    if (const auto id = installedDesktopEntry(entryId, dataDirs)) {
        for (const auto& dir : dataDirs) {
            const auto file = dir / "applications" / (*id + ".desktop");
            std::error_code error;
            if (!std::filesystem::is_regular_file(file, error)) continue;
            if (auto name = nameIn(file)) return *std::move(name);
            break; // the first entry of the id is the one the desktop uses
        }
    }
    return std::string(entryId);
}

} // namespace kobble::app
