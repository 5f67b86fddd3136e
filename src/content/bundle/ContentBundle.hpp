#pragma once

#include "content/catalogs/helpers/AlertStyleCatalog.hpp"
#include "content/catalogs/story/BeatCatalog.hpp"
#include "content/catalogs/wardrobe/BelongingCatalog.hpp"
#include "content/catalogs/story/CaseCatalog.hpp"
#include "content/catalogs/story/CelebrationCatalog.hpp"
#include "content/bundle/ContentPack.hpp"
#include "content/catalogs/wardrobe/CosmeticCatalog.hpp"
#include "content/catalogs/pets/DefaultZidaCatalog.hpp"
#include "content/catalogs/helpers/DeliveryCatalog.hpp"
#include "content/catalogs/story/EventCatalog.hpp"
#include "content/catalogs/story/FactCatalog.hpp"
#include "content/catalogs/helpers/HelperCatalog.hpp"
#include "content/catalogs/lines/LineCatalog.hpp"
#include "content/catalogs/pets/MotionCatalog.hpp"
#include "content/catalogs/helpers/ServiceCatalog.hpp"
#include "content/catalogs/story/ShowCatalog.hpp"
#include "content/catalogs/pets/SpeciesCatalog.hpp"
#include "content/catalogs/pets/StrayCatalog.hpp"
#include "content/catalogs/story/SurpriseCatalog.hpp"
#include "content/catalogs/pets/TraitCatalog.hpp"

#include <expected>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace kobble::content {

struct Translations;

// Every content catalog, read once from the content folder. A value: a changed bundle (a content
// pack merged in) is always a new copy.
struct ContentBundle {
    HelperCatalog helpers;
    SpeciesCatalog species;
    TraitCatalog traits;
    DefaultZidaCatalog zida;
    EventCatalog events;
    BeatCatalog beats;
    SurpriseCatalog surprises;
    StrayCatalog strays;
    CosmeticCatalog cosmetics;
    LineCatalog lines;
    FactCatalog facts;
    AlertStyleCatalog alerts;
    MotionCatalog motions;
    CelebrationCatalog celebrations;
    ShowCatalog shows;
    BelongingCatalog belongings;
    CaseCatalog cases;
    DeliveryCatalog deliveries;
    ServiceCatalog services;

    // Why the content folder could not be loaded: the first file that is missing or unreadable,
    // named relative to the folder ("helpers.json", "lines/greetings.json").
    struct [[nodiscard]] LoadError {
        enum class Kind { missing, invalid };
        Kind kind;
        std::string file;
        std::string reason; // the reader's description, for `invalid`

        std::string description() const;
        bool operator==(const LoadError&) const = default;
    };

    // All or nothing: the line files in name order, then the eighteen catalog files in a fixed
    // order; the first bad file stops the load.
    [[nodiscard]] static std::expected<ContentBundle, LoadError> load(const std::filesystem::path& folder,
                                                        const Translations& translations,
                                                        const Translations* petTranslations);
    // The content folder installed under the application's resource folder, if there is one.
    static std::optional<std::filesystem::path> bundledDirectory(const std::filesystem::path& resources);
    [[nodiscard]] static std::expected<ContentBundle, LoadError> bundled(const std::filesystem::path& resources,
                                                           const Translations& translations,
                                                           const Translations* petTranslations);
    // The content folder of the source tree that holds `filePath`: the nearest folder above it
    // with "content/helpers.json", else "content" in the working folder.
    static std::filesystem::path repoContentDirectory(const std::filesystem::path& filePath);

    // A copy with the pack merged in: its texts put into `translations` (the pack's own "l10n"
    // filling gaps; lines take `petTranslations` when given), coats added to their kinds, entries
    // upserted by id, lines appended, teams replaced. Fails with `rules` for a coat of an unknown
    // kind or with a fur that isn't "#RRGGBB".
    [[nodiscard]] std::expected<ContentBundle, ContentPack::PackError> applying(const ContentPack& pack,
                                                                  const Translations& translations,
                                                                  const Translations* petTranslations) const;
    // Whether the pack may be used with this bundle: merged in English, it must break no coat rule
    // and bring no validator issue whose text this bundle does not already have.
    [[nodiscard]] std::expected<void, ContentPack::PackError> check(const ContentPack& pack) const;

    // The texts of the validator's issues with this bundle: a second copy of a known issue is not new.
    using IssueTexts = std::set<std::string>;
    IssueTexts issueTexts() const;
    struct Checked;
    // `check` that keeps what it made, given this bundle's `issueTexts()`: packs checked one after
    // another each validate the content once instead of twice, and merge it in English once.
    [[nodiscard]] std::expected<Checked, ContentPack::PackError> checked(const ContentPack& pack,
                                                                         const IssueTexts& known) const;

    // The names of starting pets, rare pets and strays, as written.
    std::set<std::string> petNames() const;
    // The pets a helper may name as its deliverer: starting pet ids and rare pets' lower-cased names.
    std::set<std::string> deliverablePetIDs() const;
};

struct ContentBundle::Checked {
    ContentBundle bundle; // merged in English
    IssueTexts issues;    // the merged bundle's
};

} // namespace kobble::content
