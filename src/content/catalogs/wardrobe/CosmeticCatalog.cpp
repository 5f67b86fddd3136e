/*
 * Reads the cosmetics catalog and offers views of its one list: a piece by id or by name, the
 * pieces grouped into job outfits, and the pieces without a job. The two lookups return pointers,
 * while the grouped and filtered views are built anew on each call and hold copies. Whether a
 * piece has a job decides which of those two views it lands in, so no piece is in both.
 */
#include "content/catalogs/wardrobe/CosmeticCatalog.hpp"

#include "content/text/UnicodeText.hpp"

#include "content/catalogs/CatalogLookup.hpp"
#include "core/codec/Json.hpp"

#include <algorithm>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace kobble::content {

bool CosmeticCatalog::operator==(const CosmeticCatalog&) const = default;

namespace {

// Full Unicode lower-casing, the same in every locale.
icu::UnicodeString lowered(std::string_view text) {
    // The root locale keeps language rules out of the match: under Turkish rules "I" would become
    // a dotless i and no longer equal the "i" of another spelling.
    icu::UnicodeString result = unicode(text);
    result.toLower(icu::Locale::getRoot());
    return result;
}

} // namespace

std::vector<std::string> JobOutfit::ids() const {
    std::vector<std::string> result;
    result.reserve(pieces.size());
    for (const CosmeticDefinition& piece : pieces)
        result.push_back(piece.id);
    return result;
}

std::expected<CosmeticCatalog, core::DecodeError> CosmeticCatalog::decode(std::string_view json) {
    return core::decodeText<CosmeticCatalog>(json);
}

const CosmeticDefinition* CosmeticCatalog::cosmetic(std::string_view id) const {
    return firstWithID(cosmetics, id);
}

const CosmeticDefinition* CosmeticCatalog::cosmeticNamed(std::string_view name) const {
    // The wanted name is lowered once, outside the loop; each candidate is lowered as it is
    // reached.
    const icu::UnicodeString wanted = lowered(name);
    for (const CosmeticDefinition& candidate : cosmetics) {
        if (lowered(candidate.name) == wanted) return &candidate;
    }
    return nullptr;
}

std::vector<JobOutfit> CosmeticCatalog::jobs() const {
    std::vector<JobOutfit> outfits;
    for (const CosmeticDefinition& piece : cosmetics) {
        if (!piece.job) continue;
        auto outfit = std::find_if(outfits.begin(), outfits.end(),
                                   [&](const JobOutfit& candidate) { return candidate.name == *piece.job; });
        // insert may reallocate the outfits, so the iterator it returns replaces the old one
        // before the piece is added. Jobs "chef", "pilot", "chef" in file order give two outfits,
        // chef with two pieces and then pilot with one.
        if (outfit == outfits.end()) outfit = outfits.insert(outfits.end(), JobOutfit{*piece.job, {}});
        outfit->pieces.push_back(piece);
    }
    return outfits;
}

std::vector<CosmeticDefinition> CosmeticCatalog::ordinary() const {
    std::vector<CosmeticDefinition> result;
    std::copy_if(cosmetics.begin(), cosmetics.end(), std::back_inserter(result),
                 [](const CosmeticDefinition& piece) { return !piece.job.has_value(); });
    return result;
}

} // namespace kobble::content

KOBBLE_CODEC_DEFINE(kobble::content::CosmeticCatalog);
KOBBLE_CODEC_DEFINE_ORDERED(kobble::content::CosmeticCatalog);
