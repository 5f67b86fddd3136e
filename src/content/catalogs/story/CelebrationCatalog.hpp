#pragma once

#include "content/catalogs/FixedList.hpp"
#include "content/catalogs/story/PartyPiece.hpp"
#include "core/codec/DecodeError.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Outlined.hpp"

#include <expected>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::content {

struct MotionCatalog;

// Party piece ids by moment id ("win", "derby", ...).
using PartyMap = std::map<std::string, std::string>;

// "celebrations.json": how the household celebrates the user's team. Lookups take the first
// match in file order; values outside the vocabularies load and only issues() reports them.
struct CelebrationCatalog {
    static constexpr FixedList routines{"kneeSlide",  "airplane",   "spinJump", "danceLine",
                                        "cornerFlag", "heartHands", "robot",    "rollAndBow"};
    // The kinds of win a party piece is thrown for.
    static constexpr FixedList moments{"win", "bigWin", "derby", "comeback", "streak"};
    // Words that name a club rather than a team; key forms leave them out.
    static constexpr FixedList clubWords{"fc",  "cf", "afc", "sc", "ac",   "as", "cd",
                                         "ssc", "sv", "bv",  "fk", "club", "de"};

    struct Team {
        std::string team; // the identifier, compared exactly
        std::optional<std::string> name{};
        std::optional<std::vector<std::string>> names{};
        // A routine of `routines`, or "motion:" and a motion id. Written "do".
        std::string does;
        std::optional<PartyMap> party{};
        std::optional<std::vector<std::string>> rivals{}; // names, compared by key form

        bool operator==(const Team&) const = default;

        template <class Self = Team>
        static constexpr auto fields() {
            return core::fields(core::field("team", &Self::team), core::field("name", &Self::name),
                                core::field("names", &Self::names), core::field("do", &Self::does),
                                core::field("party", &Self::party), core::field("rivals", &Self::rivals));
        }
    };

    int version = 0;
    std::vector<Team> teams;
    std::optional<std::vector<PartyPiece>> parties{};
    std::optional<PartyMap> defaults{};

    KOBBLE_OUTLINED(CelebrationCatalog);
    bool operator==(const CelebrationCatalog&) const;

    template <class Self = CelebrationCatalog>
    static constexpr auto fields() {
        return core::fields(core::field("version", &Self::version), core::field("teams", &Self::teams),
                            core::field("parties", &Self::parties), core::field("defaults", &Self::defaults));
    }

    // The party-map keys tried for a moment, most specific first; empty for a text that is not
    // one of `moments`.
    static std::span<const std::string_view> fallback(std::string_view moment);

    // A team name folded for comparison: case and accents folded, split at anything but letters
    // and digits, club words dropped (unless nothing would be left), joined without separators.
    // "Riverside FC" and "riverside" both give "riverside".
    static std::string key(std::string_view text);

    // Reads the whole file strictly: a missing required key or a wrong type fails it all.
    [[nodiscard]] static std::expected<CelebrationCatalog, core::DecodeError> decode(std::string_view jsonText);

    // The `does` of the first team whose identifier equals `teamID`; names are not consulted.
    std::optional<std::string> celebration(std::string_view teamID) const;
    // The first team with this identifier; else, for a name with a non-empty key form, the first
    // team whose name or further names share that key form.
    const Team* team(std::string_view id, std::optional<std::string_view> name = std::nullopt) const;
    // The first party piece with this id; null when there is none or `parties` is absent.
    const PartyPiece* party(std::string_view id) const;
    // The piece to throw for a moment: the team's map along the moment's fallback chain, then the
    // catalog's defaults along it. Entries that name no piece are passed over.
    const PartyPiece* party(const Team* team, std::string_view moment) const;
    // Whether the other side, given by name, is one of the team's rivals: some rival's key form
    // equals the key form of that name or of a name of the catalog team it finds.
    bool isRival(std::string_view other, const Team* team) const;

    // The check messages of the file, teams first, then the defaults, then the party pieces.
    std::vector<std::string> issues(const MotionCatalog& motions) const;
};

} // namespace kobble::content

KOBBLE_CODEC(kobble::content::CelebrationCatalog::Team);
KOBBLE_CODEC(kobble::content::CelebrationCatalog);
KOBBLE_CODEC_ORDERED(kobble::content::CelebrationCatalog);
