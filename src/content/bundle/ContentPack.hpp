#pragma once

#include "content/catalogs/helpers/AlertStyleCatalog.hpp"
#include "content/catalogs/story/CelebrationCatalog.hpp"
#include "content/catalogs/wardrobe/CosmeticDefinition.hpp"
#include "content/catalogs/pets/DefaultZidaCatalog.hpp"
#include "content/catalogs/story/FactCatalog.hpp"
#include "content/catalogs/lines/LineEntry.hpp"
#include "content/catalogs/pets/Motion.hpp"
#include "content/catalogs/story/ShowCatalog.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <cstdint>
#include <expected>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kobble::content {

// Content delivered by the service without an application update. It arrives as a signed
// envelope, is stored exactly as it came, and is verified again every time it is used.
struct ContentPack {
    // The one document format this version reads.
    static constexpr std::int64_t supportedFormat = 1;

    // The envelope: the pack document and its Ed25519 signature, both in standard base64.
    struct Signed {
        std::string pack;
        std::string signature;
        std::optional<std::string> key{}; // carried along; the signature check never reads it

        bool operator==(const Signed&) const = default;
        template <class Self = Signed>
        static constexpr auto fields() {
            return core::fields(core::field("pack", &Self::pack),
                                core::field("signature", &Self::signature),
                                core::field("key", &Self::key));
        }
    };

    // One new coat for a kind the content already has.
    struct Coat {
        std::string kind;
        std::string id;
        std::string name;
        std::string fur; // "#RRGGBB", tested when the pack is applied

        bool operator==(const Coat&) const = default;
        template <class Self = Coat>
        static constexpr auto fields() {
            return core::fields(core::field("kind", &Self::kind), core::field("id", &Self::id),
                                core::field("name", &Self::name), core::field("fur", &Self::fur));
        }
    };

    // What the pack adds; each entry has the form of the catalog it extends.
    struct Contents {
        std::optional<std::vector<Coat>> coats{};
        std::optional<std::vector<DefaultPetDefinition>> zida{};
        std::optional<std::vector<CosmeticDefinition>> cosmetics{};
        std::optional<std::map<std::string, std::vector<LineEntry>>> lines{}; // by pool key
        std::optional<std::vector<FactCatalog::Topic>> facts{};
        std::optional<std::vector<Motion>> motions{};
        std::optional<std::vector<AlertStyleCatalog::Style>> alerts{};
        std::optional<std::vector<CelebrationCatalog::Team>> celebrations{};
        std::optional<std::vector<PartyPiece>> parties{};
        std::optional<std::vector<ShowDefinition>> shows{};
        // Language code (full, such as pt-BR, or base, such as pt) to English text to translation.
        std::optional<std::map<std::string, std::map<std::string, std::string>>> l10n{};

        bool operator==(const Contents&) const = default;
        template <class Self = Contents>
        static constexpr auto fields() {
            return core::fields(core::field("coats", &Self::coats), core::field("zida", &Self::zida),
                                core::field("cosmetics", &Self::cosmetics), core::field("lines", &Self::lines),
                                core::field("facts", &Self::facts), core::field("motions", &Self::motions),
                                core::field("alerts", &Self::alerts),
                                core::field("celebrations", &Self::celebrations),
                                core::field("parties", &Self::parties), core::field("shows", &Self::shows),
                                core::field("l10n", &Self::l10n));
        }
    };

    // Why a pack is passed over; description() is what reports and logs show.
    struct [[nodiscard]] PackError {
        struct Unreadable {
            std::string reason; // the JSON reader's account of the failure
            bool operator==(const Unreadable&) const = default;
        };
        struct WrongFormat {
            std::int64_t format = 0;
            bool operator==(const WrongFormat&) const = default;
        };
        struct NeedsNewerApp {
            std::string version;
            bool operator==(const NeedsNewerApp&) const = default;
        };
        struct Rules {
            std::vector<std::string> broken; // one text per broken rule
            bool operator==(const Rules&) const = default;
        };
        struct BadSignature {
            bool operator==(const BadSignature&) const = default;
        };
        using Case = std::variant<Unreadable, WrongFormat, NeedsNewerApp, Rules, BadSignature>;

        Case reason;

        bool operator==(const PackError&) const = default;
        std::string description() const;
    };

    std::int64_t format = 0;
    std::string id;
    std::string name;
    std::int64_t version = 0;
    std::optional<std::string> minApp{}; // dotted numbers such as 1.4 or 2.0.1
    std::optional<std::string> notes{};
    Contents contents;

    bool operator==(const ContentPack&) const = default;
    template <class Self = ContentPack>
    static constexpr auto fields() {
        return core::fields(core::field("format", &Self::format), core::field("id", &Self::id),
                            core::field("name", &Self::name), core::field("version", &Self::version),
                            core::field("minApp", &Self::minApp), core::field("notes", &Self::notes),
                            core::field("contents", &Self::contents));
    }

    // Checks the envelope's signature over the exact document bytes with the caller's raw 32-byte
    // public key, then reads the document. Every base64, key or signature fault is badSignature.
    [[nodiscard]] static std::expected<ContentPack, PackError> verify(const Signed& envelope,
                                                        std::span<const std::uint8_t> publicKey);
    // Reads a pack document: unreadable, or wrongFormat for any format but the supported one.
    [[nodiscard]] static std::expected<ContentPack, PackError> read(std::span<const std::uint8_t> document);

    // Whether the pack may run on this application version: each dotted piece compares as a
    // number (a piece that is none counts as 0, a missing one too).
    bool runsOn(std::string_view appVersion) const;
};

} // namespace kobble::content

KOBBLE_CODEC(kobble::content::ContentPack::Signed);
KOBBLE_CODEC(kobble::content::ContentPack::Coat);
KOBBLE_CODEC(kobble::content::ContentPack::Contents);
KOBBLE_CODEC(kobble::content::ContentPack);
