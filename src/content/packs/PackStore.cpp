#include "content/packs/PackStore.hpp"

#include "content/text/ContentRules.hpp"
#include "content/text/Localizer.hpp"
#include "content/text/Translations.hpp"
#include "core/Log.hpp"
#include "core/Uuid.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace kobble::content {

namespace fs = std::filesystem;

namespace {

void logError(const std::string& message) { core::log(core::LogLevel::error, PackStore::logCategory, message); }

std::optional<std::string> readPackFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error || size > PackStore::maximumPackBytes) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    // The file may have shrunk since its size was read.
    if (in.gcount() != static_cast<std::streamsize>(size)) return std::nullopt;
    return text;
}

std::optional<ContentPack> verified(std::string_view text, const std::optional<core::ed25519::PublicKey>& key) {
    if (!key) return std::nullopt;
    const auto envelope = core::decodeText<ContentPack::Signed>(text);
    if (!envelope) return std::nullopt;
    auto pack = ContentPack::verify(*envelope, *key);
    if (!pack) return std::nullopt;
    return std::move(*pack);
}

// The language's own entry of a pack's texts, else its base language's ("pt" for "pt-BR").
const std::map<std::string, std::string>* textsFor(const ContentPack& pack, const std::string& language) {
    const auto& l10n = pack.contents.l10n;
    if (!l10n) return nullptr;
    if (const auto full = l10n->find(language); full != l10n->end()) return &full->second;
    const auto hyphen = language.find('-');
    const std::string base = language.substr(0, hyphen);
    if (const auto found = l10n->find(base); found != l10n->end()) return &found->second;
    return nullptr;
}

// A translation already there is never replaced, whether the program's own or an earlier pack's.
std::optional<Translations> withPackTexts(const Translations& translations, const ContentPack& pack) {
    const auto* texts = textsFor(pack, translations.language);
    if (!texts) return std::nullopt;
    Translations added = translations;
    for (const auto& [key, text] : *texts) added.strings.try_emplace(key, text);
    return added;
}

void addPackTexts(const ContentPack& pack) {
    if (auto current = withPackTexts(*Localizer::current(), pack)) Localizer::setCurrent(std::move(*current));
    if (const auto pets = Localizer::zidaOverride()) {
        if (auto added = withPackTexts(*pets, pack)) Localizer::setZidaOverride(std::move(*added));
    }
}

} // namespace

PackStore::PackStore(fs::path folder, std::optional<core::ed25519::PublicKey> key)
    : folder_(std::move(folder)), key_(key) {}

bool PackStore::validId(std::string_view id) {
    const auto allowed = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
               c == '-';
    };
    // "." and ".." name folders, not packs.
    return !id.empty() && id.size() <= longestId && std::ranges::all_of(id, allowed) &&
           !std::ranges::all_of(id, [](char c) { return c == '.'; });
}

fs::path PackStore::fileOf(std::string_view id) const { return folder_ / (std::string(id) + std::string(suffix)); }

std::vector<PackStore::Installed> PackStore::installed() const {
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder_, error)) files.push_back(entry.path());
    if (error) return {};
    // By name as plain bytes: the order of the ids, but for one that continues another with a
    // character below the full stop.
    std::ranges::stable_sort(files, {}, [](const fs::path& file) { return file.filename().string(); });
    std::vector<Installed> found;
    for (const auto& file : files) {
        if (!file.filename().string().ends_with(suffix)) continue;
        const auto text = readPackFile(file);
        if (!text) continue;
        auto pack = verified(*text, key_);
        if (pack && validId(pack->id)) {
            found.push_back({std::move(*pack), file});
            continue;
        }
        logError("removing a pack that fails its signature: " + file.filename().string());
        fs::remove(file, error);
    }
    return found;
}

std::expected<void, std::string> PackStore::save(const ContentPack::Signed& envelope, std::string_view id) const {
    if (!validId(id)) return std::unexpected("the id " + std::string(id) + " may not name a file");
    if (folder_.empty()) return std::unexpected(std::string("there is no packs folder"));
    const auto text = core::encodeText(envelope);
    if (!text) return std::unexpected(text.error().describe());
    std::error_code error;
    fs::create_directories(folder_, error);
    // A hidden file beside the target, renamed onto it: a reader sees the old file or the new one.
    const fs::path target = fileOf(id);
    const fs::path written = folder_ / ("." + std::string(id) + "." + core::Uuid::random().text() + ".tmp");
    {
        std::ofstream out(written, std::ios::binary | std::ios::trunc);
        out.write(text->data(), static_cast<std::streamsize>(text->size()));
        if (!out.flush()) {
            fs::remove(written, error);
            return std::unexpected("the pack could not be written");
        }
    }
    fs::rename(written, target, error);
    if (error) {
        fs::remove(written, error);
        return std::unexpected(error.message());
    }
    return {};
}

void PackStore::remove(std::string_view id) const {
    if (!validId(id)) return;
    std::error_code ignored;
    fs::remove(fileOf(id), ignored);
}

PackStore::Applied PackStore::apply(ContentBundle bundle, const TrialContent& trial, std::string_view appVersion,
                                    const Translations& translations, const Translations* petTranslations) const {
    return apply(installed(), std::move(bundle), trial, appVersion, translations, petTranslations);
}

PackStore::Applied PackStore::apply(std::vector<Installed> packs, ContentBundle bundle, const TrialContent& trial,
                                    std::string_view appVersion, const Translations& translations,
                                    const Translations* petTranslations) const {
    Applied applied{std::move(bundle), {}};
    if (packs.empty()) return applied;
    auto checking = trial();
    if (!checking) return applied;
    // Each pack validates the whole content again, nearly all of it unchanged.
    const ContentRules::Remembering remembering;
    // The trial content with the packs applied so far, and its issues, carried from pack to pack.
    auto issues = checking->issueTexts();
    ContentBundle::Checked passed{std::move(*checking), std::move(issues)};
    for (const auto& [pack, file] : packs) {
        // Kept for a later version of the program.
        if (!pack.runsOn(appVersion)) continue;
        auto checked = passed.bundle.checked(pack, passed.issues);
        auto merged = checked ? applied.bundle.applying(pack, translations, petTranslations)
                              : std::unexpected(checked.error());
        if (!merged) {
            logError("pack " + pack.id + " skipped: " + merged.error().description());
            std::error_code ignored;
            fs::remove(file, ignored);
            continue;
        }
        passed = std::move(*checked);
        applied.bundle = std::move(*merged);
        addPackTexts(pack);
        applied.labels.push_back(pack.name + " v" + std::to_string(pack.version));
    }
    return applied;
}

} // namespace kobble::content
