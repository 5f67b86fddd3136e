#include "content/bundle/ContentBundle.hpp"

#include "content/text/TranslationPass.hpp"
#include "content/text/Translations.hpp"
#include "core/Log.hpp"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

namespace kobble::content {
namespace fs = std::filesystem;

namespace {

using LoadError = ContentBundle::LoadError;

std::optional<std::string> readWhole(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(bytes).str();
}

// Reads, translates and decodes one file of the folder.
template <class Catalog>
[[nodiscard]] std::expected<Catalog, LoadError> decodeFile(const fs::path& folder, const std::string& name,
                                            const Translations& translations,
                                            const Translations* petTranslations) {
    auto bytes = readWhole(folder / name);
    if (!bytes) return std::unexpected(LoadError{LoadError::Kind::missing, name, {}});
    const std::string translated =
        TranslationPass::translateFile(name, std::move(*bytes), translations, petTranslations);
    auto catalog = Catalog::decode(translated);
    if (!catalog) return std::unexpected(LoadError{LoadError::Kind::invalid, name, catalog.error().describe()});
    return std::move(*catalog);
}

// Every entry directly inside "lines" whose extension is exactly "json", hidden ones included,
// in code-point order of their names. A missing folder gives none.
std::vector<std::string> lineFileNames(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    fs::directory_iterator it(folder / "lines", error);
    if (error) {
        core::log(core::LogLevel::info, "content", "No \"lines\" folder in " + folder.string() + "; no line files.");
        return names;
    }
    for (const auto& entry : it) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".json") names.push_back(name);
    }
    std::ranges::sort(names);
    return names;
}

std::string lowercased(const std::string& text) {
    std::string out;
    icu::UnicodeString::fromUTF8(text).toLower(icu::Locale::getRoot()).toUTF8String(out);
    return out;
}

} // namespace

std::string ContentBundle::LoadError::description() const {
    if (kind == Kind::missing) return "Missing content file " + file;
    return "Invalid content file " + file + ": " + reason;
}

std::expected<ContentBundle, LoadError> ContentBundle::load(const fs::path& folder, const Translations& translations,
                                                            const Translations* petTranslations) {
    ContentBundle bundle;
    for (const std::string& fileName : lineFileNames(folder)) {
        auto file = decodeFile<LineFile>(folder, "lines/" + fileName, translations, petTranslations);
        if (!file) return std::unexpected(file.error());
        bundle.lines.merge(*file);
    }

    std::optional<LoadError> failure;
    const auto read = [&](auto& catalog, const char* name) {
        if (failure) return;
        auto decoded = decodeFile<std::remove_reference_t<decltype(catalog)>>(folder, name, translations,
                                                                              petTranslations);
        if (decoded) {
            catalog = std::move(*decoded);
        } else {
            failure = std::move(decoded.error());
        }
    };
    read(bundle.helpers, "helpers.json");
    read(bundle.species, "species.json");
    read(bundle.traits, "traits.json");
    read(bundle.zida, "zida.json");
    read(bundle.events, "events.json");
    read(bundle.beats, "beats.json");
    read(bundle.surprises, "surprises.json");
    read(bundle.strays, "strays.json");
    read(bundle.cosmetics, "cosmetics.json");
    read(bundle.facts, "facts.json");
    read(bundle.alerts, "alerts.json");
    read(bundle.motions, "motions.json");
    read(bundle.celebrations, "celebrations.json");
    read(bundle.shows, "shows.json");
    read(bundle.belongings, "belongings.json");
    read(bundle.cases, "cases.json");
    read(bundle.deliveries, "deliveries.json");
    read(bundle.services, "services.json");
    if (failure) return std::unexpected(std::move(*failure));
    bundle.alerts.listDeclared(bundle.helpers);
    return bundle;
}

std::optional<fs::path> ContentBundle::bundledDirectory(const fs::path& resources) {
    std::error_code error;
    const fs::path folder = resources / "content";
    if (!fs::is_directory(folder, error)) return std::nullopt;
    return folder;
}

std::expected<ContentBundle, LoadError> ContentBundle::bundled(const fs::path& resources,
                                                               const Translations& translations,
                                                               const Translations* petTranslations) {
    const auto folder = bundledDirectory(resources);
    if (!folder) return std::unexpected(LoadError{LoadError::Kind::missing, "content (bundle resource)", {}});
    return load(*folder, translations, petTranslations);
}

fs::path ContentBundle::repoContentDirectory(const fs::path& filePath) {
    std::error_code error;
    for (fs::path folder = fs::absolute(filePath, error).parent_path();
         folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::exists(folder / "content" / "helpers.json", error)) return folder / "content";
    }
    return fs::current_path(error) / "content";
}

std::set<std::string> ContentBundle::petNames() const {
    std::set<std::string> names;
    for (const auto& pet : zida.zida) names.insert(pet.name);
    for (const auto& rare : species.rare) names.insert(rare.name);
    for (const auto& stray : strays.strays) names.insert(stray.name);
    return names;
}

std::set<std::string> ContentBundle::deliverablePetIDs() const {
    std::set<std::string> ids;
    for (const auto& pet : zida.zida) ids.insert(pet.id);
    for (const auto& rare : species.rare) ids.insert(lowercased(rare.name));
    return ids;
}

} // namespace kobble::content
