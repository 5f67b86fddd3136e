/*
 * Decodes the celebration file and answers which team, celebration or party piece fits a moment. A
 * party is found by walking a chain of moments, first through the team's own map and then through
 * the defaults, each entry being resolved by id among `parties`. Team names and rivals are
 * compared through key(), so both sides of a comparison must pass through it.
 */
#include "content/catalogs/story/CelebrationCatalog.hpp"

#include "content/catalogs/CatalogLookup.hpp"
#include "core/codec/Json.hpp"
#include "core/text/Folding.hpp"

#include <array>
#include <set>

namespace kobble::content {

KOBBLE_OUTLINED_DEFINE(CelebrationCatalog);
bool CelebrationCatalog::operator==(const CelebrationCatalog&) const = default;
namespace {

// Each chain runs from the moment itself to more general ones and ends in "win"; the order is the
// order of preference.
constexpr std::array<std::string_view, 1> kWinChain{"win"};
constexpr std::array<std::string_view, 2> kBigWinChain{"bigWin", "win"};
constexpr std::array<std::string_view, 3> kDerbyChain{"derby", "bigWin", "win"};
constexpr std::array<std::string_view, 2> kComebackChain{"comeback", "win"};
constexpr std::array<std::string_view, 3> kStreakChain{"streak", "bigWin", "win"};

// A map's piece along the chain; entries that name no piece are passed over.
const PartyPiece* pieceAlong(const CelebrationCatalog& catalog, const PartyMap& map,
                             std::span<const std::string_view> chain) {
    for (const auto key : chain) {
        const auto it = map.find(std::string(key));
        if (it == map.end()) continue;
        if (const auto* piece = catalog.party(it->second)) return piece;
    }
    return nullptr;
}

} // namespace

std::span<const std::string_view> CelebrationCatalog::fallback(std::string_view moment) {
    if (moment == "win") return kWinChain;
    if (moment == "bigWin") return kBigWinChain;
    if (moment == "derby") return kDerbyChain;
    if (moment == "comeback") return kComebackChain;
    if (moment == "streak") return kStreakChain;
    // An empty span marks a moment without a chain; party() then tries the moment alone.
    return {};
}

std::string CelebrationCatalog::key(std::string_view text) {
    const auto all = core::letterRuns(core::foldText(text));
    std::string kept;
    for (const auto& word : all) {
        // Words are joined without a separator, so the key does not show where one ended and the
        // next began.
        if (!clubWords.contains(word)) kept += word;
    }
    if (!kept.empty()) return kept;
    // Only club words (or nothing): keep them all.
    std::string joined;
    for (const auto& word : all)
        joined += word;
    return joined;
}

std::expected<CelebrationCatalog, core::DecodeError> CelebrationCatalog::decode(std::string_view jsonText) {
    return core::decodeText<CelebrationCatalog>(jsonText);
}

std::optional<std::string> CelebrationCatalog::celebration(std::string_view teamID) const {
    for (const auto& t : teams) {
        if (t.team == teamID) return t.does;
    }
    return std::nullopt;
}

const CelebrationCatalog::Team* CelebrationCatalog::team(std::string_view id,
                                                         std::optional<std::string_view> name) const {
    // Ids are checked across all teams before any name, so an exact id wins over a name match
    // earlier in the list.
    for (const auto& t : teams) {
        if (t.team == id) return &t;
    }
    if (!name) return nullptr;
    const auto wanted = key(*name);
    // A text that leaves no letters has an empty key, which would otherwise match any team name
    // that also has one.
    if (wanted.empty()) return nullptr;
    for (const auto& t : teams) {
        if (t.name && key(*t.name) == wanted) return &t;
        if (t.names) {
            for (const auto& other : *t.names) {
                if (key(other) == wanted) return &t;
            }
        }
    }
    return nullptr;
}

const PartyPiece* CelebrationCatalog::party(std::string_view id) const {
    return parties ? firstWithID(*parties, id) : nullptr;
}

const PartyPiece* CelebrationCatalog::party(const Team* team, std::string_view moment) const {
    // `chain` may view this array, so it has to live until the lookups below are done.
    const std::array<std::string_view, 1> alone{moment};
    const auto known = fallback(moment);
    const std::span<const std::string_view> chain =
        known.empty() ? std::span<const std::string_view>(alone) : known;
    // The team's map is tried along the whole chain before the defaults. For "derby", a team with
    // a usable "win" entry alone gets that piece even if the defaults have one for "derby".
    if (team != nullptr && team->party) {
        if (const auto* piece = pieceAlong(*this, *team->party, chain)) return piece;
    }
    if (defaults) return pieceAlong(*this, *defaults, chain);
    return nullptr;
}

bool CelebrationCatalog::isRival(std::string_view other, const Team* team) const {
    // Only this team's own list counts: being named in the other side's `rivals` does not make a
    // rivalry here.
    if (team == nullptr || !team->rivals || team->rivals->empty()) return false;
    std::set<std::string, std::less<>> otherKeys{key(other)};
    // Adds the keys of the found team's other names, so a rival listed under one of them matches
    // whichever name `other` uses.
    if (const auto* found = this->team("", other)) {
        if (found->name) otherKeys.insert(key(*found->name));
        if (found->names) {
            for (const auto& name : *found->names)
                otherKeys.insert(key(name));
        }
    }
    // Without this, a blank `other` would match a rival entry whose key is empty too.
    otherKeys.erase("");
    for (const auto& rival : *team->rivals) {
        if (otherKeys.contains(key(rival))) return true;
    }
    return false;
}

} // namespace kobble::content

KOBBLE_CODEC_DEFINE(kobble::content::CelebrationCatalog::Team);
KOBBLE_CODEC_DEFINE(kobble::content::CelebrationCatalog);
KOBBLE_CODEC_DEFINE_ORDERED(kobble::content::CelebrationCatalog);
