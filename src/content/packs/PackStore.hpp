#pragma once

#include "content/bundle/ContentBundle.hpp"
#include "content/bundle/ContentPack.hpp"
#include "core/Ed25519.hpp"

#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::content {

struct Translations;

// The signed content packs kept on this computer: one file "<id>.pack.json" per pack, holding its
// envelope exactly as it came, in one folder. Every use verifies a file again with the packs key;
// one that fails is deleted. Other files in the folder are never read or deleted. Nothing here
// keeps state between calls.
class PackStore {
public:
    static constexpr std::string_view suffix = ".pack.json";
    static constexpr std::string_view logCategory = "packs";
    // No pack of ours comes near this; a larger file is never read whole.
    static constexpr std::uintmax_t maximumPackBytes = std::uintmax_t{8} << 20;
    static constexpr std::size_t longestId = 64;

    struct Installed {
        ContentPack pack;
        std::filesystem::path file;
    };
    struct Applied {
        ContentBundle bundle;
        // "name vN" of each pack applied, in the order applied.
        std::vector<std::string> labels;
    };
    // The program's own content in English, against which each pack is checked.
    using TrialContent = std::function<std::expected<ContentBundle, ContentBundle::LoadError>()>;

    // Without a key no pack verifies.
    PackStore(std::filesystem::path folder, std::optional<core::ed25519::PublicKey> key);

    const std::filesystem::path& folder() const { return folder_; }
    // An id names a file, so only [A-Za-z0-9._-] and 1 to 64 of them.
    static bool validId(std::string_view id);

    // The packs that verify, by file name; every pack file that does not is deleted.
    std::vector<Installed> installed() const;
    // Writes the envelope as `id`'s file in one step, leaving an earlier file in place on failure;
    // an id that may not name a file is refused. The caller has verified the envelope.
    [[nodiscard]] std::expected<void, std::string> save(const ContentPack::Signed& envelope, std::string_view id) const;
    // Missing files and failures are ignored.
    void remove(std::string_view id) const;

    // `bundle` with every installed pack that runs on `appVersion` merged in, each checked against
    // the trial content with the packs before it; a pack that fails is deleted and the others go
    // on. Each applied pack's translated texts join the process's tables where they have none.
    Applied apply(ContentBundle bundle, const TrialContent& trial, std::string_view appVersion,
                  const Translations& translations, const Translations* petTranslations) const;
    // The same with the packs `installed` answered: a caller with none need not copy its content.
    Applied apply(std::vector<Installed> packs, ContentBundle bundle, const TrialContent& trial,
                  std::string_view appVersion, const Translations& translations,
                  const Translations* petTranslations) const;

private:
    std::filesystem::path fileOf(std::string_view id) const;

    std::filesystem::path folder_;
    std::optional<core::ed25519::PublicKey> key_;
};

} // namespace kobble::content
